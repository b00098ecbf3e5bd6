/*
 * Builds the runner's progression objects in code: outfits hung on the model's joints, templates
 * for auras and orbs, the orbit around the body, and the upgrade buttons, evolution bar and stats
 * view. SetUpCompanions registers the templates and fills the clothes and aura controllers,
 * BuildOrbs makes the orbit, and Install fills the panels and ties them to the upgrade manager and
 * the player. The builders mostly create objects and store them in the fields of components, which
 * drive them afterwards. Install takes the clothes controller from the player when it runs, so
 * that has to be in place by then.
 */
#include "game/runner/progression/ProgressionBuilder.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/AssetLibrary.h"
#include "game/data/ClothesLook.h"
#include "game/flow/GameManager.h"
#include "game/foundation/CollidableObject.h"
#include "game/foundation/GamePart.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/progression/PlayerCompanions.h"
#include "game/runner/progression/SwordProgressBar.h"
#include "game/runner/progression/UpgradeButton.h"
#include "game/runner/progression/UpgradeViews.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

namespace progression {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using runner_templates::Prim;
using ui_build::Place;

// ---- outfits ----

class OutfitMaker {
 public:
  // Builds the parts of one outfit. It holds references only, so the model, the look and the
  // outfit must outlive it; DressOutfits uses it as a temporary and calls Make at once.
  OutfitMaker(World& w, SceneObject& model, const ClothesLook& look, Clothes& clothes)
      : w_(w), model_(model), look_(look), clothes_(clothes) {}

  // Parts are attached joint by joint, and a joint the model lacks just loses its parts. Limb
  // thickness widens x and z but not the length: at 1.2 the thigh is 0.288 across and still 0.45
  // in y. Shoulder width stretches the torso sideways, and body scale sizes the torso and head.
  void Make() {
    const float lt = look_.limbThickness, sw = look_.shoulderWidth, bs = look_.bodyScale;
    for (const char* legName : {"LeftLeg", "RightLeg"})
      if (SceneObject* leg = Joint(legName)) {
        Part(leg, "Thigh", PrimitiveType::Capsule, {0, -0.45f, 0}, {0.24f * lt, 0.45f, 0.24f * lt}, look_.legs);
        Part(leg, "Boot", PrimitiveType::Box, {0, -0.9f, 0.06f}, {0.26f * lt, 0.14f, 0.38f}, look_.boots);
      }
    if (SceneObject* spine = Joint("Spine")) {
      Part(spine, "Torso", PrimitiveType::Capsule, {0, 0.42f, 0}, {0.62f * sw * bs, 0.42f * bs, 0.42f * bs}, look_.suit);
      Part(spine, "Belt", PrimitiveType::Cylinder, {0, 0.08f, 0}, {0.64f * sw * bs, 0.06f, 0.44f * bs}, look_.belt);
      // The cape's backward offset grows with the body scale, so it stays behind a bulkier torso;
      // the 10 degree tilt swings it off the vertical.
      if (look_.cape)
        Part(spine, "Cape", PrimitiveType::Box, {0, 0.38f, -0.27f * bs}, {0.62f * sw, 0.9f, 0.04f}, look_.capeColor,
             {10, 0, 0});
      if (look_.pauldrons)
        for (int side : {-1, 1})
          Part(spine, "Pauldron", PrimitiveType::Sphere, {0.4f * sw * side, 0.78f, 0}, Vec3(0.28f * bs),
               look_.pauldronColor);
    }
    if (SceneObject* head = Joint("Head")) Head(*head, bs);
    for (const char* armName : {"LeftArm", "RightArm"})
      if (SceneObject* arm = Joint(armName)) {
        Part(arm, "Sleeve", PrimitiveType::Capsule, {0, -0.3f, 0}, {0.18f * lt, 0.3f, 0.18f * lt}, look_.sleeve);
        Part(arm, "Hand", PrimitiveType::Sphere, {0, -0.62f, 0}, Vec3(0.16f * lt), look_.skin);
      }
  }

