/*
 * Runs the end of an arena visit, from the result panel to the exit. InstallArenaResultPanels
 * builds the panels and the reward bar, hidden and linked. A panel fills its texts when it opens,
 * and its next button activates the bar, where a swinging cursor picks a multiplier. LateUpdate
 * turns that into totals, Claim pays the last totals written, and DisableThis waits, resets the
 * visit's currencies, ends the hero's run and may ask for an interstitial. Callbacks that can
 * outlive their object hold handles and test them before use.
 */
#include "game/arena/ArenaResultPanels.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/hub/HubManager.h"
#include "game/ui/UICurrencyCollectionAnimation.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/PanelViews.h"

namespace tween = engine::tween;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using ui_build::Label;
using ui_build::Place;

namespace arena_result {

// Minutes are not carried into hours: 125 gives "02:05" and 3725 gives "62:05".
std::string MinutesSeconds(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

// With an interval of 3, n = 0, 3 and 6 are due. With an interval of 0 only n = 0 is, since the
// rest is then n itself.
bool InterstitialDue(int n, int interval) {
  // Modulo by zero is no number: an interval of 0 leaves n as it is.
  const int rest = interval == 0 ? n : n % interval;
  return rest == 0;
}

}  // namespace arena_result

namespace {

// The counter starts from zero while the reported number starts from one: a levelCounter of 4
// gives 5. Without a level manager the answer is 1.
int LevelNumber() {
  auto* levels = Managers::LevelManager::Peek();
  return levels ? levels->levelCounter + 1 : 1;
}

std::string PlaySceneName() {
  auto* gm = Managers::GameManager::Peek();
  return PlaySceneTypeName(gm ? gm->GetPlaySceneType() : PlaySceneType::Arena);
}

engine::ui::RectTransform* Rect(SceneObject* obj) {
  return obj ? obj->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Cursor and arc targets are compared in anchored coordinates, so z is dropped. An object without
// a RectTransform gives its local position, and a missing one gives the origin.
Vec3 Anchored(const engine::Handle<SceneObject>& obj) {
  auto* rect = Rect(obj.get());
  if (!rect) return obj ? obj->transform().localPosition() : Vec3(0);
  const Vec2 p = rect->anchoredPosition();
  return {p.x, p.y, 0};
}

int EnteredArenaCount() {
  auto* stats = StatisticsManager::Find();
  return stats ? stats->enteredArenaCount : 0;
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->SetText(value);
}

}  // namespace

// ---- result panels ----

void ArenaEndPanelBase::Inject(engine::di::Injector& in) {
  // Optional fields may stay null, so the code below tests each one before use and falls back to
  // zero or an empty text.
  in.OptionalField(arenaController);
  in.OptionalField(hubManager);
  in.OptionalField(currencyManager);
}

void ArenaEndPanelBase::DelayedShow(float delay) {
  // The panel may be gone when the delay ends; the handle then gives null and nothing is shown.
  engine::Handle<ArenaEndPanelBase> self(this);
  tween::DelayedCall(delay, [self] {
    if (auto* s = self.get()) s->Show();
  });
}

void ArenaEndPanelBase::NextButtonOnClick() {
  // Activating the bar runs its OnEnable, which starts the cursor and reads the visit's
  // currencies, so those must still hold their values here.
  if (auto* bar = arenaCollectableMultiplierBar.get()) bar->gameObject().SetActive(true);
  Hide();
}

// Runs for both panels and reads the current state anew each time, so nothing is carried over from
// an earlier visit except completeTime, which must be set before the panel opens. Currencies are
// cut to whole numbers, so 12.9 reads as 12.
void ArenaEndPanelBase::EnableStep() {
  const BattlefieldConfigSO* config = arenaController ? arenaController->GetCurrentBattlefieldConfig() : nullptr;
  SetText(battlefieldTitleText, config ? config->battleFieldTitle : std::string());
  SetText(bestScoreText, arena_result::MinutesSeconds(SaveManager::LoadValue("arenaBestCompleteTime", 0)));
  SetText(completeTimerText, arena_result::MinutesSeconds(completeTime));
  SetText(killedEnemyCounterText,
          std::to_string(arenaController ? arenaController->GetKilledEnemyCountOnBattleField() : 0));
  SetText(spoilOfWarCountText,
          std::to_string(currencyManager ? static_cast<int>(currencyManager->GetSpoilsOfWarInLevel()) : 0));
  SetText(diamonCountText, std::to_string(currencyManager ? static_cast<int>(currencyManager->GetDiamondInLevel()) : 0));
  // Dropped before connecting again, so a panel enabled twice does not answer one click twice.
  next_.Disconnect();
  if (auto* b = nextButton.get()) next_ = b->onClick.Connect([this] { NextButtonOnClick(); });
}

// The click handler captures a raw this, so the connection must not outlast the time the panel is
// enabled.
void ArenaEndPanelBase::OnDisable() { next_.Disconnect(); }

void ArenaCompletePanelView::EnableStep() {
  ArenaEndPanelBase::EnableStep();
  const BattlefieldConfigSO* config = arenaController ? arenaController->GetCurrentBattlefieldConfig() : nullptr;
  // A config can only have come from a non-null arenaController, so this return also covers the
  // calls through that pointer below. The texts are filled by now; only the tracking is skipped.
  if (!config) return;
  auto* stats = StatisticsManager::Find();
  // Chooses the name of the single event sent: without statistics, or when the check says no, it
  // is "map_succeed".
  const bool firstFromHub = stats && stats->IsSecondTimePlayerFinishedArena();
  Tracker::I()->Track(firstFromHub ? "first_enter_to_arena_from_hub" : "map_succeed", LevelNumber(),
                      {{"map_name", config->battleFieldTitle},
                       {"killed_enemy_count", arenaController->GetKilledEnemyCountOnBattleField()},
                       {"arena_elapsed_time", arenaController->GetCompleteTimer()},
                       {"session_elapsed_time", static_cast<double>(engine::Time::timeSinceLevelLoad())}});
}

// ---- the reward bar ----

void ArenaCollectableMultiplierBar::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaCharacterController);
  in.OptionalField(currencyManager);
  in.OptionalField(adService);
}

