#pragma once
// The offer pop-ups of the game: a queue of due offers shown one after another (each pop-up
// asks for the next when it closes), a direct show of one bundle or ticket offer, and the
// claim notification of the level-upgrade offers, on which the course objects reload their
// levels (mid-level included).
#include <deque>
#include <vector>
#include "engine/di/Container.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/foundation/IAPItemType.h"
#include "game/foundation/Singleton.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/OfferViewBase.h"
#include "game/runner/levelend/EndPanelSeams.h"
#include "game/runner/player/RunnerSeams.h"

class OfferManager : public Singleton<OfferManager>,
                     public engine::di::Injectable,
                     public IOfferClaimSource,
                     public ILastShownOffer {
 public:
  // From the container: what these read from the rest of the game (defaults when none).
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  // Raised by the claim of each level-upgrade offer, after it stored the raised level.
  engine::Event<> OnOfferClaim;
  // The course objects and road swords hear the claims through the runner's seam.
  engine::Event<>& OfferClaimEvent() override { return OnOfferClaim; }
  bool isAnyOfferDisplaying = false;
  engine::Handle<OfferViewBase> lastShownOffer;
  std::deque<engine::Handle<OfferViewBase>> openableOffersOnCurrentLevel;
  bool isFirstOffer = false;
  // Every offer view of the view manager that is not a bundle offer, taken on creation.
  std::vector<engine::Handle<OfferViewBase>> allNonBundleOffers;
  engine::Handle<OfferViewBase> arenaTicketOffer;
  engine::Handle<OfferViewBase> runnerTicketOffer;

  // Shows the next queued offer; nothing when the queue is empty.
  void ShowOffer();
  // Queues the view unless it is already queued.
  void AddOfferToOpenableOffers(OfferViewBase* offer);
  // Empties the queue and shows this one offer now: for the ticket packs the ticket offer of
  // the current play scene, otherwise the given view.
  void ShowBundleOfferDirectly(IAPItemType itemType, OfferViewBase* view);
  void HideAllNonHubRelatedOffers();
  bool WasLastShownOfferSkipIt() const override;
  int GetAvailableOffersOnCurrentLevelCount() const {
    return static_cast<int>(openableOffersOnCurrentLevel.size());
  }

  void Awake() override;

 private:
  void CollectNonBundleOffers();
};