 private:
  // Tries the transform's own lookup first and then the whole hierarchy; null when neither knows
  // the name.
  SceneObject* Joint(const char* name) {
    engine::Transform* t = model_.transform().Find(name);
    return t ? &t->gameObject() : FindDeep(model_, name);
  }
  // Depth first: a child is compared before its descendants, and its whole branch before the next
  // sibling, so with duplicate names the first in that order wins. The root itself is not
  // compared.
  static SceneObject* FindDeep(SceneObject& root, const std::string& name) {
    for (const auto& child : root.children()) {
      if (child->name() == name) return child.get();
      if (SceneObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
  }
  // The part hangs on a joint, not on the outfit's object, so switching that object does not hide
  // it. The entry in clothes_.parts is what ties it to the outfit, and it starts hidden. The
  // look's name and a space in front keep part names from matching the joint names that Joint
  // searches for.
  void Part(SceneObject* joint, const std::string& name, PrimitiveType type, Vec3 pos, Vec3 scale, Color color,
            Vec3 euler = Vec3(0)) {
    SceneObject* obj = Prim(w_, (look_.name + " " + name).c_str(), joint, type, pos, scale, color, euler);
    obj->SetActive(false);
    clothes_.parts.emplace_back(obj);
  }
  // Face and eyes are made for all looks; the headgear comes on top of them, and a value without a
  // case below adds nothing.
  void Head(SceneObject& head, float bs) {
    const Color hg = look_.headgearColor, acc = look_.accent;
    Part(&head, "Face", PrimitiveType::Sphere, {0, 0.2f, 0}, Vec3(0.46f * bs), look_.skin);
    for (int side : {-1, 1})
      Part(&head, "Eye", PrimitiveType::Sphere, {0.09f * side, 0.24f, 0.21f * bs}, Vec3(0.07f), {0.1f, 0.1f, 0.12f, 1});
    switch (look_.headgear) {
      case HeadgearType::Band:
        Part(&head, "Band", PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.48f * bs, 0.05f, 0.48f * bs}, hg);
        Part(&head, "Knot", PrimitiveType::Box, {0, 0.3f, -0.26f * bs}, {0.1f, 0.1f, 0.18f}, acc, {20, 0, 0});
        break;
      case HeadgearType::Hood:
        Part(&head, "Hood", PrimitiveType::Sphere, {0, 0.27f, -0.07f}, {0.52f * bs, 0.52f * bs, 0.46f * bs}, hg);
        Part(&head, "HoodTip", PrimitiveType::Capsule, {0, 0.32f, -0.3f * bs}, {0.12f, 0.18f, 0.12f}, hg, {-60, 0, 0});
        break;
      case HeadgearType::Helmet:
        Part(&head, "Helmet", PrimitiveType::Sphere, {0, 0.34f, 0}, {0.52f * bs, 0.36f * bs, 0.52f * bs}, hg);
        Part(&head, "Rim", PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.56f * bs, 0.04f, 0.56f * bs}, hg);
        Part(&head, "Plume", PrimitiveType::Box, {0, 0.6f * bs, -0.04f}, {0.07f, 0.22f, 0.36f}, acc);
        break;
      case HeadgearType::Kabuto:
      case HeadgearType::Mask:
        Part(&head, "Kabuto", PrimitiveType::Sphere, {0, 0.36f, 0}, {0.54f * bs, 0.32f * bs, 0.54f * bs}, hg);
        Part(&head, "Brim", PrimitiveType::Cylinder, {0, 0.3f, -0.02f}, {0.86f * bs, 0.03f, 0.72f * bs}, hg);
        Part(&head, "Crest", PrimitiveType::Box, {0, 0.52f * bs, 0.2f}, {0.44f, 0.16f, 0.03f}, acc, {-15, 0, 0});
        // Both kinds share the helmet parts above; Mask adds a face plate and a mouth strip set
        // slightly further forward.
        if (look_.headgear == HeadgearType::Mask) {
          Part(&head, "Mask", PrimitiveType::Box, {0, 0.15f, 0.21f * bs}, {0.38f, 0.24f, 0.08f}, hg);
          Part(&head, "MaskMouth", PrimitiveType::Box, {0, 0.08f, 0.26f * bs}, {0.2f, 0.04f, 0.02f}, acc);
        }
        break;
      case HeadgearType::Horns:
        Part(&head, "Helm", PrimitiveType::Sphere, {0, 0.34f, 0}, {0.54f * bs, 0.38f * bs, 0.54f * bs}, hg);
        // The side flips both position and tilt: the horn at positive x turns by -40 degrees and
        // the other by +40, so both lean outward.
        for (int side : {-1, 1})
          Part(&head, "Horn", PrimitiveType::Capsule, {0.3f * side * bs, 0.52f * bs, 0}, {0.09f, 0.24f, 0.09f}, acc,
               {0, 0, -40.0f * static_cast<float>(side)});
        break;
      case HeadgearType::Crown:
        Part(&head, "Crown", PrimitiveType::Cylinder, {0, 0.46f * bs, 0}, {0.4f * bs, 0.1f, 0.4f * bs}, hg);
        // Three jewels in a row at x = -0.12, 0 and 0.12, on the front of the crown.
        for (int i = -1; i <= 1; ++i)
          Part(&head, "Jewel", PrimitiveType::Sphere, {0.12f * static_cast<float>(i), 0.5f * bs, 0.19f * bs},
               Vec3(0.07f), acc);
        break;
    }
  }

