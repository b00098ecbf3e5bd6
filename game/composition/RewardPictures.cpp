/*
 * Registers a small 3D scene for each reward, currency, outfit, sword and offer picture, under the
 * name of the sprite it stands for. RegisterRewardPictures walks the shipped configs and hands
 * each sprite name to Picture with a Build function; nothing is modelled until the template
 * "Picture/" plus that name is instantiated. Because a Build runs later, it carries copies of the
 * colours, levels and names it needs. The scenes are laid out to be seen from the negative z side,
 * so details meant to lie on top have a smaller z. Pictures whose configs give no sprite name are
 * skipped.
 */
#include "game/composition/RewardPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/data/AssetLibrary.h"
#include "game/data/ClothesConfig.h"
#include "game/data/ClothesLook.h"
#include "game/data/CourseAssets.h"
#include "game/data/CurrencySO.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/data/SwordAssets.h"
#include "game/hub/ArenaSwordData.h"
#include "game/monetisation/ShopDisplayPicture.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/levelend/SkinConfig.h"

namespace game {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using runner_templates::Prim;
using Build = std::function<void(World&, SceneObject*)>;

// build is copied into the template, which outlives this call, and runs again for each instance,
// so it must not hold references to a caller's locals. An empty name registers nothing.
void Picture(const std::string& sprite, Build build) {
  if (sprite.empty()) return;
  engine::Templates::Register("Picture/" + sprite,
                              [build](World& w, SceneObject* parent, const nlohmann::json&) -> SceneObject* {
                                // Each instance gets its own root, so a Build may turn or scale
                                // the object it receives without touching the parent.
                                SceneObject* root = w.CreateObject("Picture", parent);
                                build(w, root);
                                return root;
                              });
}

// A sword leant across its square picture, so it fills it larger than standing up.
void Diagonal(SceneObject* p) { p->transform().SetLocalRotation(engine::Euler({0, 0, -40})); }

// Currency icons, seen from the front: each as it is met in the game.
void Dollar(World& w, SceneObject* p) {
  // Bill, band and seal sit at z 0, -0.04 and -0.06, each nearer the viewer, so none is buried in
  // the one behind. The seal is turned 90 degrees about x to show its round face instead of its
  // edge.
  Prim(w, "Bill", p, PrimitiveType::Box, {0, 0, 0}, {1.6f, 0.9f, 0.06f}, {0.3f, 0.72f, 0.35f, 1});
  Prim(w, "Band", p, PrimitiveType::Box, {0, 0, -0.04f}, {1.3f, 0.62f, 0.02f}, {0.55f, 0.88f, 0.55f, 1});
  Prim(w, "Seal", p, PrimitiveType::Cylinder, {0, 0, -0.06f}, {0.42f, 0.02f, 0.42f}, {0.2f, 0.5f, 0.25f, 1},
       {90, 0, 0});
}
void Coin(World& w, SceneObject* p) {
  // The same quarter turn faces all the discs forward, and the steps to -0.05 and -0.1 keep rim
  // and mark in front of the coin.
  Prim(w, "Coin", p, PrimitiveType::Cylinder, {0, 0, 0}, {1, 0.08f, 1}, {1, 0.8f, 0.15f, 1}, {90, 0, 0});
  Prim(w, "Rim", p, PrimitiveType::Cylinder, {0, 0, -0.05f}, {0.75f, 0.04f, 0.75f}, {0.95f, 0.62f, 0.1f, 1},
       {90, 0, 0});
  Prim(w, "Mark", p, PrimitiveType::Box, {0, 0, -0.1f}, {0.16f, 0.46f, 0.04f}, {1, 0.9f, 0.45f, 1});
}
void Diamond(World& w, SceneObject* p) {
  // Turned 45 degrees about two axes, the cube reads as a cut stone instead of a square. The shine
  // is pulled well forward because the turned cube's corners reach further out than its faces.
  Prim(w, "Gem", p, PrimitiveType::Box, {0, 0, 0}, Vec3(0.75f), {0.35f, 0.8f, 1, 1}, {45, 0, 45});
  Prim(w, "Shine", p, PrimitiveType::Box, {-0.12f, 0.12f, -0.4f}, {0.22f, 0.22f, 0.02f}, {0.85f, 0.97f, 1, 1},
       {0, 0, 45});
}
void SpoilsOfWar(World& w, SceneObject* p) {
  Prim(w, "Chest", p, PrimitiveType::Box, {0, -0.15f, 0}, {1.3f, 0.7f, 0.8f}, {0.55f, 0.33f, 0.16f, 1});
  Prim(w, "Lid", p, PrimitiveType::Box, {0, 0.3f, 0}, {1.36f, 0.28f, 0.86f}, {0.66f, 0.4f, 0.2f, 1});
  // Slightly deeper than both chest and lid (0.9 against 0.8 and 0.86), so the band stands out
  // from them and shares no face that would flicker. The lock goes in front of it again at -0.46.
  Prim(w, "Band", p, PrimitiveType::Box, {0, 0, 0}, {0.2f, 1.0f, 0.9f}, {0.95f, 0.78f, 0.2f, 1});
  Prim(w, "Lock", p, PrimitiveType::Box, {0, 0.1f, -0.46f}, {0.24f, 0.26f, 0.06f}, {1, 0.88f, 0.35f, 1});
}
void Ticket(World& w, SceneObject* p) {
  Prim(w, "Ticket", p, PrimitiveType::Box, {0, 0, 0}, {1.6f, 0.8f, 0.06f}, {1, 0.55f, 0.2f, 1}, {0, 0, 12});
  // Stub and star follow the ticket's 12 degree tilt: at x 0.5 the tilted middle line is about 0.1
  // high, and at x -0.2 about -0.04. The star's 57 degrees are those 12 plus 45, which stands the
  // square on its corner.
  Prim(w, "Stub", p, PrimitiveType::Box, {0.5f, 0.1f, -0.04f}, {0.06f, 0.62f, 0.02f}, {1, 0.92f, 0.75f, 1},
       {0, 0, 12});
  Prim(w, "Star", p, PrimitiveType::Box, {-0.2f, -0.04f, -0.05f}, Vec3(0.3f, 0.3f, 0.02f), {1, 0.92f, 0.75f, 1},
       {0, 0, 57});
}

// Returns an empty Build for a currency that has no drawing, and the caller tests for that before
// registering.
Build CurrencyIcon(const CurrencySystem::CurrencySO& c) {
  using CurrencySystem::HardCurrencyType;
  using CurrencySystem::SoftCurrencyType;
  // Tested before the soft type, so a SkipIt currency gets the ticket whatever its
  // SoftCurrencyType field holds.
  if (c.HardCurrencyType == HardCurrencyType::SkipIt) return Ticket;
  switch (c.SoftCurrencyType) {
    case SoftCurrencyType::Dollar:
      return Dollar;
    case SoftCurrencyType::Coin:
      return Coin;
    case SoftCurrencyType::Diamond:
      return Diamond;
    case SoftCurrencyType::SpoilsOfWar:
      return SpoilsOfWar;
    default:
      return nullptr;
  }
}

// The swordman in an outfit's colours, standing, seen from the front.
Build Outfit(const ClothesLook& look) {
  // look is captured by copy, since the figure is built long after the caller's list has been
  // walked.
  return [look](World& w, SceneObject* p) {
    const float s = look.bodyScale, wide = look.shoulderWidth, limb = look.limbThickness;
    // Scales the object it is handed, along with everything under it, so a caller with other parts
    // in the scene must give the figure an object of its own, as OnStand does.
    p->transform().SetLocalScale(Vec3(s));
    // side mirrors each part about x 0. shoulderWidth moves arms, hands and pauldrons outward
    // together: at 1.2 the arm sits at 0.504 and the hand at 0.6.
    for (float side : {-1.0f, 1.0f}) {
      Prim(w, "Leg", p, PrimitiveType::Capsule, {0.16f * side, 0.45f, 0}, {0.18f * limb, 0.3f, 0.18f * limb},
           look.legs);
      Prim(w, "Boot", p, PrimitiveType::Box, {0.16f * side, 0.08f, -0.04f}, {0.22f, 0.16f, 0.3f}, look.boots);
      // The tilt changes sign with the side, so the lower end of each arm swings outward to where
      // the hand is placed.
      Prim(w, "Arm", p, PrimitiveType::Capsule, {0.42f * wide * side, 1.05f, 0}, {0.15f * limb, 0.28f, 0.15f * limb},
           look.sleeve, {0, 0, 14 * side});
      Prim(w, "Hand", p, PrimitiveType::Sphere, {0.5f * wide * side, 0.72f, 0}, Vec3(0.13f), look.skin);
    }
    Prim(w, "Body", p, PrimitiveType::Capsule, {0, 1.05f, 0}, {0.52f * wide, 0.36f, 0.34f}, look.suit);
    Prim(w, "Belt", p, PrimitiveType::Cylinder, {0, 0.82f, 0}, {0.5f * wide, 0.05f, 0.34f}, look.belt);
    Prim(w, "Head", p, PrimitiveType::Sphere, {0, 1.62f, 0}, Vec3(0.42f), look.skin);
    Prim(w, "Headgear", p, PrimitiveType::Cylinder, {0, 1.78f, 0}, {0.44f, 0.08f, 0.44f}, look.headgearColor);
    // Placed at positive z, behind the body, so from the front only its edges show past the
    // figure.
    if (look.cape)
      Prim(w, "Cape", p, PrimitiveType::Box, {0, 1.0f, 0.2f}, {0.6f * wide, 0.9f, 0.04f}, look.capeColor);
    if (look.pauldrons)
      for (float side : {-1.0f, 1.0f})
        Prim(w, "Pauldron", p, PrimitiveType::Sphere, {0.36f * wide * side, 1.32f, 0}, Vec3(0.24f),
             look.pauldronColor);
  };
}

// The shop's outfit card: the swordman on his display stand, turned by yaw degrees. The stand
// is wider than the figure at every angle, so each angle is framed alike and the turn reads
// as the stand turning, not as the picture changing size.
Build OnStand(Build figure, float yaw) {
  return [figure, yaw](World& w, SceneObject* p) {
    // Stand and top hang from p and not from the turning object. They are round, so turning them
    // would show nothing.
    Prim(w, "Stand", p, PrimitiveType::Cylinder, {0, -0.1f, 0}, {1.9f, 0.1f, 1.9f}, {0.3f, 0.32f, 0.42f, 1});
    Prim(w, "StandTop", p, PrimitiveType::Cylinder, {0, 0.005f, 0}, {1.7f, 0.01f, 1.7f}, {0.42f, 0.45f, 0.58f, 1});
    SceneObject* turn = w.CreateObject("Turn", p);
    turn->transform().SetLocalRotation(engine::Euler({0, yaw, 0}));
    // Studs on the rim turn with the stand.
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
      // The studs lie on a circle of radius 0.8: 0 degrees is the front at z -0.8, and 90 degrees
      // is x 0.8.
      const float r = glm::radians(a);
      Prim(w, "Stud", turn, PrimitiveType::Box, {0.8f * std::sin(r), -0.1f, -0.8f * std::cos(r)}, {0.16f, 0.12f, 0.16f},
           {1, 0.8f, 0.2f, 1}, {0, a, 0});
    }
    // The figure sets the scale of the object it gets. In an object of its own that leaves the
    // studs at their size, while it still takes the yaw from its parent.
    figure(w, w.CreateObject("Figure", turn));
  };
}

