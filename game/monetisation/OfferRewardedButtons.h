#pragma once
// The reward buttons of the offer pop-ups and of the start screen's power-up buttons: a
// finished ad or paid tickets call the claim of the pop-up or button the reward button sits
// in. Skipped and failed ads give nothing. A target that is gone throws, so paid tickets are
// given back (RewardedAdButtonBase).
#include "engine/core/Handle.h"
#include "game/monetisation/RewardedAdButtonBase.h"

class DamageAuraRewardedButtonView;
class LengthAuraRewardedButtonView;
class RotateSpeedAuraRewardedButtonView;
class OrbitalOrbRewardedButtonView;
class DoubleSwordButtonView;
class DamageAuraOfferView;
class LengthAuraOfferView;
class RotateSpeedAuraOfferView;
class OrbitalOrbOfferView;
class BambooUpgradeOfferView;
class BlockUpgradeOfferView;
class CollectableSwordCountUpgradeOfferView;
class GateCapacityOfferView;
class StickmanUpgradeOfferView;
class DoubleSwordOfferView;

// What every member shares: only the finished result does anything.
class ClaimRewardedButton : public AdIntegration::RewardedAdButtonBase {
 public:
  void OnRewardedSkipped() override {}
  void OnRewardedFailed() override {}
  void OnRewardedCallback() override {}
};

// The start screen's power-up buttons (their rewards are lost with the next level's set-up,
// so a trip to the hub gives them back).
class DamageAuraRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<DamageAuraRewardedButtonView> damageAuraRewardedButtonView;
  void OnRewardedFinished() override;
};
class LengthAuraRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<LengthAuraRewardedButtonView> lengthAuraRewardedButtonView;
  void OnRewardedFinished() override;
};
class RotateSpeedAuraRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<::RotateSpeedAuraRewardedButtonView> RotateSpeedAuraRewardedButtonView;
  void OnRewardedFinished() override;
};
class OrbitalOrbRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<OrbitalOrbRewardedButtonView> orbitalOrbRewardedButtonView;
  void OnRewardedFinished() override;
};
class DoubleSwordRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<DoubleSwordButtonView> doubleSwordButtonView;
  void OnRewardedFinished() override;
};

// The power-up offer pop-ups.
class DamageAuraOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<DamageAuraOfferView> damageAuraOfferView;
  void OnRewardedFinished() override;
};
class LengthAuraOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<LengthAuraOfferView> lengthAuraOfferView;
  void OnRewardedFinished() override;
};
class RotateSpeedAuraOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<RotateSpeedAuraOfferView> rotateSpeedAuraOfferView;
  void OnRewardedFinished() override;
};
class OrbitalOrbOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<OrbitalOrbOfferView> orbitalOrbOfferView;
  void OnRewardedFinished() override;
};

// The upgrade offer pop-ups.
class BambooUpgradeOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<BambooUpgradeOfferView> bambooUpgradeOfferView;
  void OnRewardedFinished() override;
};
class BlockUpgradeOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<BlockUpgradeOfferView> blockUpgradeOfferView;
  void OnRewardedFinished() override;
};
class CollectableSwordUpgradeOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<CollectableSwordCountUpgradeOfferView> collectableSwordCountUpgradeOfferView;
  void OnRewardedFinished() override;
};
class GateUpgradeOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<GateCapacityOfferView> gateCapacityOfferView;
  void OnRewardedFinished() override;
};
class StickmanUpgradeOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<StickmanUpgradeOfferView> stickmanUpgradeOfferView;
  void OnRewardedFinished() override;
};
class DoubleSwordOfferRewardedButton : public ClaimRewardedButton {
 public:
  engine::Handle<DoubleSwordOfferView> doubleSwordOfferView;
  void OnRewardedFinished() override;
};
