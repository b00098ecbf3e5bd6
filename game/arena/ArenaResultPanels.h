#pragma once
// How every arena visit ends. A won boss fight shows the complete panel, a lost one the defeat
// panel; both sum the visit up and their Next opens the reward bar, which a refused revive
// before the boss fight opens directly. On the bar a cursor swings over multiplier zones: a
// claim paid by an ad or tickets credits the visit's spoils of war and diamonds times the zone
// under the cursor, No thanks (shown after a delay) takes nothing. Either way the bar then
// clears the visit's counters, lets the hero end the battle (back to the hub) and may ask
// for an interstitial. The bar runs while the battle's time scale is 0: its swing, fades,
// button pop-in and waits are on real time.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaContracts.h"
#include "game/foundation/ViewBase.h"
#include "game/runner/levelend/LevelEndMath.h"

class ArenaCollectableMultiplierBar;
class HubManager;
class IAdService;
struct GamePart;
namespace CurrencySystem {
class CurrencyManager;
}

namespace arena_result {
// Seconds as "mm:ss", each part at least two digits (75 -> "01:15", 0 -> "00:00").
std::string MinutesSeconds(int seconds);
// The interstitial cadence of the n-th counted exit (from 0): due when n mod interval is 0,
// where an interval of 0 reads as n itself (due only at n = 0) and of -1 as 0 (always).
bool InterstitialDue(int n, int interval);
}  // namespace arena_result

class ArenaEndPanelBase : public ViewBase, public engine::di::Injectable {
 public:
  IArenaBattle* arenaController = nullptr;
  HubManager* hubManager = nullptr;
  CurrencySystem::CurrencyManager* currencyManager = nullptr;  // the hub's, by injection
  engine::Handle<ArenaCollectableMultiplierBar> arenaCollectableMultiplierBar;
  engine::Handle<engine::ui::Text> battlefieldTitleText, completeTimerText, bestScoreText, killedEnemyCounterText,
      spoilOfWarCountText, diamonCountText;
  engine::Handle<engine::ui::Button> nextButton;
  int completeTime = 0;

  void Inject(engine::di::Injector& in) override;
  void DelayedShow(float delay);
  void SetCompleteTime(int time) { completeTime = time; }
  void NextButtonOnClick();
  void OnEnable() override { EnableStep(); }
  void OnDisable() override;

 protected:
  virtual void EnableStep();

 private:
  engine::Connection next_;
};

class ArenaCompletePanelView : public ArenaEndPanelBase {
 protected:
  void EnableStep() override;
};

class ArenaDefeatPanelView : public ArenaEndPanelBase {};

// The onboarding hint about the endless joystick: a tap hides it.
class ArenaEndlessJoystickSymbolView : public ViewBase {
 public:
  void TaskOnClick() { Hide(); }
};

class ArenaCollectableMultiplierBar : public engine::Component, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;
  CurrencySystem::CurrencyManager* currencyManager = nullptr;
  IAdService* adService = nullptr;
  float cursorLoopDuration = 4;
  int noThanksReward = 10;
  engine::Color multiplierHighlightColor{1, 0.84f, 0.2f, 1};
  // Authored highest multiplier first: the remote list is paired with the zones by position,
  // and the zones keep their sorted order between showings.
  std::vector<CursorData> cursorDataList;
  engine::Handle<engine::ui::Button> claimButton, skipItClaimButton;
  engine::Handle<engine::SceneObject> cursorRectTransform;
  engine::Handle<engine::SceneObject> cursorLeftTarget, cursorMiddleTarget, cursorRightTarget;
  engine::Vec3 cursorArcCenter{0}, cursorLeftVector{0}, cursorRightVector{0};
  float cursorSLerpValue = 0;
  engine::Handle<engine::ui::Text> sowMultipliedRewardText, diamondMultipliedRewardText;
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
  float barMultiplierValue = 1;
  int totalSoWReward = 0;
  int totalDiamondReward = 0;
  int interstitialShowStartIndex = 3;
  int arenaEnterIntervalForInter = 2;
  int tempEnteredArenaCount = 0;
  int exitCount = 0;  // visits this bar ended in this launch (read by the report and tests)
  bool claimed = false;  // this showing's claim was paid

  void Inject(engine::di::Injector& in) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Claim();
  void NoThanksButtonClick() { StartExit(0); }
  void StopCursorAnim();
  // The zone under the cursor: its multiplier and highlighted label; false when none reaches it.
  bool CalculateMultiplierValue();

 private:
  void SetBarTexts();
  void PlayCursorAnim();
  void MoveCursor();
  void EnableNoThanksButton();
  void SendCurrencyEvents(int spoils, int diamonds);
  void StartExit(float seconds);
  engine::Routine DisableThis(float seconds);
  float VisitSpoils() const;
  float VisitDiamonds() const;
  engine::Connection stopClick_;
  engine::RoutineId exit_ = 0;
};

// The result panels and the bar under their own canvas, hidden until a visit ends, bound in
// the container (the arena controller shows them and activates the bar).
struct ArenaResultPanels {
  ArenaCompletePanelView* complete = nullptr;
  ArenaDefeatPanelView* defeat = nullptr;
  ArenaCollectableMultiplierBar* bar = nullptr;
  ArenaEndlessJoystickSymbolView* endlessJoystickSymbol = nullptr;
};
ArenaResultPanels InstallArenaResultPanels(GamePart& scene);
