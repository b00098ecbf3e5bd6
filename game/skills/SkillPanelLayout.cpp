/*
 * Builds the level-up screen and the skills' icon pictures entirely in code, from flat plates,
 * labels and small primitive models. BuildSkillPanel registers the icons, creates the canvas and
 * the view, then lets the helpers add the level display, three choice cards, two rows of owned
 * skills and the re-roll button. The helpers store each part the view or a card controller needs
 * in its fields as they go, so a new part must be wired up here too. Creation order matters, since
 * later siblings are drawn over earlier ones. The panel's main parts start hidden, and the
 * finished view is bound in the container last.
 */
#include "game/skills/SkillPanelLayout.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask2D.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/skills/SkillPanelView.h"
#include "game/ui/UiBuilder.h"

namespace SkillSystem {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using engine::ui::TextAnchor;
using runner_templates::Prim;
using ui_build::Frame;
using ui_build::Label;
using ui_build::Place;
using ui_build::Plate;

// ---- the icons ----

constexpr Color kSteel{0.82f, 0.86f, 0.92f, 1};
constexpr Color kHilt{0.45f, 0.28f, 0.14f, 1};
constexpr Color kGold{1, 0.8f, 0.25f, 1};
constexpr Color kHeart{0.92f, 0.2f, 0.28f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// The guard sits at the given point and the blade runs from it along the sword's own up axis, so
// zTurn swings the whole sword about its guard. At 0 it points up, at 180 straight down.
void Sword(World& w, SceneObject* p, Vec3 at, float zTurn, float length, Color blade) {
  SceneObject* s = w.CreateObject("Sword", p);
  s->transform().SetLocalPosition(at);
  s->transform().SetLocalEulerAngles({0, 0, zTurn});
  Prim(w, "Blade", s, PrimitiveType::Box, {0, length * 0.5f, 0}, {0.16f, length, 0.06f}, blade);
  // A small square turned by 45 degrees forms the point: its diagonal, 0.11 x 1.41 = 0.16, matches
  // the blade's width, so a change of one needs a change of the other.
  Prim(w, "Tip", s, PrimitiveType::Box, {0, length, 0}, {0.11f, 0.11f, 0.06f}, blade, {0, 0, 45});
  Prim(w, "Guard", s, PrimitiveType::Box, {0, 0, 0}, {0.5f, 0.09f, 0.1f}, kGold);
  Prim(w, "Grip", s, PrimitiveType::Box, {0, -0.17f, 0}, {0.09f, 0.3f, 0.09f}, kHilt);
  Prim(w, "Pommel", s, PrimitiveType::Sphere, {0, -0.35f, 0}, Vec3(0.13f), kGold);
}

// Two spheres make the lobes and a box turned on its corner makes the tip. Offsets and sizes scale
// together while the position does not, so a resized heart keeps its shape and place. At size 1
// the tip reaches 0.12 + 0.44 = 0.56 below the position.
void Heart(World& w, SceneObject* p, Vec3 at, float size, Color c) {
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Lobe", p, PrimitiveType::Sphere, at + Vec3(0.25f * side, 0.18f, 0) * size, Vec3(0.6f * size), c);
  Prim(w, "Point", p, PrimitiveType::Box, at + Vec3(0, -0.12f, 0) * size, Vec3(0.62f, 0.62f, 0.36f) * size, c, {0, 0, 45});
}

void Plus(World& w, SceneObject* p, Vec3 at, float size, Color c) {
  Prim(w, "PlusH", p, PrimitiveType::Box, at, Vec3(0.5f, 0.16f, 0.1f) * size, c);
  Prim(w, "PlusV", p, PrimitiveType::Box, at, Vec3(0.16f, 0.5f, 0.1f) * size, c);
}

// The head is a square on its corner whose lower half overlaps the stem, so only the upper corner
// reads as the arrow's point, about 0.26 above the given position. Unlike Heart and Plus it has
// one fixed size.
void UpArrow(World& w, SceneObject* p, Vec3 at, Color c) {
  Prim(w, "ArrowStem", p, PrimitiveType::Box, at + Vec3(0, -0.08f, 0), {0.12f, 0.3f, 0.08f}, c);
  Prim(w, "ArrowHead", p, PrimitiveType::Box, at + Vec3(0, 0.1f, 0), {0.22f, 0.22f, 0.08f}, c, {0, 0, 45});
}

// A filled disc rather than a hollow ring: the quarter turn about x shows the cylinder's round
// face. It stands at z 0.05, behind parts at z 0, because smaller z is nearer the viewer in these
// icons.
void Ring(World& w, SceneObject* p, const char* name, float size, Color c, float y = 0) {
  Prim(w, name, p, PrimitiveType::Cylinder, {0, y, 0.05f}, {size, 0.02f, size}, c, {90, 0, 0});
}

using IconLook = void (*)(World&, SceneObject*);

void Dagger(World& w, SceneObject* p) {
  Sword(w, p, {-0.25f, -0.3f, 0}, -40, 0.75f, kSteel);
  Sword(w, p, {0.3f, -0.25f, 0.1f}, 35, 0.6f, {0.7f, 0.75f, 0.85f, 1});
}

void Bomb(World& w, SceneObject* p) {
  Prim(w, "Ball", p, PrimitiveType::Sphere, {0, -0.1f, 0}, Vec3(0.9f), {0.16f, 0.16f, 0.2f, 1});
  Prim(w, "Shine", p, PrimitiveType::Sphere, {-0.2f, 0.08f, -0.35f}, Vec3(0.18f), {0.6f, 0.6f, 0.7f, 1});
  Prim(w, "Cap", p, PrimitiveType::Cylinder, {0.2f, 0.35f, 0}, {0.26f, 0.08f, 0.26f}, {0.5f, 0.5f, 0.55f, 1}, {0, 0, -30});
  Prim(w, "Fuse", p, PrimitiveType::Cylinder, {0.3f, 0.5f, 0}, {0.06f, 0.12f, 0.06f}, {0.8f, 0.7f, 0.5f, 1}, {0, 0, -30});
  Prim(w, "Spark", p, PrimitiveType::Sphere, {0.38f, 0.64f, 0}, Vec3(0.2f), {1, 0.6f, 0.1f, 1});
}

void Boomerang(World& w, SceneObject* p) {
  const Color wood{0.9f, 0.55f, 0.2f, 1};
  Prim(w, "ArmA", p, PrimitiveType::Box, {-0.2f, 0.05f, 0}, {0.9f, 0.22f, 0.1f}, wood, {0, 0, 35});
  Prim(w, "ArmB", p, PrimitiveType::Box, {0.2f, 0.05f, 0}, {0.9f, 0.22f, 0.1f}, wood, {0, 0, -35});
  Prim(w, "Band", p, PrimitiveType::Box, {0, -0.18f, -0.02f}, {0.2f, 0.22f, 0.12f}, {0.95f, 0.9f, 0.8f, 1});
}

void DamageOrb(World& w, SceneObject* p) {
  const Color violet{0.6f, 0.35f, 1, 1};
  Prim(w, "Glow", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.95f), {violet.r, violet.g, violet.b, 0.35f});
  Prim(w, "Core", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.6f), violet);
  Prim(w, "Shine", p, PrimitiveType::Sphere, {-0.12f, 0.12f, -0.25f}, Vec3(0.18f), kWhite);
  for (int i = 0; i < 3; ++i) {
    // Spreads the satellites evenly at 30, 150 and 270 degrees on a circle of radius 0.62; the
    // last one hangs straight below the core at (0, -0.62).
    const float a = glm::radians(120.0f * static_cast<float>(i) + 30);
    Prim(w, "Satellite", p, PrimitiveType::Sphere, {0.62f * std::cos(a), 0.62f * std::sin(a), 0}, Vec3(0.2f),
         {0.85f, 0.7f, 1, 1});
  }
}

