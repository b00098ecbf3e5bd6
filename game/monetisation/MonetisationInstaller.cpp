#include "game/monetisation/MonetisationInstaller.h"

#include "game/arena/ArenaPanels.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/BundleOfferPopups.h"
#include "game/monetisation/ArenaBarRewardedButtons.h"
#include "game/monetisation/ArenaBoosts.h"
#include "game/monetisation/ArenaRewardedButtons.h"
#include "game/monetisation/InitializeBrenxoAdsSDK.h"
#include "game/monetisation/InterstitialHandler.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/NextLevelOffers.h"
#include "game/monetisation/OfferPopups.h"
#include "game/monetisation/HubRewardedButtons.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "game/monetisation/RunnerUpgradeRewardedButtons.h"
#include "game/monetisation/ShopInstaller.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "game/monetisation/TotalRevenueSaveHandler.h"
#include "game/monetisation/WinPanelRewardedButtons.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using ui_build::Place;

namespace {

// The start screen's power-up buttons: the double sword above, the aura and orb buttons (one
// shown at a time) under it, on the right, clear of the outfit stats, the upgrade row and the
// swordman.
void PowerUpButtonPlaces(engine::World& world, ViewManager* views, engine::SceneObject* root) {
  const engine::Vec2 size{220, 220};
  ui_build::PanelView<DoubleSwordButtonView>(world, views, "DoubleSwordButton", root,
                                             Place::At({1, 0.5f}, {-140, 170}, size), Color::Clear());
  ui_build::PanelView<DamageAuraRewardedButtonView>(world, views, "DamageAuraButton", root,
                                                    Place::At({1, 0.5f}, {-140, -80}, size), Color::Clear());
  ui_build::PanelView<LengthAuraRewardedButtonView>(world, views, "LengthAuraButton", root,
                                                    Place::At({1, 0.5f}, {-140, -80}, size), Color::Clear());
  ui_build::PanelView<RotateSpeedAuraRewardedButtonView>(world, views, "RotateSpeedAuraButton", root,
                                                         Place::At({1, 0.5f}, {-140, -80}, size), Color::Clear());
  ui_build::PanelView<OrbitalOrbRewardedButtonView>(world, views, "OrbitalOrbButton", root,
                                                    Place::At({1, 0.5f}, {-140, -80}, size), Color::Clear());
}

void RunnerCanvasViews(engine::World& world, ViewManager* views) {
  engine::SceneObject* mainMenu = &views->GetView<MainMenuButtonsView>()->gameObject();
  auto* shopButton = ui_build::Button(world, "ShopButton", mainMenu,
                                      Place::At({0.5f, 0.5f}, {260, 0}, {420, 150}), "SHOP", ui_build::kBlue);
  ui_build::AddView<ShopButtonView>(views, &shopButton->gameObject());

  engine::SceneObject* root = &views->GetView<RunnerUICanvasView>()->gameObject();
  PowerUpButtonPlaces(world, views, root);
}

// The offer queue's hooks and its pop-ups, after the runner canvas views they sit among.
void InstallOffers(GamePart& scene, OfferManager& offers) {
  scene.container.BindAs<IHubEntryOffers>(&offers);
  scene.container.BindAs<IOfferDisplayState>(&offers);
  InstallOfferPopups(scene, offers);
}

}  // namespace

namespace {

// The arena's ticket pop-up, opened over the revive panel, holds its countdown while it is up.
void HoldReviveCountdownUnderTicketPopup(GamePart& scene) {
  auto* revive = scene.container.TryResolve<RevivePanelView>();
  if (!revive) return;
  engine::Handle<RevivePanelView> h(revive);
  for (auto* popup : scene.world.FindObjectsOfType<BundleOfferPopup>(true)) {
    if (!popup->GetComponent<BundleTicketOfferViewArena>()) continue;
    popup->reviveCountdown.isShown = [h] { return h && h->gameObject().activeInHierarchy(); };
    popup->reviveCountdown.disable = [h] {
      if (auto* r = h.get()) r->DisableCountdown();
    };
    popup->reviveCountdown.enable = [h] {
      if (auto* r = h.get()) r->EnableCountdown();
    };
  }
}

}  // namespace

void MonetisationInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  scene.container.Bind<IMonetisationHost>(&GameMonetisationHost::Shared());
  // The ads survive scene loads: made once a launch, so a reload counts no revenue twice
  // and runs no second countdown.
  if (!AdIntegration::AdManager::Find()) {
    engine::SceneObject* adObject = world.CreateObject("AdManager");
    adObject->AddComponent<AdIntegration::AdManager>();
    adObject->AddComponent<TotalRevenueSaveHandler>();
    // Pseudo levels only when asked for (ShowInterWithLevelEvents): the cycle is the scene's choice.
    adObject->AddComponent<InterstitialHandler>()->interstitialLogic = InterLogic::ManualTrigger;
    adObject->AddComponent<AdIntegration::InitializeBrenxoAdsSDK>();  // after the manager: it hears the answer
  }
  // After a reload the ad manager that survived stays in charge.
  AdIntegration::AdManager* adManager = AdIntegration::AdManager::I();
  scene.container.Bind(adManager);
  scene.container.Bind(adManager->GetComponent<InterstitialHandler>());
  scene.container.Bind(adManager->GetComponent<TotalRevenueSaveHandler>());
  scene.container.BindAs<IAdService>(adManager);
  // The runner's win panel and its bar were made before the ads: they get them now.
  IAdService* ads = AdIntegration::AdManager::I();
  for (auto* bar : world.FindObjectsOfType<CollectableMultiplierBar>(true))
    if (!bar->adService) bar->adService = ads;
  for (auto* win : world.FindObjectsOfType<WinPanelView>(true))
    if (!win->adService) win->adService = ads;

  auto* shop = world.CreateObject("Monetisation");
  auto* shopManager = shop->AddComponent<ShopManager>();
  auto* iap = shop->AddComponent<TarnwickIAPManager>();
  auto* offers = shop->AddComponent<OfferManager>();
  scene.container.Bind(shopManager);
  scene.container.Bind(iap);
  scene.container.Bind(offers);
  shop->AddComponent<NextLevelOffers>();
  scene.container.Bind(shop->AddComponent<RewardedRestoreHandler>());
  scene.container.BindAs<IShopService>(shopManager);
  scene.container.BindAs<IOfferClaimSource>(offers);
  scene.container.BindAs<ILastShownOffer>(offers);

  RunnerCanvasViews(world, scene.Get<ViewManager>());
  InstallRunnerUpgradeRewardedButtons(world);
  InstallWinPanelRewardedButtons(world, scene.Get<ViewManager>(), scene.Get<HubManager>(), scene.container);
  InstallHubRewardedButtons(scene, offers);
  InstallOffers(scene, *offers);
  InstallArenaBarRewardedButtons(scene);
  InstallArenaBoosts(scene);
  InstallArenaRewardedButtons(scene);
  InstallShop(scene, shopManager, iap);
  InstallBundleOfferPopups(scene, shopManager, offers);
  HoldReviveCountdownUnderTicketPopup(scene);
  InstallHubSideOffers(scene, iap);
}
