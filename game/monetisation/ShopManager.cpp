#include "game/monetisation/ShopManager.h"

#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/MonetisationViews.h"

void ShopManager::AutoShowShop() {
  RemoteConfigData* remote = RemoteConfigData::I();
  if (!remote) return;
  const IAPConfig& config = remote->IAPConfig.value;
  const PlaySceneType scene = IMonetisationHost::Or(host).CurrentPlaySceneType();
  if (scene == PlaySceneType::Runner &&
      config.runnerShopLandingLevel == IMonetisationHost::Or(host).LevelCounter() + 1)
    ShowShopContainer();
  if (scene == PlaySceneType::Hub && onHubShopDue.HasListeners()) {
    StatisticsManager* stats = StatisticsManager::I();
    if (stats && config.arenaShopLandingThreshold == stats->enteredHubCount) onHubShopDue.Invoke();
  }
}

void ShopManager::ShowShopContainer() {
  if (engine::SceneObject* container = shopContainer.get()) container->SetActive(true);
  if (auto* ads = AdIntegration::AdManager::I()) ads->DisableBanner();
  const PlaySceneType scene = IMonetisationHost::Or(host).CurrentPlaySceneType();
  if (Tracker* tracker = Tracker::I())
    tracker->Track("shop_tapped", IMonetisationHost::Or(host).LevelCounter() + 1,
                   {{"play_scene_type", std::string(PlaySceneTypeName(scene))}});
}

void ShopManager::OpenShopPanel() {
  if (auto* views = ViewManager::I())
    if (auto* panel = views->GetView<ShopPanelView>()) panel->Show();
}