  World& w_;
  SceneObject& model_;
  const ClothesLook& look_;
  Clothes& clothes_;
};

// The model's own default primitives (the outfits replace them).
void RemoveDefaultLook(World& w, SceneObject& model) {
  // The search covers the whole model, so this has to run before outfit parts are hung on its
  // joints. The objects are gathered first, so nothing is destroyed while the renderers are being
  // walked.
  std::vector<SceneObject*> gone;
  for (engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>(true)) gone.push_back(&r->gameObject());
  for (SceneObject* obj : gone) w.Destroy(obj);
}

// ---- aura and orb templates ----

engine::ParticleSystem* Particles(SceneObject& obj, Color color, float rate, float speed, float size, float radius) {
  // The highest rate used here is 18 a second; with a lifetime of 0.9 s that keeps about 16
  // particles alive, well under the cap of 80. The slightly negative gravity lets them drift
  // upward.
  auto* ps = obj.AddComponent<engine::ParticleSystem>();
  ps->settings.loop = true;
  ps->settings.duration = 1;
  ps->settings.startLifetime = 0.9f;
  ps->settings.startSpeed = speed;
  ps->settings.startSize = size;
  ps->settings.startColor = color;
  ps->settings.gravityModifier = -0.05f;
  ps->settings.shapeRadius = radius;
  ps->settings.maxParticles = 80;
  ps->settings.emission.enabled = true;
  ps->settings.emission.rateOverTime = rate;
  return ps;
}

// Registers a builder that makes an aura effect of the given component type, which must offer the
// four effect fields filled below. The colour is captured by value because the builder runs after
// this call has returned.
template <class Aura>
void RegisterAura(const std::string& name, Color rune) {
  engine::Templates::Register(name, [rune](World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* root = w.CreateObject("AuraEffect", parent);
    auto* aura = root->AddComponent<Aura>();
    aura->auraEffect = root;
    root->AddComponent<engine::MeshRenderer>(PrimitiveType::Cylinder, Color{rune.r, rune.g, rune.b, 0.28f});
    root->transform().SetLocalPosition({0, 0.05f, 0});
    // This flattens the root into a disc, and its children inherit the scale. The runes' height of
    // 1.5 becomes 1.5 * 0.02 = 0.03 above the disc, and their width of 0.82 becomes about 2.13.
    root->transform().SetLocalScale({2.6f, 0.02f, 2.6f});
    Particles(*root, Color{rune.r, rune.g, rune.b, 0.8f}, 18, 1.5f, 0.12f, 1.2f);
    SceneObject* runes = Prim(w, "Runes", root, PrimitiveType::Cylinder, {0, 1.5f, 0}, {0.82f, 1, 0.82f}, rune);
    aura->runeEffect = Particles(*runes, rune, 10, 0.6f, 0.18f, 1.0f);
    runes->AddComponent<RotateObject>()->rotationRotAxis = RotAxis::Y;
    SceneObject* sparks = w.CreateObject("Sparks", root);
    Particles(*sparks, Color{1, 1, 1, 0.9f}, 12, 2.5f, 0.08f, 1.1f);
    aura->sparkEffect = sparks;
    SceneObject* circles = w.CreateObject("VerticalCircles", root);
    // Cancels the root's flattening: 2.6 * 1/2.6 = 1 and 0.02 * 50 = 1, so the circles below are
    // sized in the units of the root's parent. A change to the root's scale needs the matching
    // change here.
    circles->transform().SetLocalScale({1 / 2.6f, 50, 1 / 2.6f});
    // Both discs are stood upright by the 90 degree turn about x, and the second is turned a
    // further 90 about y, so they cross.
    for (int i = 0; i < 2; ++i)
      Prim(w, "Circle", circles, PrimitiveType::Cylinder, {0, 1.2f, 0}, {2.2f, 0.015f, 2.2f},
           Color{rune.r, rune.g, rune.b, 0.45f}, {90, 90.0f * static_cast<float>(i), 0});
    auto* spin = circles->AddComponent<RotateObject>();
    spin->rotationRotAxis = RotAxis::Y;
    spin->rotationSpeed = 90;
    aura->verticalCircles = circles;
    return root;
  });
}

SceneObject* BuildOrb(World& w, SceneObject* parent, const nlohmann::json&) {
  SceneObject* orb = w.CreateObject("OrbitalOrb", parent);
  orb->SetLayer(RunnerLayers::CollectedSword());  // never touches the held swords
  Prim(w, "OrbCore", orb, PrimitiveType::Sphere, Vec3(0), Vec3(0.55f), {0.55f, 0.35f, 1, 1});
  Prim(w, "OrbGlow", orb, PrimitiveType::Sphere, Vec3(0), Vec3(0.8f), {0.7f, 0.6f, 1, 0.3f});
  // A trigger reports contacts without pushing anything. Its radius of 0.45 belongs to the orb as
  // a whole and does not follow the scales of the two spheres.
  auto* collider = orb->AddComponent<engine::SphereCollider>();
  collider->SetIsTrigger(true);
  collider->SetRadius(0.45f);
  // The orb is carried by its rotating holder, so the body is kinematic and without gravity;
  // otherwise physics would pull it off its orbit.
  auto* rb = orb->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  // The relay that OrbitalOrbController::UpdateOrbPrefab looks for; without it the orb would spin
  // but never report a hit.
  orb->AddComponent<CollidableObject>();
  return orb;
}

// ---- upgrade buttons ----

struct UpgradeKind {
  // Becomes the upgradeID, so it must match the ids used by PlayerUpgradeController::BuyUpgrade.
  const char* id;
  const char* title;
  const char* buttonName;  // on the start panel; the win panel's adds "End" before "Button"
  // A view, not a copy: the text behind it must live as long as the static table in Install.
  std::string_view asset;
  Color color;
};

// Lays out one upgrade and fills the fields of its UpgradeButton. Title, levels and price sit on
// the paid button's object and go away with it, while the cover, the rewarded holder and the
// length dots sit on the root beside it and can be switched on their own. The punch animation's
// target is the root, so it covers both groups.
UpgradeButton* BuildUpgradeButton(World& w, SceneObject* parent, const UpgradeKind& kind, const std::string& buttonName,
                                  float x) {
  SceneObject* root = ui_build::Rect(w, std::string(kind.id) + " Upgrade", parent, Place::At({0.5f, 0.5f}, {x, -20}, {230, 230}));
  auto* button = root->AddComponent<UpgradeButton>();
  button->punchScaleTransform = root;
  engine::ui::Button* paid = ui_build::Button(w, buttonName, root, Place::Stretch(), "", kind.color);
  // The built-in label is not wanted, as the title and price texts below take its place.
  if (auto* label = paid->gameObject().GetComponentInChildren<engine::ui::Text>(true)) label->gameObject().SetActive(false);
  button->upgButton = paid;
  button->upgButtonObj = &paid->gameObject();
  SceneObject* face = &paid->gameObject();
  ui_build::Text(w, buttonName + "Title", face, Place::At({0.5f, 1}, {0, -36}, {220, 60}), kind.title, 34);
  SceneObject* levels = ui_build::Rect(w, buttonName + "Levels", face, Place::At({0.5f, 0.5f}, {0, 10}, {220, 60}));
  ui_build::Text(w, "LevelCaption", levels, Place::At({0.5f, 0.5f}, {-70, 0}, {80, 50}), "LVL", 28, {1, 1, 1, 0.8f});
  button->currentLevelCounterText = ui_build::Text(w, "CurrentLevel", levels, Place::At({0.5f, 0.5f}, {-10, 0}, {60, 50}), "1", 40);
  ui_build::Text(w, "LevelArrow", levels, Place::At({0.5f, 0.5f}, {35, 0}, {40, 50}), ">", 36, ui_build::kGold);
  button->nextLevelCounterText = ui_build::Text(w, "NextLevel", levels, Place::At({0.5f, 0.5f}, {80, 0}, {80, 50}), "2", 40, ui_build::kGold);
  ui_build::Image(w, "PriceBack", face, Place::At({0.5f, 0}, {0, 50}, {200, 64}), {0, 0, 0, 0.35f})->SetRaycastTarget(false);
  ui_build::Text(w, "Dollar", face, Place::At({0.5f, 0}, {-60, 50}, {50, 60}), "$", 44, {0.45f, 1, 0.45f, 1});
  button->priceText = ui_build::Text(w, buttonName + "Price", face, Place::At({0.5f, 0}, {20, 50}, {130, 60}), "0", 44);
  auto* cover = ui_build::Image(w, buttonName + "Cover", root, Place::Stretch(), {0.15f, 0.15f, 0.18f, 0.55f});
  // The cover stretches over the whole button, so catching pointer hits would keep them from the
  // button beneath.
  cover->SetRaycastTarget(false);
  button->disableCover = &cover->gameObject();
  // Holds the rewarded button (ad or tickets) the monetisation part lays over the upgrade.
  SceneObject* rewarded = ui_build::Rect(w, buttonName + "RewardedHolder", root, Place::At({0.5f, 0}, {0, 50}, {210, 76}));
  button->rewardedUpgButtonObj = rewarded;
  // The id is a plain char pointer; the view makes this a comparison of text instead of addresses.
  if (std::string_view(kind.id) == "LENGTH") {
    button->isLenghtUpgrade = true;
    // One dot for each step in LENGTH's group of three, at x = -40, 0 and 40 above the button.
    for (int i = 0; i < 3; ++i) {
      auto* dot = ui_build::Image(w, "LengthDot", root, Place::At({0.5f, 1}, {-40.0f + 40.0f * i, 18}, {26, 26}), ui_build::kGold);
      dot->SetRaycastTarget(false);
      button->dotImages.emplace_back(&dot->gameObject());
    }
  }
  button->isEvolveUpgrade = std::string_view(kind.id) == "EVOLVE";
  return button;
}

// ---- evolution bar and stats view ----

void BuildBar(World& w, SceneObject* view, ClothesController* clothes) {
  // Creates the pieces from back to front (panel, discs, bar backing, fill, outfit images), so the
  // order of these calls is also the stacking order. The two ends mirror each other at x = -290
  // and 290.
  auto* bar = view->AddComponent<SwordProgressBar>();
  bar->clothesController = clothes;
  // A backing under the whole bar, and a light disc under each end's outfit, so the bar
  // reads over the busy road behind it.
  ui_build::Image(w, "SwordLevelBarPanel", view, Place::At({0.5f, 0.5f}, {0, -12}, {740, 190}), {0.04f, 0.05f, 0.09f, 0.62f})
      ->SetRaycastTarget(false);
  for (float x : {-290.0f, 290.0f}) {
    auto* disc = ui_build::Image(w, "SwordLevelBarDisc", view, Place::At({0.5f, 0.5f}, {x, 0}, {104, 104}), {1, 1, 1, 0.3f});
    disc->SetSprite("UiCircle");
    disc->SetRaycastTarget(false);
  }
  ui_build::Image(w, "SwordLevelBarBack", view, Place::At({0.5f, 0.5f}, {0, 0}, {460, 40}), {0, 0, 0, 0.5f})->SetRaycastTarget(false);
  auto* fill = ui_build::Image(w, "SwordLevelBar", view, Place::At({0.5f, 0.5f}, {0, 0}, {450, 30}), ui_build::kGold);
  // The filled type makes the amount decide how much of the 450 wide image shows; it starts empty
  // until the bar is updated.
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  fill->SetRaycastTarget(false);
  bar->swordLevelBar = fill;
  auto* current = ui_build::Image(w, "CurrentSwordImage", view, Place::At({0.5f, 0.5f}, {-290, 0}, {90, 90}), ui_build::kBlue);
  auto* next = ui_build::Image(w, "NextSwordImage", view, Place::At({0.5f, 0.5f}, {290, 0}, {90, 90}), {0.1f, 0.1f, 0.1f, 1});
  current->SetRaycastTarget(false);
  next->SetRaycastTarget(false);
  bar->currentSwordImage = current;
  bar->nextSwordImage = next;
  bar->currentSwordYearText = ui_build::Text(w, "CurrentSwordYear", view, Place::At({0.5f, 0.5f}, {-290, -70}, {140, 44}), "", 32);
  bar->nextSwordYearText = ui_build::Text(w, "NextSwordYear", view, Place::At({0.5f, 0.5f}, {290, -70}, {140, 44}), "", 32);
  // Makes a shine that starts fully transparent and returns its object. The matching target rect
  // lies on the same x, 120 units lower.
  auto shine = [&](const char* name, float x) {
    auto* img = ui_build::Image(w, name, view, Place::At({0.5f, 0.5f}, {x, 60}, {30, 30}), {1, 1, 1, 0.0f});
    img->SetRaycastTarget(false);
    return &img->gameObject();
  };
  bar->crrShineVfx = shine("CurrentShine", -290);
  bar->crrShineVfxTarget = ui_build::Rect(w, "CurrentShineTarget", view, Place::At({0.5f, 0.5f}, {-290, -60}, {10, 10}));
  bar->nextShineVfx = shine("NextShine", 290);
  bar->nextShineVfxTarget = ui_build::Rect(w, "NextShineTarget", view, Place::At({0.5f, 0.5f}, {290, -60}, {10, 10}));
}

// Builds a caption, a backing and a fill, and returns the fill for the view to drive. The caption
// sits 34 above the bar, so y = 50 puts it at 84. The fill is 8 units smaller than its backing
// both ways, which leaves a rim of 4 all round.
engine::ui::Image* StatBar(World& w, SceneObject* view, const char* name, const char* caption, float y, Color color) {
  ui_build::Text(w, std::string(name) + "Caption", view, Place::At({0.5f, 0.5f}, {0, y + 34}, {300, 40}), caption, 28);
  ui_build::Image(w, std::string(name) + "Back", view, Place::At({0.5f, 0.5f}, {0, y}, {280, 26}), {0, 0, 0, 0.5f})->SetRaycastTarget(false);
  auto* fill = ui_build::Image(w, name, view, Place::At({0.5f, 0.5f}, {0, y}, {272, 18}), color);
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  return fill;
}

// The bars are 85 units apart (50, -35, -120), which leaves room for a caption above each.
void BuildStats(World& w, SwordManStatsView* view, const SwordmanData* data) {
  SceneObject* obj = &view->gameObject();
  view->swordmanData = data;
  view->levelText = ui_build::Text(w, "ClothNameText", obj, Place::At({0.5f, 0.5f}, {0, 125}, {320, 50}), "", 40, ui_build::kGold);
  view->rotateSpeedBar = StatBar(w, obj, "RotateSpeedBar", "SPIN", 50, ui_build::kBlue);
  view->damageBar = StatBar(w, obj, "DamageBar", "DAMAGE", -35, ui_build::kRed);
  view->lenghtBar = StatBar(w, obj, "LenghtBar", "LENGTH", -120, ui_build::kGreen);
}

}  // namespace