void ShortSword(World& w, SceneObject* p) {
  Sword(w, p, {0, -0.3f, 0}, -30, 0.55f, {0.55f, 0.8f, 1, 1});
  Ring(w, p, "Orbit", 1.2f, {0.55f, 0.8f, 1, 0.35f});
}

// The half turn points the sword down: with the guard at y 0.35 and a blade of 0.75, the blade
// ends at y -0.4, just above the impact disc at -0.55.
void FallingSword(World& w, SceneObject* p) {
  Sword(w, p, {0, 0.35f, 0}, 180, 0.75f, kSteel);
  for (float x : {-0.3f, 0.3f})
    Prim(w, "Streak", p, PrimitiveType::Box, {x, 0.45f, 0.05f}, {0.05f, 0.45f, 0.04f}, {1, 1, 1, 0.6f});
  Prim(w, "Impact", p, PrimitiveType::Cylinder, {0, -0.55f, 0}, {0.9f, 0.04f, 0.35f}, {1, 0.6f, 0.2f, 1});
}

void ForceField(World& w, SceneObject* p) {
  const Color cyan{0.3f, 0.9f, 1, 1};
  Prim(w, "Field", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(1.0f), {cyan.r, cyan.g, cyan.b, 0.3f});
  Ring(w, p, "OuterRing", 1.05f, cyan);
  Ring(w, p, "InnerRing", 0.6f, {0.7f, 1, 1, 1});
  Prim(w, "Core", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.25f), kWhite);
}