float ArenaCollectableMultiplierBar::VisitSpoils() const {
  return currencyManager ? currencyManager->GetSpoilsOfWarInLevel() : 0.0f;
}

float ArenaCollectableMultiplierBar::VisitDiamonds() const {
  return currencyManager ? currencyManager->GetDiamondInLevel() : 0.0f;
}

// Prepares the bar anew for each opening, and the order matters: remote multipliers are written
// first, then the zones are sorted, then labels are made from the sorted list, and only then does
// the cursor start.
void ArenaCollectableMultiplierBar::OnEnable() {
  claimed = false;
  if (auto* remote = RemoteConfigData::Find()) {
    const ArenaGeneralConfig& config = remote->arenaGeneralConfig.value;
    interstitialShowStartIndex = config.interstitialShowStartIndex;
    arenaEnterIntervalForInter = config.arenaEnterIntervalForInter;
    // Paired by position; a shorter list changes only the zones it reaches.
    for (std::size_t i = 0; i < cursorDataList.size() && i < config.arenaEndMultiplierList.size(); ++i)
      cursorDataList[i].multiplier = config.arenaEndMultiplierList[i];
  }
  // Claim leaves both buttons disabled, so a bar opened again has to switch them back on.
  for (auto* b : {claimButton.get(), skipItClaimButton.get()})
    if (b) b->SetInteractable(true);
  stopClick_.Disconnect();
  // This handler only freezes the cursor and the totals; the payment is made in Claim.
  if (auto* b = claimButton.get()) stopClick_ = b->onClick.Connect([this] { StopCursorAnim(); });
  canCalculateMoney = true;
  // SetBarTexts and CalculateMultiplierValue treat a zone's index as its place on the bar, with
  // zone 0 in the middle, so they depend on this order.
  cursorDataList = level_end::SortedZones(cursorDataList);
  SetBarTexts();
  PlayCursorAnim();
  EnableNoThanksButton();
  // Reports the visit's own amounts, before any multiplier; Claim sends a second pair with the
  // amounts it paid.
  SendCurrencyEvents(static_cast<int>(VisitSpoils()), static_cast<int>(VisitDiamonds()));
}

// Undoes what OnEnable started, so a hidden bar has no tween running and no totals being computed.
// The exit routine's id is forgotten too, because the routine does not survive the deactivation.
void ArenaCollectableMultiplierBar::OnDisable() {
  stopClick_.Disconnect();
  cursorTween.Kill();
  isCursorWaving = false;
  canCalculateMoney = false;
  exit_ = 0;
}

