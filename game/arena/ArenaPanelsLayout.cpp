// The arena canvas and its panels, laid out in canvas units of the 1080 x 1920 portrait
// reference. From back to front: the joystick's touch area, the path bar at the right edge,
// the boss's health bar at the top, the start-battle button, the revive panel (its backdrop
// takes every touch) and the stamina indicator, drawn over the revive backdrop so that the
// stamina a revive gives is seen beside the seconds left.
#include <string>

#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/ui/Joystick.h"
#include "game/arena/ArenaPanels.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using engine::ui::TextAnchor;
using ui_build::Frame;
using ui_build::Label;
using ui_build::Place;
using ui_build::Plate;

namespace {

// Keeps the panels' pointers with the canvas they live on.
class ArenaPanelsHolder : public engine::Component {
 public:
  ArenaPanels panels;
};

const Color kDim{0, 0, 0, 0.72f};
const Color kCard{0.11f, 0.13f, 0.22f, 1};
const Color kPill{0.05f, 0.06f, 0.1f, 0.7f};
const Color kTrack{0.05f, 0.06f, 0.1f, 0.6f};
const Color kStamina{1, 0.82f, 0.2f, 1};
const Color kBossRed{0.86f, 0.16f, 0.16f, 1};
const Color kMuted{0.8f, 0.82f, 0.9f, 1};

constexpr const char* kSideRoadMarker = "ArenaPathSideRoadMarker";
constexpr const char* kSkillOrbMarker = "ArenaPathSkillOrbMarker";
constexpr const char* kSkillChestMarker = "ArenaPathSkillChestMarker";
constexpr const char* kHeroPortrait = "ArenaHeroPortrait";
constexpr const char* kStaminaReviveIcon = "ArenaReviveStaminaIcon";
constexpr const char* kHealthReviveIcon = "ArenaReviveHealthIcon";

// Track, end points, marker layer and the hero's start all derive from this, so LocalY maps
// progress 0 to -430 and 1 to 430; the gate and boss discs sit just outside.
constexpr float kPathHalf = 430;  // the path bar's ends, from its centre

// A round plate centred on the parent, with size as its diameter. Images that get a picture later
// lose the circle, since SetSprite replaces it.
engine::ui::Image* Disc(World& w, const std::string& name, SceneObject* parent, engine::Vec2 at, float size,
                        Color color) {
  auto* image = Plate(w, name, parent, Place::At({0.5f, 0.5f}, at, {size, size}), color);
  image->SetSprite("UiCircle");
  return image;
}

template <class V>
V* Panel(World& w, ViewManager* views, const std::string& name, SceneObject* root, const Place& p, Color color) {
  return ui_build::PanelView<V>(w, views, name, root, p, color);
}

// ---- pictures where the game has no drawn art (the desktop draws each once) ----

using Build = void (*)(World&, SceneObject*);

// Registered under "Picture/" plus the sprite name, and only if that key is still free, so a
// second install of the panels leaves the first registration in place. The lambda holds a plain
// function pointer, which stays valid after this call.
void Picture(const std::string& sprite, Build build) {
  const std::string name = "Picture/" + sprite;
  if (engine::Templates::Has(name)) return;  // a model of the real thing wins
  engine::Templates::Register(name, [build](World& w, SceneObject* parent, const nlohmann::json&) -> SceneObject* {
    SceneObject* root = w.CreateObject("Picture", parent);
    build(w, root);
    return root;
  });
}

using engine::PrimitiveType;
using runner_templates::Prim;

// The style is a template parameter so that each instance is a plain function that fits Build. It
// indexes both arrays, so it has to stay within 0..2.
template <int kStyle>
void Gate(World& w, SceneObject* p) {
  constexpr Color stone[] = {{0.42f, 0.32f, 0.22f, 1}, {0.62f, 0.66f, 0.74f, 1}, {0.86f, 0.78f, 0.58f, 1}};
  constexpr Color glow[] = {{0.35f, 0.85f, 0.4f, 1}, {0.45f, 0.8f, 1, 1}, {0.2f, 0.8f, 0.85f, 1}};
  // Mirrored pillars leave a gap of 2 * (0.62 - 0.32 / 2) = 0.92, the width of the portal.
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Pillar", p, PrimitiveType::Box, {0.62f * side, 0, 0}, {0.32f, 1.6f, 0.32f}, stone[kStyle]);
  Prim(w, "Lintel", p, PrimitiveType::Box, {0, 0.9f, 0}, {1.7f, 0.3f, 0.4f}, stone[kStyle]);
  Prim(w, "Portal", p, PrimitiveType::Box, {0, -0.05f, 0.05f}, {0.92f, 1.5f, 0.05f}, glow[kStyle]);
}

// kBoss picks the colours and the head-gear, and must stay within 0..2; 2 takes the last branch.
// Eyes, brow, beards and jaw have negative z because the face looks that way.
template <int kBoss>
void Boss(World& w, SceneObject* p) {
  constexpr Color skin[] = {{0.86f, 0.62f, 0.45f, 1}, {0.9f, 0.72f, 0.58f, 1}, {0.92f, 0.9f, 0.82f, 1}};
  constexpr Color gear[] = {{0.45f, 0.28f, 0.16f, 1}, {0.55f, 0.58f, 0.65f, 1}, {0.25f, 0.22f, 0.3f, 1}};
  Prim(w, "Head", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(1.1f), skin[kBoss]);
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Eye", p, PrimitiveType::Sphere, {0.2f * side, 0.08f, -0.48f}, Vec3(0.16f), {0.1f, 0.05f, 0.05f, 1});
  Prim(w, "Brow", p, PrimitiveType::Box, {0, 0.22f, -0.5f}, {0.6f, 0.07f, 0.05f}, {0.15f, 0.08f, 0.05f, 1},
       {0, 0, 0});
  if (kBoss == 0) {  // a red beard and a band
    Prim(w, "Beard", p, PrimitiveType::Sphere, {0, -0.38f, -0.28f}, {0.8f, 0.55f, 0.5f}, {0.75f, 0.3f, 0.12f, 1});
    Prim(w, "Band", p, PrimitiveType::Cylinder, {0, 0.38f, 0}, {1.12f, 0.1f, 1.12f}, gear[kBoss]);
  } else if (kBoss == 1) {  // a horned helmet
    Prim(w, "Helmet", p, PrimitiveType::Sphere, {0, 0.3f, 0}, {1.16f, 0.72f, 1.16f}, gear[kBoss]);
    // Multiplying the tilt by side leans the left horn by 35 and the right by -35, so both point
    // outwards.
    for (float side : {-1.0f, 1.0f})
      Prim(w, "Horn", p, PrimitiveType::Capsule, {0.62f * side, 0.62f, 0}, {0.14f, 0.32f, 0.14f},
           {0.95f, 0.92f, 0.8f, 1}, {0, 0, -35 * side});
    Prim(w, "Beard", p, PrimitiveType::Sphere, {0, -0.4f, -0.28f}, {0.78f, 0.5f, 0.5f}, {0.95f, 0.8f, 0.35f, 1});
  } else {  // a hooded skull
    // The hood is larger than the head but set back by 0.12, which keeps the face in front of it.
    Prim(w, "Hood", p, PrimitiveType::Sphere, {0, 0.18f, 0.12f}, {1.3f, 1.25f, 1.2f}, gear[kBoss]);
    Prim(w, "Jaw", p, PrimitiveType::Box, {0, -0.4f, -0.36f}, {0.5f, 0.16f, 0.1f}, {0.85f, 0.82f, 0.75f, 1});
  }
}

void HeroPortrait(World& w, SceneObject* p) {
  Prim(w, "Head", p, PrimitiveType::Sphere, {0, 0, 0}, Vec3(1), {0.95f, 0.76f, 0.6f, 1});
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Eye", p, PrimitiveType::Sphere, {0.18f * side, 0.05f, -0.44f}, Vec3(0.13f), {0.1f, 0.1f, 0.15f, 1});
  Prim(w, "Helmet", p, PrimitiveType::Sphere, {0, 0.28f, 0.02f}, {1.06f, 0.62f, 1.06f}, {0.3f, 0.5f, 0.9f, 1});
  Prim(w, "Crest", p, PrimitiveType::Box, {0, 0.68f, 0}, {0.12f, 0.3f, 0.8f}, {0.95f, 0.3f, 0.25f, 1});
}

// Two bars tilted by -25 and a middle one tilted by 20 the other way make the zigzag. Upper and
// lower mirror each other through the centre, so moving one means moving the other.
void StaminaBolt(World& w, SceneObject* p) {
  const Color bolt{1, 0.85f, 0.15f, 1};
  Prim(w, "Upper", p, PrimitiveType::Box, {0.12f, 0.42f, 0}, {0.28f, 0.95f, 0.2f}, bolt, {0, 0, -25});
  Prim(w, "Middle", p, PrimitiveType::Box, {0, 0, 0}, {0.7f, 0.22f, 0.2f}, bolt, {0, 0, 20});
  Prim(w, "Lower", p, PrimitiveType::Box, {-0.12f, -0.42f, 0}, {0.28f, 0.95f, 0.2f}, bolt, {0, 0, -25});
}

void HealthHeart(World& w, SceneObject* p) {
  const Color heart{0.92f, 0.2f, 0.28f, 1};
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Lobe", p, PrimitiveType::Sphere, {0.25f * side, 0.18f, 0}, Vec3(0.6f), heart);
  // Turned by 45 degrees, the square stands on a corner: half its diagonal is 0.62 * 0.707 = 0.44,
  // so the heart's tip is at -0.12 - 0.44 = -0.56.
  Prim(w, "Point", p, PrimitiveType::Box, {0, -0.12f, 0}, {0.62f, 0.62f, 0.36f}, heart, {0, 0, 45});
  Prim(w, "Shine", p, PrimitiveType::Sphere, {-0.26f, 0.28f, -0.3f}, Vec3(0.14f), {1, 0.75f, 0.8f, 1});
}

void RegisterPictures() {
  Picture("gate_forest", Gate<0>);
  Picture("gate_mountain", Gate<1>);
  Picture("gate_island", Gate<2>);
  Picture("boss_barbarian", Boss<0>);
  Picture("boss_viking", Boss<1>);
  Picture("boss_skeleton", Boss<2>);
  Picture(kHeroPortrait, HeroPortrait);
  Picture(kStaminaReviveIcon, StaminaBolt);
  Picture(kHealthReviveIcon, HealthHeart);
}

// The path's markers: a template each, instantiated under the bar's marker layer.
void Marker(const char* name, void (*look)(World&, SceneObject*)) {
  // Unlike Picture this registers without looking for an earlier entry. The lambda keeps the name
  // as a bare pointer, so it has to be a string that lives on, such as the constants above. The
  // root starts at the centre and SetPathElement moves it.
  engine::Templates::Register(name, [name, look](World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* root = ui_build::Rect(w, name, parent, Place::At({0.5f, 0.5f}, {0, 0}, {56, 56}));
    look(w, root);
    return root;
  });
}

void RegisterMarkers() {
  Marker(kSideRoadMarker, [](World& w, SceneObject* m) {
    Disc(w, "SideRoadRing", m, {0, 0}, 40, {0.1f, 0.1f, 0.14f, 0.9f});
    Disc(w, "SideRoadDot", m, {0, 0}, 26, {0.95f, 0.95f, 1, 1});
  });
  Marker(kSkillOrbMarker, [](World& w, SceneObject* m) {
    Disc(w, "SkillOrbGlow", m, {0, 0}, 56, {0.35f, 0.65f, 1, 0.45f});
    Disc(w, "SkillOrb", m, {0, 0}, 36, {0.4f, 0.78f, 1, 1});
    Disc(w, "SkillOrbShine", m, {-7, 7}, 12, {1, 1, 1, 0.9f});
  });
  Marker(kSkillChestMarker, [](World& w, SceneObject* m) {
    // Centred at -4 and 36 tall, the box ends at 14, while the lid starts at 16 - 7 = 9: the
    // overlap hides any seam. The band, 50 tall, crosses both.
    Plate(w, "SkillChest", m, Place::At({0.5f, 0.5f}, {0, -4}, {50, 36}), {0.6f, 0.36f, 0.16f, 1});
    Plate(w, "SkillChestLid", m, Place::At({0.5f, 0.5f}, {0, 16}, {54, 14}), {0.72f, 0.45f, 0.2f, 1});
    Plate(w, "SkillChestBand", m, Place::At({0.5f, 0.5f}, {0, 0}, {10, 50}), ui_build::kGold);
  });
}

// ---- the panels ----

ArenaJoystickPanelView* JoystickPanel(World& w, ViewManager* views, SceneObject* root, engine::ui::Joystick*& stick) {
  // A press anywhere below the boss bar puts the ring under the finger.
  auto* view = Panel<ArenaJoystickPanelView>(w, views, ArenaPanelNames::kJoystickArea, root,
                                             {{0, 0}, {1, 0.78f}, {0, 0}, {0, 0}}, Color::Clear());
  auto* area = view->gameObject().GetComponent<engine::ui::Image>();
  // The area is fully transparent but has to receive presses, so it is made a raycast target
  // explicitly; without that the stick could not be started.
  area->SetRaycastTarget(true);
  auto* ring = Disc(w, "ArenaJoystickBackground", &view->gameObject(), {0, 0}, 300, {1, 1, 1, 0.28f});
  // Disc centres the ring, which is then moved to its resting place at 22% of the area's height:
  // 0.22 * 0.78 * 1920, about 329 units above the bottom.
  ui_build::PlaceRect(ring->gameObject(), Place::At({0.5f, 0.22f}, {0, 0}, {300, 300}));
  auto* knob = Disc(w, "ArenaJoystickHandle", &ring->gameObject(), {0, 0}, 130, {1, 1, 1, 0.75f});
  stick = view->gameObject().AddComponent<engine::ui::Joystick>();
  stick->SetBackground(ring->gameObject().GetComponent<engine::ui::RectTransform>());
  stick->SetHandle(knob->gameObject().GetComponent<engine::ui::RectTransform>());
  stick->SetJoystickType(engine::ui::JoystickType::Floating);
  return view;
}

ArenaPathIndicatorView* PathPanel(World& w, ViewManager* views, SceneObject* root) {
  auto* view = Panel<ArenaPathIndicatorView>(w, views, "ArenaPathIndicator", root,
                                             Place::At({1, 0.5f}, {-86, 20}, {150, 1060}), Color::Clear());
  SceneObject* bar = &view->gameObject();
  Plate(w, "ArenaPathTrack", bar, Place::At({0.5f, 0.5f}, {0, 0}, {30, 2 * kPathHalf + 20}), kTrack);
  Plate(w, "ArenaPathTrackLine", bar, Place::At({0.5f, 0.5f}, {0, 0}, {8, 2 * kPathHalf}), {1, 1, 1, 0.55f});
  view->startPoint = ui_build::Rect(w, "ArenaPathStart", bar, Place::At({0.5f, 0.5f}, {0, -kPathHalf}, {10, 10}));
  view->finishPoint = ui_build::Rect(w, "ArenaPathFinish", bar, Place::At({0.5f, 0.5f}, {0, kPathHalf}, {10, 10}));

  auto* gateBack = Disc(w, "ArenaPathGate", bar, {0, -kPathHalf - 40}, 120, {0.2f, 0.5f, 0.3f, 1});
  view->gateImage = Disc(w, "ArenaPathGateImage", &gateBack->gameObject(), {0, 0}, 100, Color::White());
  auto* bossBack = Disc(w, "ArenaPathBoss", bar, {0, kPathHalf + 50}, 138, kBossRed);
  view->bossImage = Disc(w, "ArenaPathBossImage", &bossBack->gameObject(), {0, 0}, 116, Color::White());

  // The layer is centred on the bar without an offset, so a height worked out from the end points
  // holds for markers placed inside it. An offset here would shift them against the hero's marker.
  view->sideRoadPoints = ui_build::Rect(w, "ArenaPathMarkers", bar, Place::At({0.5f, 0.5f}, {0, 0}, {150, 2 * kPathHalf}));
  view->sideRoadIndicatorPrefab = {kSideRoadMarker};
  view->skillOrbIndicatorPrefab = {kSkillOrbMarker};
  view->skillChestIndicatorPrefab = {kSkillChestMarker};
  // A side road's ring is 40 wide, so at 36 it covers 16 to 56 from the middle and stands just
  // beside the track, whose half width is 15.
  view->sideRoadOffsetX = 36;

  // Starts at the gate; SetCharacterPoint then changes only its height. Being created after the
  // marker layer, it is drawn over the markers it passes.
  auto* hero = ui_build::Rect(w, "ArenaPathHero", bar, Place::At({0.5f, 0.5f}, {0, -kPathHalf}, {96, 96}));
  view->characterPoint = hero;
  Disc(w, "ArenaPathHeroRing", hero, {0, 0}, 96, ui_build::kGold);
  view->characterImage = Disc(w, "ArenaPathHeroImage", hero, {0, 0}, 80, Color::White());
  view->characterImage->SetSprite(kHeroPortrait);
  return view;
}

BossFightPanelView* BossPanel(World& w, ViewManager* views, SceneObject* root) {
  auto* view = Panel<BossFightPanelView>(w, views, "BossFightPanel", root, Place::At({0.5f, 1}, {0, -330}, {840, 150}),
                                         Color::Clear());
  // ScaleAnim shrinks this inner object, not the panel itself, so everything that should punch and
  // close with the bar has to be its child.
  SceneObject* bar = ui_build::Rect(w, "BossHealthBar", &view->gameObject(), Place::Stretch());
  view->bossHealhBar = bar;
  auto* title = Plate(w, "BossHealthBarTitleBack", bar, Place::At({0.5f, 1}, {0, -30}, {240, 60}), kPill);
  Label(w, "BossHealthBarTitle", &title->gameObject(), Place::Stretch(), "BOSS", 46, ui_build::kGold);
  auto* back = Plate(w, "BossHealthBarBack", bar, Place::At({0.5f, 0}, {0, 50}, {800, 70}), {0.06f, 0.05f, 0.08f, 0.92f});
  SceneObject* backObj = &back->gameObject();
  // Both fills share one rectangle, 8 units inside the back on each side, and one direction and
  // origin, so equal fractions end at the same place.
  auto fill = [&](const char* name, Color color) {
    auto* image = Plate(w, name, backObj, Place{{0, 0}, {1, 1}, {0, 0}, {-16, -16}}, color);
    image->SetType(engine::ui::ImageType::Filled);
    image->SetFillMethod(engine::ui::FillMethod::Horizontal);
    image->SetFillOrigin(0);
    return image;
  };
  // Created before the main fill and so drawn under it: it shows only where it is longer. When
  // health drops from 200 to 150 of 200, the main fill jumps to 0.75 and the pale strip starts a
  // quarter of 784, or 196 units, wide.
  view->healthBarFxFillImg = fill("BossHealthBarFxFill", {1, 0.86f, 0.55f, 1});
  view->healthBarFillImg = fill("BossHealthBarFill", kBossRed);
  Frame(w, "BossHealthBarEdge", backObj, ui_build::kGold, 5);
  return view;
}

StartBattlePanelView* StartPanel(World& w, ViewManager* views, SceneObject* root) {
  auto* view = Panel<StartBattlePanelView>(w, views, "StartBattlePanel", root, Place::Stretch(), Color::Clear());
  SceneObject* panel = &view->gameObject();
  auto* hint = Plate(w, "StartBattleHintBack", panel, Place::At({0.5f, 0.3f}, {0, 160}, {780, 96}), kPill);
  Label(w, "StartBattleHint", &hint->gameObject(), Place::Stretch(), "Spin through every foe!", 52, Color::White());
  Plate(w, "StartBattleButtonShadow", panel, Place::At({0.5f, 0.3f}, {0, -12}, {640, 180}), {0, 0, 0, 0.35f});
  auto* button = ui_build::Button(w, ArenaPanelNames::kStartBattleButton, panel,
                                  Place::At({0.5f, 0.3f}, {0, 0}, {640, 180}), "START BATTLE", ui_build::kGreen);
  Frame(w, "StartBattleButtonEdge", &button->gameObject(), {1, 1, 1, 0.6f}, 6);
  view->startBattleButton = button;
  return view;
}

// The revive button's two looks: an ad badge, or the ticket price. The rewarded button that
// pays for the revive takes them by these names.
void ReviveButtonLooks(World& w, SceneObject* button) {
  auto* ad = Plate(w, std::string(ArenaPanelNames::kReviveButton) + "Ad", button,
                   Place::At({0, 0.5f}, {78, 0}, {110, 74}), {1, 1, 1, 0.95f});
  Label(w, std::string(ArenaPanelNames::kReviveButton) + "AdText", &ad->gameObject(), Place::Stretch(), "AD", 40,
        ui_build::kGreen);
  auto* skip = Plate(w, std::string(ArenaPanelNames::kReviveButton) + "SkipIt", button,
                     Place::At({0, 0.5f}, {78, 0}, {110, 74}), ui_build::kGold);
  Label(w, std::string(ArenaPanelNames::kReviveButton) + "SkipItPrice", &skip->gameObject(), Place::Stretch(), "x3", 40,
        {0.15f, 0.1f, 0.05f, 1});
  // Both badges occupy the same spot, so just one may be active; the ad look is the default.
  skip->gameObject().SetActive(false);
}

RevivePanelView* RevivePanel(World& w, ViewManager* views, SceneObject* root) {
  // The backdrop is itself the panel and carries the view, so hiding the view also takes away what
  // blocks the touches to the panels beneath.
  auto* backdrop = ui_build::Image(w, "RevivePanel", root, Place::Stretch(), kDim);
  auto* view = ui_build::AddView<RevivePanelView>(views, &backdrop->gameObject());
  SceneObject* panel = &backdrop->gameObject();
  auto* cardImage = Plate(w, "ReviveCard", panel, Place::At({0.5f, 0.5f}, {0, -60}, {880, 1100}), kCard);
  SceneObject* card = &cardImage->gameObject();
  Frame(w, "ReviveCardEdge", card, ui_build::kGold, 6);

  // Both variants fill the same card and overlap; RevivePanelView::Show switches one on and the
  // other off. Part names are built from the variant's name, which keeps them distinct.
  auto variant = [&](const char* name, const char* title, const char* line, Color color) {
    SceneObject* content = ui_build::Rect(w, name, card, Place::Stretch());
    auto* ribbon = Plate(w, std::string(name) + "Ribbon", content, Place::At({0.5f, 1}, {0, -90}, {700, 120}), color);
    Label(w, std::string(name) + "Title", &ribbon->gameObject(), Place::Stretch(), title, 66, Color::White());
    Label(w, std::string(name) + "Line", content, Place::At({0.5f, 1}, {0, -200}, {780, 60}), line, 40, kMuted);
    return content;
  };
  view->staminaPanel = variant("ReviveStaminaPanel", "OUT OF STAMINA!", "Keep spinning?", {0.85f, 0.55f, 0.1f, 1});
  view->deathPanel = variant("ReviveDeathPanel", "YOU FELL!", "Get back up and fight?", {0.75f, 0.18f, 0.2f, 1});

  Disc(w, "ReviveCountdownRing", card, {0, 150}, 260, {0.95f, 0.55f, 0.15f, 1});
  auto* inner = Disc(w, "ReviveCountdownInner", card, {0, 150}, 222, {0.08f, 0.09f, 0.15f, 1});
  view->countdownText = Label(w, "ReviveCountdownText", &inner->gameObject(), Place::Stretch(), "5", 150, Color::White());

  SceneObject* offer = ui_build::Rect(w, "ReviveOffer", card, Place::At({0.5f, 0.5f}, {0, -70}, {720, 150}));
  Plate(w, "ReviveOfferBack", offer, Place::Stretch(), {0, 0, 0, 0.3f});
  view->reviveIcon = Plate(w, "ReviveIcon", offer, Place::At({0, 0.5f}, {95, 0}, {130, 130}), Color::White());
  // Show indexes this list by the value of ReviveType, so the order has to follow the enum:
  // stamina, then health.
  view->reviveIcons = {kStaminaReviveIcon, kHealthReviveIcon};
  // Shifted by 90 and 200 narrower than the 720 wide offer, the text runs from 190 to 710, clear
  // of the icon that ends at 95 + 65 = 160.
  view->reviveValueText = Label(w, "ReviveValueText", offer, Place{{0, 0}, {1, 1}, {90, 0}, {-200, 0}}, "", 60,
                                ui_build::kGold, TextAnchor::MiddleLeft);

  Plate(w, "ReviveButtonShadow", card, Place::At({0.5f, 0.5f}, {0, -312}, {620, 170}), {0, 0, 0, 0.35f});
  auto* revive = ui_build::Button(w, ArenaPanelNames::kReviveButton, card, Place::At({0.5f, 0.5f}, {0, -300}, {620, 170}),
                                  "REVIVE", ui_build::kGreen);
  // The label is moved right and narrowed to leave room for the badge at the left edge. This has
  // to come before ReviveButtonLooks, which adds more texts to the button that the search could
  // find instead.
  if (auto* label = revive->gameObject().GetComponentInChildren<engine::ui::Text>(true))
    ui_build::PlaceRect(label->gameObject(), {{0, 0}, {1, 1}, {55, 0}, {-130, 0}});
  Frame(w, "ReviveButtonEdge", &revive->gameObject(), {1, 1, 1, 0.6f}, 6);
  ReviveButtonLooks(w, &revive->gameObject());
  view->reviveButton = revive;

  auto* noThanks = ui_build::Button(w, ArenaPanelNames::kNoThanksButton, card,
                                    Place::At({0.5f, 0.5f}, {0, -465}, {420, 100}), "No thanks", Color::Clear());
  if (auto* label = noThanks->gameObject().GetComponentInChildren<engine::ui::Text>(true)) {
    label->SetColor(kMuted);
    // Automatic sizing goes off first, otherwise the fixed size of 46 would give way to a fitted
    // one.
    label->SetEnableAutoSizing(false);
    label->SetFontSize(46);
  }
  view->noThanksButton = noThanks;
  return view;
}

BattlePanelView* BattlePanel(World& w, ViewManager* views, SceneObject* root) {
  auto* view = Panel<BattlePanelView>(w, views, "BattlePanel", root, Place::Stretch(), Color::Clear());
  SceneObject* panel = &view->gameObject();
  // Shares its anchor, size and parent with StaminaIndicatorRevivePlace, so BattlePanelView can
  // copy local positions between them. At 600 the indicator's lower edge is 544, above the revive
  // card's top at -60 + 550 = 490.
  auto* pill = Plate(w, "StaminaIndicator", panel, Place::At({0.5f, 0.5f}, {-350, 660}, {310, 112}), kPill);
  view->staminaIndicatorTr = &pill->gameObject();
  Disc(w, "StaminaIconBack", &pill->gameObject(), {-100, 0}, 96, {0.2f, 0.18f, 0.1f, 1});
  // Lies exactly over the dark disc of the same size, so the spent part of the stamina shows as
  // dark: 15 of 60 seconds left keeps a quarter of the disc lit.
  auto* fill = Disc(w, "StaminaIcon", &pill->gameObject(), {-100, 0}, 96, kStamina);
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Radial360);
  fill->SetFillOrigin(2);
  view->staminaIcon = fill;
  auto* bolt = Plate(w, "StaminaIconBolt", &pill->gameObject(), Place::At({0.5f, 0.5f}, {-100, 0}, {70, 70}),
                     Color::White());
  bolt->SetSprite(kStaminaReviveIcon);
  view->staminaText = Label(w, "StaminaText", &pill->gameObject(), Place{{0, 0}, {1, 1}, {50, 0}, {-120, 0}}, "0.0s",
                            54, Color::White(), TextAnchor::MiddleCenter);
  // Above the revive card, where the stamina stands beside the offer.
  view->staminaIndicatorReviveTr =
      ui_build::Rect(w, "StaminaIndicatorRevivePlace", panel, Place::At({0.5f, 0.5f}, {0, 600}, {310, 112}));
  return view;
}

}  // namespace