void Companion(World& w, SceneObject* p) {
  const Color body{0.45f, 0.85f, 0.4f, 1};
  Prim(w, "Body", p, PrimitiveType::Sphere, {0, -0.05f, 0}, Vec3(0.85f), body);
  for (float side : {-1.0f, 1.0f}) {
    Prim(w, "Eye", p, PrimitiveType::Sphere, {0.17f * side, 0.08f, -0.36f}, Vec3(0.2f), kWhite);
    // Placed 0.09 nearer the viewer than the eye; at the same depth the smaller pupil would be
    // hidden inside the white sphere.
    Prim(w, "Pupil", p, PrimitiveType::Sphere, {0.17f * side, 0.08f, -0.45f}, Vec3(0.09f), {0.1f, 0.1f, 0.15f, 1});
    Prim(w, "Ear", p, PrimitiveType::Sphere, {0.3f * side, 0.42f, 0}, Vec3(0.22f), body);
  }
  Prim(w, "Wing", p, PrimitiveType::Box, {0, 0.5f, 0.2f}, {0.7f, 0.08f, 0.2f}, {0.95f, 0.95f, 1, 1});
}

void RotatingShield(World& w, SceneObject* p) {
  Prim(w, "Shield", p, PrimitiveType::Cylinder, {0, 0, 0}, {0.85f, 0.1f, 0.85f}, {0.25f, 0.45f, 0.85f, 1}, {90, 0, 0});
  // Wider than the shield, 0.95 against 0.85, and set behind it, so just a gold edge of 0.05 shows
  // all round.
  Ring(w, p, "Rim", 0.95f, kGold, 0);
  Prim(w, "Boss", p, PrimitiveType::Sphere, {0, 0, -0.08f}, Vec3(0.25f), kGold);
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Turn", p, PrimitiveType::Box, {0.55f * side, 0.45f * side, -0.05f}, {0.3f, 0.08f, 0.06f}, kWhite,
         {0, 0, 45});
}

void ImmunityBubble(World& w, SceneObject* p) {
  Prim(w, "Bubble", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(1.0f), {0.55f, 0.85f, 1, 0.35f});
  Prim(w, "Shine", p, PrimitiveType::Sphere, {-0.22f, 0.25f, -0.38f}, Vec3(0.2f), kWhite);
  Prim(w, "Head", p, PrimitiveType::Sphere, {0, 0.12f, 0}, Vec3(0.22f), {0.95f, 0.76f, 0.6f, 1});
  Prim(w, "Figure", p, PrimitiveType::Capsule, {0, -0.18f, 0}, {0.22f, 0.18f, 0.22f}, {0.3f, 0.5f, 0.9f, 1});
}

void HpUpgrade(World& w, SceneObject* p) {
  Heart(w, p, {0, 0, 0}, 1, kHeart);
  // Brought forward to z -0.25 because the heart's box is 0.36 deep and its front lies at -0.18; a
  // plus at z 0 would be buried in it.
  Plus(w, p, {0, 0.05f, -0.25f}, 0.9f, kWhite);
}

void HpRegen(World& w, SceneObject* p) {
  Heart(w, p, {0, -0.05f, 0}, 0.9f, {0.35f, 0.85f, 0.4f, 1});
  Plus(w, p, {0.42f, 0.42f, -0.2f}, 0.6f, {0.8f, 1, 0.8f, 1});
  Plus(w, p, {-0.45f, 0.35f, -0.2f}, 0.4f, {0.8f, 1, 0.8f, 1});
}

void HpLifeSteal(World& w, SceneObject* p) {
  const Color blood{0.75f, 0.05f, 0.12f, 1};
  Prim(w, "Drop", p, PrimitiveType::Sphere, {0, -0.15f, 0}, Vec3(0.7f), blood);
  Prim(w, "DropTip", p, PrimitiveType::Box, {0, 0.2f, 0}, {0.42f, 0.42f, 0.4f}, blood, {0, 0, 45});
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Fang", p, PrimitiveType::Box, {0.16f * side, -0.1f, -0.36f}, {0.08f, 0.22f, 0.05f}, kWhite);
}

void SkillArea(World& w, SceneObject* p) {
  Ring(w, p, "Outer", 1.1f, {0.95f, 0.6f, 0.2f, 1});
  Ring(w, p, "Middle", 0.72f, {1, 0.75f, 0.35f, 1});
  Prim(w, "Centre", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(0.3f), {1, 0.9f, 0.5f, 1});
  for (int i = 0; i < 4; ++i) {
    // Puts the four marks on the diagonals at 45, 135, 225 and 315 degrees. One turn of 45 degrees
    // suits them all, since a square looks the same after each quarter turn.
    const float a = glm::radians(90.0f * static_cast<float>(i) + 45);
    Prim(w, "Out", p, PrimitiveType::Box, {0.7f * std::cos(a), 0.7f * std::sin(a), -0.05f}, {0.22f, 0.22f, 0.06f},
         kWhite, {0, 0, 45});
  }
}

