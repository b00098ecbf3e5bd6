/*
 * Decides which offer pop-ups are due whenever a level or the hub has loaded, queues them and
 * shows the first; each further call of ShowOffer shows the next one waiting. The due tests
 * combine the play scene, remote config, saved values and a level or arena count, and change no
 * state themselves. GetOffer runs them in a fixed order that is also the display order, while
 * ShowBundleOfferDirectly drops the queue and puts one chosen offer in its place. The offer views
 * share isAnyOfferDisplaying with the manager, setting it when they show and clearing it when they
 * hide.
 */
#include "game/monetisation/OfferManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"
#include "game/data/CourseAssets.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/PowerUpButtons.h"
#include "game/monetisation/PowerUpOfferViews.h"
#include "game/monetisation/UpgradeOfferViews.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/ui/UIObjectTransition.h"

namespace {

// Gives null when there is no view manager, so a table of rows can be built without one; callers
// must check the result.
template <class T>
T* View() {
  ViewManager* views = ViewManager::Find();
  return views ? views->GetView<T>() : nullptr;
}

RemoteConfigBlockSet* Remote() { return RemoteConfigData::Find(); }

// A key that was never saved reads as false, so a fresh save owns, has claimed and has been shown
// nothing.
bool Stored(const std::string& key) { return SaveManager::LoadValue(key, false); }
bool Taken(IAPItemType type) { return Stored(IAPItemTypeName(type)); }
int StoredLevel(const char* key) { return SaveManager::LoadValue(key, 0); }

// Reads 0 without a statistics manager, and the bundle tests compare this count with their
// threshold for equality.
int EnteredArenaCount() {
  StatisticsManager* stats = StatisticsManager::Find();
  return stats ? stats->enteredArenaCount : 0;
}

AuraController* Auras() {
  PlayerController* player = PlayerController::Find();
  return player ? player->auraController.get() : nullptr;
}

// Without a player or its aura controller the answer is false, so a missing player does not hold
// back an aura offer.
bool AuraGenerated(AuraType type) {
  AuraController* auras = Auras();
  return auras && auras->IsAuraAlreadyGenerated(type);
}

// A null list counts as empty, which makes the level cap 0.
template <class Size>
int SizeOf(const Size* list) {
  return list ? static_cast<int>(list->size()) : 0;
}

// Prefixes of save keys: the level number is appended, so a claim at level 12 is read from
// isBambooOfferClaimedLevel12. Changing a prefix would make claims already saved under the old one
// unreadable.
constexpr const char* kBambooClaimed = "isBambooOfferClaimedLevel";
constexpr const char* kStickmanClaimed = "isStickmanUpgradeOfferClaimedLevel";
constexpr const char* kSwordClaimed = "isCollectableSwordOfferClaimedLevel";
constexpr const char* kGateClaimed = "isGateCapacityOfferClaimedLevel";
constexpr const char* kBlockClaimed = "isBlockOfferClaimedLevel";

}  // namespace

// ---- level caps ----

int ProgressiveObjectDataHandler::GetMaxBambooCount() const {
  // A missing config gives 0. The due test then asks for a stored level below -1, so with levels
  // counted from 0 the offer is not due.
  return bambooConfig ? SizeOf(&bambooConfig->bambooConfigs) : 0;
}
int ProgressiveObjectDataHandler::GetIncrementalGateCount() const {
  return incrementalGateConfig ? SizeOf(&incrementalGateConfig->gateStructs) : 0;
}
int ProgressiveObjectDataHandler::GetMaxSwordCount() const {
  return swordOfferSpriteConfig ? SizeOf(&swordOfferSpriteConfig->offer) : 0;
}
int ProgressiveObjectDataHandler::GetMaxBlockCount() const {
  return blockOfferSpriteConfig ? SizeOf(&blockOfferSpriteConfig->offer) : 0;
}

