/*
 * Pays out the arena bar's reward once its ad button or its ticket button has been paid for; the
 * installer puts both onto the bar's own claim buttons, pairs them and places one ticket price for
 * the two.
 */
#include "game/monetisation/ArenaBarRewardedButtons.h"

#include "engine/core/World.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/foundation/GamePart.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/monetisation/RewardButtonKit.h"

void ArenaCollectableMultiplierRewardedButton::OnRewardedFinished() {
  // The bar is checked here because it may be gone by the time the payment finishes.
  if (auto* bar = collectableMultiplierBar.get()) bar->Claim();
}

void InstallArenaBarRewardedButtons(GamePart& scene) {
  using Type = AdIntegration::SkipItButtonInteractType;
  auto* bar = scene.container.TryResolve<ArenaCollectableMultiplierBar>();
  if (!bar) return;
  // A bar may lack either claim button; its object is then null, and the loop below checks each
  // result before linking it.
  engine::SceneObject* adObj = bar->claimButton ? &bar->claimButton->gameObject() : nullptr;
  engine::SceneObject* ticketObj = bar->skipItClaimButton ? &bar->skipItClaimButton->gameObject() : nullptr;
  auto* ad = reward_kit::AddButton<ArenaCollectableMultiplierRewardedButton>(adObj, Type::OnlyAd);
  auto* ticket = reward_kit::AddButton<ArenaCollectableMultiplierRewardedButton>(ticketObj, Type::OnlySkipIt);
  for (auto* b : {ad, ticket})
    if (b) b->collectableMultiplierBar = bar;
  reward_kit::PairClaims(scene.world, ad, ticket, scene.container.TryResolve<HubManager>());
  AdIntegration::RemoteSkipItPriceTransmitter::Place(scene.world, "ArenaMultiplierTicketPrice",
                                                     AdIntegration::SkipItRemoteType::ArenaMultiplierTicketCount,
                                                     {ad, ticket});
}