void ArenaCollectableMultiplierBar::SetBarTexts() {
  const int n = static_cast<int>(cursorDataList.size());
  auto label = [&](int zone) {
    // A zone outside the list gives an empty label, so a list shorter than the labels needs no
    // special case.
    if (zone < 0 || zone >= n) return std::string();
    return level_end::PlainNumber(cursorDataList[static_cast<std::size_t>(zone)].multiplier) + "x";
  };
  for (std::size_t i = 0; i < leftMultiplierText.size(); ++i) {
    // Side labels run from the outermost inwards, which is from the last zone backwards: with four
    // zones, labels 0, 1 and 2 show zones 3, 2 and 1. The right side mirrors the left.
    const std::string text = label(n - 1 - static_cast<int>(i));
    SetText(leftMultiplierText[i], text);
    if (i < rightMultiplierText.size()) SetText(rightMultiplierText[i], text);
  }
  // For the four zones that RewardBar sets up this is zone 0, the one CalculateMultiplierValue
  // matches to the middle label.
  SetText(middleMultiplierText, label(n - 4));
}

// Describes the swing as an arc: a centre, and two vectors from it to the left and right ends. The
// tween moves only cursorSLerpValue between 0 and 1, and MoveCursor turns that number into a place
// on the arc.
void ArenaCollectableMultiplierBar::PlayCursorAnim() {
  const Vec3 l = Anchored(cursorLeftTarget), r = Anchored(cursorRightTarget);
  // For the targets placed in RewardBar, (-420, 250), (0, 330) and (420, 250), the circle through
  // all three has its centre at (0, -812.5) and a radius of 1142.5, hence a flat arc.
  cursorArcCenter = level_end::ArcCentre(l, Anchored(cursorMiddleTarget), r);
  cursorLeftVector = l - cursorArcCenter;
  cursorRightVector = r - cursorArcCenter;
  // An older tween still running would write the same value as the new one and make the cursor
  // jump between two phases.
  cursorTween.Kill();
  cursorSLerpValue = 0;
  engine::Handle<ArenaCollectableMultiplierBar> self(this);
  // One pass takes half the loop time because the yoyo plays it there and back: a
  // cursorLoopDuration of 2 means one second each way.
  cursorTween = tween::Float(0, 1, cursorLoopDuration * 0.5f,
                             [self](float v) {
                               if (auto* s = self.get()) s->cursorSLerpValue = v;
                             })
                    .SetEase(tween::Ease::InOutSine)
                    .SetLoops(-1, tween::LoopType::Yoyo)
                    .SetUpdate(true)
                    .SetLink(&gameObject());
  isCursorWaving = true;
  // Puts the cursor on the left end at once, so its position is valid before the first LateUpdate.
  MoveCursor();
}

// Position and tilt both come from the same arc point. CalculateMultiplierValue reads the position
// back from the rect, so what the player sees is also what decides the multiplier.
void ArenaCollectableMultiplierBar::MoveCursor() {
  SceneObject* cursor = cursorRectTransform.get();
  if (!cursor) return;
  const Vec3 p = level_end::PointOnArc(cursorArcCenter, cursorLeftVector, cursorRightVector, cursorSLerpValue);
  if (auto* rect = Rect(cursor)) rect->SetAnchoredPosition({p.x, p.y});
  cursor->transform().SetLocalEulerAngles({0, 0, level_end::OutwardDegrees(cursorArcCenter, p)});
}

