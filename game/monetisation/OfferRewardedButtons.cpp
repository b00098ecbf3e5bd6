/*
 * Turns a finished rewarded ad or ticket payment into a claim on the view the reward button
 * belongs to. Each handler resolves its stored handle only when the reward finishes, passes the
 * result with a label to RewardTarget, and calls the claim on what comes back. The claim itself,
 * including hiding and moving on to the next button or offer, is the view's work.
 */
#include "game/monetisation/OfferRewardedButtons.h"

#include "game/monetisation/PowerUpButtons.h"
#include "game/monetisation/PowerUpOfferViews.h"
#include "game/monetisation/UpgradeOfferViews.h"

// On a start-screen button ClaimButton gives the aura, hides the button group and may bring up the
// next queued button.
void DamageAuraRewardedButton::OnRewardedFinished() {
  RewardTarget(damageAuraRewardedButtonView.get(), "the damage aura button").ClaimButton();
}
void LengthAuraRewardedButton::OnRewardedFinished() {
  RewardTarget(lengthAuraRewardedButtonView.get(), "the length aura button").ClaimButton();
}
void RotateSpeedAuraRewardedButton::OnRewardedFinished() {
  RewardTarget(RotateSpeedAuraRewardedButtonView.get(), "the rotate speed aura button").ClaimButton();
}
void OrbitalOrbRewardedButton::OnRewardedFinished() {
  RewardTarget(orbitalOrbRewardedButtonView.get(), "the orbital orb button").ClaimButton();
}
// This view stands outside the power-up queue, so its claim enables the second sword and hides the
// button without asking for a next one.
void DoubleSwordRewardedButton::OnRewardedFinished() {
  RewardTarget(doubleSwordButtonView.get(), "the double sword button").DoubleHandClaimButton();
}

// On a pop-up ClaimButton also hides the matching start-screen button and closes the pop-up, which
// asks the offer manager for the next offer.
void DamageAuraOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(damageAuraOfferView.get(), "the damage aura offer").ClaimButton();
}
void LengthAuraOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(lengthAuraOfferView.get(), "the length aura offer").ClaimButton();
}
void RotateSpeedAuraOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(rotateSpeedAuraOfferView.get(), "the rotate speed aura offer").ClaimButton();
}
void OrbitalOrbOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(orbitalOrbOfferView.get(), "the orbital orb offer").ClaimButton();
}

void BambooUpgradeOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(bambooUpgradeOfferView.get(), "the bamboo offer").ClaimButton();
}
void BlockUpgradeOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(blockUpgradeOfferView.get(), "the block offer").ClaimButton();
}
void CollectableSwordUpgradeOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(collectableSwordCountUpgradeOfferView.get(), "the collectable sword offer").ClaimButton();
}
void GateUpgradeOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(gateCapacityOfferView.get(), "the gate capacity offer").ClaimButton();
}
void StickmanUpgradeOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(stickmanUpgradeOfferView.get(), "the swordman offer").ClaimButton();
}
void DoubleSwordOfferRewardedButton::OnRewardedFinished() {
  RewardTarget(doubleSwordOfferView.get(), "the double sword offer").ClaimButton();
}
