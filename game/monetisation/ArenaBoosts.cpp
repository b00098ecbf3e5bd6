/*
 * Gives the arena hero health, stamina or speed boosts by three routes: a pickup applied on touch,
 * a crate that pauses the battle and offers its whole content for one payment, and an offer before
 * the battle whose items are paid for one by one. Templates build the pickup and the crate; the
 * installer builds both panels and binds them in the scene's container. The crate's panel keeps a
 * copy of the content until it is claimed, and closing it resumes the battle. The start offer
 * depends on the count of entered arenas and replaces the start screen while open.
 */
#include "game/monetisation/ArenaBoosts.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/feedback/HapticManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/Health.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/monetisation/RewardButtonKit.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/runner/levelend/LevelEndMath.h"
#include "game/ui/UiBuilder.h"

namespace tween = engine::tween;
using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using ui_build::Place;

namespace arena_boosts {

// These names are both the text on the cards and the "boost_type" value sent to tracking, so
// renaming one for display changes the tracked data too. An unlisted type gives an empty string.
const char* ConsumableName(ConsumableType type) {
  switch (type) {
    case ConsumableType::HP: return "HP";
    case ConsumableType::STA: return "STA";
    case ConsumableType::Speed: return "Speed";
  }
  return "";
}

std::string ValueText(float value) { return "+" + level_end::PlainNumber(value); }

// The first entry for the type wins; a type without an entry gives an empty sprite name.
std::string IconOf(const std::vector<CollectableIconClass>& icons, ConsumableType type) {
  for (const auto& i : icons)
    if (i.type == type) return i.sprite;
  return {};
}

// The value is cut to a whole number for all three types, so 12.9 heals 12 or adds 12 stamina. HP
// means healing here; the start offer treats HP separately and raises the maximum instead.
void Apply(const CollectableClass& c, IArenaHero& hero) {
  const int amount = static_cast<int>(c.value);
  switch (c.consumableType) {
    case ConsumableType::HP: hero.HeroHealth().Heal(amount); break;
    case ConsumableType::STA: hero.IncreaseStamina(static_cast<float>(amount)); break;
    case ConsumableType::Speed: hero.IncreaseMovementSpeedWithValue(amount); break;
  }
}

// With a start index of 2 and a list of 3 offers, counts 0 and 1 give null, counts 2 to 4 give
// entries 0 to 2, and 5 onwards gives the infinite offer. The result points into the passed
// object, so it must not be kept past a change to its offers.
const OfferClass* OfferFor(const StartOfferSo& so, int enteredArenaCount) {
  if (enteredArenaCount < so.offerStartCycleIndex) return nullptr;
  const auto i = static_cast<std::size_t>(enteredArenaCount - so.offerStartCycleIndex);
  return i < so.offerList.size() ? &so.offerList[i] : &so.infiniteOffer;
}

}  // namespace arena_boosts

namespace {

// The counter is zero-based and the tracked level is one-based: counter 4 is reported as level 5.
// Without a level manager the level is 1.
int LevelNumber() {
  auto* levels = Managers::LevelManager::Peek();
  return levels ? levels->levelCounter + 1 : 1;
}

void Haptic(const char* name) {
  if (HapticManager* haptics = HapticManager::Find()) haptics->Haptic(name);
}

// Without a battle the title is empty and the time is 0, so the event still carries the same three
// parameters.
Tracker::Parameters MapParameters(IArenaBattle* battle, int mapCollectIndex) {
  const BattlefieldConfigSO* config = battle ? battle->GetCurrentBattlefieldConfig() : nullptr;
  return {{"map_name", config ? config->battleFieldTitle : std::string()},
          {"arena_elapsed_time", battle ? battle->GetCompleteTimer() : 0},
          {"map_collect_index", mapCollectIndex}};
}

// The collider that touches may belong to a child of the hero, so the search goes up through its
// parents.
bool IsHero(engine::Collider& other) { return other.gameObject().GetComponentInParent<IArenaHero>(true) != nullptr; }

void ShowItem(const BoostItemView& view, const CollectableClass& c, const std::vector<CollectableIconClass>& icons) {
  if (auto* t = view.nameText.get()) t->SetText(arena_boosts::ConsumableName(c.consumableType));
  if (auto* t = view.valueText.get()) t->SetText(arena_boosts::ValueText(c.value));
  if (auto* i = view.icon.get()) i->SetSprite(arena_boosts::IconOf(icons, c.consumableType));
}

// The sprite names match the "Picture/" templates registered by RegisterBoostPictures; rename both
// together. The list is built once and lives for the whole run, so returning a reference is fine.
const std::vector<CollectableIconClass>& ShippedIcons() {
  static const std::vector<CollectableIconClass> icons{
      {"BoostHPIcon", ConsumableType::HP}, {"BoostSTAIcon", ConsumableType::STA}, {"BoostSpeedIcon", ConsumableType::Speed}};
  return icons;
}

}  // namespace

