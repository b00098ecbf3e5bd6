#pragma once
// The win panel's skin fill bar: each won level fills it by a quarter towards the next main
// sword; at 100 % a claim screen offers that sword for a rewarded ad or tickets. Only when the
// fill (or the claim screen) is done does it switch the reward multiplier bar on. The offer
// exists only while there is a next main sword to give: neither past the skin list nor past
// the main-sword templates.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/runner/levelend/EndPanelSeams.h"
#include "game/runner/levelend/SkinConfig.h"

class CollectableMultiplierBar;

class SwordFillBarClaimOffer : public engine::Component, public engine::di::Injectable {
 public:
  engine::Handle<engine::ui::Text> fillAmountText;
  engine::Handle<engine::ui::Text> currentPowerText, currentFireRateText, currentRangeText;
  engine::Handle<engine::ui::Text> powerIncreaseAmountText, fireRateIncreaseAmountText, rangeIncreaseAmountText;
  engine::Handle<engine::SceneObject> skinText, header;
  float fillDuration = 2;
  float amountToFill = 0.25f;
  int skinOfferIndex = 0;
  float startFillValue = 0;
  engine::Handle<engine::ui::Image> offerBackgroundImage, offerFillImage, offerClaimImage;
  engine::Handle<engine::SceneObject> claimSkinUI;
  engine::Handle<CollectableMultiplierBar> multiplierBar;
  engine::Handle<engine::SceneObject> skinOfferParent;
  const SkinConfig* skinConfig = nullptr;
  int mainSwordCount = 0;  // main-sword templates; 0 reads as no limit
  bool isSkinOfferLevel = false;
  engine::Handle<engine::SceneObject> noThanksButton;
  float buttonAppearDelay = 3;
  engine::tween::Ease buttonTurnOnEase = engine::tween::Ease::Linear;
  float turnOnDuration = 0.5f;
  std::string currentFillAmountKey = "currentFillAmount";
  int claimSwordShownCounter = 0;
  bool fillToNext = true;
  // From the container: the offers (none: the last one shown was not the ticket bundle).
  ILastShownOffer* lastShownOffer = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(lastShownOffer); }

  void ClaimButton();
  void NoThanksButton();
  void OnLevelLoaded();
  void SetToClaimSwordState();
  void SetSkinStatusText();
  void EnableNoThanksButton();
  void DisableSkinSetClaimUIObjects();
  // How many main sword levels the offer may still raise to: the fewer of skins and templates.
  int OfferableSkinCount() const;
  // True when the offer screens are over and the multiplier bar is on.
  bool IsFinished() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Finish();
  void ShowMultiplierBar();
  void RunnerCurrencyPanel(bool shown);
  engine::Routine FillImage();
  engine::Connection levelLoaded_;
};