// True at the first level and then once per cycle. With first level 5 and cycle 3, levels 5, 8 and
// 11 are due; level 7 is not, as 2 % 3 is 2, and level 4 is out because the difference is
// negative. A cycle of 0 means the first level alone, and testing it before the remainder avoids a
// division by zero. A negative cycle counts by its size.
bool IsOfferLevelDue(int levelNumber, int firstOfferLevel, int offerLevelCycle) {
  const int d = levelNumber - firstOfferLevel;
  if (d < 0) return false;
  const int cycle = std::abs(offerLevelCycle);
  return cycle == 0 ? d == 0 : d % cycle == 0;
}

// ---- offer views ----

void OfferViewBase::Show() {
  // The base class shows the view before the flag is raised. The manager is looked up at each
  // call, so a view still works in a scene that has none.
  ViewBase::Show();
  if (OfferManager* offers = OfferManager::Find()) offers->isAnyOfferDisplaying = true;
}

// One flag serves all offers, so hiding one clears it whichever offer raised it. ShowOffer relies
// on this when a pop-up closes itself during its own Show.
void OfferViewBase::Hide() {
  ViewBase::Hide();
  if (OfferManager* offers = OfferManager::Find()) offers->isAnyOfferDisplaying = false;
}

// Does nothing outside the hub, so an offer closed in a runner level or the arena does not pull
// the interface into the hub state.
void OfferViewBase::SetToHubStateIfCan() {
  Managers::GameManager* gm = Managers::GameManager::Find();
  if (!gm || gm->GetPlaySceneType() != PlaySceneType::Hub) return;
  if (auto* ui = Managers::UIManager::Find()) ui->SetState(Managers::UIState::HubView);
}

// ---- manager ----

void OfferManager::Awake() { CollectNonBundleOffers(); }

// Both load events lead to the same decision. A manager that is absent at this moment is skipped
// and not looked for again until the component is next enabled, so both should exist by then.
void OfferManager::OnEnable() {
  if (auto* levels = Managers::LevelManager::Find())
    levelLoaded_ = levels->OnLevelLoaded.Connect([this] { GetOffer(); });
  // A hub manager that is already set is kept; the scene search runs just when there is none.
  if (!hubManager) hubManager = world().FindObjectOfType<HubManager>(true);
  if (HubManager* hub = hubManager.get()) hubLoaded_ = hub->onHubLoaded.Connect([this] { GetOffer(); });
}

// The connected lambdas capture this, so they are cut here; a disabled manager makes no decisions
// on load, and OnEnable connects anew.
void OfferManager::OnDisable() {
  levelLoaded_.Disconnect();
  hubLoaded_.Disconnect();
}

// Rebuilds the list from the views registered at the time of the call. A view registered later is
// missing from it until this runs again, and a repeated call adds no duplicates because the list
// is cleared first.
void OfferManager::CollectNonBundleOffers() {
  allNonBundleOffers.clear();
  ViewManager* views = ViewManager::Find();
  if (!views) return;
  for (const auto& view : views->views) {
    auto* offer = dynamic_cast<OfferViewBase*>(view.get());
    // The handles do not keep the views alive, so whoever reads the list must check each one for
    // null.
    if (offer && !dynamic_cast<BundleOfferView*>(offer)) allNonBundleOffers.emplace_back(offer);
  }
}

bool OfferManager::InRunner() const {
  return IMonetisationHost::Or(host).CurrentPlaySceneType() == PlaySceneType::Runner;
}

// True in the hub when the scene before it was the arena; coming from a runner level gives false,
// and so does a missing game manager. The bundles that count arena entries use it so that they
// come up on the way back from a fight.
bool OfferManager::HubAfterArena() const {
  Managers::GameManager* gm = Managers::GameManager::Find();
  return IMonetisationHost::Or(host).CurrentPlaySceneType() == PlaySceneType::Hub && gm &&
         gm->GetPreviousPlaySceneType() == PlaySceneType::Arena;
}

// The level number is part of the key, so a claim at one level does not block the same offer when
// its cycle brings it round at a later level.
bool OfferManager::IsOfferClaimedInCurrentLevel(const std::string& claimedKeyPrefix) const {
  return Stored(claimedKeyPrefix + std::to_string(LevelNumber()));
}