// The blacksmith's swords, as their models are built.
void ArenaSwordPictures() {
  for (const ArenaSwordData& s : BlackSmithContent::Shipped().swords) {
    // Copied out of the config entry for the Build to keep.
    const std::string prefab = s.swordPrefab;
    Picture(s.arenaSwordSprite, [prefab](World& w, SceneObject* p) {
      Diagonal(p);
      // Checked when the picture is built and not when it is registered, so the sword's prefab may
      // be registered after this. Without the prefab the picture is an empty object.
      if (engine::Templates::Has(prefab)) engine::Templates::Instantiate(w, prefab, p);
    });
  }
}

// The offers' pictures: what each offer level adds to the road, and the power-ups.
void Bamboo(World& w, SceneObject* p, int pieces) {
  // The height from -1 to 1 is split into one slot more than there are pieces. With 2 pieces a
  // slot is 0.667 high, the stalks centre on -0.667 and 0, and the leaf takes the middle of the
  // free top slot at 0.667.
  const float h = 2.0f / static_cast<float>(pieces + 1);
  for (int i = 0; i < pieces; ++i) {
    const float y = -1 + h * (static_cast<float>(i) + 0.5f);
    Prim(w, "Stalk", p, PrimitiveType::Cylinder, {0, y, 0}, {0.36f, h * 0.46f, 0.36f}, {0.45f, 0.75f, 0.3f, 1});
    Prim(w, "Node", p, PrimitiveType::Cylinder, {0, y + h * 0.48f, 0}, {0.42f, 0.04f, 0.42f}, {0.3f, 0.55f, 0.2f, 1});
  }
  Prim(w, "Leaf", p, PrimitiveType::Box, {0.3f, 1 - h * 0.5f, 0}, {0.5f, 0.1f, 0.04f}, {0.35f, 0.7f, 0.25f, 1},
       {0, 0, 30});
}
void Gate(World& w, SceneObject* p, Color color) {
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Post", p, PrimitiveType::Box, {0.7f * side, -0.1f, 0}, {0.2f, 1.7f, 0.2f}, color);
  Prim(w, "Lintel", p, PrimitiveType::Box, {0, 0.78f, 0}, {1.7f, 0.34f, 0.22f}, color);
  // The same colour at 0.45 opacity, set slightly behind the posts, so the opening looks filled
  // but can be seen through.
  Prim(w, "Field", p, PrimitiveType::Box, {0, -0.15f, 0.05f}, {1.2f, 1.5f, 0.02f}, {color.r, color.g, color.b, 0.45f});
}
void Tower(World& w, SceneObject* p, int floors) {
  static constexpr Color kStones[] = {{0.62f, 0.45f, 0.3f, 1}, {0.55f, 0.55f, 0.58f, 1}, {0.7f, 0.72f, 0.76f, 1},
                                      {1, 0.8f, 0.2f, 1},       {0.45f, 0.85f, 1, 1}};
  // One slot is left free at the top, so more floors still make a taller tower: 2 floors of 0.6
  // end at 0.3, and 5 floors of 0.3 end at 0.6. Blocks fill nine tenths of a slot, which leaves a
  // visible joint.
  const float h = 1.8f / static_cast<float>(floors + 1);
  for (int i = 0; i < floors; ++i)
    Prim(w, "Block", p, PrimitiveType::Box, {0, -0.9f + h * (static_cast<float>(i) + 0.5f), 0}, {1.1f, h * 0.9f, 1.1f},
         kStones[i % 5], {0, 25, 0});
}
void Aura(World& w, SceneObject* p, Color ring) {
  Prim(w, "Glow", p, PrimitiveType::Sphere, {0, 0, 0.6f}, Vec3(1.5f), {ring.r, ring.g, ring.b, 0.3f});
  runner_templates::SwordModel(w, p, runner_templates::BladeColor(4), 1.6f)->transform().SetLocalPosition({0, -0.9f, 0});
  // The rings narrow towards the top, from 1.5 through 1.35 to 1.2, and lean 14 degrees so that
  // they show as ovals and not as flat lines.
  for (float y : {-0.75f, -0.15f, 0.45f})
    Prim(w, "Ring", p, PrimitiveType::Cylinder, {0, y, 0}, {1.5f - 0.25f * (y + 0.75f), 0.03f, 1.5f - 0.25f * (y + 0.75f)},
         ring, {14, 0, 0});
}