// Instantiation finds the builders by these names, so they have to be registered before an aura or
// orb is created, and the prefab names in the data must match them.
void RegisterTemplates() {
  RegisterAura<DamageAura>("DamageAuraEffect", {1, 0.3f, 0.22f, 1});
  RegisterAura<RotateSpeedAura>("RotateSpeedAuraEffect", {0.25f, 0.85f, 1, 1});
  RegisterAura<LengthAura>("LengthAuraEffect", {0.55f, 1, 0.3f, 1});
  engine::Templates::Register("OrbitalOrb", BuildOrb);
}

// Gives the model one hidden outfit per pair of config and look, and returns them in config order.
// The prefix goes in front of the outfit objects' names.
std::vector<Clothes*> DressOutfits(World& world, SceneObject& model, const std::string& prefix) {
  RemoveDefaultLook(world, model);
  std::vector<Clothes*> out;
  const auto& configs = AssetLibrary::Shipped().LoadList<ClothesConfig>(GameAssets::Clothes);
  const auto& looks = AssetLibrary::Shipped().LoadList<ClothesLook>(GameAssets::ClothesLooks);
  // Configs and looks are paired by position, so both lists need the same order. The shorter one
  // sets the count: 6 configs with 5 looks give 5 outfits.
  for (std::size_t i = 0; i < configs.size() && i < looks.size(); ++i) {
    SceneObject* obj = world.CreateObject(prefix + configs[i].name, &model);
    obj->SetActive(false);
    auto* outfit = obj->AddComponent<Clothes>();
    // Points into the shipped list, which therefore has to stay loaded and unmoved while the
    // outfit exists.
    outfit->config = &configs[i];
    OutfitMaker(world, model, looks[i], *outfit).Make();
    out.push_back(outfit);
  }
  return out;
}