// Finds the zone under the cursor, stores its multiplier and moves the highlight to its label.
// When no zone fits it returns false and leaves the previous multiplier and highlight as they
// were.
bool ArenaCollectableMultiplierBar::CalculateMultiplierValue() {
  auto* rect = Rect(cursorRectTransform.get());
  const float x = rect ? rect->anchoredPosition().x : 0.0f;
  const int zone = level_end::FindZone(cursorDataList, x);
  if (zone < 0) {
    LogHelper::Error("cursor does not have a valid multiplier, check cursor data list", Color::Red());
    return false;
  }
  barMultiplierValue = cursorDataList[static_cast<std::size_t>(zone)].multiplier;
  engine::ui::Text* label = nullptr;
  if (zone == 0) {
    label = middleMultiplierText.get();
  } else {
    const auto& side = x >= 0 ? rightMultiplierText : leftMultiplierText;
    // The inverse of the indexing in SetBarTexts: with four zones, zone 2 gives 4 - 1 - 2 = 1, the
    // middle label of its side. The sign of x picks the side, and a label list that is too short
    // leaves label null.
    const int i = static_cast<int>(cursorDataList.size()) - 1 - zone;
    if (i >= 0 && i < static_cast<int>(side.size())) label = side[static_cast<std::size_t>(i)].get();
  }
  // Colours change only when the label does; without this test a new tween would start on each
  // frame the cursor stays in one zone.
  if (label != currentMultiplier.get()) {
    if (auto* old = currentMultiplier.get()) tween::DOColor(*old, Color::White(), 0.1f).SetUpdate(true);
    if (label) tween::DOColor(*label, multiplierHighlightColor, 0.01f).SetUpdate(true);
    currentMultiplier = label;
  }
  return true;
}

void ArenaCollectableMultiplierBar::LateUpdate() {
  // Moved before the zone is looked up, so the multiplier and totals belong to the position shown
  // in this frame.
  if (isCursorWaving) MoveCursor();
  // If no zone is found the totals keep their last values, and those are what Claim would pay.
  if (!canCalculateMoney || !CalculateMultiplierValue()) return;
  const float spoils = VisitSpoils(), diamonds = VisitDiamonds();
  // noThanksReward is the least base amount for either currency. If it were 10, a visit with 4
  // spoils would count as 10, and a 1.5 multiplier would show +15.
  const int baseSpoils = spoils < static_cast<float>(noThanksReward) ? noThanksReward : static_cast<int>(spoils);
  const int baseDiamonds = diamonds < static_cast<float>(noThanksReward) ? noThanksReward : static_cast<int>(diamonds);
  // Cut to a whole number twice, first the base and then the product: 33.8 counts as 33, and 1.5 x
  // 33 = 49.5 pays 49.
  totalSoWReward = static_cast<int>(barMultiplierValue * static_cast<float>(baseSpoils));
  totalDiamondReward = static_cast<int>(barMultiplierValue * static_cast<float>(baseDiamonds));
  SetText(sowMultipliedRewardText, "+" + std::to_string(totalSoWReward));
  SetText(diamondMultipliedRewardText, "+" + std::to_string(totalDiamondReward));
}

// Freezes the result where the cursor stands. The multiplier is read once more, but the totals are
// not recomputed: they stay as the last LateUpdate wrote them, for a cursor that has not moved
// since.
void ArenaCollectableMultiplierBar::StopCursorAnim() {
  cursorTween.Kill();
  isCursorWaving = false;
  canCalculateMoney = false;
  CalculateMultiplierValue();
}

void ArenaCollectableMultiplierBar::EnableNoThanksButton() {
  SceneObject* button = noThanksButton.get();
  if (!button) return;
  // Hidden and shrunk to nothing first, so when the delayed call activates the button it grows
  // from zero instead of appearing at full size.
  button->SetActive(false);
  button->transform().SetLocalScale(Vec3(0));
  // The delayed call works on a handle and on copies of the two settings, so it does not need this
  // bar's pointer when it fires.
  engine::Handle<SceneObject> handle(button);
  const float duration = turnOnDuration;
  const tween::Ease ease = buttonTurnOnEase;
  tween::DelayedCall(buttonAppearDelay, [handle, duration, ease] {
    SceneObject* b = handle.get();
    if (!b) return;
    b->SetActive(true);
    tween::DOScale(b->transform(), 1.0f, duration).SetEase(ease).SetUpdate(true);
  })
      .SetUpdate(true)
      .SetLink(&gameObject());
}

// Sends one event per currency, including those with an amount of zero. The amount travels as
// text, not as a number.
void ArenaCollectableMultiplierBar::SendCurrencyEvents(int spoils, int diamonds) {
  const int level = LevelNumber();
  const std::string scene = PlaySceneName();
  for (const auto& [type, amount] : {std::pair<const char*, int>{"spoilofwar", spoils}, {"diamond", diamonds}})
    Tracker::I()->Track("currency_gathered", level,
                        {{"play_scene_type", scene}, {"currency_type", type}, {"amount", std::to_string(amount)}});
  engine::Log::Info("Level " + std::to_string(level) + " finished. PlaySceneType: " + scene +
                    ", spoilsOfWarAmount: " + std::to_string(spoils) + ", diamondAmount: " + std::to_string(diamonds));
}

