/*
 * Runs the power-up offer pop-ups from showing to closing. Claiming and refusing both end in
 * Close, which hides the pop-up, returns the interface to Init and asks the offer manager for the
 * next offer.
 */
#include "game/monetisation/PowerUpOfferViews.h"

#include <fmt/format.h>

#include "game/flow/UIManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/PowerUpButtons.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/OrbitalOrbController.h"

namespace {

AuraController* Auras() {
  PlayerController* player = PlayerController::Find();
  return player ? player->auraController.get() : nullptr;
}

OrbitalOrbController* Orbs() {
  PlayerController* player = PlayerController::Find();
  return player ? player->orbitalOrbController.get() : nullptr;
}

// Finds the view by its type; without a view manager or such a view nothing happens.
template <class V>
void HideView() {
  if (ViewManager* views = ViewManager::Find())
    if (auto* view = views->GetView<V>()) views->Hide(view);
}

}  // namespace

// The active flag turns a repeated call away, so the pop-up has to be hidden before ShowOffer
// runs.
void PowerUpOfferView::Close() {
  if (!gameObject().activeSelf()) return;
  OfferViewBase::Hide();
  if (auto* ui = Managers::UIManager::Find()) ui->SetState(Managers::UIState::Init);
  if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
}

void PowerUpOfferView::NoThanksButtonClicked() { Close(); }

// ---- auras ----

void AuraOfferView::SetDescriptionText() {
  auto* text = descriptionText.get();
  if (!text) return;
  const float percent = auraConfig ? auraConfig->bonusValuePercent : 0.0f;
  // A bonus of 12.5 gives "Increase damage by %12.5!" for the damage aura; without a config the
  // number is 0.
  text->SetText(fmt::format("{}{}!", DescriptionStem(), percent));
}

void AuraOfferView::Show() {
  // The pop-up is shown before the check because Close ignores a pop-up that is not active.
  OfferViewBase::Show();
  SetDescriptionText();
  AuraController* auras = Auras();
  if (auras && auras->IsAuraAlreadyGenerated(OfferAura())) NoThanksButtonClicked();
}

void AuraOfferView::ClaimButton() {
  // The aura controller closes this pop-up as it generates the aura; Close then does nothing.
  if (AuraController* auras = Auras()) auras->GenerateAura(OfferAura());
  // This hides the start-screen button without claiming it, so that screen's button queue does not
  // advance.
  HideButtonView();
  Close();
}

void DamageAuraOfferView::HideButtonView() { HideView<DamageAuraRewardedButtonView>(); }
void LengthAuraOfferView::HideButtonView() { HideView<LengthAuraRewardedButtonView>(); }
void RotateSpeedAuraOfferView::HideButtonView() { HideView<RotateSpeedAuraRewardedButtonView>(); }

// ---- orbs ----

void OrbitalOrbOfferView::Show() {
  OfferViewBase::Show();
  OrbitalOrbController* orbs = Orbs();
  if (orbs && orbs->gameObject().activeSelf()) NoThanksButtonClicked();
}

void OrbitalOrbOfferView::ClaimButton() {
  if (OrbitalOrbController* orbs = Orbs()) orbs->Enable();
  HideView<OrbitalOrbRewardedButtonView>();
  Close();
}