// Appends to the controllers' lists without clearing them, so a second call on the same
// controllers would list everything twice.
void SetUpCompanions(World& world, SceneObject& body, SceneObject& model, ClothesController& clothes,
                     AuraController& auras) {
  RegisterTemplates();
  for (Clothes* outfit : DressOutfits(world, model, "")) clothes.clothes.emplace_back(outfit);
  clothes.playerMesh = &model;
  auras.auraTarget = &body;
  for (const AuraConfig& config : AssetLibrary::Shipped().LoadList<AuraConfig>(GameAssets::Auras))
    auras.auraConfigs.push_back(&config);
}

// The component sits on the root and the holders under a separate rotator, so spinning and
// shrinking leave the root's own scale alone, which OrbitalOrbController reads as full size.
OrbitalOrbController* BuildOrbs(World& world, SceneObject& body) {
  SceneObject* root = world.CreateObject("OrbitalOrbs", &body);
  root->transform().SetLocalPosition({0, 1.2f, 0});
  auto* orbs = root->AddComponent<OrbitalOrbController>();
  orbs->orbitalOrbConfig = &AssetLibrary::Shipped().Load<OrbitalOrbConfig>(GameAssets::OrbitalOrb);
  SceneObject* rotator = world.CreateObject("OrbsRotator", root);
  orbs->orbsRotatorTr = rotator;
  // Empty holders: the controller fills them on activation and places the first at negative and
  // the second at positive z, on opposite sides of the body.
  for (int i = 0; i < 2; ++i) orbs->orbs.emplace_back(world.CreateObject("OrbHolder", rotator));
  // Stays off until Enable is called, whose activation builds the orb models and starts the cycle.
  root->SetActive(false);
  return orbs;
}