// Pays the frozen totals and starts the exit. The cursor is stopped before any currency is added:
// with canCalculateMoney off, LateUpdate cannot multiply the raised amounts again.
void ArenaCollectableMultiplierBar::Claim() {
  claimed = true;
  StopCursorAnim();
  if (auto* b = claimButton.get()) b->SetInteractable(false);
  // Copied into a local handle so the delayed call does not reach through this bar, which may be
  // gone by then.
  engine::Handle<engine::ui::Button> skip = skipItClaimButton;
  tween::DelayedCall(0.1f, [skip] {
    if (auto* b = skip.get()) b->SetInteractable(false);
  }).SetUpdate(true);
  if (currencyManager) {
    currencyManager->IncreaseSpoilsOfWar(static_cast<float>(totalSoWReward));
    currencyManager->IncreaseDiamond(static_cast<float>(totalDiamondReward), true);
  }
  // The effect is optional, and a currency that paid nothing emits no particles.
  if (auto* burst = GetComponent<UICurrencyCollectionAnimation>()) {
    if (totalSoWReward > 0) burst->EmitParticlesInTime();
    if (totalDiamondReward > 0) burst->EmitSecondParticlesInTime();
  }
  // The bar stays visible for four more seconds, and only after them are the visit's currencies
  // reset.
  StartExit(4);
  SendCurrencyEvents(totalSoWReward, totalDiamondReward);
}

void ArenaCollectableMultiplierBar::StartExit(float seconds) {
  // Routines end with the object's activity, so an inactive bar gets no exit at all.
  if (!gameObject().activeInHierarchy()) return;
  exit_ = StartRoutine(DisableThis(seconds));
}

// Closes the visit after a wait in real time. The currencies are reset before the hero's Death
// call, and exitCount goes up once for each exit that gets past the wait. Adding a co_await below
// the deactivation would not work, since nothing would resume the routine.
engine::Routine ArenaCollectableMultiplierBar::DisableThis(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  if (currencyManager) currencyManager->ResetArenaCurrencies();
  ++exitCount;
  if (arenaCharacterController) arenaCharacterController->Death();
  cursorTween.Kill();
  isCursorWaving = false;
  // Deactivating ends this bar's routines, so an exit started meanwhile never runs.
  gameObject().SetActive(false);
  if (EnteredArenaCount() >= interstitialShowStartIndex) {
    // Counts only the exits made once the start index is reached, and goes up whether or not an ad
    // follows. With an interval of 2, n = 0 and 2 ask for an interstitial and n = 1 does not.
    const int n = tempEnteredArenaCount++;
    if (arena_result::InterstitialDue(n, arenaEnterIntervalForInter) && adService)
      adService->ShowInterstitialIfCan(IAdService::LevelCompleteSource);
  }
}

// ---- building ----