// ---- the pickup ----

void PickAbleItemController::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaCharacterController);
  in.OptionalField(arenaController);
}

void PickAbleItemController::OnTriggerEnter(engine::Collider& other) {
  if (IsHero(other)) Collect();
}

void PickAbleItemController::Collect() {
  // Collecting ends by deactivating the object, so this check keeps a second touch from giving the
  // boost twice.
  if (!gameObject().activeInHierarchy()) return;
  // Without a hero in the container no boost is applied, but the pickup is still tracked and
  // removed.
  if (arenaCharacterController) arena_boosts::Apply({type, value}, *arenaCharacterController);
  Haptic("MediumImpact");
  Tracker::Parameters p = MapParameters(arenaController, mapCollectIndex);
  p.emplace_back("boost_type", arena_boosts::ConsumableName(type));
  Tracker::I()->Track("character_boost_collected", LevelNumber(), p);
  gameObject().SetActive(false);
}

// ---- the crate ----

void BoostOfferCrateManager::Inject(engine::di::Injector& in) {
  in.OptionalField(pickAbleBoostOfferUIManager);
  in.OptionalField(arenaController);
}

void BoostOfferCrateManager::OnTriggerEnter(engine::Collider& other) {
  if (IsHero(other)) Open();
}

// Opening gives nothing yet: it pauses the battle and hands the content to the panel, whose
// ClosePanel resumes it. The crate deactivates itself at the end, and the check at the top makes a
// repeated call do nothing.
void BoostOfferCrateManager::Open() {
  if (!gameObject().activeInHierarchy()) return;
  if (arenaController) arenaController->PauseBattle();
  if (pickAbleBoostOfferUIManager)
    pickAbleBoostOfferUIManager->SetValues(collectableClasses, collectableIconClasses, mapCollectIndex);
  Haptic("WarningImpact");
  gameObject().SetActive(false);
}

void PickAbleBoostOfferUIManager::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaCharacterController);
  in.OptionalField(arenaController);
}

void PickAbleBoostOfferUIManager::Start() {
  // The panel is a child of the object holding this component, so hiding it leaves the component
  // itself active. The search below passes true because the pay button now sits under an inactive
  // panel.
  if (auto* p = offerPanel.get()) p->SetActive(false);
  auto* paid = gameObject().GetComponentInChildren<AdIntegration::RewardedAdButtonBase>(true);
  // The price is copied into the text once, at start; a later change of the button's price does
  // not reach this text from here.
  if (auto* t = skipItPriceText.get(); t && paid) t->SetText(std::to_string(paid->currentRwSkipItPrice));
}

void PickAbleBoostOfferUIManager::SetValues(const std::vector<CollectableClass>& classes,
                                            const std::vector<CollectableIconClass>& icons, int mapCollectIndex) {
  // The content is copied because the crate's own list is not used again: GiveOfferValues applies
  // this copy when the offer is claimed.
  collectableClasses = classes;
  // The layouts for different item counts share the same area of the card, so cards left on from
  // an earlier crate would show through the new ones.
  for (auto& group : groupControllers)
    for (auto& item : group)
      if (item.root) item.root->SetActive(false);
  // Layout n - 1 holds n cards: two consumables use groupControllers[1]. An empty list shows no
  // cards, and a list longer than the layouts logs an error; the panel opens in both cases, and
  // closing it is what resumes the battle.
  const std::size_t n = classes.size();
  if (n > 0 && n <= groupControllers.size()) {
    auto& group = groupControllers[n - 1];
    for (std::size_t i = 0; i < n && i < group.size(); ++i) {
      if (group[i].root) group[i].root->SetActive(true);
      ShowItem(group[i], classes[i], icons);
    }
  } else if (n > groupControllers.size()) {
    engine::Log::Error("boost crate: " + std::to_string(n) + " consumables and no layout for that many");
  }
  OpenOfferPanel(mapCollectIndex);
}

void PickAbleBoostOfferUIManager::OpenOfferPanel(int mapCollectIndex) {
  openedIndex = mapCollectIndex;
  Tracker::I()->Track("character_boost_offer_collected", LevelNumber(), MapParameters(arenaController, mapCollectIndex));
  if (auto* p = offerPanel.get()) p->SetActive(true);
  // The card's scale is put back to zero on each opening, since the previous opening left it at 1
  // and there would be nothing to grow from.
  if (auto* g = itemGroup.get()) {
    g->transform().SetLocalScale(Vec3(0));
    tween::DOScale(g->transform(), 1.0f, 0.5f).SetUpdate(true);
  }
  // The fade likewise starts from a clear background and ends at alpha 0.5, the same value
  // CratePanel gives the backdrop; change the two together.
  if (auto* b = background.get()) {
    Color c = b->color();
    c.a = 0;
    b->SetColor(c);
    tween::DOFade(*b, 0.5f, 0.5f).SetUpdate(true);
  }
}