// Templates are registered first, then the panels are created in drawing order, later ones on top;
// moving BattlePanel before RevivePanel would put the stamina indicator under the backdrop. Links
// between panels wait until both exist.
ArenaPanels& InstallArenaPanels(GamePart& scene) {
  World& w = scene.world;
  RegisterPictures();
  RegisterMarkers();
  auto* views = scene.Get<ViewManager>();
  auto* canvas = ui_build::Canvas(w, "ArenaCanvas", 22);
  SceneObject* root = &canvas->gameObject();
  ArenaPanels& p = root->AddComponent<ArenaPanelsHolder>()->panels;
  p.canvas = root;
  p.arenaJoystickPanelView = JoystickPanel(w, views, root, p.joystick);
  p.arenaPathIndicatorView = PathPanel(w, views, root);
  p.bossFightPanelView = BossPanel(w, views, root);
  p.startBattlePanelView = StartPanel(w, views, root);
  p.revivePanelView = RevivePanel(w, views, root);
  p.battlePanelView = BattlePanel(w, views, root);
  // The revive panel moves the stamina indicator and reads and hides the path bar through these
  // handles; unset, it would skip those steps.
  p.revivePanelView->battlePanelView = p.battlePanelView;
  p.revivePanelView->arenaPathIndicatorView = p.arenaPathIndicatorView;

  // Hidden only after the handles are in place. The views connect to their buttons and health in
  // OnEnable, so the next time one is shown it finds what it needs.
  for (ViewBase* view : std::initializer_list<ViewBase*>{p.arenaJoystickPanelView, p.arenaPathIndicatorView,
                                                         p.bossFightPanelView, p.startBattlePanelView,
                                                         p.revivePanelView, p.battlePanelView})
    view->gameObject().SetActive(false);
  scene.container.Bind(p.startBattlePanelView);
  scene.container.Bind(p.battlePanelView);
  scene.container.Bind(p.arenaPathIndicatorView);
  scene.container.Bind(p.bossFightPanelView);
  scene.container.Bind(p.revivePanelView);
  scene.container.Bind(p.arenaJoystickPanelView);
  scene.container.Bind(p.joystick, "arenaJoystick");
  return p;
}