void SkillSpeed(World& w, SceneObject* p) {
  const Color bolt{0.35f, 0.75f, 1, 1};
  Prim(w, "Face", p, PrimitiveType::Cylinder, {0, 0, 0.1f}, {1, 0.06f, 1}, {0.12f, 0.16f, 0.3f, 1}, {90, 0, 0});
  Prim(w, "Upper", p, PrimitiveType::Box, {0.1f, 0.24f, 0}, {0.2f, 0.6f, 0.12f}, bolt, {0, 0, -25});
  Prim(w, "Middle", p, PrimitiveType::Box, {0, 0, 0}, {0.5f, 0.16f, 0.12f}, bolt, {0, 0, 20});
  Prim(w, "Lower", p, PrimitiveType::Box, {-0.1f, -0.24f, 0}, {0.2f, 0.6f, 0.12f}, bolt, {0, 0, -25});
}

void CriticalChance(World& w, SceneObject* p) {
  // The three discs come nearer as they shrink, from z 0.1 to 0.05 to 0, so each smaller one lies
  // on top and the larger ones show as rings around it. The arrow at z -0.12 is in front of them
  // all.
  Prim(w, "Outer", p, PrimitiveType::Cylinder, {0, 0, 0.1f}, {1, 0.05f, 1}, {0.9f, 0.15f, 0.2f, 1}, {90, 0, 0});
  Prim(w, "White", p, PrimitiveType::Cylinder, {0, 0, 0.05f}, {0.68f, 0.05f, 0.68f}, kWhite, {90, 0, 0});
  Prim(w, "Inner", p, PrimitiveType::Cylinder, {0, 0, 0}, {0.38f, 0.05f, 0.38f}, {0.9f, 0.15f, 0.2f, 1}, {90, 0, 0});
  Prim(w, "Arrow", p, PrimitiveType::Box, {0.25f, 0.25f, -0.12f}, {0.07f, 0.75f, 0.07f}, kGold, {0, 0, 45});
}

void DamageUpgrade(World& w, SceneObject* p) {
  Sword(w, p, {-0.1f, -0.35f, 0}, -20, 0.7f, {1, 0.45f, 0.35f, 1});
  UpArrow(w, p, {0.42f, 0.2f, -0.1f}, {0.4f, 0.95f, 0.4f, 1});
}

void Movement(World& w, SceneObject* p) {
  const Color boot{0.3f, 0.8f, 0.45f, 1};
  Prim(w, "Boot", p, PrimitiveType::Box, {0, -0.05f, 0}, {0.38f, 0.62f, 0.3f}, boot);
  Prim(w, "Toe", p, PrimitiveType::Box, {0.22f, -0.28f, 0}, {0.42f, 0.2f, 0.3f}, boot);
  Prim(w, "Wing", p, PrimitiveType::Box, {-0.3f, 0.16f, 0}, {0.34f, 0.12f, 0.1f}, kWhite, {0, 0, 20});
  Prim(w, "Wing2", p, PrimitiveType::Box, {-0.32f, 0.02f, 0}, {0.28f, 0.1f, 0.1f}, kWhite, {0, 0, 10});
}

// Registers an icon as a template named "Picture/" plus the sprite name, whose factory runs the
// drawing function under a fresh root. A name already taken is left alone, so registering twice is
// harmless and the first look wins.
void Picture(const std::string& sprite, IconLook look) {
  const std::string name = "Picture/" + sprite;
  if (engine::Templates::Has(name)) return;
  engine::Templates::Register(name, [look](World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* root = w.CreateObject("Picture", parent);
    look(w, root);
    return root;
  });
}

// ---- the panel ----

constexpr Color kDimmed{0, 0, 0, 0.75f};
constexpr Color kCard{0.12f, 0.15f, 0.26f, 1};
constexpr Color kCardEdge{1, 0.84f, 0.2f, 0.85f};
constexpr Color kWell{0.05f, 0.06f, 0.12f, 1};
constexpr Color kPill{0.05f, 0.06f, 0.1f, 0.75f};
constexpr Color kMuted{0.78f, 0.8f, 0.9f, 1};
constexpr Color kImprove{0.55f, 0.95f, 0.5f, 1};
constexpr Color kBubbleEmpty{0.2f, 0.22f, 0.32f, 1};
constexpr Color kBubbleNext{0.55f, 0.95f, 0.5f, 1};
constexpr Color kSlot{0.08f, 0.09f, 0.16f, 0.9f};
constexpr Color kSkillTint{0.25f, 0.42f, 0.85f, 1};
constexpr Color kUtilityTint{0.22f, 0.6f, 0.35f, 1};
// Images on each card's icon strip. The offsets are counted back from the last image, so with
// another number the strip grows or shrinks at its far end while the last image stays in the
// window.
constexpr int kStripImages = 7;
// Level bubbles per card. At 66 apart the sixth is centred at 356 in a row 420 wide; a seventh
// would be centred at 422, outside it.
constexpr int kBubbles = 6;
// Slots in each owned row, matching the five skills of a category up to which SkillManager offers
// new ones. A sixth slot would be centred at 990 and leave the 960 wide row.
constexpr int kSlots = 5;

