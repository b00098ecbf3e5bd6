#pragma once
// The win panel's offer to multiply the level's takings: a cursor swings on an arc over
// nested multiplier zones; a paid claim freezes it, credits the level's money and diamonds
// times the zone's multiplier and leaves 2.2 s later; the no-thanks button, shown after a
// delay, leaves at once. Leaving runs once per showing: an interstitial shown or clicked
// after a claim moves the pending exit to 2.5 s after that notification, and a notification
// after the exit has run does nothing.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/PlaySceneCycleController.h"
#include "game/runner/levelend/LevelEndMath.h"

class CollectableMultiplierBar : public engine::Component, public engine::di::Injectable {
 public:
  IHubPass* hubManager = nullptr;
  PlaySceneCycleController* playSceneCycleController = nullptr;
  IAdService* adService = nullptr;
  float cursorLoopDuration = 4;
  int minMoneyRwAmount = 50;
  engine::Color multiplierHighlightColor{1, 0.84f, 0.2f, 1};
  std::vector<CursorData> cursorDataList;
  engine::Handle<engine::ui::Button> claimButton, skipItClaimButton;
  engine::Handle<engine::SceneObject> cursorRectTransform;
  engine::Handle<engine::SceneObject> cursorLeftTarget, cursorMiddleTarget, cursorRightTarget;
  engine::Vec3 cursorArcCenter{0}, cursorLeftVector{0}, cursorRightVector{0};
  float cursorSLerpValue = 0;
  engine::Handle<engine::SceneObject> rwMultipliedDollarRewardTextParent, rwMultipliedDiamondRewardTextParent;
  engine::Handle<engine::ui::Text> rwMultipliedDollarRewardText, rwMultipliedDiamondRewardText;
  engine::Handle<engine::SceneObject> skipMultipliedDollarRewardTextParent, skipMultipliedDiamondRewardTextParent;
  engine::Handle<engine::ui::Text> skipMultipliedDollarRewardText, skipMultipliedDiamondRewardText;
  engine::Handle<engine::SceneObject> moneyIconOnRunner, diamondIconOnRunner;
  engine::Handle<engine::SceneObject> noThanksButton;
  float buttonAppearDelay = 3;
  engine::tween::Ease buttonTurnOnEase = engine::tween::Ease::Linear;
  float turnOnDuration = 0.5f;
  std::vector<engine::Handle<engine::ui::Text>> leftMultiplierText, rightMultiplierText;
  engine::Handle<engine::ui::Text> middleMultiplierText;
  engine::Handle<engine::ui::Text> currentMultiplier;
  bool isCursorWaving = false;
  engine::tween::Tween cursorTween;
  bool canCalculateMoney = false;
  bool swordClaimed = false;
  engine::tween::Tween loadNextLevelTween;
  float barMultiplierValue = 1, totalDollar = 0, totalDiamond = 0;
  // The exit has run for this showing.
  bool exitRan = false;
  int exitCount = 0;  // exits in this launch (read by the run report and tests)

  void Claim();
  void NoThanksButtonClick() { LoadNextLevel(); }
  void StopCursorAnim();
  void LoadNextLevel();
  void CheckSwordClaimState();
  void OnLevelLoad() { swordClaimed = false; }
  std::string GetCursorDataMultiplier(int index) const;
  float GetDollarInLevel() const;
  float GetDiamondInLevel() const;
  engine::Vec3 GetPositionOnArc(float t) const;
  void FindCursorCenter();
  bool CalculateMultiplierValue();
  void SetBarTexts();
  void PlayCursorAnim();
  void EnableNoThanksButton();
  void SendNormalFinishCurrencyEvent();
  void SetSkipItButtonAsNonInteractable();

  void Inject(engine::di::Injector& in) override {
    in.OptionalField(hubManager);
    in.OptionalField(playSceneCycleController);
    in.OptionalField(adService);
  }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void MoveCursor();
  void SetClaimButtons(bool interactable);
  void Burst(engine::SceneObject* to, engine::Color color);
  engine::Connection levelLoaded_;
  engine::Connection displayed_, clicked_;
  engine::Connection stopClick_;
};