// ---- due tests ----

bool OfferManager::CheckBambooOfferLevel() const {
  const auto* caps = ProgressiveObjectDataHandler::Find();
  const RemoteConfigBlockSet* r = Remote();
  if (!InRunner() || !caps || !r) return false;
  const auto& c = r->bambooOfferOptions.value;
  // The stored level is compared with the last index of the list. With 10 entries, a stored level
  // of 8 can still be raised, while 9 is the last and ends the offer.
  return StoredLevel("bambooLevel") < caps->GetMaxBambooCount() - 1 && c.isEnabled &&
         IsOfferLevelDue(LevelNumber(), c.firstOfferLevel, c.offerLevelCycle);
}

// The cap here is the length of the player's outfit list rather than a config, so without a player
// or a clothes controller the offer is not due.
bool OfferManager::StickManUpgradeOfferLevel() const {
  PlayerController* player = PlayerController::Find();
  ClothesController* outfits = player ? player->clothesController.get() : nullptr;
  const RemoteConfigBlockSet* r = Remote();
  if (!InRunner() || !outfits || !r) return false;
  const auto& c = r->stickmanUpgradeOfferConfig.value;
  return StoredLevel("swordmanLevel") < static_cast<int>(outfits->GetClothList().size()) - 1 && c.isEnabled &&
         IsOfferLevelDue(LevelNumber(), c.firstOfferLevel, c.offerLevelCycle);
}

bool OfferManager::CollectableSwordOfferLevel() const {
  const auto* caps = ProgressiveObjectDataHandler::Find();
  const RemoteConfigBlockSet* r = Remote();
  if (!InRunner() || !caps || !r) return false;
  const auto& c = r->collectableSwordCountUpgradeOffer.value;
  return StoredLevel("collectableSwordLevel") < caps->GetMaxSwordCount() - 1 && c.isEnabled &&
         IsOfferLevelDue(LevelNumber(), c.firstOfferLevel, c.offerLevelCycle);
}

bool OfferManager::GateCapacityOfferLevel() const {
  const auto* caps = ProgressiveObjectDataHandler::Find();
  const RemoteConfigBlockSet* r = Remote();
  if (!InRunner() || !caps || !r) return false;
  const auto& c = r->gateCapacityUpgradeOffer.value;
  return StoredLevel("gateCapacity") < caps->GetIncrementalGateCount() - 1 && c.isEnabled &&
         IsOfferLevelDue(LevelNumber(), c.firstOfferLevel, c.offerLevelCycle);
}

bool OfferManager::BlockOfferLevel() const {
  const auto* caps = ProgressiveObjectDataHandler::Find();
  const RemoteConfigBlockSet* r = Remote();
  if (!InRunner() || !caps || !r) return false;
  const auto& c = r->blockUpgradeOfferConfig.value;
  return StoredLevel("blockLevel") < caps->GetMaxBlockCount() - 1 && c.isEnabled &&
         IsOfferLevelDue(LevelNumber(), c.firstOfferLevel, c.offerLevelCycle);
}

bool OfferManager::DoubleSwordOfferLevel() const {
  const RemoteConfigBlockSet* r = Remote();
  if (!r) return false;
  const auto& c = r->doubleSwordOfferConfig.value;
  const bool owned = Stored("doubleSwordPurchased");
  LogHelper::Log(std::string(PlaySceneTypeName(IMonetisationHost::Or(host).CurrentPlaySceneType())),
                 engine::Color::Cyan());
  LogHelper::Log(std::string(c.isEnabled ? "True" : "False") + "--" + (owned ? "True" : "False"), engine::Color::Cyan());
  LogHelper::Log("FirstOfferLevel: " + std::to_string(c.firstOfferLevel) + "*** " + std::to_string(LevelNumber()),
                 engine::Color::Cyan());
  // Due at exactly one level, with no cycle: a player who passes that level without taking the
  // offer does not get it from this test again.
  return InRunner() && c.isEnabled && !owned && LevelNumber() == c.firstOfferLevel;
}