void OfferPictures(AssetLibrary& assets) {
  for (const OfferSpriteConfig& c : assets.LoadList<OfferSpriteConfig>(GameAssets::OfferSprites))
    for (std::size_t i = 0; i < c.offer.size(); ++i) {
      // n counts offer levels from one. Bamboo and towers are given n + 1, so even the first level
      // shows two pieces.
      const int n = static_cast<int>(i) + 1;
      if (c.name == "BambooOffer") Picture(c.offer[i].offerSprite, [n](World& w, SceneObject* p) { Bamboo(w, p, n + 1); });
      if (c.name == "BlockOffer") Picture(c.offer[i].offerSprite, [n](World& w, SceneObject* p) { Tower(w, p, n + 1); });
      if (c.name == "CollectableSwordOffer")
        Picture(c.offer[i].offerSprite, [n](World& w, SceneObject* p) {
          Diagonal(p);
          runner_templates::SwordModel(w, p, runner_templates::BladeColor(n), 1.2f + 0.06f * static_cast<float>(n))
              ->transform()
              .SetLocalPosition({0, -1, 0});
        });
      if (c.name == "GateCapacityOffer") {
        const auto& gates = assets.Load<IncrementalGateConfig>(GameAssets::Gates).gateStructs;
        // More offers than gates reuse the last gate's colour: with 3 gates, the fifth offer takes
        // index 2. The empty list is tested first because its unsigned size minus one would wrap
        // to a huge index.
        const Color color = gates.empty() ? Color{0.4f, 0.5f, 0.9f, 1} : gates[std::min(i, gates.size() - 1)].gateColor;
        Picture(c.offer[i].offerSprite, [color](World& w, SceneObject* p) { Gate(w, p, color); });
      }
    }
  // These names are fixed here and not read from a config, so whoever asks for the pictures must
  // use exactly these strings.
  Picture("offer_double_sword", [](World& w, SceneObject* p) {
    for (float side : {-1.0f, 1.0f}) {
      SceneObject* arm = w.CreateObject("Sword", p);
      // Each sword hangs from its own turned object, so both lean about the centre of the picture,
      // 30 degrees to either side.
      arm->transform().SetLocalRotation(engine::Euler({0, 0, 30 * side}));
      runner_templates::SwordModel(w, arm, runner_templates::BladeColor(5), 1.7f)->transform().SetLocalPosition({0, -0.95f, 0});
    }
  });
  Picture("offer_damage_aura", [](World& w, SceneObject* p) { Aura(w, p, {1, 0.3f, 0.25f, 1}); });
  Picture("offer_length_aura", [](World& w, SceneObject* p) { Aura(w, p, {0.3f, 0.7f, 1, 1}); });
  Picture("offer_rotate_speed_aura", [](World& w, SceneObject* p) { Aura(w, p, {0.35f, 1, 0.5f, 1}); });
  Picture("offer_orbital_orbs", [](World& w, SceneObject* p) {
    runner_templates::SwordModel(w, p, runner_templates::BladeColor(4), 1.5f)->transform().SetLocalPosition({0, -0.8f, 0});
    // side moves the orbs in x and y together, one low on the left and one high on the right, as
    // if circling the blade.
    for (float side : {-1.0f, 1.0f})
      Prim(w, "Orb", p, PrimitiveType::Sphere, {0.8f * side, 0.15f * side, -0.2f}, Vec3(0.45f), {0.7f, 0.45f, 1, 1});
  });
}

}  // namespace