// Applies the whole stored list, then closes through ClosePanel, so claiming resumes the battle
// the same way as declining does.
void PickAbleBoostOfferUIManager::GiveOfferValues() {
  if (arenaCharacterController)
    for (const CollectableClass& c : collectableClasses) arena_boosts::Apply(c, *arenaCharacterController);
  Haptic("SoftImpact");
  ClosePanel();
}

// Shared by the claim and the "No, thanks" button. It must run after every crate opening, because
// it holds the call that undoes the crate's PauseBattle.
void PickAbleBoostOfferUIManager::ClosePanel() {
  if (arenaController) arenaController->ContinueBattle();
  if (auto* p = offerPanel.get()) p->SetActive(false);
}

// ---- the start offer ----

void StartOfferItemController::SetValues(const CollectableClass& c, const std::vector<CollectableIconClass>& icons) {
  // The scale is zeroed before the object is switched on, so the item does not flash at full size
  // while it waits for its delay.
  transform().SetLocalScale(Vec3(0));
  gameObject().SetActive(true);
  // Ends a button swap animation left from an earlier use of this slot.
  swap_.Kill();
  // The delay grows with the sibling index, so the slots pop in one after another: index 1 waits
  // 0.2 seconds, index 2 waits 0.4.
  tween::DOScale(transform(), 1.0f, 0.35f)
      .SetEase(tween::Ease::OutBack)
      .SetDelay(static_cast<float>(transform().GetSiblingIndex()) * 0.2f)
      .SetLink(&gameObject());
  consumableType = c.consumableType;
  if (auto* i = iconImage.get()) i->SetSprite(arena_boosts::IconOf(icons, c.consumableType));
  if (auto* t = nameText.get()) t->SetText(arena_boosts::ConsumableName(c.consumableType));
  if (auto* t = valueText.get()) t->SetText(arena_boosts::ValueText(c.value));
}

void StartOfferItemController::TakeOffer() {
  if (manager) manager->GiveStartOffer(consumableType, *this);
}

void StartOfferItemController::BringToFront(AdIntegration::RewardedAdButtonBase* front,
                                            AdIntegration::RewardedAdButtonBase* back) {
  // Both buttons are needed; with one missing, neither the order nor the scales change.
  if (!front || !back) return;
  // An unfinished punch has to end before the scales below are written, or it would go on driving
  // the scale of a button that may now be the one behind.
  swap_.Kill(true);
  front->transform().SetAsLastSibling();
  // The one coming forward pops, the one going back shrinks a little behind it.
  front->transform().SetLocalScale(Vec3(1));
  back->transform().SetLocalScale(Vec3(0.85f));
  swap_ = tween::DOPunchScale(front->transform(), Vec3(0.2f), 0.2f, 1, 1).SetLink(&gameObject());
}

// A tap on the button behind only brings it forward; a tap on the one in front starts its payment.
// So switching from the ad to the ticket and paying takes two taps. RewardedButtonClick mirrors
// this with the same flag, which must agree with the button shown in front.
void StartOfferItemController::SkipItButtonClick() {
  if (isSkipItButtonActive) {
    if (auto* b = skipItButton.get()) b->OnButtonClick();
    return;
  }
  isSkipItButtonActive = true;
  BringToFront(skipItButton.get(), rewardedButton.get());
}

void StartOfferItemController::RewardedButtonClick() {
  if (!isSkipItButtonActive) {
    if (auto* b = rewardedButton.get()) b->OnButtonClick();
    return;
  }
  isSkipItButtonActive = false;
  BringToFront(rewardedButton.get(), skipItButton.get());
}

// Ends the swap animation when the slot is hidden, which also happens when its item is taken.
void StartOfferItemController::OnDisable() { swap_.Kill(true); }

void StartOfferManager::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaCharacterController);
  in.OptionalField(startScreen);
}