bool OfferManager::DamageAuraOfferLevel() const {
  const RemoteConfigBlockSet* r = Remote();
  if (!r) return false;
  const bool generated = AuraGenerated(AuraType::Damage);
  LogHelper::Log(std::string("DAMAGE AURA ZATEN VAR MI?: ") + (generated ? "True" : "False"), engine::Color::Cyan());
  const auto& c = r->damageAuraOfferConfig.value;
  // An aura the player already has rules its offer out; otherwise it is due at the one configured
  // level. The length and rotate speed tests follow the same rule.
  return InRunner() && !generated && c.isEnabled && LevelNumber() == c.firstOfferLevel;
}

bool OfferManager::LengthAuraOfferLevel() const {
  const RemoteConfigBlockSet* r = Remote();
  if (!r) return false;
  const auto& c = r->lengthAuraOfferConfig.value;
  return InRunner() && !AuraGenerated(AuraType::Length) && c.isEnabled && LevelNumber() == c.firstOfferLevel;
}

bool OfferManager::RotateSpeedAuraOfferLevel() const {
  const RemoteConfigBlockSet* r = Remote();
  if (!r) return false;
  const auto& c = r->rotateSpeedAuraOfferConfig.value;
  return InRunner() && !AuraGenerated(AuraType::RotateSpeed) && c.isEnabled && LevelNumber() == c.firstOfferLevel;
}

bool OfferManager::OrbitalOrbOfferLevel() const {
  const RemoteConfigBlockSet* r = Remote();
  if (!r) return false;
  const auto& c = r->orbitalOrbOfferConfig.value;
  // No test here for an orb that is already active: the scene, the switch and the level number
  // decide.
  return InRunner() && c.isEnabled && LevelNumber() == c.firstOfferLevel;
}

namespace {
const IAPConfig* Iap() {
  RemoteConfigBlockSet* r = Remote();
  return r ? &r->IAPConfig.value : nullptr;
}
// The same pack is sold as two items, with and without no-ads, and having either one counts as
// having the pack.
bool NeitherTaken(IAPItemType a, IAPItemType b) { return !Taken(a) && !Taken(b); }
}  // namespace