engine::ui::Image* Disc(World& w, const std::string& name, SceneObject* parent, const Place& p, Color c) {
  auto* image = Plate(w, name, parent, p, c);
  image->SetSprite("UiCircle");
  return image;
}

// Left-anchored at x from the card's left edge, y from its top.
Place FromTopLeft(float x, float y, float width, float height) {
  // The y is negated because interface coordinates grow upward. With the pivot at half height, y
  // marks the middle of the rect and not its top edge: y 56 with height 76 covers 18 to 94 below
  // the card's top.
  return {{0, 1}, {0, 1}, {x, -y}, {width, height}, {0, 0.5f}};
}

// Builds the pill with the level badge and progress bar, and hands the number and the fill to the
// view for later updates. The gold disc of 124 is made before the badge of 104, which leaves a
// gold edge of 10 around it.
SceneObject* LevelDisplay(World& w, SceneObject* root, SkillPanelView& view) {
  auto* pill = Plate(w, "SkillLevelDisplay", root, Place::At({0.5f, 1}, {0, -118}, {560, 104}), kPill);
  SceneObject* d = &pill->gameObject();
  Disc(w, "SkillLevelBadgeRing", d, Place::At({0, 0.5f}, {56, 0}, {124, 124}), ui_build::kGold);
  auto* badge = Disc(w, "SkillLevelBadge", d, Place::At({0, 0.5f}, {56, 0}, {104, 104}), {0.3f, 0.2f, 0.6f, 1});
  Label(w, "SkillLevelCaption", &badge->gameObject(), Place::At({0.5f, 1}, {0, -22}, {100, 30}), "LV", 26, kMuted);
  view.levelText = Label(w, "SkillLevelText", &badge->gameObject(), Place::At({0.5f, 0.5f}, {0, -10}, {100, 64}), "1", 58,
                         engine::Color::White());
  auto* track = Plate(w, "SkillLevelBarBack", d, Place::At({0.5f, 0.5f}, {50, 0}, {400, 40}), kWell);
  // Stretched over the track with a size of -10, which means 5 less on each side, so the dark
  // track stays visible as a border around the fill.
  auto* fill = Plate(w, "SkillLevelBarFill", &track->gameObject(), Place{{0, 0}, {1, 1}, {0, 0}, {-10, -10}},
                     {0.6f, 0.4f, 1, 1});
  // Progress is shown by the fill amount from 0 to 1, not by resizing the rect, so the inset above
  // stays intact. The bar starts empty.
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  fill->SetFillAmount(0);
  view.fillImage = fill;
  Frame(w, "SkillLevelBarEdge", &track->gameObject(), {1, 1, 1, 0.35f}, 3);
  return d;
}

