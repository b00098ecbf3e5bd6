#pragma once
// The power-up offer pop-ups of the runner: the damage, length and rotate-speed auras and the
// orbital orbs, each queued by the offer manager at its first offer level and paid by its
// reward button (an ad or tickets). A claim gives the power-up for this run and hides its
// start-screen button. A pop-up whose power-up is already active closes itself at once; the
// aura controller also closes an open aura pop-up when that aura comes from elsewhere. A
// pop-up closes once: a second close of the same showing (the claim's own aura closing it
// first) does nothing, so the queue moves on by one offer.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/data/AuraAssets.h"
#include "game/monetisation/OfferViewBase.h"
#include "game/runner/player/RunnerSeams.h"

class PowerUpOfferView : public OfferViewBase {
 public:
  virtual void ClaimButton() = 0;
  void NoThanksButtonClicked();

 protected:
  // Hidden, the start screen back and the next queued offer; only while shown.
  void Close();
};

class AuraOfferView : public PowerUpOfferView, public IAuraOfferPopup {
 public:
  engine::Handle<engine::ui::Text> descriptionText;
  const AuraConfig* auraConfig = nullptr;

  void Show() override;
  void ClaimButton() override;
  void SetDescriptionText();
  AuraType OfferedAuraType() const override { return OfferAura(); }
  void CloseForGeneratedAura() override { NoThanksButtonClicked(); }

 protected:
  virtual AuraType OfferAura() const = 0;
  virtual const char* DescriptionStem() const = 0;
  virtual void HideButtonView() = 0;
};

class DamageAuraOfferView : public AuraOfferView {
 protected:
  AuraType OfferAura() const override { return AuraType::Damage; }
  const char* DescriptionStem() const override { return "Increase damage by %"; }
  void HideButtonView() override;
};

class LengthAuraOfferView : public AuraOfferView {
 protected:
  AuraType OfferAura() const override { return AuraType::Length; }
  const char* DescriptionStem() const override { return "Increase sword length by %"; }
  void HideButtonView() override;
};

class RotateSpeedAuraOfferView : public AuraOfferView {
 protected:
  AuraType OfferAura() const override { return AuraType::RotateSpeed; }
  const char* DescriptionStem() const override { return "Increase rotate speed by %"; }
  void HideButtonView() override;
};

class OrbitalOrbOfferView : public PowerUpOfferView {
 public:
  void Show() override;
  void ClaimButton() override;
};
