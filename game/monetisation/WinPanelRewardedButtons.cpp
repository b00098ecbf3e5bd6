#include "game/monetisation/WinPanelRewardedButtons.h"

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/foundation/ViewManager.h"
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
// A child (at any depth, inactive ones included) by name.
engine::SceneObject* FindChild(engine::SceneObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (const auto& child : root->children()) {
    if (child->name() == name) return child.get();
    if (auto* found = FindChild(child.get(), name)) return found;
  }
  return nullptr;
}

template <class B>
B* AddButton(engine::SceneObject* obj, AdIntegration::SkipItButtonInteractType type) {
  if (!obj) return nullptr;
  auto* button = obj->AddComponent<B>();
  button->skipItInteractType = type;
  if (engine::SceneObject* image = FindChild(obj, "SkipItImage")) button->skipImage = image->GetComponent<engine::ui::Image>();
  return button;
}
}  // namespace

void InstallWinPanelRewardedButtons(engine::World& world, ViewManager* views, engine::di::Container& container) {
  using Type = AdIntegration::SkipItButtonInteractType;
  WinPanelView* win = views ? views->GetView<WinPanelView>() : nullptr;
  if (!win) return;
  auto* bar = win->gameObject().GetComponentInChildren<CollectableMultiplierBar>(true);
  auto* offer = win->gameObject().GetComponentInChildren<SwordFillBarClaimOffer>(true);
  engine::SceneObject* adButton = bar && bar->claimButton ? &bar->claimButton->gameObject() : nullptr;
  engine::SceneObject* ticketButton = bar && bar->skipItClaimButton ? &bar->skipItClaimButton->gameObject() : nullptr;
  if (auto* ad = AddButton<CollectableMultiplierRewardedButton>(adButton, Type::OnlyAd)) ad->multiplierBar = bar;
  if (auto* ticket = AddButton<CollectableMultiplierRewardedButton>(ticketButton, Type::OnlySkipIt)) {
    ticket->multiplierBar = bar;
    container.BindAs<ITicketClaimPrice>(ticket);
  }
  if (auto* claim = AddButton<MainSwordUpgradeOfferRewardedButton>(FindChild(&win->gameObject(), "ClaimSkinButton"),
                                                                    Type::TransformableBasedOnSkipItCurrency))
    claim->swordFillBarClaimOffer = offer;
  if (auto* hub = views->GetView<PassToHubButtonView>())
    hub->onPassedToHubFromHubButton.Add([w = &world] {
      if (auto* restore = w->FindObjectOfType<RewardedRestoreHandler>(true)) restore->isPassedToHubFromHubButton = true;
    });
}