namespace {

constexpr Color kCard{0.12f, 0.14f, 0.22f, 0.97f};
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kZoneColors[] = {{0.3f, 0.8f, 0.4f, 1}, {0.95f, 0.85f, 0.25f, 1}, {0.95f, 0.6f, 0.2f, 1},
                                 {0.85f, 0.3f, 0.3f, 1}};  // highest multiplier first
constexpr Color kDiamondBlue{0.45f, 0.82f, 1, 1};
constexpr Color kSpoilsBrown{0.95f, 0.7f, 0.4f, 1};

void Icon(engine::World& w, const std::string& name, SceneObject* parent, const Place& p, const std::string& sprite) {
  auto* image = ui_build::Image(w, name, parent, p, Color::White());
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  // Icons must not catch pointer hits: one of them lies on the skip button and would otherwise
  // take part of its clicks.
  image->SetRaycastTarget(false);
}

// One summary row: a caption on the left, the value on the right.
engine::ui::Text* Row(engine::World& w, SceneObject* card, const std::string& name, int index, const std::string& caption,
                      const std::string& icon, Color valueColor) {
  // Rows step down from 250 by 110, so index 4 sits at -190; with a height of 92 that leaves a gap
  // of 18 between rows.
  const float y = 250 - 110.0f * static_cast<float>(index);
  auto* row = ui_build::Image(w, name + "Row", card, Place::At({0.5f, 0.5f}, {0, y}, {820, 92}), {0, 0, 0, 0.28f});
  row->SetRaycastTarget(false);
  SceneObject* r = &row->gameObject();
  if (!icon.empty()) Icon(w, name + "Icon", r, Place::At({0, 0.5f}, {60, 0}, {70, 70}), icon);
  auto* c = Label(w, name + "Caption", r, Place::At({0, 0.5f}, {300, 0}, {400, 80}), caption, 40,
                  {0.8f, 0.84f, 0.95f, 1});
  c->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  auto* v = Label(w, name + "Value", r, Place::At({1, 0.5f}, {-170, 0}, {300, 80}), "", 48, valueColor);
  v->SetAlignment(engine::ui::TextAnchor::MiddleRight);
  return v;
}

// Builds either result panel: a full-screen backdrop carrying the view component, with the card as
// its child, so switching the backdrop hides everything. The view is registered with the
// ViewManager when there is one and is a plain component otherwise. The value texts start empty
// and are filled by EnableStep.
template <class V>
V* ResultPanel(engine::World& w, ViewManager* views, SceneObject* canvas, const std::string& name,
               const std::string& title, Color titleColor, const std::string& nextName) {
  auto* backdrop = ui_build::Image(w, name, canvas, Place::Stretch(), kDim);
  V* view = views ? ui_build::AddView<V>(views, &backdrop->gameObject()) : backdrop->gameObject().AddComponent<V>();
  auto* card = ui_build::Image(w, name + "Card", &backdrop->gameObject(), Place::At({0.5f, 0.5f}, {0, 0}, {920, 1080}), kCard);
  card->SetRaycastTarget(false);
  SceneObject* c = &card->gameObject();
  auto* ribbon = ui_build::Image(w, name + "Ribbon", c, Place::At({0.5f, 1}, {0, -20}, {760, 150}), titleColor);
  ribbon->SetRaycastTarget(false);
  Label(w, name + "Title", &ribbon->gameObject(), Place::Stretch(), title, 84, Color::White());
  view->battlefieldTitleText = Label(w, name + "BattlefieldTitle", c, Place::At({0.5f, 1}, {0, -180}, {820, 80}), "", 52,
                                     ui_build::kGold);
  view->completeTimerText = Row(w, c, name + "Time", 0, "TIME", "", Color::White());
  view->bestScoreText = Row(w, c, name + "Best", 1, "BEST TIME", "", ui_build::kGold);
  view->killedEnemyCounterText = Row(w, c, name + "Kills", 2, "ENEMIES KILLED", "", {1, 0.55f, 0.5f, 1});
  view->spoilOfWarCountText = Row(w, c, name + "Spoils", 3, "SPOILS OF WAR", "SpoilsOfWarIcon", kSpoilsBrown);
  view->diamonCountText = Row(w, c, name + "Diamonds", 4, "DIAMONDS", "DiamondIcon", kDiamondBlue);
  view->nextButton = ui_build::Button(w, nextName, c, Place::At({0.5f, 0}, {0, 120}, {520, 150}), "NEXT", ui_build::kGreen);
  // Switched off last, when the view's fields are all set, so the next activation finds its labels
  // and button in place.
  backdrop->gameObject().SetActive(false);
  return view;
}

ArenaCollectableMultiplierBar* RewardBar(engine::World& w, SceneObject* canvas) {
  auto* backdrop = ui_build::Image(w, "ArenaMultiplierBar", canvas, Place::Stretch(), kDim);
  SceneObject* root = &backdrop->gameObject();
  auto* bar = root->AddComponent<ArenaCollectableMultiplierBar>();
  // Each entry is a multiplier and how far its zone reaches from the centre. The reaches must
  // agree with the widths drawn below: 70 + 120 = 190, + 120 = 310, + 140 = 450. Remote config may
  // replace the multipliers but leaves the reaches alone.
  bar->cursorDataList = {{5, 70}, {3, 190}, {2, 310}, {1.5f, 450}};
  auto* card = ui_build::Image(w, "ArenaMultiplierBarCard", root, Place::At({0.5f, 0.5f}, {0, -40}, {1000, 1000}), kCard);
  card->SetRaycastTarget(false);
  SceneObject* c = &card->gameObject();
  Label(w, "ArenaMultiplierBarTitle", c, Place::At({0.5f, 1}, {0, -80}, {900, 100}), "MULTIPLY YOUR LOOT!", 64,
        ui_build::kGold);
  auto* track = ui_build::Rect(w, "ArenaBarTrack", c, Place::At({0.5f, 0.5f}, {0, 200}, {900, 90}));
  // Zones mirrored around the best one in the middle: outermost label first on each side.
  const float widths[] = {140, 120, 120, 140};  // by zone, highest first: the zones' reach 70, 190, 310, 450
  // The left edge of the next segment, starting at the left end of the 900 wide track.
  float x = -450;
  for (int side = 0; side < 2; ++side) {
    auto& labels = side == 0 ? bar->leftMultiplierText : bar->rightMultiplierText;
    labels.resize(3);
    for (int k = 0; k < 3; ++k) {
      // On the left, zones 3, 2, 1 move x from -450 to -310, -190 and -70; on the right, zones 1,
      // 2, 3 move it from 70 to 190, 310 and 450.
      const int zone = side == 0 ? 3 - k : 1 + k;  // left: outermost (lowest) first; right: inner first
      const float wdt = widths[zone];
      // Jumps over the middle zone, which covers -70 to 70 and is drawn separately.
      if (side == 1 && k == 0) x = 70;
      // Centred on its span and drawn 6 narrower than it, which leaves a thin gap between
      // neighbours.
      auto* seg = ui_build::Image(w, "ArenaBarZone", track, Place::At({0.5f, 0.5f}, {x + wdt * 0.5f, 0}, {wdt - 6, 80}),
                                  kZoneColors[zone]);
      seg->SetRaycastTarget(false);
      // Stored outermost first on both sides, whatever order the segments are built in, because
      // SetBarTexts and CalculateMultiplierValue index the labels that way.
      labels[static_cast<std::size_t>(3 - zone)] =
          Label(w, "ArenaBarZoneLabel", &seg->gameObject(), Place::Stretch(), "", 40, Color::White());
      x += wdt;
    }
    if (side == 0) {
      auto* mid = ui_build::Image(w, "ArenaBarZone", track, Place::At({0.5f, 0.5f}, {0, 0}, {134, 80}), kZoneColors[0]);
      mid->SetRaycastTarget(false);
      bar->middleMultiplierText = Label(w, "ArenaBarMiddleLabel", &mid->gameObject(), Place::Stretch(), "", 46);
    }
  }
  // The ends lie at 420 on either side, inside the outermost zones' reach of 450, so the swing
  // stays within the zones.
  bar->cursorLeftTarget = ui_build::Rect(w, "ArenaCursorLeft", c, Place::At({0.5f, 0.5f}, {-420, 250}, {10, 10}));
  bar->cursorMiddleTarget = ui_build::Rect(w, "ArenaCursorMiddle", c, Place::At({0.5f, 0.5f}, {0, 330}, {10, 10}));
  bar->cursorRightTarget = ui_build::Rect(w, "ArenaCursorRight", c, Place::At({0.5f, 0.5f}, {420, 250}, {10, 10}));
  auto* cursor = ui_build::Image(w, "ArenaCursor", c, Place::At({0.5f, 0.5f}, {-420, 250}, {26, 120}), Color::White());
  cursor->SetRaycastTarget(false);
  auto* tip = ui_build::Image(w, "ArenaCursorTip", &cursor->gameObject(), Place::At({0.5f, 0}, {0, 0}, {44, 44}),
                              {0.15f, 0.15f, 0.2f, 1});
  tip->SetRaycastTarget(false);
  bar->cursorRectTransform = &cursor->gameObject();

  // The amounts a claim pays, over both claim buttons.
  auto* amounts = ui_build::Rect(w, "ArenaBarAmounts", c, Place::At({0.5f, 0.5f}, {0, 30}, {900, 100}));
  Icon(w, "ArenaBarSpoilsIcon", amounts, Place::At({0.5f, 0.5f}, {-330, 0}, {70, 70}), "SpoilsOfWarIcon");
  bar->sowMultipliedRewardText = Label(w, "ArenaBarSpoilsAmount", amounts, Place::At({0.5f, 0.5f}, {-170, 0}, {240, 90}),
                                       "+0", 54, kSpoilsBrown);
  Icon(w, "ArenaBarDiamondIcon", amounts, Place::At({0.5f, 0.5f}, {90, 0}, {70, 70}), "DiamondIcon");
  bar->diamondMultipliedRewardText = Label(w, "ArenaBarDiamondAmount", amounts,
                                           Place::At({0.5f, 0.5f}, {250, 0}, {240, 90}), "+0", 54, kDiamondBlue);
  bar->claimButton = ui_build::Button(w, "ArenaMultiplierClaimButton", c, Place::At({0.5f, 0.5f}, {-230, -140}, {400, 150}),
                                      "CLAIM  [AD]", ui_build::kGreen);
  bar->skipItClaimButton = ui_build::Button(w, "ArenaMultiplierSkipItClaimButton", c,
                                            Place::At({0.5f, 0.5f}, {230, -140}, {400, 150}), "CLAIM", ui_build::kOrange);
  Icon(w, "SkipItImage", &bar->skipItClaimButton->gameObject(), Place::At({1, 0.5f}, {-45, 0}, {70, 60}),
       "SkipItIcon");
  auto* noThanks = ui_build::Button(w, "ArenaNoThanksButton", c, Place::At({0.5f, 0.5f}, {0, -360}, {420, 100}),
                                    "No, thanks", {0.3f, 0.32f, 0.4f, 1});
  bar->noThanksButton = &noThanks->gameObject();
  // The button's handler is not disconnected anywhere here, so it holds a handle and does nothing
  // once the bar is gone.
  engine::Handle<ArenaCollectableMultiplierBar> b(bar);
  noThanks->onClick.Add([b] {
    if (auto* x = b.get()) x->NoThanksButtonClick();
  });

  // Has to sit on the same object as the bar, since Claim looks it up with GetComponent.
  auto* burst = root->AddComponent<UICurrencyCollectionAnimation>();
  burst->isArena = true;
  burst->particleImage = "SpoilsOfWarIcon";
  burst->secondParticleImage = "DiamondIcon";
  burst->spawnPoint = &engine::ui::RequireRectTransform(*amounts);
  // Stays hidden until a panel's next button activates it.
  root->SetActive(false);
  return bar;
}

}  // namespace