bool OfferManager::IAP_CanShowBundleOneOffer() const {
  const IAPConfig* c = Iap();
  // The threshold is an exact match, not a minimum: with a threshold of 3 the bundle is due on the
  // return from the third arena entry and not after the fourth. The null test on the config comes
  // first because the later terms read through it.
  return c && NeitherTaken(IAPItemType::Bundle1, IAPItemType::Bundle1_WithoutNoAds) && HubAfterArena() &&
         c->bundlePremiumPackOfferIsEnabled && c->bundlePremiumPackOfferThreshold == EnteredArenaCount();
}
bool OfferManager::IAP_CanShowBundleTwoOffer() const {
  const IAPConfig* c = Iap();
  return c && NeitherTaken(IAPItemType::Bundle2, IAPItemType::Bundle2_WithoutNoAds) && HubAfterArena() &&
         c->bundleStarterPackOfferIsEnabled && c->bundleStarterPackOfferThreshold == EnteredArenaCount();
}
bool OfferManager::IAP_CanShowBundleThreeOffer() const {
  const IAPConfig* c = Iap();
  // Taking this bundle does not rule it out, as no item is tested. It counts runner levels, where
  // bundles one and two count arena entries.
  return c && InRunner() && c->bundleBestSellerRunnerPackOfferIsEnabled &&
         c->bundleBestSellerRunnerPackOfferThreshold == LevelNumber();
}
bool OfferManager::IAP_CanShowBundleFourOffer() const {
  const IAPConfig* c = Iap();
  // Like bundle three it has no test for an earlier purchase, but it is tied to arena entries and
  // to the hub.
  return c && HubAfterArena() && c->bundleBestSellerIdlePackOfferIsEnabled &&
         c->bundleBestSellerIdlePackOfferThreshold == EnteredArenaCount();
}
bool OfferManager::IAP_CanShowBundleFiveOffer() const {
  const IAPConfig* c = Iap();
  return c && NeitherTaken(IAPItemType::Bundle5, IAPItemType::Bundle5_WithoutNoAds) && HubAfterArena() &&
         c->bundleLimitedHeroPackOfferIsEnabled && c->bundleLimitedHeroPackOfferThreshold == EnteredArenaCount();
}
bool OfferManager::IAP_CanShowBundleSixOffer() const {
  const IAPConfig* c = Iap();
  return c && NeitherTaken(IAPItemType::Bundle6, IAPItemType::Bundle6_WithoutNoAds) && HubAfterArena() &&
         c->bundleHeroPackOfferIsEnabled && c->bundleHeroPackOfferThreshold == EnteredArenaCount();
}
bool OfferManager::IAP_CanShowBundleSevenOffer() const {
  const IAPConfig* c = Iap();
  return c && NeitherTaken(IAPItemType::Bundle7, IAPItemType::Bundle7_WithoutNoAds) && HubAfterArena() &&
         c->bundleSwordPackOfferIsEnabled && c->bundleSwordPackOfferThreshold == EnteredArenaCount();
}
bool OfferManager::IAP_CanShowBundleEightOffer() const {
  const IAPConfig* c = Iap();
  if (!c) return false;
  const bool owned = Stored("doubleSwordPurchased");
  LogHelper::Log(std::string(PlaySceneTypeName(IMonetisationHost::Or(host).CurrentPlaySceneType())),
                 engine::Color::Cyan());
  LogHelper::Log(std::string(c->bundleDoubleSwordOfferIsEnabled ? "True" : "False") + "--" + (owned ? "True" : "False"),
                 engine::Color::Cyan());
  LogHelper::Log("FirstOfferLevel: " + std::to_string(c->bundleDoubleSwordOfferThreshold) + "*** " +
                     std::to_string(LevelNumber()),
                 engine::Color::Cyan());
  // Reads the same doubleSwordPurchased key as DoubleSwordOfferLevel, so owning the sword ends
  // both offers. They have separate switches and levels, and both can be due at once.
  return InRunner() && !owned && c->bundleDoubleSwordOfferIsEnabled && c->bundleDoubleSwordOfferThreshold == LevelNumber();
}
bool OfferManager::IAP_CanShowBundleNineOffer() const {
  // There is no level threshold: the offer becomes due at the next decision in a runner level once
  // the first interstitial has been recorded, and stops when it is recorded as shown or no-ads is
  // bought.
  const IAPConfig* c = Iap();
  return c && InRunner() && c->bundleNoAdsOfferIsEnabled && Stored("isVeryFirstInterShown") &&
         !Stored("isNoAdsIAPBundleOfferShown") && !Stored("noAdsPurchaseSaveKey");
}
bool OfferManager::IAP_CanShowBundleTenOffer() const {
  // Follows bundle nine: it needs isNoAdsIAPBundleOfferShown set, where nine needs it unset, so
  // the two cannot both be due in one decision.
  const IAPConfig* c = Iap();
  return c && InRunner() && c->bundleNoAdsWithTicketOfferIsEnabled &&
         c->bundleNoAdsWithTicketOfferThreshold == LevelNumber() && Stored("isVeryFirstInterShown") &&
         Stored("isNoAdsIAPBundleOfferShown") && !Stored("noAdsPurchaseSaveKey");
}

// ---- the decision ----

OfferViewBase* OfferManager::NumberedBundleView(int number) const {
  ViewManager* views = ViewManager::Find();
  if (!views) return nullptr;
  for (const auto& view : views->views)
    if (auto* bundle = dynamic_cast<BundleOfferView*>(view.get()); bundle && bundle->BundleNumber() == number)
      return bundle;
  return nullptr;
}

void OfferManager::QueueDue(OfferViewBase* view, const char* offerName) {
  if (!view) {
    LogHelper::Warning(std::string(offerName) + " is due, but its pop-up is not in the scene", engine::Color::Yellow());
    return;
  }
  // The null test above must come first: switching the interface to the offer state for a pop-up
  // that does not exist would leave that state with nothing on screen.
  if (auto* ui = Managers::UIManager::Find()) ui->SetState(Managers::UIState::OfferView);
  AddOfferToOpenableOffers(view);
}