void StartOfferManager::OpenStartOffer() {
  // Remote values replace the start index and both kinds of offer, but not the icon list set when
  // the panel was built. This has to come before OfferFor, whose result points into startOfferSo
  // and would dangle if the list were replaced afterwards.
  if (auto* remote = RemoteConfigData::Find()) {
    const ArenaBoostOfferConfig& config = remote->arenaBoostOfferConfig.value;
    startOfferSo.offerStartCycleIndex = config.offerStartCycleIndex;
    startOfferSo.offerList = config.offerList;
    startOfferSo.infiniteOffer = config.infiniteOffer;
  }
  auto* stats = StatisticsManager::Find();
  // The count is kept in a member so that GiveStartOffer looks up the same offer that was shown,
  // even if the statistics change while the panel is open. Missing statistics count as 0.
  enteredArenaCount = stats ? stats->enteredArenaCount : 0;
  engine::Log::Info("enteredArenaCount: " + std::to_string(enteredArenaCount));
  const OfferClass* offer = arena_boosts::OfferFor(startOfferSo, enteredArenaCount);
  // With nothing to offer, the closing path is used because it also enables the start screen, so
  // the player can go on to the battle.
  if (!offer || offer->collectableClasses.empty()) {
    CloseStartOffer();
    return;
  }
  if (startScreen) startScreen->StartScreenEnabled(false);
  if (auto* p = panel.get()) p->SetActive(true);
  // All slots go off first: a shorter offer must not leave old items visible, and GiveStartOffer
  // counts the active slots to know when the offer is used up.
  for (auto& item : startOfferItemControllerList)
    if (item) item->gameObject().SetActive(false);
  // Stops at the shorter of the two lists, so consumables beyond the number of slots are not
  // shown.
  for (std::size_t i = 0; i < offer->collectableClasses.size() && i < startOfferItemControllerList.size(); ++i)
    if (auto* item = startOfferItemControllerList[i].get())
      item->SetValues(offer->collectableClasses[i], startOfferSo.collectableIconClasses);
}

// Called by an item once it is paid for. The boost is found by type, so with two consumables of
// the same type in one offer, the first one's value is used for both.
void StartOfferManager::GiveStartOffer(ConsumableType type, StartOfferItemController& item) {
  const OfferClass* offer = arena_boosts::OfferFor(startOfferSo, enteredArenaCount);
  const CollectableClass* c = nullptr;
  if (offer)
    for (const auto& each : offer->collectableClasses)
      if (each.consumableType == type) {
        c = &each;
        break;
      }
  // Thrown before anything is given or hidden, when the current offer has no consumable of that
  // type.
  if (!c) throw std::out_of_range("type");
  if (arenaCharacterController) {
    // Before the battle HP raises the maximum health, where a pickup or crate would heal; stamina
    // and speed go through the common path.
    if (type == ConsumableType::HP)
      arenaCharacterController->HeroHealth().IncreaseMaxHealthWithValue(static_cast<int>(c->value));
    else
      arena_boosts::Apply(*c, *arenaCharacterController);
  }
  Haptic("SoftImpact");
  item.gameObject().SetActive(false);
  // The panel stays open while another item is still on. Taking one of three leaves two active and
  // returns here; taking the last one closes the offer.
  for (auto& each : startOfferItemControllerList)
    if (each && each->gameObject().activeSelf()) return;
  CloseStartOffer();
}

// Reached from the close button, from the last item taken and from an opening with no offer; in
// each case the start screen must come back.
void StartOfferManager::CloseStartOffer() {
  if (startScreen) startScreen->StartScreenEnabled(true);
  if (auto* p = panel.get()) p->SetActive(false);
}

// Both the ad and the ticket button of a slot carry this class, so the item is given the same way
// whichever was paid.
void ArenaStartOfferRewardedButton::OnRewardedFinished() {
  if (auto* item = startOfferItemController.get()) item->TakeOffer();
}

void PickableOfferRewardedButton::OnRewardedFinished() {
  if (auto* offer = pickableBoostOfferUIManager.get()) offer->AcceptOffer();
}

// ---- building ----

