#include "game/monetisation/TarnwickIAPManager.h"

#include <array>

#include "game/foundation/GameSignals.h"
#include "game/foundation/RemoteConfigData.h"

namespace {
// Bundle1 to Bundle7, in table order; -1 for every other item.
int BundleIndex(IAPItemType type) {
  constexpr std::array bundles = {IAPItemType::Bundle1, IAPItemType::Bundle2, IAPItemType::Bundle3,
                                  IAPItemType::Bundle4, IAPItemType::Bundle5, IAPItemType::Bundle6,
                                  IAPItemType::Bundle7};
  for (std::size_t i = 0; i < bundles.size(); ++i)
    if (bundles[i] == type) return static_cast<int>(i);
  return -1;
}
}  // namespace

void TarnwickIAPManager::Inject(engine::di::Injector& in) { in.Field(signalBus); }

void TarnwickIAPManager::Start() { SetBundleOfferPopupTriggerByRemoteConfig(); }

void TarnwickIAPManager::SetBundleOfferPopupTriggerByRemoteConfig() {
  RemoteConfigData* remote = RemoteConfigData::I();
  if (!remote) return;
  const IAPConfig& config = remote->IAPConfig.value;
  const std::array<int, 7> thresholds = {config.bundlePremiumPackOfferThreshold,
                                         config.bundleStarterPackOfferThreshold,
                                         config.bundleBestSellerRunnerPackOfferThreshold,
                                         config.bundleBestSellerIdlePackOfferThreshold,
                                         config.bundleLimitedHeroPackOfferThreshold,
                                         config.bundleHeroPackOfferThreshold,
                                         config.bundleSwordPackOfferThreshold};
  // Each bundle's remote count goes to that bundle's fixed place in the table.
  for (std::size_t i = 0; i < offerPopupTriggerConfig.size(); ++i) {
    const OfferPopupTriggerConfig entry = offerPopupTriggerConfig[i];
    const int bundle = BundleIndex(entry.iapItemType);
    if (bundle < 0 || bundle >= static_cast<int>(offerPopupTriggerConfig.size())) continue;
    if (thresholds[bundle] > 0)
      offerPopupTriggerConfig[bundle] = {entry.iapItemType, entry.playSceneType, thresholds[bundle]};
  }
}

std::pair<bool, IAPItemType> TarnwickIAPManager::ShouldShowBundleOffer(PlaySceneType playSceneType,
                                                                       int count) const {
  for (const OfferPopupTriggerConfig& entry : offerPopupTriggerConfig)
    if (entry.count == count && entry.playSceneType == playSceneType) return {true, entry.iapItemType};
  return {false, IAPItemType::Bundle1};
}

void TarnwickIAPManager::FirePopupEvent(PlaySceneType playSceneType, int count) {
  auto [show, itemType] = ShouldShowBundleOffer(playSceneType, count);
  if (show && signalBus) signalBus->Fire(sword::events::ShowIAPPopupEvent{itemType});
}