// Tests upgrades, then the double sword, then the other power-ups, then the bundles, and queues
// what is due in that order before showing anything. Each call starts afresh, so offers still
// waiting from an earlier load are dropped.
void OfferManager::GetOffer() {
  // Stays true until the ShowOffer call at the end returns, so the offer opened here counts as the
  // first and those opened by later calls do not.
  isFirstOffer = true;
  openableOffersOnCurrentLevel.clear();
  // An upgrade offer already claimed at this level (the level played again) ends the decision;
  // whatever earlier rows queued is still shown, so the interface never stays in the offer
  // state with nothing on screen.
  struct UpgradeRow {
    bool (OfferManager::*due)() const;
    const char* claimedKey;
    OfferViewBase* view;
    const char* name;
  };
  // Row order is both test order and display order. The views are looked up while the table is
  // built, whether or not their offer is due, and may be null.
  const UpgradeRow upgrades[] = {
      {&OfferManager::CheckBambooOfferLevel, kBambooClaimed, View<BambooUpgradeOfferView>(), "BambooUpgradeOfferView"},
      {&OfferManager::StickManUpgradeOfferLevel, kStickmanClaimed, View<StickmanUpgradeOfferView>(),
       "StickmanUpgradeOfferView"},
      {&OfferManager::CollectableSwordOfferLevel, kSwordClaimed, View<CollectableSwordCountUpgradeOfferView>(),
       "CollectableSwordCountUpgradeOfferView"},
      {&OfferManager::GateCapacityOfferLevel, kGateClaimed, View<GateCapacityOfferView>(), "GateCapacityOfferView"},
      {&OfferManager::BlockOfferLevel, kBlockClaimed, View<BlockUpgradeOfferView>(), "BlockUpgradeOfferView"},
  };
  bool ended = false;
  for (const UpgradeRow& row : upgrades) {
    if (!(this->*row.due)()) continue;
    // Asked just for a row that is due. If bamboo and gate are both due and gate is claimed,
    // bamboo stays queued, while the block row, the power-ups and the bundles are not tested.
    if (IsOfferClaimedInCurrentLevel(row.claimedKey)) {
      ended = true;
      break;
    }
    QueueDue(row.view, row.name);
  }
  if (!ended) {
    if (DoubleSwordOfferLevel()) QueueDue(View<DoubleSwordOfferView>(), "DoubleSwordOfferView");
    struct PowerUpRow {
      bool (OfferManager::*due)() const;
      OfferViewBase* view;
      ViewBase* button;
      const char* name;
    };
    const PowerUpRow powerUps[] = {
        {&OfferManager::DamageAuraOfferLevel, View<DamageAuraOfferView>(), View<DamageAuraRewardedButtonView>(),
         "DamageAuraOfferView"},
        {&OfferManager::LengthAuraOfferLevel, View<LengthAuraOfferView>(), View<LengthAuraRewardedButtonView>(),
         "LengthAuraOfferView"},
        {&OfferManager::RotateSpeedAuraOfferLevel, View<RotateSpeedAuraOfferView>(),
         View<RotateSpeedAuraRewardedButtonView>(), "RotateSpeedAuraOfferView"},
        {&OfferManager::OrbitalOrbOfferLevel, View<OrbitalOrbOfferView>(), View<OrbitalOrbRewardedButtonView>(),
         "OrbitalOrbOfferView"},
    };
    for (const PowerUpRow& row : powerUps) {
      if (!(this->*row.due)()) continue;
      QueueDue(row.view, row.name);
      // The rewarded button for the same power-up is taken off the screen when its offer is due;
      // the button view may be missing from the scene.
      if (row.button) row.button->Hide();
    }
    // Pairs each test with the number its view reports, as bundle views are found by number
    // instead of by type.
    const std::pair<bool (OfferManager::*)() const, int> bundles[] = {
        {&OfferManager::IAP_CanShowBundleOneOffer, 1},   {&OfferManager::IAP_CanShowBundleTwoOffer, 2},
        {&OfferManager::IAP_CanShowBundleThreeOffer, 3}, {&OfferManager::IAP_CanShowBundleFourOffer, 4},
        {&OfferManager::IAP_CanShowBundleFiveOffer, 5},  {&OfferManager::IAP_CanShowBundleSixOffer, 6},
        {&OfferManager::IAP_CanShowBundleSevenOffer, 7}, {&OfferManager::IAP_CanShowBundleEightOffer, 8},
        {&OfferManager::IAP_CanShowBundleNineOffer, 9},  {&OfferManager::IAP_CanShowBundleTenOffer, 10},
    };
    // The temporary name string lives until the QueueDue call ends, which is long enough because
    // QueueDue does not keep the pointer.
    for (const auto& [due, number] : bundles)
      if ((this->*due)()) QueueDue(NumberedBundleView(number), ("Bundle offer " + std::to_string(number)).c_str());
  }
  // Runs after an early end too, so that rows queued before the claimed one still appear; with an
  // empty queue it does nothing.
  ShowOffer();
  isFirstOffer = false;
}

