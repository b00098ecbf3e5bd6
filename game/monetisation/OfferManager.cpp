#include "game/monetisation/OfferManager.h"

#include <algorithm>

#include "game/foundation/LogHelper.h"
#include "game/foundation/ViewManager.h"

void OfferViewBase::Show() {
  ViewBase::Show();
  if (OfferManager* offers = OfferManager::I()) offers->isAnyOfferDisplaying = true;
}

void OfferViewBase::Hide() {
  ViewBase::Hide();
  if (OfferManager* offers = OfferManager::I()) offers->isAnyOfferDisplaying = false;
}

void OfferManager::Awake() { CollectNonBundleOffers(); }

void OfferManager::CollectNonBundleOffers() {
  allNonBundleOffers.clear();
  ViewManager* views = ViewManager::I();
  if (!views) return;
  for (const auto& view : views->views) {
    auto* offer = dynamic_cast<OfferViewBase*>(view.get());
    if (offer && !dynamic_cast<BundleOfferView*>(offer)) allNonBundleOffers.emplace_back(offer);
  }
}

void OfferManager::AddOfferToOpenableOffers(OfferViewBase* offer) {
  if (!offer) return;
  auto queued = std::find_if(openableOffersOnCurrentLevel.begin(), openableOffersOnCurrentLevel.end(),
                             [offer](const engine::Handle<OfferViewBase>& h) { return h.get() == offer; });
  if (queued == openableOffersOnCurrentLevel.end()) openableOffersOnCurrentLevel.emplace_back(offer);
}

void OfferManager::ShowOffer() {
  while (!openableOffersOnCurrentLevel.empty()) {
    OfferViewBase* offer = openableOffersOnCurrentLevel.front().get();
    openableOffersOnCurrentLevel.pop_front();
    if (!offer) continue;  // destroyed while it waited
    offer->Show();
    lastShownOffer = offer;
    isAnyOfferDisplaying = true;
    LogHelper::Log("TRUE", engine::Color::Green());
    return;
  }
}

void OfferManager::ShowBundleOfferDirectly(IAPItemType itemType, OfferViewBase* view) {
  isFirstOffer = true;
  openableOffersOnCurrentLevel.clear();
  OfferViewBase* offer = view;
  const bool ticketPack = itemType == IAPItemType::SkipItPack1 || itemType == IAPItemType::SkipItPack2 ||
                          itemType == IAPItemType::SkipItPack3;
  if (!offer && ticketPack) {
    const bool inArena = IMonetisationHost::Or(host).CurrentPlaySceneType() == PlaySceneType::Arena;
    offer = (inArena ? arenaTicketOffer : runnerTicketOffer).get();
  }
  // Without an offer to show, the interface must not be left in the offer state.
  if (offer) {
    IMonetisationHost::Or(host).SetUIStateOfferView();
    AddOfferToOpenableOffers(offer);
    ShowOffer();
  }
  isFirstOffer = false;
}

void OfferManager::HideAllNonHubRelatedOffers() {
  for (const auto& offer : allNonBundleOffers)
    if (OfferViewBase* view = offer.get()) view->Hide();
}

bool OfferManager::WasLastShownOfferSkipIt() const {
  return dynamic_cast<BundleTicketOfferView*>(lastShownOffer.get()) != nullptr;
}
