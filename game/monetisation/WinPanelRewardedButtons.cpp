/*
 * Wires the win panel's reward buttons once the panel exists. The installer finds the multiplier
 * bar and the skin offer under the panel, adds a button component to each claim object and gives
 * it a handle to its piece; a finished reward then runs Claim or ClaimButton through that handle.
 */
#include "game/monetisation/WinPanelRewardedButtons.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/monetisation/RewardButtonKit.h"
#include "game/monetisation/RewardedRestoreHandler.h"
#include "game/monetisation/RwButtonSiblingHandler.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/levelend/SwordFillBarClaimOffer.h"
#include "game/ui/UiBuilder.h"

void CollectableMultiplierRewardedButton::OnRewardedFinished() {
  // Resolved only when the reward arrives, so a bar destroyed in the meantime is skipped.
  if (auto* bar = multiplierBar.get()) bar->Claim();
}

void MainSwordUpgradeOfferRewardedButton::OnRewardedFinished() {
  if (auto* offer = swordFillBarClaimOffer.get()) offer->ClaimButton();
}


void InstallWinPanelRewardedButtons(engine::World& world, ViewManager* views, HubManager* hub,
                                    engine::di::Container& container) {
  using Type = AdIntegration::SkipItButtonInteractType;
  WinPanelView* win = views ? views->GetView<WinPanelView>() : nullptr;
  // A null views ends here too, which is why it is used unchecked below.
  if (!win) return;
  auto* bar = win->gameObject().GetComponentInChildren<CollectableMultiplierBar>(true);
  auto* offer = win->gameObject().GetComponentInChildren<SwordFillBarClaimOffer>(true);
  // The bar or its button may be absent; the null object is passed on, and the result of AddButton
  // is tested before its bar is set.
  engine::SceneObject* adButton = bar && bar->claimButton ? &bar->claimButton->gameObject() : nullptr;
  engine::SceneObject* ticketButton = bar && bar->skipItClaimButton ? &bar->skipItClaimButton->gameObject() : nullptr;
  auto* ad = reward_kit::AddButton<CollectableMultiplierRewardedButton>(adButton, Type::OnlyAd);
  if (ad) ad->multiplierBar = bar;
  auto* ticket = reward_kit::AddButton<CollectableMultiplierRewardedButton>(ticketButton, Type::OnlySkipIt);
  if (ticket) {
    ticket->multiplierBar = bar;
    container.BindAs<ITicketClaimPrice>(ticket);
  }
  reward_kit::PairClaims(world, ad, ticket, hub);
  AdIntegration::RemoteSkipItPriceTransmitter::Place(world, "RunnerMultiplierTicketPrice",
                                                     AdIntegration::SkipItRemoteType::RunnerMultiplierTicketCount, {ad, ticket});
  if (auto* claim = reward_kit::AddButton<MainSwordUpgradeOfferRewardedButton>(reward_kit::FindChild(&win->gameObject(), "ClaimSkinButton"),
                                                                    Type::TransformableBasedOnSkipItCurrency))
    claim->swordFillBarClaimOffer = offer;
  // This hub is the button view and hides the HubManager parameter of the same name.
  if (auto* hub = views->GetView<PassToHubButtonView>())
    hub->onPassedToHubFromHubButton.Add([w = &world] {
      // Looked up when the event fires rather than at installation, so the handler present at that
      // moment gets the flag.
      if (auto* restore = w->FindObjectOfType<RewardedRestoreHandler>(true)) restore->isPassedToHubFromHubButton = true;
    });
}