// An offer waits in the queue once at most, so two paths leading to the same view do not open it
// twice in a row. Null is ignored, and a handle whose view is gone cannot match a live offer.
void OfferManager::AddOfferToOpenableOffers(OfferViewBase* offer) {
  if (!offer) return;
  auto queued = std::find_if(openableOffersOnCurrentLevel.begin(), openableOffersOnCurrentLevel.end(),
                             [offer](const engine::Handle<OfferViewBase>& h) { return h.get() == offer; });
  if (queued == openableOffersOnCurrentLevel.end()) openableOffersOnCurrentLevel.emplace_back(offer);
}

// Opens the next offer that still exists, one per call. Showing the rest depends on this being
// called again when the pop-up closes.
void OfferManager::ShowOffer() {
  while (!openableOffersOnCurrentLevel.empty()) {
    OfferViewBase* offer = openableOffersOnCurrentLevel.front().get();
    // Removed before Show, because a pop-up that closes itself there calls back into this method,
    // which must find the next offer at the front and not the same one.
    openableOffersOnCurrentLevel.pop_front();
    if (!offer) continue;  // destroyed while it waited
    // Marked before it shows: a pop-up whose power-up is already active closes itself inside
    // its Show (and shows the next one), which must leave the flag and the last offer as that
    // closing left them.
    lastShownOffer = offer;
    isAnyOfferDisplaying = true;
    LogHelper::Log("TRUE", engine::Color::Green());
    offer->Show();
    // Inactive after its own Show means the pop-up closed itself and the nested call has already
    // moved the queue on. Looping here would open a second pop-up over that one.
    if (!offer->gameObject().activeSelf()) return;
    if (UIObjectTransition* refusal = offer->noThanksButtonTransition.get()) {
      // The first offer keeps the delay its button was set up with; later ones get the shared
      // delay. It must be set before the transition starts on the next line.
      if (!isFirstOffer) refusal->SetTurnOnDelayTime(nextOffersNoThanksButtonTurnOnDelayTime);
      refusal->TurnOnTransitionWithDelay();
    }
    return;
  }
}

OfferViewBase* OfferManager::GetIapOfferViewFromItemType(IAPItemType itemType) const {
  ViewManager* views = ViewManager::Find();
  if (!views) return nullptr;
  OfferViewBase* found = nullptr;
  for (const auto& view : views->views)
    if (auto* bundle = dynamic_cast<BundleOfferView*>(view.get())) {
      const auto types = bundle->OfferItemTypes();
      // The search goes on after a match, so when several bundles sell the item the last
      // registered one is returned, unlike NumberedBundleView, which takes the first.
      if (std::find(types.begin(), types.end(), itemType) != types.end()) found = bundle;
    }
  return found;
}