void RegisterRewardPictures() {
  AssetLibrary& assets = AssetLibrary::Shipped();
  // The win panel's new sword: the swordman's sword at the skin's level.
  const SkinConfig& skins = SkinConfig::Shipped();
  // Blade colour and length both follow from the level, which is captured by value because the
  // loop variable is gone when the picture is built.
  for (int level = 0; level < skins.GetSkinCount(); ++level)
    Picture(skins.skinStatus[static_cast<std::size_t>(level)].skinSprite, [level](World& w, SceneObject* p) {
      Diagonal(p);
      runner_templates::SwordModel(w, p, runner_templates::BladeColor(level + 2),
                                   runner_templates::MainSwordLength(level));
    });
  for (const LevelEndSwordConfig& c : assets.Load<LevelEndSwordAreaData>(GameAssets::LevelEndSwords).levelEndSwordConfigs) {
    const Color blade = c.levelEndSwordImageMat.color;
    Picture(c.levelEndSwordSprite, [blade](World& w, SceneObject* p) {
      Diagonal(p);
      runner_templates::LevelEndSwordMesh(w, p, blade);
    });
  }
  for (const CurrencySystem::CurrencySO& c : assets.LoadList<CurrencySystem::CurrencySO>(GameAssets::Currencies))
    if (Build icon = CurrencyIcon(c)) Picture(c.Icon, icon);
  const auto& looks = assets.LoadList<ClothesLook>(GameAssets::ClothesLooks);
  for (const ClothesConfig& c : assets.LoadList<ClothesConfig>(GameAssets::Clothes)) {
    // clothLevel is an index into looks, so an outfit without a matching look gets none of its
    // pictures; with 5 looks the levels 0 to 4 pass.
    if (c.clothLevel < 0 || c.clothLevel >= static_cast<int>(looks.size())) continue;
    const Build figure = Outfit(looks[static_cast<std::size_t>(c.clothLevel)]);
    Picture(c.stickmanSprite, figure);
    Picture(c.stickmanSpriteSilhouette, figure);  // drawn in a dark tint
    // One picture for each angle below 360, since 360 would repeat 0. The step must be above zero
    // for the loop to end; a step of 90 would give four pictures.
    for (int yaw = 0; yaw < 360; yaw += ShopDisplayPicture::kAngleStep)  // the shop's outfit cards
      Picture(TurnedPictureName(c.stickmanFullLenghtSprite, yaw), OnStand(figure, static_cast<float>(yaw)));
  }
  OfferPictures(assets);
  ArenaSwordPictures();
}

}  // namespace game