// Needs a ViewManager holding both incremental views, since their objects are used without a test.
// Without an upgrade manager nothing is built, not even the bar and the stats; the bar and stats
// views themselves are optional.
void Install(GamePart& scene, PlayerController& player) {
  World& world = scene.world;
  auto* views = scene.Get<ViewManager>();
  UpgradeManager* manager = UpgradeManager::Find();
  if (!manager) return;
  // Lets the rest of the scene reach the income boost through the interface instead of the
  // manager's type.
  scene.container.BindAs<IIncomeBoost>(manager);

  static const UpgradeKind kinds[] = {
      {"LENGTH", "LENGTH", kLengthButton, GameAssets::LengthUpgrade, ui_build::kGreen},
      {"EVOLVE", "EVOLVE", kEvolveButton, GameAssets::EvolveUpgrade, ui_build::kOrange},
      {"ROTATE SPEED", "ROTATE SPEED", kRotateSpeedButton, GameAssets::RotateSpeedUpgrade, ui_build::kBlue},
      {"INCOME", "INCOME", kIncomeButton, GameAssets::IncomeUpgrade, {0.62f, 0.36f, 0.85f, 1}},
  };
  // The start hint moves up a little so the upgrade row leaves it readable.
  if (SceneObject* hint = world.Find("RunnerCanvas/StartPanel/StartHint"))
    ui_build::PlaceRect(*hint, Place::At({0.5f, 0.34f}, {0, 0}, {900, 120}));
  // One row on the start panel and one on the win panel; each id is listed once per panel.
  struct Row {
    SceneObject* panel;
    const char* suffix;
  };
  const Row rows[] = {{&views->GetView<IncrementalStartView>()->gameObject(), ""},
                      {&views->GetView<IncrementalEndView>()->gameObject(), "End"}};
  for (const Row& row : rows) {
    // Four buttons, 250 apart, land at x = -375, -125, 125 and 375, centred on the panel; at 230
    // wide they leave gaps of 20.
    float x = -375;
    for (const UpgradeKind& kind : kinds) {
      std::string name = kind.buttonName;
      // Puts the suffix before the last "Button", so a name like "FooButton" becomes
      // "FooEndButton" on the win panel. The name must contain "Button": otherwise rfind returns
      // npos and insert throws, even for the empty suffix.
      name.insert(name.rfind("Button"), row.suffix);
      IncrementalUpgrade upgrade;
      upgrade.upgradeID = kind.id;
      upgrade.upgradeSO = &AssetLibrary::Shipped().Load<IncrementalUpgradeSO>(kind.asset);
      upgrade.upgradeButton = BuildUpgradeButton(world, row.panel, kind, name, x);
      // The entry is copied into the list, so its fields have to be set before this line. After
      // both rows the manager has gained eight entries, two for each id, and both share one save
      // key.
      manager->incrementalUpgrades.push_back(upgrade);
      x += 250;
    }
  }

  ClothesController* clothes = player.GetClothesController();
  if (auto* barView = views->GetView<SwordProgressView>()) {
    BuildBar(world, &barView->gameObject(), clothes);
    // The link runs both ways: BuildBar gave the bar its clothes controller, and here the
    // controller gets the bar.
    if (clothes) clothes->swordProgressBar = barView->gameObject().GetComponent<SwordProgressBar>();
  }
  if (auto* stats = views->GetView<SwordManStatsView>()) BuildStats(world, stats, player.swordmanData);

  // The next level's set-up ends the run's auras and orbs.
  // The player may go before the persistent game manager: the listener goes with it.
  if (auto* gm = world.FindObjectOfType<Managers::GameManager>(true))
    player.Listen(gm->onLeavingLevel, [pc = &player] {
      // The controllers are looked up when the event fires, so ones assigned or removed after
      // Install are respected.
      if (auto* orbs = pc->GetOrbitalOrbController()) orbs->Disable();
      if (auto* auras = pc->GetAuraController()) auras->StopAura();
    });
}

}  // namespace progression