// Builds card i and its controller. The cards are centred 150, 470 and 790 below the parent's top;
// at 300 high they leave gaps of 20, and the third ends at 940, exactly the parent's height. The
// index is part of the object names, which keeps the parts of different cards apart.
UIButtonController* ChoiceCard(World& w, SceneObject* parent, int i, SkillPanelView& view) {
  const std::string n = std::to_string(i);
  auto* button = ui_build::Button(w, SkillPanelNames::kChoiceButton + n, parent,
                                  Place::At({0.5f, 1}, {0, -150 - 320.0f * static_cast<float>(i)}, {960, 300}), "", kCard);
  SceneObject* card = &button->gameObject();
  // Hides the button's own caption, as the card brings its own labels. Done before those are
  // created, so the text found here can only be the button's.
  if (auto* label = card->GetComponentInChildren<engine::ui::Text>(true)) label->gameObject().SetActive(false);
  auto* c = card->AddComponent<UIButtonController>();
  c->skillPanelView = &view;
  c->button = button;
  Frame(w, "SkillCardEdge" + n, card, kCardEdge, 5);

  // The icon strip behind a round window; the strip's images stand 240 apart, the last at 0.
  Disc(w, "SkillIconRing" + n, card, Place::At({0, 0.5f}, {145, 0}, {236, 236}), ui_build::kGold);
  auto* window = Disc(w, "SkillIconWindow" + n, card, Place::At({0, 0.5f}, {145, 0}, {216, 216}), kWell);
  // Clips the strip to the window, so images parked below it stay unseen until the strip moves.
  // The strip has to be a child of the window for this to work.
  window->gameObject().AddComponent<engine::ui::RectMask2D>();
  SceneObject* strip = ui_build::Rect(w, "SkillIconStrip" + n, &window->gameObject(), Place::At({0.5f, 0.5f}, {0, 0}, {216, 216}));
  c->imageListParent = strip;
  for (int k = 0; k < kStripImages; ++k) {
    // For k from 0 to 6 the offsets run from -1440 up to 0. The step of 240 is wider than the 216
    // window, so at rest only the last image shows: its neighbour's top edge is at -150, below the
    // window's edge at -108.
    auto* image = Plate(w, "SkillStripImage" + n + "_" + std::to_string(k), strip,
                        Place::At({0.5f, 0.5f}, {0, -240.0f * static_cast<float>(kStripImages - 1 - k)}, {180, 180}),
                        engine::Color::White());
    image->SetPreserveAspect(true);
    c->fakeSkillImageList.emplace_back(image);
  }

  c->skillNameText = Label(w, "SkillName" + n, card, FromTopLeft(290, 56, 440, 76), "", 56, engine::Color::White(),
                           TextAnchor::MiddleLeft);
  auto* levelPill = Plate(w, "SkillLevelLabel" + n, card, Place::At({1, 1}, {-118, -56}, {196, 70}), {0.3f, 0.2f, 0.6f, 1});
  Label(w, "SkillLevelWord" + n, &levelPill->gameObject(), Place{{0, 0}, {0.55f, 1}, {0, 0}, {0, 0}}, "level", 34, kMuted,
        TextAnchor::MiddleRight);
  c->skillLevelText = Label(w, "SkillLevelNumber" + n, &levelPill->gameObject(), Place{{0.55f, 0}, {1, 1}, {8, 0}, {-8, 0}},
                            "", 48, ui_build::kGold, TextAnchor::MiddleLeft);
  c->skillLevelLabel = &levelPill->gameObject();

  // The badge and the description are centred at 118 and 184, on the same area as the improvement
  // lines at 118, 164 and 210. A card can therefore show one set or the other, but not both
  // legibly.
  auto* badge = Plate(w, "SkillNewTitle" + n, card, FromTopLeft(290, 118, 230, 48), ui_build::kGold);
  Label(w, "SkillNewTitleText" + n, &badge->gameObject(), Place::Stretch(), "NEW SKILL!", 34, {0.2f, 0.12f, 0.05f, 1});
  c->newTitle = &badge->gameObject();
  auto* description = Label(w, "SkillDescription" + n, card, FromTopLeft(290, 184, 640, 80), "", 36, kMuted,
                            TextAnchor::MiddleLeft);
  description->SetWordWrap(true);
  c->skillDescriptionText = description;
  for (int j = 0; j < 3; ++j)
    c->skillImprovementTextList.emplace_back(Label(w, "SkillImprovement" + n + "_" + std::to_string(j), card,
                                                   FromTopLeft(290, 118 + 46.0f * static_cast<float>(j), 640, 44), "", 38,
                                                   kImprove, TextAnchor::MiddleLeft));

  SceneObject* bubbles = ui_build::Rect(w, "SkillLevelBubbles" + n, card, {{0, 0}, {0, 0}, {290, 36}, {420, 52}, {0, 0.5f}});
  c->bubbleParentList.emplace_back(bubbles);
  for (int k = 0; k < kBubbles; ++k) {
    const float x = 26 + 66.0f * static_cast<float>(k);
    const std::string b = n + "_" + std::to_string(k);
    Disc(w, "SkillBubble" + b, bubbles, {{0, 0.5f}, {0, 0.5f}, {x, 0}, {48, 48}}, kBubbleEmpty);
    // The next and owned markers share one place on top of the empty bubble, and owned is made
    // later, so it covers next when both are active. Being 40 wide on a bubble of 48, they leave a
    // rim of 4. Both lists are filled in step, so index k means the same bubble in each.
    auto* next = Disc(w, "SkillBubbleNext" + b, bubbles, {{0, 0.5f}, {0, 0.5f}, {x, 0}, {40, 40}}, kBubbleNext);
    auto* owned = Disc(w, "SkillBubbleOwned" + b, bubbles, {{0, 0.5f}, {0, 0.5f}, {x, 0}, {40, 40}}, ui_build::kGold);
    c->skillPassiveLevelBubbleList.emplace_back(&next->gameObject());
    c->skillActiveLevelBubbleList.emplace_back(&owned->gameObject());
  }
  // Comes last because it works on the controller's fields, which are complete only now.
  c->DisableItems();
  return c;
}

