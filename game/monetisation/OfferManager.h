#pragma once
// The offer pop-ups of the game: on every runner level load and every hub entry it asks which
// offers are due, in one fixed order, queues them without duplicates and shows them one after
// another (each pop-up asks for the next when it closes). It also shows one bundle or ticket
// offer at once on request, a random bundle seen before on the first hub visit of a launch,
// and raises the claim notification of the level-upgrade offers, on which the course objects
// reload their levels (mid-level included).
//
// Offers whose pop-up is not in the scene (the bundles, until the shop builds them) are
// logged when due and never switch the interface to the offer state, so a batch never leaves
// the screen in the offer state without an offer on it.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/foundation/IAPItemType.h"
#include "game/foundation/Singleton.h"
#include "game/hub/HubManager.h"
#include "game/merge/MergeSeams.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/OfferViewBase.h"
#include "game/runner/levelend/EndPanelSeams.h"
#include "game/runner/player/RunnerSeams.h"

struct BambooConfig;
struct IncrementalGateConfig;
struct OfferSpriteConfig;

// The level caps of the upgrade offers: the sizes of the lists behind each offer.
class ProgressiveObjectDataHandler : public Singleton<ProgressiveObjectDataHandler> {
 public:
  const BambooConfig* bambooConfig = nullptr;
  const IncrementalGateConfig* incrementalGateConfig = nullptr;
  const OfferSpriteConfig* swordOfferSpriteConfig = nullptr;
  const OfferSpriteConfig* blockOfferSpriteConfig = nullptr;

  int GetMaxBambooCount() const;
  int GetIncrementalGateCount() const;
  int GetMaxSwordCount() const;
  int GetMaxBlockCount() const;
};

// The cadence of an upgrade offer: due at first, then every |cycle| levels (0: only at first).
bool IsOfferLevelDue(int levelNumber, int firstOfferLevel, int offerLevelCycle);

class OfferManager : public Singleton<OfferManager>,
                     public engine::di::Injectable,
                     public IOfferClaimSource,
                     public ILastShownOffer,
                     public IHubEntryOffers,
                     public IOfferDisplayState {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  engine::Handle<HubManager> hubManager;
  // Raised by the claim of each level-upgrade offer, after it stored the raised level.
  engine::Event<> OnOfferClaim;
  // The course objects and road swords hear the claims through the runner's seam.
  engine::Event<>& OfferClaimEvent() override { return OnOfferClaim; }
  bool isAnyOfferDisplaying = false;
  bool IsAnyOfferDisplaying() const override { return isAnyOfferDisplaying; }
  // The refusal delay of every offer after the first of a batch (unscaled seconds).
  float nextOffersNoThanksButtonTurnOnDelayTime = 1.5f;
  engine::Handle<OfferViewBase> lastShownOffer;
  std::deque<engine::Handle<OfferViewBase>> openableOffersOnCurrentLevel;
  bool isFirstOffer = false;
  // Candidates of the first hub visit's offer, in this order.
  std::vector<engine::Handle<BundleOfferView>> allBundleOfferViews;
  // Every offer view of the view manager that is not a bundle offer, taken on creation.
  std::vector<engine::Handle<OfferViewBase>> allNonBundleOffers;
  engine::Handle<OfferViewBase> arenaTicketOffer;
  engine::Handle<OfferViewBase> runnerTicketOffer;

  // The decision of a level load or hub entry: queues what is due and shows the first.
  void GetOffer();
  // Shows the next queued offer; nothing when the queue is empty.
  void ShowOffer();
  // Queues the view unless it is already queued.
  void AddOfferToOpenableOffers(OfferViewBase* offer);
  // Empties the queue and shows this one offer now: for the ticket packs the ticket offer of
  // the current play scene, otherwise the given view or the one that sells the item.
  void ShowBundleOfferDirectly(IAPItemType itemType, OfferViewBase* view);
  // On the first hub visit of a launch: a random bundle offer shown before and not taken.
  void ShowRandomShownBeforeBundleOfferOnFirstHubSession() override;
  void HideAllNonHubRelatedOffers();
  bool WasLastShownOfferSkipIt() const override;
  int GetAvailableOffersOnCurrentLevelCount() const {
    return static_cast<int>(openableOffersOnCurrentLevel.size());
  }
  // The bundle pop-up whose buttons sell this item (the last one listed), or none.
  OfferViewBase* GetIapOfferViewFromItemType(IAPItemType itemType) const;
  // The stored claim of an upgrade offer at the current level: the prefix followed by N.
  bool IsOfferClaimedInCurrentLevel(const std::string& claimedKeyPrefix) const;
  int LevelNumber() const { return IMonetisationHost::Or(host).LevelCounter() + 1; }

  // The due tests, in the order GetOffer asks them.
  bool CheckBambooOfferLevel() const;
  bool StickManUpgradeOfferLevel() const;
  bool CollectableSwordOfferLevel() const;
  bool GateCapacityOfferLevel() const;
  bool BlockOfferLevel() const;
  bool DoubleSwordOfferLevel() const;
  bool DamageAuraOfferLevel() const;
  bool LengthAuraOfferLevel() const;
  bool RotateSpeedAuraOfferLevel() const;
  bool OrbitalOrbOfferLevel() const;
  bool IAP_CanShowBundleOneOffer() const;
  bool IAP_CanShowBundleTwoOffer() const;
  bool IAP_CanShowBundleThreeOffer() const;
  bool IAP_CanShowBundleFourOffer() const;
  bool IAP_CanShowBundleFiveOffer() const;
  bool IAP_CanShowBundleSixOffer() const;
  bool IAP_CanShowBundleSevenOffer() const;
  bool IAP_CanShowBundleEightOffer() const;
  bool IAP_CanShowBundleNineOffer() const;
  bool IAP_CanShowBundleTenOffer() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CollectNonBundleOffers();
  bool InRunner() const;
  bool HubAfterArena() const;
  // Queues a due offer's view (the interface switches to the offer state first); a due offer
  // with no pop-up in the scene is only logged.
  void QueueDue(OfferViewBase* view, const char* offerName);
  OfferViewBase* NumberedBundleView(int number) const;

  engine::Connection levelLoaded_;
  engine::Connection hubLoaded_;
};
