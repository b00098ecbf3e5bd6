/*
 * Builds the offer pop-ups and the start-screen power-up buttons in code and ties each to its view
 * and reward button. InstallOfferPopups is the entry point and needs the scene's views to exist
 * already. A pop-up is put together in a fixed order: the frame, then a view on the frame's root,
 * then the claim button, which is handed a pointer to that view. On the way, claim buttons are
 * gathered into lists by kind, and the ticket-price placements read those lists afterwards, so
 * they must come last. Pop-ups and button cards are left inactive once built.
 */
#include "game/monetisation/OfferPopups.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/data/AssetLibrary.h"
#include "game/data/AuraAssets.h"
#include "game/data/ClothesConfig.h"
#include "game/data/CourseAssets.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/OfferRewardedButtons.h"
#include "game/monetisation/PowerUpButtons.h"
#include "game/monetisation/PowerUpOfferViews.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/monetisation/UpgradeOfferViews.h"
#include "game/runner/levelend/SkinConfig.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UIObjectTransition.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using engine::SceneObject;
using engine::World;
using ui_build::Place;
using ui_build::Plate;
using Type = AdIntegration::SkipItRemoteType;

namespace {

// Shared as a colour only: BuildFrame takes its red, green and blue but sets its own alpha of 0.8,
// while AddUpgradePopup hands over the whole colour, alpha included.
constexpr Color kShade{0.02f, 0.03f, 0.06f, 1};
constexpr Color kCard{0.12f, 0.14f, 0.22f, 1};
constexpr Color kFrame{0.2f, 0.23f, 0.34f, 1};
constexpr Color kDim{0.75f, 0.78f, 0.85f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

// Text placed from the centre of its parent. It is taken out of raycasts because many labels lie
// on a button's badge, where the text would otherwise take the tap meant for the button beneath.
engine::ui::Text* Label(World& w, const std::string& name, SceneObject* parent, engine::Vec2 at, engine::Vec2 size,
                        const std::string& text, float font, Color color = Color::White()) {
  auto* t = ui_build::Text(w, name, parent, Place::At({0.5f, 0.5f}, at, size), text, font, color);
  t->SetRaycastTarget(false);
  return t;
}

// The frame every pop-up shares: a full-screen shade that takes every touch, a card with a
// coloured header, and the refusal button under the card that comes in after its delay.
struct Frame {
  // Plain pointers to objects made in the World. The struct owns nothing and only carries the
  // parts from BuildFrame to the code that fills in the view, so it may go out of scope once the
  // pop-up is wired.
  SceneObject* root = nullptr;
  engine::ui::Image* background = nullptr;
  SceneObject* content = nullptr;
  engine::ui::Button* noThanks = nullptr;
  UIObjectTransition* noThanksTransition = nullptr;
};

// The stem prefixes the name of each object made here, so it has to differ between pop-ups for
// their objects to be told apart. The accent colours both the border and the header.
Frame BuildFrame(World& w, SceneObject* canvas, const std::string& stem, const std::string& title, Color accent) {
  Frame f;
  f.root = ui_build::Rect(w, stem + "View", canvas, Place::Stretch());
  f.background = ui_build::Image(w, stem + "Background", f.root, Place::Stretch(), {kShade.r, kShade.g, kShade.b, 0.8f});
  f.content = ui_build::Rect(w, stem + "Content", f.root, Place::At({0.5f, 0.5f}, {0, 40}, {940, 1240}));
  // The border is 16 units wider and higher than the 940 by 1240 card, so it shows as a rim of 8
  // units on each side. It is made before the card that has to cover its middle.
  Plate(w, stem + "Border", f.content, Place::At({0.5f, 0.5f}, {0, 0}, {956, 1256}), accent);
  Plate(w, stem + "Card", f.content, Place::Stretch(), kCard);
  // Placed from the top edge: 90 down with a height of 180 puts it flush with the top of the card.
  // The title is placed from the centre instead, and 1240 / 2 - 90 = 530 gives it the same middle.
  Plate(w, stem + "Header", f.content, Place::At({0.5f, 1}, {0, -90}, {940, 180}), accent);
  Label(w, stem + "Title", f.content, {0, 530}, {880, 130}, title, 76);
  // A child of the root, not of the content, so moving or scaling the content alone leaves it in
  // place. The card ends at 40 - 620 = -580 and the button starts at -700 + 55 = -645, which keeps
  // them 65 units apart.
  f.noThanks = ui_build::Button(w, stem + "NoThanksButton", f.root, Place::At({0.5f, 0.5f}, {0, -700}, {420, 110}),
                                "No, thanks", {0.3f, 0.32f, 0.4f, 1});
  f.noThanksTransition = f.noThanks->gameObject().AddComponent<UIObjectTransition>();
  // The same figure as OfferManager's default delay for the later offers of a batch, but set
  // separately: changing one does not change the other.
  f.noThanksTransition->turnOnDelayTime = 1.5f;
  return f;
}

// One picture in a framed square with its level and value under it.
struct Slot {
  engine::ui::Image* picture = nullptr;
  engine::ui::Text* level = nullptr;
  engine::ui::Text* value = nullptr;
};

// Three nested squares of 370, 346 and 320 units give a 12-unit rim and a 13-unit margin around
// the picture. The next flag picks only colours: the accent rim and gold level text for the
// offered side, muted ones for the current side. The picture and value stay empty here, to be
// filled through the returned pointers.
Slot BuildSlot(World& w, SceneObject* content, const std::string& name, float x, Color accent, bool next) {
  Slot s;
  Plate(w, name + "Frame", content, Place::At({0.5f, 0.5f}, {x, 140}, {370, 370}), next ? accent : kFrame);
  Plate(w, name + "Inner", content, Place::At({0.5f, 0.5f}, {x, 140}, {346, 346}), {0.07f, 0.08f, 0.12f, 1});
  s.picture = Plate(w, name + "Image", content, Place::At({0.5f, 0.5f}, {x, 140}, {320, 320}), Color::White());
  s.picture->SetPreserveAspect(true);
  s.level = Label(w, name + "LevelText", content, {x, -90}, {370, 70}, "Level 1", 50, next ? ui_build::kGold : kDim);
  s.value = Label(w, name + "ValueText", content, {x, -170}, {370, 80}, "", 60);
  return s;
}

// The claim: one reward button with an ad look (a small "AD" badge) and a ticket look (the
// price on a gold ticket), under the card's pictures.
template <class B>
B* BuildClaim(World& w, SceneObject* content, const std::string& stem, float y = -430) {
  // Both badges are children of the button, so they move and hide with it. The template type
  // decides which reward component is added; the caller still has to set that component's view
  // pointer, whose name differs from class to class.
  auto* button = ui_build::Button(w, stem + "ClaimButton", content, Place::At({0.5f, 0.5f}, {0, y}, {640, 170}), "CLAIM",
                                  ui_build::kGreen);
  auto* ad = Plate(w, stem + "ClaimAdIcon", &button->gameObject(), Place::At({0, 0.5f}, {90, 0}, {120, 80}),
                   {0.1f, 0.35f, 0.15f, 1});
  Label(w, stem + "ClaimAdIconText", &ad->gameObject(), {0, 0}, {120, 80}, "AD", 44);
  auto* skip = Plate(w, stem + "ClaimSkipIt", &button->gameObject(), Place::At({1, 0.5f}, {-95, 0}, {150, 90}),
                     ui_build::kGold);
  Label(w, stem + "ClaimSkipItPrice", &skip->gameObject(), {0, 0}, {150, 90}, "x3", 48, kInk);
  // The ad look is the starting one. Both badges exist from the start, so changing the look only
  // means switching which of them is active.
  skip->gameObject().SetActive(false);
  auto* rewarded = button->gameObject().AddComponent<B>();
  // The id equals the button object's name, such as BambooUpgradeOfferClaimButton. Renaming a stem
  // therefore changes the reward id too.
  rewarded->rwID = stem + "ClaimButton";
  rewarded->adImage = ad;
  rewarded->skipImage = skip;
  rewarded->button = button;
  return rewarded;
}

// Puts a view of type V on the frame's root and registers it with the view manager, which is how
// InstallOfferPopups finds it later. V must offer noThanksButtonTransition and
// NoThanksButtonClicked.
template <class V>
V* AddPopup(ViewManager* views, Frame& f) {
  auto* view = ui_build::AddView<V>(views, f.root);
  view->noThanksButtonTransition = f.noThanksTransition;
  // The click handler keeps a handle and not the raw pointer, so a click after the view is gone
  // does nothing. It captures nothing from the frame, which is usually a local of the caller.
  engine::Handle<V> handle(view);
  f.noThanks->onClick.Add([handle] {
    if (auto* v = handle.get()) v->NoThanksButtonClicked();
  });
  // Done after the wiring, so that the pop-up is complete but hidden until its root is activated.
  f.root->SetActive(false);
  return view;
}

// AddPopup plus the shade and the content, which the upgrade views hold and the power-up views do
// not get. Parts added to the content later still belong to it, so this may run before the
// pictures are made.
template <class V>
V* AddUpgradePopup(ViewManager* views, Frame& f) {
  V* view = AddPopup<V>(views, f);
  view->backgroundImage = f.background;
  view->bgInitColor = kShade;
  view->content = f.content;
  return view;
}

// The name is the key of the asset and must match it exactly. The result points at the library's
// asset, not at a copy.
const OfferSpriteConfig* OfferSprites(const char* name) {
  return AssetLibrary::Shipped().Find<OfferSpriteConfig>(GameAssets::OfferSprites, name);
}

// The slots hold the two sides of the comparison, the level the player has and the one on offer.
// Their value texts have no common field in the views, so each caller assigns those itself.
struct LevelPopup {
  Frame frame;
  Slot now, next;
};

// The frame is built first because the slots need its content as their parent. The slots sit at
// -225 and 225 and are 370 wide, so their inner edges are at -40 and 40, and the arrow stands in
// that gap at the height of the pictures.
LevelPopup BuildLevelPopup(World& w, SceneObject* canvas, const std::string& stem, const std::string& title,
                           const std::string& what, Color accent) {
  LevelPopup p{BuildFrame(w, canvas, stem, title, accent), {}, {}};
  Label(w, stem + "Description", p.frame.content, {0, 400}, {860, 80}, what, 46, kDim);
  p.now = BuildSlot(w, p.frame.content, stem + "Current", -225, accent, false);
  p.next = BuildSlot(w, p.frame.content, stem + "Next", 225, accent, true);
  Label(w, stem + "Arrow", p.frame.content, {0, 140}, {90, 120}, "\u2192", 110, ui_build::kGold);
  return p;
}

// Wires the parts that the level views have in common under the same field names. A new view type
// used here needs all five of them: the config, two images and two level texts.
template <class V>
V* LevelView(ViewManager* views, LevelPopup& p, const char* sprites) {
  V* view = AddUpgradePopup<V>(views, p.frame);
  view->config = OfferSprites(sprites);
  view->currentLevelImage = p.now.picture;
  view->nextLevelImage = p.next.picture;
  view->currentLevelText = p.now.level;
  view->nextLevelText = p.next.level;
  return view;
}

// The swordman offer reads one entry per outfit level: the outfit, its stats now and those of
// the next outfit that counts for stats.
SkinConfig OutfitSkins() {
  SkinConfig skins;
  skins.currentTextColor = Color::White();
  skins.fakeUpgradeTextColor = {0.35f, 1, 0.45f, 1};
  const auto& outfits = AssetLibrary::Shipped().LoadList<ClothesConfig>(GameAssets::Clothes);
  for (std::size_t i = 0; i < outfits.size(); ++i) {
    const ClothesConfig& now = outfits[i];
    // Starts as the outfit itself, so when no later outfit counts for stats, as with the last one,
    // both columns show the same numbers and the picture is its own.
    const ClothesConfig* next = &now;
    // Stops at the first later outfit that is not skin-only. With outfits 0, 1 and 2 where 1 is
    // skin-only, entries 0 and 1 both offer outfit 2, and entry 2 offers itself.
    for (std::size_t j = i + 1; j < outfits.size(); ++j)
      if (!outfits[j].isOnlySkinEffective) {
        next = &outfits[j];
        break;
      }
    SkinStats s;
    // The picture and the name come from the offered outfit, while the current columns come from
    // the one being worn. An entry is added for skin-only outfits too, which keeps the list index
    // equal to the outfit index.
    s.skinSprite = next->stickmanSprite;
    s.currentDamageText = static_cast<float>(now.initialDamage);
    s.fakeDamageText = static_cast<float>(next->initialDamage);
    s.currentRotateSpeedText = now.initialRotateSpeed;
    s.fakeRotateSpeedText = next->initialRotateSpeed;
    s.currentLengthText = now.lenght;
    s.fakeLengthText = next->lenght;
    s.characterConfig = next->clothName;
    skins.skinStatus.push_back(s);
  }
  return skins;
}

// Each block builds one pop-up in its own scope, so the short local names can repeat. The vectors
// are filled, not cleared, and carry claim buttons out to the ticket-price placements.
void UpgradePopups(World& w, ViewManager* views, SceneObject* canvas, std::vector<AdIntegration::RewardedAdButtonBase*>& bamboo,
                   std::vector<AdIntegration::RewardedAdButtonBase*>& block,
                   std::vector<AdIntegration::RewardedAdButtonBase*>& gate,
                   std::vector<AdIntegration::RewardedAdButtonBase*>& doubleSword) {
  const Color green{0.25f, 0.62f, 0.3f, 1}, stone{0.5f, 0.42f, 0.36f, 1}, steel{0.3f, 0.5f, 0.8f, 1},
      violet{0.55f, 0.35f, 0.8f, 1}, orange{0.9f, 0.5f, 0.15f, 1}, red{0.8f, 0.25f, 0.3f, 1};
  {
    LevelPopup p = BuildLevelPopup(w, canvas, "BambooUpgradeOffer", "BAMBOO UPGRADE", "More bamboo on every gate", green);
    auto* view = LevelView<BambooUpgradeOfferView>(views, p, "BambooOffer");
    view->currentValue = p.now.value;
    view->newValue = p.next.value;
    auto* claim = BuildClaim<BambooUpgradeOfferRewardedButton>(w, p.frame.content, "BambooUpgradeOffer");
    claim->bambooUpgradeOfferView = view;
    bamboo.push_back(claim);
  }
  {
    LevelPopup p = BuildLevelPopup(w, canvas, "BlockUpgradeOffer", "TOWER UPGRADE", "Stronger blocks, more evolution", stone);
    auto* view = LevelView<BlockUpgradeOfferView>(views, p, "BlockOffer");
    view->currentEvolveRate = p.now.value;
    view->offeredEvolveRate = p.next.value;
    view->currentBlockName = Label(w, "BlockUpgradeOfferCurrentName", p.frame.content, {-225, -240}, {400, 60}, "", 38, kDim);
    view->newBlockName = Label(w, "BlockUpgradeOfferNextName", p.frame.content, {225, -240}, {400, 60}, "", 38, kDim);
    // Lower than the default -430 because of the extra row of block names, which ends at -240 - 30
    // = -270. The button's top is then at -450 + 85 = -365, leaving 95 units under the names where
    // the default would leave 75.
    auto* claim = BuildClaim<BlockUpgradeOfferRewardedButton>(w, p.frame.content, "BlockUpgradeOffer", -450);
    claim->blockUpgradeOfferView = view;
    block.push_back(claim);
  }
  {
    LevelPopup p = BuildLevelPopup(w, canvas, "CollectableSwordOffer", "SWORD UPGRADE", "Stronger swords on the road", steel);
    auto* view = LevelView<CollectableSwordCountUpgradeOfferView>(views, p, "CollectableSwordOffer");
    view->currentDamageText = p.now.value;
    view->newDamageText = p.next.value;
    auto* claim = BuildClaim<CollectableSwordUpgradeOfferRewardedButton>(w, p.frame.content, "CollectableSwordOffer");
    claim->collectableSwordCountUpgradeOfferView = view;
  }
  {
    LevelPopup p = BuildLevelPopup(w, canvas, "GateCapacityOffer", "GATE UPGRADE", "Gates hold more upgrades", violet);
    auto* view = LevelView<GateCapacityOfferView>(views, p, "GateCapacityOffer");
    view->currentCapacityText = p.now.value;
    view->newCapacityText = p.next.value;
    // The capacity as the gate shows it, on the picture's lintel.
    view->currentCapacityTextOnGate = Label(w, "GateCapacityOfferCurrentOnGate", p.frame.content, {-225, 260}, {200, 70}, "", 50);
    view->newCapacityTextOnGate = Label(w, "GateCapacityOfferNextOnGate", p.frame.content, {225, 260}, {200, 70}, "", 50);
    auto* claim = BuildClaim<GateUpgradeOfferRewardedButton>(w, p.frame.content, "GateCapacityOffer");
    claim->gateCapacityOfferView = view;
    gate.push_back(claim);
  }
  {
    Frame f = BuildFrame(w, canvas, "StickmanUpgradeOffer", "EVOLVE NOW", orange);
    auto* view = AddUpgradePopup<StickmanUpgradeOfferView>(views, f);
    // Static because the view keeps only a pointer to it, so it has to outlive this call and the
    // scene. It is filled on the first call and reused afterwards, so outfit data changed later in
    // the same run is not picked up.
    static const SkinConfig skins = OutfitSkins();
    view->skinConfig = &skins;
    view->nameText = Label(w, "StickmanUpgradeOfferName", f.content, {0, 410}, {860, 80}, "", 56, ui_build::kGold);
    view->yearText = Label(w, "StickmanUpgradeOfferYear", f.content, {0, 345}, {860, 60}, "", 42, kDim);
    Plate(w, "StickmanUpgradeOfferFrame", f.content, Place::At({0.5f, 0.5f}, {0, 130}, {380, 380}), orange);
    Plate(w, "StickmanUpgradeOfferInner", f.content, Place::At({0.5f, 0.5f}, {0, 130}, {356, 356}), {0.07f, 0.08f, 0.12f, 1});
    view->characterImage = Plate(w, "StickmanUpgradeOfferImage", f.content, Place::At({0.5f, 0.5f}, {0, 130}, {330, 330}), Color::White());
    view->characterImage->SetPreserveAspect(true);
    Label(w, "StickmanUpgradeOfferDamageLabel", f.content, {-260, -110}, {300, 60}, "DAMAGE", 40, kDim);
    view->currentDamageText = Label(w, "StickmanUpgradeOfferDamageNow", f.content, {-330, -180}, {160, 70}, "", 56);
    Label(w, "StickmanUpgradeOfferDamageArrow", f.content, {-260, -180}, {60, 70}, "\u2192", 56, ui_build::kGold);
    view->newDamageText = Label(w, "StickmanUpgradeOfferDamageNew", f.content, {-180, -180}, {160, 70}, "", 56);
    Label(w, "StickmanUpgradeOfferSpeedLabel", f.content, {260, -110}, {300, 60}, "SPIN", 40, kDim);
    view->currentSpeedText = Label(w, "StickmanUpgradeOfferSpeedNow", f.content, {180, -180}, {160, 70}, "", 56);
    Label(w, "StickmanUpgradeOfferSpeedArrow", f.content, {260, -180}, {60, 70}, "\u2192", 56, ui_build::kGold);
    view->newSpeedText = Label(w, "StickmanUpgradeOfferSpeedNew", f.content, {340, -180}, {160, 70}, "", 56);
    auto* claim = BuildClaim<StickmanUpgradeOfferRewardedButton>(w, f.content, "StickmanUpgradeOffer");
    claim->stickmanUpgradeOfferView = view;
  }
  {
    Frame f = BuildFrame(w, canvas, "DoubleSwordOffer", "DOUBLE SWORD", red);
    auto* view = AddUpgradePopup<DoubleSwordOfferView>(views, f);
    Label(w, "DoubleSwordOfferDescription", f.content, {0, 400}, {860, 80}, "A second sword for this run", 46, kDim);
    Plate(w, "DoubleSwordOfferFrame", f.content, Place::At({0.5f, 0.5f}, {0, 120}, {420, 420}), red);
    Plate(w, "DoubleSwordOfferInner", f.content, Place::At({0.5f, 0.5f}, {0, 120}, {396, 396}), {0.07f, 0.08f, 0.12f, 1});
    auto* picture = Plate(w, "DoubleSwordOfferImage", f.content, Place::At({0.5f, 0.5f}, {0, 120}, {370, 370}), Color::White());
    // The picture and the text are fixed here, since this offer has no levels to compare and its
    // view gets neither a sprite config nor value texts.
    picture->SetSprite("offer_double_sword");
    picture->SetPreserveAspect(true);
    Label(w, "DoubleSwordOfferValue", f.content, {0, -160}, {860, 80}, "x2 SWORDS", 60, ui_build::kGold);
    auto* claim = BuildClaim<DoubleSwordOfferRewardedButton>(w, f.content, "DoubleSwordOffer");
    claim->doubleSwordOfferView = view;
    doubleSword.push_back(claim);
  }
}

// Carries the three parts that the callers of PowerUpPopup still have to connect; they unpack it
// by position, so the field order matters.
template <class V, class B>
struct PowerUpParts {
  V* view;
  B* claim;
  engine::ui::Text* description;
};

// Does the work common to the four power-up pop-ups. The view pointer on the claim is left to the
// caller, because each claim class names that field differently, and the description is returned
// empty for the caller to fill or pass on.
template <class V, class B>
PowerUpParts<V, B> PowerUpPopup(World& w, ViewManager* views, SceneObject* canvas, const std::string& stem,
                               const std::string& title, const std::string& sprite, Color accent) {
  Frame f = BuildFrame(w, canvas, stem, title, accent);
  V* view = AddPopup<V>(views, f);
  Plate(w, stem + "Frame", f.content, Place::At({0.5f, 0.5f}, {0, 150}, {440, 440}), accent);
  Plate(w, stem + "Inner", f.content, Place::At({0.5f, 0.5f}, {0, 150}, {416, 416}), {0.07f, 0.08f, 0.12f, 1});
  auto* picture = Plate(w, stem + "Image", f.content, Place::At({0.5f, 0.5f}, {0, 150}, {390, 390}), Color::White());
  picture->SetSprite(sprite);
  picture->SetPreserveAspect(true);
  Label(w, stem + "Duration", f.content, {0, -150}, {860, 60}, "For this run", 42, kDim);
  B* claim = BuildClaim<B>(w, f.content, stem);
  auto* description = Label(w, stem + "Description", f.content, {0, 400}, {860, 80}, "", 50, kDim);
  return {view, claim, description};
}

// Gives the first config of the type, or null when the list has none. The pointer leads into the
// library's list, so it holds only while that list stays loaded.
const AuraConfig* Aura(AuraType type) {
  for (const AuraConfig& c : AssetLibrary::Shipped().LoadList<AuraConfig>(GameAssets::Auras))
    if (c.auraType == type) return &c;
  return nullptr;
}

// The four lists may already hold the start-screen buttons of the same kinds; the pop-up claims
// are added behind them, so that one ticket price reaches both.
void PowerUpPopups(World& w, ViewManager* views, SceneObject* canvas, std::vector<AdIntegration::RewardedAdButtonBase*>& damage,
                   std::vector<AdIntegration::RewardedAdButtonBase*>& length,
                   std::vector<AdIntegration::RewardedAdButtonBase*>& rotate,
                   std::vector<AdIntegration::RewardedAdButtonBase*>& orbs) {
  // For the aura views only. They receive their config and the text object and so can write the
  // description themselves, whereas the orb pop-up further down sets a fixed text.
  auto description = [](AuraOfferView* view, engine::ui::Text* text, AuraType type) {
    view->auraConfig = Aura(type);
    view->descriptionText = text;
  };
  {
    auto [view, claim, text] = PowerUpPopup<DamageAuraOfferView, DamageAuraOfferRewardedButton>(
        w, views, canvas, "DamageAuraOffer", "DAMAGE AURA", "offer_damage_aura", {0.85f, 0.25f, 0.25f, 1});
    description(view, text, AuraType::Damage);
    claim->damageAuraOfferView = view;
    damage.push_back(claim);
  }
  {
    auto [view, claim, text] = PowerUpPopup<LengthAuraOfferView, LengthAuraOfferRewardedButton>(
        w, views, canvas, "LengthAuraOffer", "LENGTH AURA", "offer_length_aura", {0.25f, 0.65f, 0.9f, 1});
    description(view, text, AuraType::Length);
    claim->lengthAuraOfferView = view;
    length.push_back(claim);
  }
  {
    auto [view, claim, text] = PowerUpPopup<RotateSpeedAuraOfferView, RotateSpeedAuraOfferRewardedButton>(
        w, views, canvas, "RotateSpeedAuraOffer", "SPIN AURA", "offer_rotate_speed_aura", {0.3f, 0.8f, 0.45f, 1});
    description(view, text, AuraType::RotateSpeed);
    claim->rotateSpeedAuraOfferView = view;
    rotate.push_back(claim);
  }
  {
    auto [view, claim, text] = PowerUpPopup<OrbitalOrbOfferView, OrbitalOrbOfferRewardedButton>(
        w, views, canvas, "OrbitalOrbOffer", "ORBITAL ORBS", "offer_orbital_orbs", {0.6f, 0.4f, 0.95f, 1});
    text->SetText("Two orbs circle you and strike");
    claim->orbitalOrbOfferView = view;
    orbs.push_back(claim);
  }
}

// A start-screen power-up button: a card with the power-up's picture and its
// reward button under it; the view's price text shows the ticket price.
template <class B>
B* PowerUpButton(World& w, SceneObject* view, const std::string& name, const std::string& label, const std::string& sprite,
                 Color accent, engine::Handle<SceneObject>& buttonBase, engine::Handle<engine::ui::Text>& priceText) {
  // The base is the whole card, and everything else hangs under it, so activating or hiding this
  // one object handles the picture, button and badges together. The caller's handle is set to it
  // for that purpose.
  auto* base = Plate(w, name + "Base", view, Place::Stretch(), {0.06f, 0.07f, 0.1f, 0.85f});
  buttonBase = &base->gameObject();
  Plate(w, name + "Rim", &base->gameObject(), Place::At({0.5f, 0}, {0, 4}, {220, 8}), accent);
  auto* icon = Plate(w, name + "Icon", &base->gameObject(), Place::At({0.5f, 1}, {0, -68}, {124, 124}), Color::White());
  icon->SetSprite(sprite);
  icon->SetPreserveAspect(true);
  auto* button = ui_build::Button(w, name + "RewardedButton", &base->gameObject(), Place::At({0.5f, 0}, {0, 48}, {204, 72}),
                                  label, accent);
  // The two looks' badges sit on the card's corner, clear of the label.
  auto* ad = Plate(w, name + "RewardedButtonAd", &base->gameObject(), Place::At({1, 1}, {-34, -24}, {60, 36}),
                   {0.1f, 0.35f, 0.15f, 1});
  Label(w, name + "RewardedButtonAdText", &ad->gameObject(), {0, 0}, {60, 36}, "AD", 26);
  // Lies on exactly the same spot as the ad badge, so only one of the two should be active at a
  // time. They are children of the card and not of the button, unlike the badges in BuildClaim.
  auto* skip = Plate(w, name + "RewardedButtonSkipIt", &base->gameObject(), Place::At({1, 1}, {-34, -24}, {60, 36}),
                     ui_build::kGold);
  auto* price = Label(w, name + "RewardedButtonSkipItPrice", &skip->gameObject(), {0, 0}, {60, 36}, "x2", 28, kInk);
  priceText = price;
  skip->gameObject().SetActive(false);
  auto* rewarded = button->gameObject().AddComponent<B>();
  // Differs from the id of the pop-up for the same power-up: DamageAuraRewardedButton here,
  // DamageAuraOfferClaimButton there. This keeps the two placements distinct.
  rewarded->rwID = name + "RewardedButton";
  rewarded->adImage = ad;
  rewarded->skipImage = skip;
  rewarded->button = button;
  // Set for the start-screen buttons only; the pop-up claims made by BuildClaim keep their class
  // default.
  rewarded->rewardLostOnLevelLoad = true;
  price->SetText("x" + std::to_string(rewarded->currentRwSkipItPrice));  // until a placement sets it
  base->gameObject().SetActive(false);
  return rewarded;
}

// Fills views that the scene already has rather than making new ones. The link runs both ways for
// the auras and orbs: the button knows its view and the view its button.
void StartScreenButtons(World& w, ViewManager* views, std::vector<AdIntegration::RewardedAdButtonBase*>& damage,
                        std::vector<AdIntegration::RewardedAdButtonBase*>& length,
                        std::vector<AdIntegration::RewardedAdButtonBase*>& rotate,
                        std::vector<AdIntegration::RewardedAdButtonBase*>& orbs,
                        std::vector<AdIntegration::RewardedAdButtonBase*>& doubleSword) {
  auto* controllerObj = w.CreateObject("PowerUpRewardedButtons");
  auto* controller = controllerObj->AddComponent<PowerUpRewardedButtonsController>();
  auto* dmg = views->GetView<DamageAuraRewardedButtonView>();
  auto* len = views->GetView<LengthAuraRewardedButtonView>();
  auto* rot = views->GetView<RotateSpeedAuraRewardedButtonView>();
  auto* orb = views->GetView<OrbitalOrbRewardedButtonView>();
  auto* dbl = views->GetView<DoubleSwordButtonView>();
  // All or nothing: if one of the five views is absent, no button is made and the lists stay as
  // they were, so the price placements later see only the pop-up claims.
  if (!dmg || !len || !rot || !orb || !dbl) return;
  // The damage view has a field of its own and is left out of the list beside it, yet it gets the
  // same back pointer to the controller as the three listed views. The double-sword view takes no
  // part in this controller.
  controller->damageAuraPowerUpButtonView = dmg;
  controller->powerUpButtonList = {rot, len, orb};
  // The casts give the braced list a single element type; four different view pointer types would
  // not compile in a range-for.
  for (PowerUpRewardedButtonView* v : {static_cast<PowerUpRewardedButtonView*>(dmg), static_cast<PowerUpRewardedButtonView*>(len),
                                       static_cast<PowerUpRewardedButtonView*>(rot), static_cast<PowerUpRewardedButtonView*>(orb)})
    v->powerUpRewardedButtonsController = controller;
  auto* d = PowerUpButton<DamageAuraRewardedButton>(w, &dmg->gameObject(), "DamageAura", "DAMAGE", "offer_damage_aura",
                                                    {0.85f, 0.25f, 0.25f, 1}, dmg->buttonBase, dmg->skipItPriceText);
  d->damageAuraRewardedButtonView = dmg;
  dmg->rewardedButton = d;
  damage.push_back(d);
  auto* l = PowerUpButton<LengthAuraRewardedButton>(w, &len->gameObject(), "LengthAura", "LENGTH", "offer_length_aura",
                                                    {0.25f, 0.6f, 0.9f, 1}, len->buttonBase, len->skipItPriceText);
  l->lengthAuraRewardedButtonView = len;
  len->rewardedButton = l;
  length.push_back(l);
  auto* r = PowerUpButton<RotateSpeedAuraRewardedButton>(w, &rot->gameObject(), "RotateSpeedAura", "SPIN",
                                                         "offer_rotate_speed_aura", {0.3f, 0.75f, 0.4f, 1}, rot->buttonBase,
                                                         rot->skipItPriceText);
  r->RotateSpeedAuraRewardedButtonView = rot;
  rot->rewardedButton = r;
  rotate.push_back(r);
  auto* o = PowerUpButton<OrbitalOrbRewardedButton>(w, &orb->gameObject(), "OrbitalOrb", "ORBS", "offer_orbital_orbs",
                                                    {0.6f, 0.4f, 0.95f, 1}, orb->buttonBase, orb->skipItPriceText);
  o->orbitalOrbRewardedButtonView = orb;
  orb->rewardedButton = o;
  orbs.push_back(o);
  // PowerUpButton has to write a price handle somewhere, and the double-sword view is given none.
  // Dropping the handle does not remove the label, which stays on the card with the price set at
  // creation.
  engine::Handle<engine::ui::Text> unusedPrice;
  auto* s = PowerUpButton<DoubleSwordRewardedButton>(w, &dbl->gameObject(), "DoubleSword", "DOUBLE", "offer_double_sword",
                                                     {0.85f, 0.5f, 0.15f, 1}, dbl->buttonBase, unusedPrice);
  s->doubleSwordButtonView = dbl;
  doubleSword.push_back(s);
}

}  // namespace

// Call it once per scene, after the ViewManager and the RunnerUICanvasView are in place, since
// both are used without a null test. A second call on the same scene would add a second set of
// pop-ups.
void InstallOfferPopups(GamePart& scene, OfferManager& offers) {
  World& w = scene.world;
  auto* views = scene.Get<ViewManager>();
  SceneObject* canvas = &views->GetView<RunnerUICanvasView>()->gameObject();

  // The caps live on the offer manager's object and so share its lifetime. They use the same
  // sprite configs, by name, as the sword and block pop-ups, so the level cap and the pictures
  // shown come from one list.
  auto* caps = offers.gameObject().AddComponent<ProgressiveObjectDataHandler>();
  AssetLibrary& assets = AssetLibrary::Shipped();
  caps->bambooConfig = &assets.Load<BambooConfig>(GameAssets::Bamboo);
  caps->incrementalGateConfig = &assets.Load<IncrementalGateConfig>(GameAssets::Gates);
  caps->swordOfferSpriteConfig = OfferSprites("CollectableSwordOffer");
  caps->blockOfferSpriteConfig = OfferSprites("BlockOffer");

  std::vector<AdIntegration::RewardedAdButtonBase*> bamboo, block, gate, doubleSword, damage, length, rotate, orbs, runnerDouble;
  // Runs before PowerUpPopups, which appends to the same lists: damage ends up with the
  // start-screen button first and the pop-up's claim second. Both calls must precede the price
  // placements, which would otherwise be given empty lists.
  StartScreenButtons(w, views, damage, length, rotate, orbs, runnerDouble);
  UpgradePopups(w, views, canvas, bamboo, block, gate, doubleSword);
  PowerUpPopups(w, views, canvas, damage, length, rotate, orbs);

  using AdIntegration::RemoteSkipItPriceTransmitter;
  RemoteSkipItPriceTransmitter::Place(w, "BambooOfferTicketPrice", Type::RunnerBambooUpgradeOfferTicketCount, bamboo);
  RemoteSkipItPriceTransmitter::Place(w, "BlockOfferTicketPrice", Type::RunnerBlockUpgradeOfferTicketCount, block);
  RemoteSkipItPriceTransmitter::Place(w, "GateOfferTicketPrice", Type::RunnerGateUpgradeOfferTicketCount, gate);
  RemoteSkipItPriceTransmitter::Place(w, "DoubleSwordOfferTicketPrice", Type::RunnerDoubleSwordOfferTicketCount, doubleSword);
  RemoteSkipItPriceTransmitter::Place(w, "DamageAuraTicketPrice", Type::DamageAuraTicketCount, damage);
  RemoteSkipItPriceTransmitter::Place(w, "LengthAuraTicketPrice", Type::LengthAuraTicketCount, length);
  RemoteSkipItPriceTransmitter::Place(w, "RotateSpeedAuraTicketPrice", Type::RotateSpeedAuraTicketCount, rotate);
  RemoteSkipItPriceTransmitter::Place(w, "OrbitalOrbTicketPrice", Type::OrbitalOrbTicketCount, orbs);

  // Made after the views, so it sees every offer pop-up among them.
  offers.allNonBundleOffers.clear();
  // The first cast gives null for views that are not offers, such as the canvas view, and also for
  // a null pointer, so both are skipped. The second leaves out the bundle offers, which the
  // manager keeps in a list of their own.
  for (const auto& view : views->views) {
    auto* offer = dynamic_cast<OfferViewBase*>(view.get());
    if (offer && !dynamic_cast<BundleOfferView*>(offer)) offers.allNonBundleOffers.emplace_back(offer);
  }
}