// Builds one titled row and appends its slot controllers to the given list from left to right, so
// the list index is the slot's place on screen. The caller chooses the view's list, which decides
// whether the row stands for skills or power-ups.
void OwnedRow(World& w, SceneObject* parent, const char* name, const char* title, float y, Color tint,
              std::vector<engine::Handle<SkillProgressUIController>>& slots) {
  SceneObject* row = ui_build::Rect(w, name, parent, Place::At({0.5f, 0}, {0, y}, {960, 120}));
  Label(w, std::string(name) + "Title", row, {{0, 0.5f}, {0, 0.5f}, {10, 0}, {230, 60}, {0, 0.5f}}, title, 36, kMuted,
        TextAnchor::MiddleLeft);
  for (int k = 0; k < kSlots; ++k) {
    const std::string s = std::string(name) + "Slot" + std::to_string(k);
    // Slot centres run from 320 to 856 in steps of 134; with frames of 112 the gap is 22, and the
    // space to the left of the first slot holds the title.
    auto* frame = Plate(w, s, row, Place::At({0, 0.5f}, {320 + 134.0f * static_cast<float>(k), 0}, {112, 112}), kSlot);
    SceneObject* slot = &frame->gameObject();
    auto* ui = slot->AddComponent<SkillProgressUIController>();
    ui->skillBackground = Plate(w, s + "Back", slot, Place{{0, 0}, {1, 1}, {0, 0}, {-8, -8}}, tint);
    auto* icon = Plate(w, s + "Icon", slot, Place::At({0.5f, 0.5f}, {0, 4}, {94, 94}), engine::Color::White());
    icon->SetPreserveAspect(true);
    ui->skillIcon = icon;
    // Made after the icon, so the level disc covers the icon's lower right corner. The number is a
    // child of the disc, so deactivating the disc's object hides both.
    ui->skillLevelTextBackground = Disc(w, s + "LevelBack", slot, Place::At({1, 0}, {-10, 10}, {50, 50}), ui_build::kGold);
    ui->skillLevelText = Label(w, s + "Level", &ui->skillLevelTextBackground->gameObject(), Place::Stretch(), "", 32,
                               {0.2f, 0.12f, 0.05f, 1});
    ui->ResetValues();
    slots.emplace_back(ui);
  }
}

// Builds the re-roll button with its price tag, plus two hidden alternatives in the same places:
// an ad tag over the ticket and a cover over the whole button. The shadow is made first and sits
// 10 lower, so only its lower edge shows beneath the button.
void ShuffleButton(World& w, SceneObject* parent, SkillPanelView& view) {
  const Place at = Place::At({0.5f, 0}, {0, 115}, {560, 130});
  Plate(w, "SkillShuffleShadow", parent, Place::At({0.5f, 0}, {0, 105}, {560, 130}), {0, 0, 0, 0.35f});
  auto* button = ui_build::Button(w, SkillPanelNames::kShuffleButton, parent, at, "REROLL", ui_build::kOrange);
  SceneObject* b = &button->gameObject();
  // Narrows the caption to make room for the tag: 180 less width and a shift of 70 to the left put
  // it between 20 and 400 on a button 560 wide, and the tag takes 400 to 540. It runs before the
  // price label exists, so the text found is the caption.
  if (auto* label = b->GetComponentInChildren<engine::ui::Text>(true))
    ui_build::PlaceRect(label->gameObject(), {{0, 0}, {1, 1}, {-70, 0}, {-180, 0}});
  Frame(w, "SkillShuffleEdge", b, {1, 1, 1, 0.6f}, 5);
  // The ticket tab: the rewarded button takes "SkipItImage" and the text under it as its price.
  auto* ticket = Plate(w, "SkipItImage", b, Place::At({1, 0.5f}, {-90, 0}, {140, 90}), ui_build::kGold);
  Label(w, "SkillShufflePrice", &ticket->gameObject(), Place::Stretch(), "x3", 44, {0.2f, 0.12f, 0.05f, 1});
  auto* ad = Plate(w, std::string(SkillPanelNames::kShuffleButton) + "Ad", b, Place::At({1, 0.5f}, {-90, 0}, {140, 90}),
                   {1, 1, 1, 0.95f});
  Label(w, "SkillShuffleAdText", &ad->gameObject(), Place::Stretch(), "AD", 44, ui_build::kGreen);
  ad->gameObject().SetActive(false);
  // Made after the button and at the same place, so once activated it lies on top of it. The view
  // keeps this object to switch it on and off.
  auto* cover = ui_build::Button(w, SkillPanelNames::kShuffleCover, parent, at, "NO REROLLS LEFT", {0.3f, 0.3f, 0.36f, 1});
  if (auto* label = cover->gameObject().GetComponentInChildren<engine::ui::Text>(true)) label->SetColor(kMuted);
  cover->gameObject().SetActive(false);
  view.skipItCoverButton = &cover->gameObject();
}

}  // namespace

