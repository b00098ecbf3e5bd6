#include "game/monetisation/WinPanelRewardedButtons.h"

#include "engine/core/World.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/levelend/SwordFillBarClaimOffer.h"

void CollectableMultiplierRewardedButton::OnRewardedFinished() {
  if (auto* bar = multiplierBar.get()) bar->Claim();
}

void MainSwordUpgradeOfferRewardedButton::OnRewardedFinished() {
  if (auto* offer = swordFillBarClaimOffer.get()) offer->ClaimButton();
}

namespace {
template <class B>
B* AddButton(engine::World& world, const char* path, AdIntegration::SkipItButtonInteractType type) {
  engine::SceneObject* obj = world.Find(path);
  if (!obj) return nullptr;
  auto* button = obj->AddComponent<B>();
  button->skipItInteractType = type;
  if (engine::SceneObject* image = world.Find(std::string(path) + "/SkipItImage")) button->skipImage = image->GetComponent<engine::ui::Image>();
  return button;
}
}  // namespace

void InstallWinPanelRewardedButtons(engine::World& world) {
  using Type = AdIntegration::SkipItButtonInteractType;
  auto* views = ViewManager::Peek();
  WinPanelView* win = views ? views->GetView<WinPanelView>() : nullptr;
  if (!win) return;
  auto* bar = win->gameObject().GetComponentInChildren<CollectableMultiplierBar>(true);
  auto* offer = win->gameObject().GetComponentInChildren<SwordFillBarClaimOffer>(true);
  if (auto* ad = AddButton<CollectableMultiplierRewardedButton>(world, "RunnerCanvas/WinPanel/MultiplierBar/MultiplierClaimButton", Type::OnlyAd))
    ad->multiplierBar = bar;
  if (auto* ticket = AddButton<CollectableMultiplierRewardedButton>(
          world, "RunnerCanvas/WinPanel/MultiplierBar/MultiplierSkipItClaimButton", Type::OnlySkipIt)) {
    ticket->multiplierBar = bar;
    engine::Handle<CollectableMultiplierRewardedButton> t(ticket);
    win->skipItPrice = [t] { return t ? t->currentRwSkipItPrice : 3; };
  }
  if (auto* claim = AddButton<MainSwordUpgradeOfferRewardedButton>(world, "RunnerCanvas/WinPanel/ClaimSkinUI/ClaimSkinButton",
                                                                    Type::TransformableBasedOnSkipItCurrency))
    claim->swordFillBarClaimOffer = offer;
  if (offer)
    offer->wasLastShownOfferSkipIt = [] {
      auto* offers = OfferManager::Peek();
      return offers && offers->WasLastShownOfferSkipIt();
    };
  if (auto* hub = views->GetView<PassToHubButtonView>())
    hub->onPassedToHubFromHubButton.Add([w = &world] {
      if (auto* restore = w->FindObjectOfType<RewardedRestoreHandler>(true)) restore->isPassedToHubFromHubButton = true;
    });
}