// Builds the whole result interface on one canvas and returns pointers to its parts. The bar comes
// first because both panels are then pointed at it, and binding comes last, so whoever resolves a
// part from the container gets one that is fully linked.
ArenaResultPanels InstallArenaResultPanels(GamePart& scene) {
  engine::World& w = scene.world;
  // May be null; the views are then added as plain components without being registered.
  auto* views = scene.container.TryResolve<ViewManager>();
  auto* canvas = ui_build::Canvas(w, "ArenaResultCanvas", 40);
  SceneObject* c = &canvas->gameObject();
  ArenaResultPanels panels;
  panels.bar = RewardBar(w, c);
  panels.complete = ResultPanel<ArenaCompletePanelView>(w, views, c, "ArenaCompletePanel", "VICTORY!", ui_build::kGreen,
                                                        "ArenaCompleteNextButton");
  panels.defeat = ResultPanel<ArenaDefeatPanelView>(w, views, c, "ArenaDefeatPanel", "DEFEAT", ui_build::kRed,
                                                    "ArenaDefeatNextButton");
  for (ArenaEndPanelBase* p : {static_cast<ArenaEndPanelBase*>(panels.complete), static_cast<ArenaEndPanelBase*>(panels.defeat)})
    p->arenaCollectableMultiplierBar = panels.bar;
  auto* hint = ui_build::Button(w, "ArenaEndlessJoystickSymbol", c, Place::At({0.5f, 0}, {0, 420}, {560, 140}),
                                "MOVE ANYWHERE!", {0.2f, 0.45f, 0.85f, 0.9f});
  panels.endlessJoystickSymbol = views ? ui_build::AddView<ArenaEndlessJoystickSymbolView>(views, &hint->gameObject())
                                       : hint->gameObject().AddComponent<ArenaEndlessJoystickSymbolView>();
  // A handle again, so a tap on the hint after its view is destroyed has no effect.
  engine::Handle<ArenaEndlessJoystickSymbolView> symbol(panels.endlessJoystickSymbol);
  hint->onClick.Add([symbol] {
    if (auto* s = symbol.get()) s->TaskOnClick();
  });
  hint->gameObject().SetActive(false);
  scene.container.Bind(panels.complete);
  scene.container.Bind(panels.defeat);
  scene.container.Bind(panels.bar);
  scene.container.Bind(panels.endlessJoystickSymbol);
  return panels;
}