// Ties each sprite name to the function that draws it. BuildSkillPanel calls this before it makes
// any image; it may also be called alone or repeatedly, as Picture skips names that exist.
void RegisterSkillIconPictures() {
  Picture("DaggerIcon", Dagger);
  Picture("BombIcon", Bomb);
  Picture("BoomerangIcon", Boomerang);
  Picture("DamageOrbIcon", DamageOrb);
  Picture("ShortSwordIcon", ShortSword);
  Picture("FallingSwordIcon", FallingSword);
  Picture("ForceFieldIcon", ForceField);
  Picture("CompanionIcon", Companion);
  Picture("RotatingShieldIcon", RotatingShield);
  Picture("ImmunityBubbleIcon", ImmunityBubble);
  Picture("HpUpgradeIcon", HpUpgrade);
  Picture("HpRegenUpgradeIcon", HpRegen);
  Picture("HpLifeStealUpgradeIcon", HpLifeSteal);
  Picture("SkillAreaUpgradeIcon", SkillArea);
  Picture("SkillSpeedUpgradeIcon", SkillSpeed);
  Picture("CriticalChanceUpgradeIcon", CriticalChance);
  Picture("DamageUpgradeIcon", DamageUpgrade);
  Picture("MovementUpgradeIcon", Movement);
}

// Builds the whole panel in its hidden state and returns the view. The dim, the level display and
// the choice are made in that order, which puts the dim at the back and the choice in front.
SkillPanelView* BuildSkillPanel(GamePart& scene) {
  World& w = scene.world;
  RegisterSkillIconPictures();
  auto* canvas = ui_build::Canvas(w, "SkillCanvas", 30);
  SceneObject* root = ui_build::Rect(w, "SkillPanel", &canvas->gameObject(), Place::Stretch());
  // A test world may have no view manager: the panel then stands on its own.
  ViewManager* views = scene.container.TryResolve<ViewManager>();
  auto* view = views ? ui_build::AddView<SkillPanelView>(views, root) : root->AddComponent<SkillPanelView>();
  // The dim goes behind the level display, so the new level reads above it.
  auto* back = ui_build::Image(w, "SkillChoiceBackground", root, Place::Stretch(), kDimmed);
  view->background = back;  // takes every touch behind the choice
  view->levelDisplay = LevelDisplay(w, root, *view);
  // Between the level display and the banner's strip at the bottom.
  SceneObject* choice = ui_build::Rect(w, "SkillChoicePanel", root, {{0.5f, 1}, {0.5f, 1}, {0, -190}, {1000, 1560}, {0.5f, 1}});
  view->skillChoosePanelView = choice;
  Label(w, "SkillChoiceTitle", choice, Place::At({0.5f, 1}, {0, -48}, {900, 96}), "LEVEL UP!", 88, ui_build::kGold);
  Label(w, "SkillChoiceHint", choice, Place::At({0.5f, 1}, {0, -112}, {900, 44}), "Choose a skill", 40, kMuted);
  // Covers 140 to 1080 below the panel's top, just under the hint, which ends at 134. That leaves
  // 480 at the bottom, where the owned rows take 195 to 465 and the re-roll button 50 to 180.
  SceneObject* buttons = ui_build::Rect(w, "SkillChoiceButtons", choice, Place::At({0.5f, 1}, {0, -610}, {1000, 940}));
  view->buttonParent = buttons;
  // Three cards match the largest offer SkillManager draws in general; a smaller offer leaves
  // cards over.
  for (int i = 0; i < 3; ++i) view->buttonControllers.emplace_back(ChoiceCard(w, buttons, i, *view));

  auto* rows = Plate(w, "SkillOwnedRows", choice, Place::At({0.5f, 0}, {0, 330}, {980, 270}), {0, 0, 0, 0.35f});
  OwnedRow(w, &rows->gameObject(), "SkillOwnedSkills", "SKILLS", 200, kSkillTint, view->activeSkillProgressUIControllers);
  OwnedRow(w, &rows->gameObject(), "SkillOwnedPowerUps", "POWER-UPS", 70, kUtilityTint,
           view->passiveSkillProgressUIControllers);
  ShuffleButton(w, choice, *view);

  // Only these three parts are switched off; the root with the view on it stays active, so showing
  // the panel means activating them again.
  view->levelDisplay->SetActive(false);
  choice->SetActive(false);
  back->gameObject().SetActive(false);
  // Bound after every field is filled, so whoever resolves the view from the container gets a
  // complete one.
  scene.container.Bind(view);
  return view;
}

}  // namespace SkillSystem