// Opens one offer at once. A view passed in wins over the one found by item type. The waiting
// queue is cleared at the start, even if no offer is found afterwards.
void OfferManager::ShowBundleOfferDirectly(IAPItemType itemType, OfferViewBase* view) {
  isFirstOffer = true;
  openableOffersOnCurrentLevel.clear();
  OfferViewBase* offer = nullptr;
  const bool ticketPack = itemType == IAPItemType::SkipItPack1 || itemType == IAPItemType::SkipItPack2 ||
                          itemType == IAPItemType::SkipItPack3;
  if (ticketPack) {
    const bool inArena = IMonetisationHost::Or(host).CurrentPlaySceneType() == PlaySceneType::Arena;
    // Ticket packs have a pop-up per scene kind, held in two members; anything that is not the
    // arena uses the runner one. Either handle may be empty, which leads to the warning below.
    offer = (inArena ? arenaTicketOffer : runnerTicketOffer).get();
    // The current state has to be saved before SetUIStateOfferView further down replaces it, or
    // the pop-up would remember the offer state as the one it came from.
    if (auto* runnerTickets = dynamic_cast<BundleTicketOfferView*>(offer))
      if (auto* ui = Managers::UIManager::Find()) runnerTickets->lastStateBeforeSkipItOffer = ui->currentState;
  } else if (!view) {
    offer = GetIapOfferViewFromItemType(itemType);
  }
  OfferViewBase* shown = view ? view : offer;
  // Without an offer to show, the interface must not be left in the offer state.
  if (!shown) {
    LogHelper::Warning("The offer of " + IAPItemTypeName(itemType) + " is not in the scene", engine::Color::Yellow());
    isFirstOffer = false;
    return;
  }
  // Reached just when there is an offer to show, and done before it opens, as in QueueDue.
  IMonetisationHost::Or(host).SetUIStateOfferView();
  AddOfferToOpenableOffers(shown);
  ShowOffer();
  isFirstOffer = false;
}

// Offers again a bundle the player has already seen but not bought. The unsaved counters must read
// exactly one hub entry, one runner entry and no arena entry, so a second hub visit or a fight
// ends the chance.
void OfferManager::ShowRandomShownBeforeBundleOfferOnFirstHubSession() {
  StatisticsManager* stats = StatisticsManager::Find();
  if (!stats || stats->enteredHubSessionCountNonSaved != 1 || stats->enteredRunnerCountNonSaved != 1 ||
      stats->enteredArenaCountNonSaved != 0)
    return;
  std::vector<BundleOfferView*> candidates;
  for (const auto& handle : allBundleOfferViews) {
    BundleOfferView* bundle = handle.get();
    if (!bundle) continue;
    const auto types = bundle->OfferItemTypes();
    // One item type seen before is enough to qualify the bundle, while one taken is enough to rule
    // it out, so buying either variant of a pack removes it.
    const bool shownBefore = std::any_of(types.begin(), types.end(), [](IAPItemType t) {
      return Stored(IAPItemTypeName(t) + "_isIapOfferShownBefore");
    });
    const bool taken = std::any_of(types.begin(), types.end(), [](IAPItemType t) { return Taken(t); });
    if (shownBefore && !taken) candidates.push_back(bundle);
  }
  // The random index below needs at least one candidate.
  if (candidates.empty()) return;
  BundleOfferView* pick = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  // The item type is a placeholder here: it is not a ticket pack, and the view passed along
  // decides what opens.
  ShowBundleOfferDirectly(IAPItemType::Random, pick);
}

// Goes by the list from CollectNonBundleOffers, so bundle pop-ups stay as they are. The queue is
// left alone, and an offer waiting in it can still be shown later.
void OfferManager::HideAllNonHubRelatedOffers() {
  for (const auto& offer : allNonBundleOffers)
    if (OfferViewBase* view = offer.get()) view->Hide();
}

bool OfferManager::WasLastShownOfferSkipIt() const {
  // The cast of a null pointer gives null, so the answer is false before the first offer and after
  // the last shown one has been destroyed.
  return dynamic_cast<BundleTicketOfferView*>(lastShownOffer.get()) != nullptr;
}