namespace {

constexpr Color kCard{0.12f, 0.14f, 0.22f, 0.97f};
// Indexed by the enum's numeric value, so the order must stay HP, STA, Speed. A new type needs a
// colour here, or TypeColor reads past the end.
constexpr Color kTypeColors[] = {{0.92f, 0.3f, 0.35f, 1}, {0.98f, 0.8f, 0.2f, 1}, {0.35f, 0.75f, 1, 1}};

Color TypeColor(ConsumableType t) { return kTypeColors[static_cast<int>(t)]; }

// The three boost pictures, drawn from these models into sprites.
void RegisterBoostPictures() {
  using runner_templates::Prim;
  // The part after "Picture/" is the sprite name used in ShippedIcons.
  engine::Templates::Register("Picture/BoostHPIcon", [](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* p = w.CreateObject("Picture", parent);
    const Color red = TypeColor(ConsumableType::HP);
    Prim(w, "LobeL", p, PrimitiveType::Sphere, {-0.28f, 0.18f, 0}, Vec3(0.62f), red);
    Prim(w, "LobeR", p, PrimitiveType::Sphere, {0.28f, 0.18f, 0}, Vec3(0.62f), red);
    Prim(w, "Tip", p, PrimitiveType::Box, {0, -0.18f, 0}, {0.62f, 0.62f, 0.5f}, red, {0, 0, 45});
    Prim(w, "Shine", p, PrimitiveType::Sphere, {-0.3f, 0.3f, -0.28f}, Vec3(0.16f), {1, 0.8f, 0.8f, 1});
    return p;
  });
  engine::Templates::Register("Picture/BoostSTAIcon", [](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* p = w.CreateObject("Picture", parent);
    const Color gold = TypeColor(ConsumableType::STA);
    Prim(w, "BoltTop", p, PrimitiveType::Box, {0.12f, 0.32f, 0}, {0.26f, 0.75f, 0.2f}, gold, {0, 0, -25});
    Prim(w, "BoltMid", p, PrimitiveType::Box, {0, 0, 0}, {0.55f, 0.18f, 0.2f}, gold, {0, 0, -25});
    Prim(w, "BoltLow", p, PrimitiveType::Box, {-0.12f, -0.32f, 0}, {0.26f, 0.75f, 0.2f}, gold, {0, 0, -25});
    return p;
  });
  engine::Templates::Register("Picture/BoostSpeedIcon", [](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    SceneObject* p = w.CreateObject("Picture", parent);
    const Color blue = TypeColor(ConsumableType::Speed);
    Prim(w, "Boot", p, PrimitiveType::Box, {0, -0.1f, 0}, {0.38f, 0.62f, 0.3f}, blue);
    Prim(w, "Toe", p, PrimitiveType::Box, {0.22f, -0.32f, 0}, {0.42f, 0.2f, 0.3f}, blue);
    Prim(w, "Wing", p, PrimitiveType::Box, {-0.3f, 0.12f, 0}, {0.34f, 0.12f, 0.1f}, {1, 1, 1, 1}, {0, 0, 20});
    Prim(w, "Wing2", p, PrimitiveType::Box, {-0.32f, -0.02f, 0}, {0.28f, 0.1f, 0.1f}, {1, 1, 1, 1}, {0, 0, 10});
    return p;
  });
}

// Data stores the type as a number: 1 is STA, 2 is Speed, and a missing key or any other number,
// such as 7, becomes HP.
ConsumableType TypeField(const nlohmann::json& fields, const char* key) {
  const int t = runner_templates::Field(fields, key, 0);
  return t == 1 ? ConsumableType::STA : t == 2 ? ConsumableType::Speed : ConsumableType::HP;
}

// A glowing pedestal with the boost's orb floating over it and its value above.
SceneObject* BoostPickup(engine::World& w, SceneObject* parent, const nlohmann::json& fields) {
  using runner_templates::Prim;
  SceneObject* root = w.CreateObject("ArenaBoostPickup", parent);
  auto* item = root->AddComponent<PickAbleItemController>();
  item->type = TypeField(fields, "type");
  // The fallback of 10 is a float on purpose, so that fractional values in the data are read as
  // floats too.
  item->value = runner_templates::Field(fields, "value", 10.0f);
  item->mapCollectIndex = runner_templates::Field(fields, "mapCollectIndex", 0);
  const Color c = TypeColor(item->type);
  Prim(w, "Pedestal", root, PrimitiveType::Cylinder, {0, 0.05f, 0}, {1.1f, 0.1f, 1.1f}, {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
  Prim(w, "Orb", root, PrimitiveType::Sphere, {0, 0.9f, 0}, Vec3(0.6f), c);
  Prim(w, "Halo", root, PrimitiveType::Sphere, {0, 0.9f, 0}, Vec3(0.85f), {c.r, c.g, c.b, 0.3f});
  auto* canvas = runner_templates::WorldCanvas(w, "BoostLabel", root, {0, 1.8f, 0}, {260, 80});
  ui_build::Text(w, "BoostValue", &canvas->gameObject(), Place::Stretch(),
                 arena_boosts::ValueText(item->value) + " " + arena_boosts::ConsumableName(item->type), 48, Color::White());
  // The sphere is centred on the orb and reaches from the ground to 1.8 units up. As a trigger it
  // reports the hero's touch to PickAbleItemController on the same object.
  auto* trigger = root->AddComponent<engine::SphereCollider>();
  trigger->SetRadius(0.9f);
  trigger->SetCenter({0, 0.9f, 0});
  trigger->SetIsTrigger(true);
  return root;
}

// A wooden crate with a gold band; its consumables come as [[type, value], ...].
SceneObject* BoostCrate(engine::World& w, SceneObject* parent, const nlohmann::json& fields) {
  using runner_templates::Prim;
  SceneObject* root = w.CreateObject("ArenaBoostCrate", parent);
  auto* crate = root->AddComponent<BoostOfferCrateManager>();
  crate->collectableIconClasses = ShippedIcons();
  crate->mapCollectIndex = runner_templates::Field(fields, "mapCollectIndex", 0);
  // Malformed entries are skipped one by one: [[2, 5], ["x", 1]] yields just Speed 5. The key is
  // checked first because reading a missing key from a const json object is undefined. TypeField
  // expects an object with a key, so the bare number is wrapped in a small one.
  if (fields.is_object() && fields.contains("consumables") && fields["consumables"].is_array())
    for (const auto& c : fields["consumables"])
      if (c.is_array() && c.size() == 2 && c[0].is_number_integer() && c[1].is_number())
        crate->collectableClasses.push_back(
            {TypeField(nlohmann::json{{"t", c[0]}}, "t"), c[1].get<float>()});
  // Guarantees a crate is never empty, whether the list was missing, empty or entirely malformed.
  if (crate->collectableClasses.empty()) crate->collectableClasses = {{ConsumableType::HP, 25}, {ConsumableType::STA, 15}};
  Prim(w, "Crate", root, PrimitiveType::Box, {0, 0.6f, 0}, Vec3(1.2f), {0.62f, 0.42f, 0.22f, 1});
  Prim(w, "BandH", root, PrimitiveType::Box, {0, 0.6f, 0}, {1.26f, 0.22f, 1.26f}, {0.95f, 0.78f, 0.2f, 1});
  Prim(w, "BandV", root, PrimitiveType::Box, {0, 0.6f, 0}, {0.22f, 1.26f, 1.26f}, {0.95f, 0.78f, 0.2f, 1});
  Prim(w, "Mark", root, PrimitiveType::Sphere, {0, 1.55f, 0}, Vec3(0.35f), {1, 1, 1, 0.8f});
  auto* trigger = root->AddComponent<engine::BoxCollider>();
  // The trigger extends 0.2 units beyond the 1.2-wide box on each side, so the hero opens the
  // crate just before reaching it.
  trigger->SetSize({1.6f, 1.4f, 1.6f});
  trigger->SetCenter({0, 0.6f, 0});
  trigger->SetIsTrigger(true);
  return root;
}

// Builds one card with empty texts and no sprite; the caller fills them later through the returned
// view. The card and icon take no raycasts, so they do not catch taps.
BoostItemView ItemCard(engine::World& w, SceneObject* parent, const std::string& name, Place p) {
  auto* card = ui_build::Image(w, name, parent, p, {0, 0, 0, 0.3f});
  card->SetRaycastTarget(false);
  BoostItemView v;
  v.root = &card->gameObject();
  auto* icon = ui_build::Image(w, name + "Icon", &card->gameObject(), Place::At({0.5f, 1}, {0, -90}, {130, 130}), Color::White());
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  v.icon = icon;
  v.nameText = ui_build::Text(w, name + "Name", &card->gameObject(), Place::At({0.5f, 0.5f}, {0, -10}, {240, 60}), "", 40,
                              {0.8f, 0.84f, 0.95f, 1});
  v.valueText = ui_build::Text(w, name + "Value", &card->gameObject(), Place::At({0.5f, 0}, {0, 60}, {240, 70}), "", 56,
                               ui_build::kGold);
  return v;
}

template <class B>
B* PayButton(engine::World& w, SceneObject* parent, const std::string& name, Place p, const std::string& label, Color color,
             AdIntegration::SkipItButtonInteractType type) {
  auto* button = ui_build::Button(w, name, parent, p, label, color);
  // Just the ticket-only kind gets a ticket picture here, and it is in place before the rewarded
  // component is added to the button.
  if (type == AdIntegration::SkipItButtonInteractType::OnlySkipIt) {
    auto* img = ui_build::Image(w, "SkipItImage", &button->gameObject(), Place::At({1, 0.5f}, {-36, 0}, {52, 46}), Color::White());
    img->SetSprite("SkipItIcon");
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
  }
  return reward_kit::AddButton<B>(&button->gameObject(), type);
}

PickAbleBoostOfferUIManager* CratePanel(engine::World& w, SceneObject* canvas) {
  using Type = AdIntegration::SkipItButtonInteractType;
  // The component sits on this full-size holder, which stays active, while the backdrop below it
  // is what opens and closes.
  SceneObject* holder = ui_build::Rect(w, "ArenaBoostCrateOffer", canvas, Place::Stretch());
  auto* offer = holder->AddComponent<PickAbleBoostOfferUIManager>();
  offer->collectableIconClasses = ShippedIcons();
  auto* backdrop = ui_build::Image(w, "ArenaBoostCratePanel", holder, Place::Stretch(), {0, 0, 0, 0.5f});
  offer->offerPanel = &backdrop->gameObject();
  offer->background = backdrop;
  auto* card = ui_build::Image(w, "ArenaBoostCrateCard", &backdrop->gameObject(), Place::At({0.5f, 0.5f}, {0, 0}, {940, 900}), kCard);
  card->SetRaycastTarget(false);
  SceneObject* c = &card->gameObject();
  offer->itemGroup = c;
  ui_build::Text(w, "ArenaBoostCrateTitle", c, Place::At({0.5f, 1}, {0, -80}, {860, 100}), "BOOST CRATE!", 68, ui_build::kGold);
  // One layout per item count: 1, 2 or 3 cards in a row.
  for (int n = 1; n <= 3; ++n) {
    std::vector<BoostItemView> group;
    for (int i = 0; i < n; ++i) {
      // Centres the row on the card: one item sits at 0, two at -145 and 145, three at -290, 0 and
      // 290. Cards are 270 wide, which leaves gaps of 20.
      const float x = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 290;
      group.push_back(ItemCard(w, c, "ArenaBoostCrateItem" + std::to_string(n) + std::to_string(i),
                               Place::At({0.5f, 0.5f}, {x, 70}, {270, 340})));
      group.back().root->SetActive(false);
    }
    // Pushed in order of item count, since SetValues picks the layout by position.
    offer->groupControllers.push_back(group);
  }
  auto* pay = PayButton<PickableOfferRewardedButton>(w, c, "ArenaBoostCrateClaimButton",
                                                    Place::At({0.5f, 0}, {0, 230}, {520, 150}), "TAKE ALL",
                                                    ui_build::kGreen, Type::TransformableBasedOnSkipItCurrency);
  pay->pickableBoostOfferUIManager = offer;
  offer->skipItPriceText = ui_build::Text(w, "ArenaBoostCratePrice", &pay->gameObject(),
                                          Place::At({0, 0.5f}, {60, 0}, {90, 60}), "", 38, Color::White());
  auto* close = ui_build::Button(w, "ArenaBoostCrateCloseButton", c, Place::At({0.5f, 0}, {0, 80}, {360, 90}), "No, thanks",
                                 {0.3f, 0.32f, 0.4f, 1});
  // The click holds a handle and checks it when tapped, so it does nothing once the panel is gone.
  engine::Handle<PickAbleBoostOfferUIManager> h(offer);
  close->onClick.Add([h] {
    if (auto* o = h.get()) o->ClosePanel();
  });
  return offer;
}

// The start offer's pair of pay buttons, 200 wide and 80 apart: the middle 120 is shared, each
// button's outer 80 its own.
void StartOfferPayEnds(engine::World& w, AdIntegration::RewardedAdButtonBase& ticket,
                       AdIntegration::RewardedAdButtonBase& ad) {
  // The ticket button spans -60 to 140 and the ad button -140 to 60 around the slot's middle. A
  // label 60 in from the ticket's left edge and one 60 in from the ad's right edge both land at 0,
  // and at 110 wide they fit the shared 120.
  if (SceneObject* label = reward_kit::FindChild(&ticket.gameObject(), ticket.gameObject().name() + "Label"))
    ui_build::PlaceRect(*label, Place::At({0, 0.5f}, {60, 0}, {110, 90}));
  if (auto* icon = ticket.skipImage.get()) {
    // Centred at 100 and 50 wide, the icon covers 75 to 125, inside the ticket's own strip from 60
    // to 140.
    ui_build::PlaceRect(icon->gameObject(), Place::At({1, 0.5f}, {-40, 16}, {50, 44}));
    ui_build::Text(w, "SkipItPrice", &icon->gameObject(), Place::At({0.5f, 0}, {0, -22}, {70, 40}), "", 30);
    // Has to follow the creation of the price text above, which is the text it is meant to take
    // up.
    ticket.AssignSkipItPriceText();
  }
  if (SceneObject* label = reward_kit::FindChild(&ad.gameObject(), ad.gameObject().name() + "Label"))
    ui_build::PlaceRect(*label, Place::At({1, 0.5f}, {-60, 0}, {110, 90}));
  // The badge covers -130 to -70, inside the ad button's own strip from -140 to -60.
  auto* badge = ui_build::Plate(w, "AdBadge", &ad.gameObject(), Place::At({0, 0.5f}, {40, 0}, {60, 44}),
                                {0.1f, 0.35f, 0.16f, 1});
  ui_build::Text(w, "AdBadgeText", &badge->gameObject(), Place::Stretch(), "AD", 30);
}

StartOfferManager* StartOfferPanel(engine::World& w, SceneObject* canvas) {
  using Type = AdIntegration::SkipItButtonInteractType;
  SceneObject* holder = ui_build::Rect(w, "ArenaStartOffer", canvas, Place::Stretch());
  auto* manager = holder->AddComponent<StartOfferManager>();
  manager->startOfferSo.collectableIconClasses = ShippedIcons();
  auto* panel = ui_build::Image(w, "ArenaStartOfferPanel", holder, Place::At({0.5f, 0}, {0, 640}, {1000, 760}), kCard);
  manager->panel = &panel->gameObject();
  SceneObject* c = &panel->gameObject();
  ui_build::Text(w, "ArenaStartOfferTitle", c, Place::At({0.5f, 1}, {0, -70}, {900, 90}), "BOOST BEFORE THE BATTLE", 54,
                 ui_build::kGold);
  for (int i = 0; i < 3; ++i) {
    // The three slots sit at -310, 0 and 310, and being 290 wide they leave gaps of 20.
    const float x = (static_cast<float>(i) - 1) * 310;
    SceneObject* slot = ui_build::Rect(w, "ArenaStartOfferItem" + std::to_string(i), c, Place::At({0.5f, 0.5f}, {x, 0}, {290, 500}));
    auto* item = slot->AddComponent<StartOfferItemController>();
    item->manager = manager;
    BoostItemView v = ItemCard(w, slot, "ArenaStartOfferCard" + std::to_string(i), Place::At({0.5f, 1}, {0, -170}, {280, 340}));
    item->iconImage = v.icon;
    item->nameText = v.nameText;
    item->valueText = v.valueText;
    SceneObject* buttons = ui_build::Rect(w, "ArenaStartOfferButtons" + std::to_string(i), slot,
                                          Place::At({0.5f, 0}, {0, 70}, {280, 120}));
    // Overlapping, not stacked: the one behind shows its outer end, where a tap brings it forward.
    // So each keeps its mark on that end (the ad's on the left, the ticket and its price on the
    // right) and its "TAKE" on the shared middle, readable whichever is in front.
    auto* ticket = PayButton<ArenaStartOfferRewardedButton>(w, buttons, "ArenaStartOfferTicketButton" + std::to_string(i),
                                                            Place::At({0.5f, 0.5f}, {40, 0}, {200, 110}), "TAKE",
                                                            ui_build::kOrange, Type::OnlySkipIt);
    auto* ad = PayButton<ArenaStartOfferRewardedButton>(w, buttons, "ArenaStartOfferAdButton" + std::to_string(i),
                                                        Place::At({0.5f, 0.5f}, {-40, 0}, {200, 110}), "TAKE",
                                                        ui_build::kGreen, Type::OnlyAd);
    StartOfferPayEnds(w, *ticket, *ad);
    for (auto* b : {ticket, ad}) {
      b->startOfferItemController = item;
      b->dontListenTheRwOnClick = true;  // the item decides: the one in front pays, the one behind comes forward
    }
    item->skipItButton = ticket;
    item->rewardedButton = ad;
    // The handle is to the item, not to a button, because the item knows which of the two is in
    // front.
    engine::Handle<StartOfferItemController> h(item);
    // The rewarded bases take their buttons when they wake; the clicks are wired to the objects' own.
    ticket->gameObject().GetComponent<engine::ui::Button>()->onClick.Add([h] {
      if (auto* x = h.get()) x->SkipItButtonClick();
    });
    ad->gameObject().GetComponent<engine::ui::Button>()->onClick.Add([h] {
      if (auto* x = h.get()) x->RewardedButtonClick();
    });
    // One price entry per slot, named by its index and shared by the two buttons of that slot.
    AdIntegration::RemoteSkipItPriceTransmitter::Place(w, "ArenaStartOfferTicketPrice" + std::to_string(i),
                                                       AdIntegration::SkipItRemoteType::ArenaLevelStartBoosterTicketCount,
                                                       {ticket, ad});
    manager->startOfferItemControllerList.push_back(item);
    // Slots stay off until OpenStartOffer fills them; one left on would keep the offer from
    // closing after the last item is taken.
    slot->SetActive(false);
  }
  auto* close = ui_build::Button(w, "ArenaStartOfferCloseButton", c, Place::At({1, 1}, {-60, -60}, {90, 90}), "X",
                                 ui_build::kRed);
  engine::Handle<StartOfferManager> h(manager);
  close->onClick.Add([h] {
    if (auto* m = h.get()) m->CloseStartOffer();
  });
  // Hidden from the start, while the holder with the manager stays active so that OpenStartOffer
  // can be called on it.
  panel->gameObject().SetActive(false);
  return manager;
}

}  // namespace

// Registers the templates, builds both panels on one canvas and binds them in the container.
// Pickups and crates can be made from their templates only after this has run, and a crate finds
// its panel through the binding.
ArenaBoosts InstallArenaBoosts(GamePart& scene) {
  engine::World& w = scene.world;
  RegisterBoostPictures();
  engine::Templates::Register("ArenaBoostPickup", BoostPickup);
  engine::Templates::Register("ArenaBoostCrate", BoostCrate);
  auto* canvas = ui_build::Canvas(w, "ArenaBoostCanvas", 38);
  ArenaBoosts boosts;
  boosts.crateOffer = CratePanel(w, &canvas->gameObject());
  boosts.startOffer = StartOfferPanel(w, &canvas->gameObject());
  scene.container.Bind(boosts.crateOffer);
  scene.container.Bind(boosts.startOffer);
  // The same object is bound a second time under its interface, so code that starts the arena can
  // open the offer without knowing the concrete class.
  scene.container.BindAs<IArenaStartOffer>(boosts.startOffer);
  return boosts;
}
