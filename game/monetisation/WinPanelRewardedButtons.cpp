#include "game/monetisation/WinPanelRewardedButtons.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "game/monetisation/RwButtonSiblingHandler.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/levelend/SwordFillBarClaimOffer.h"
#include "game/ui/UiBuilder.h"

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

// The placement id is the button's object name, as for the start panel's reward buttons.
template <class B>
B* AddButton(engine::SceneObject* obj, AdIntegration::SkipItButtonInteractType type) {
  if (!obj) return nullptr;
  auto* button = obj->AddComponent<B>();
  button->rwID = obj->name();
  button->skipItInteractType = type;
  if (engine::SceneObject* image = FindChild(obj, "SkipItImage")) button->skipImage = image->GetComponent<engine::ui::Image>();
  return button;
}

// The small tab on a button of a pair that brings that button to the front; kept off the
// button's centre, where a press means the button itself.
void AddSetterTab(engine::World& world, AdIntegration::RewardedAdButtonBase* rewarded, const char* label,
                  engine::Color color) {
  engine::SceneObject* obj = &rewarded->gameObject();
  auto* tab = ui_build::Button(world, obj->name() + "Tab", obj, ui_build::Place::At({0, 1}, {40, 30}, {80, 60}), label,
                               color);
  tab->gameObject().AddComponent<AdIntegration::SiblingSetterButton>()->rwButtonBase = rewarded;
}

// The multiplier's ad claim and ticket claim are one pair: the ticket claim leads while a
// ticket is held, the ad claim takes over at the consecutive ticket limit until the next hub
// entry. Both sit under the bar, which is hidden until the win.
void PairMultiplierClaims(engine::World& world, AdIntegration::RewardedAdButtonBase* ad,
                          AdIntegration::RewardedAdButtonBase* ticket, HubManager* hub) {
  if (!ad || !ticket) return;
  engine::SceneObject* parent = ad->gameObject().parent();
  if (!parent || parent != ticket->gameObject().parent()) return;
  AddSetterTab(world, ad, "AD", ui_build::kGreen);
  AddSetterTab(world, ticket, "x", ui_build::kGold);
  auto* pair = parent->AddComponent<AdIntegration::RwButtonSiblingHandler>();
  pair->hubManager = hub;
  pair->adOnlyRwButton = ad;
  pair->skipItOnlyRwButton = ticket;
}

}  // namespace

void InstallWinPanelRewardedButtons(engine::World& world, ViewManager* views, HubManager* hub,
                                    engine::di::Container& container) {
  using Type = AdIntegration::SkipItButtonInteractType;
  WinPanelView* win = views ? views->GetView<WinPanelView>() : nullptr;
  if (!win) return;
  auto* bar = win->gameObject().GetComponentInChildren<CollectableMultiplierBar>(true);
  auto* offer = win->gameObject().GetComponentInChildren<SwordFillBarClaimOffer>(true);
  engine::SceneObject* adButton = bar && bar->claimButton ? &bar->claimButton->gameObject() : nullptr;
  engine::SceneObject* ticketButton = bar && bar->skipItClaimButton ? &bar->skipItClaimButton->gameObject() : nullptr;
  auto* ad = AddButton<CollectableMultiplierRewardedButton>(adButton, Type::OnlyAd);
  if (ad) ad->multiplierBar = bar;
  auto* ticket = AddButton<CollectableMultiplierRewardedButton>(ticketButton, Type::OnlySkipIt);
  if (ticket) {
    ticket->multiplierBar = bar;
    container.BindAs<ITicketClaimPrice>(ticket);
  }
  PairMultiplierClaims(world, ad, ticket, hub);
  AdIntegration::RemoteSkipItPriceTransmitter::Place(world, "RunnerMultiplierTicketPrice",
                                                     AdIntegration::SkipItRemoteType::RunnerMultiplierTicketCount, {ad, ticket});
  if (auto* claim = AddButton<MainSwordUpgradeOfferRewardedButton>(FindChild(&win->gameObject(), "ClaimSkinButton"),
                                                                    Type::TransformableBasedOnSkipItCurrency))
    claim->swordFillBarClaimOffer = offer;
  if (auto* hub = views->GetView<PassToHubButtonView>())
    hub->onPassedToHubFromHubButton.Add([w = &world] {
      if (auto* restore = w->FindObjectOfType<RewardedRestoreHandler>(true)) restore->isPassedToHubFromHubButton = true;
    });
}
