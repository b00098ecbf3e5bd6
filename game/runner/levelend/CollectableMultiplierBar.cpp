/*
 * Runs the bar at a level's end, where a cursor swings along an arc over multiplier zones and the
 * zone beneath it scales the level's money and diamonds. Enabling sorts and labels the zones and
 * starts a looping tween; LateUpdate turns the tween's value into a cursor position, then a zone,
 * then the reward texts. A claim freezes the cursor, pays the totals of the last LateUpdate and
 * schedules the next level. An interstitial notification after a claim restarts that wait, and
 * exitRan holds the bar to one exit a showing.
 */
#include "game/runner/levelend/CollectableMultiplierBar.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "engine/services/Ads.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelButtons.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/Tracker.h"

namespace tween = engine::tween;
using engine::Vec2;
using engine::Vec3;

namespace {

engine::ui::RectTransform* Rect(engine::SceneObject* obj) {
  return obj ? obj->GetComponent<engine::ui::RectTransform>() : nullptr;
}
// An object without a UI rectangle gives its local position, and a missing one gives zero.
Vec3 Anchored(const engine::Handle<engine::SceneObject>& obj) {
  auto* rect = Rect(obj.get());
  if (!rect) return obj ? obj->transform().localPosition() : Vec3(0);
  const Vec2 p = rect->anchoredPosition();
  return {p.x, p.y, 0};
}
// The counter starts from zero, so a levelCounter of 4 is reported as level 5. Without a manager
// the level is 1.
int LevelNumber() {
  auto* levels = Managers::LevelManager::Peek();
  return levels ? levels->levelCounter + 1 : 1;
}
std::string PlaySceneName() {
  auto* gm = Managers::GameManager::Peek();
  return PlaySceneTypeName(gm ? gm->GetPlaySceneType() : PlaySceneType::Runner);
}
void SendCurrencyGathered(const std::string& type, const std::string& amount) {
  Tracker::I()->Track("currency_gathered", LevelNumber(),
                      {{"play_scene_type", PlaySceneName()}, {"currency_type", type}, {"amount", amount}});
}

}  // namespace

void CollectableMultiplierBar::Awake() {
  minMoneyRwAmount = RemoteConfigData::I()->runnerMultiplierPanelConfig.value.runnerMultiplierMinDollarAmount;
  if (auto* levels = Managers::LevelManager::Peek()) levelLoaded_ = levels->OnLevelLoaded.Connect([this] { OnLevelLoad(); });
  auto& ads = world().Service<engine::services::AdNetwork>();
  // Displaying and clicking an interstitial lead to the same check, which acts only after a claim.
  displayed_ = ads.onInterstitialDisplayed.Connect([this](const std::string&) { CheckSwordClaimState(); });
  clicked_ = ads.onInterstitialClicked.Connect([this](const std::string&) { CheckSwordClaimState(); });
}

// The handlers connected in Awake hold a bare pointer to this object, so they must be disconnected
// before it goes.
void CollectableMultiplierBar::OnDestroy() {
  levelLoaded_.Disconnect();
  displayed_.Disconnect();
  clicked_.Disconnect();
  loadNextLevelTween.Kill();
  cursorTween.Kill();
}

void CollectableMultiplierBar::OnEnable() {
  // Cleared first, because CheckSwordClaimState does nothing while it is set.
  exitRan = false;
  CheckSwordClaimState();
  for (auto* row : {rwMultipliedDollarRewardTextParent.get(), rwMultipliedDiamondRewardTextParent.get(),
                    skipMultipliedDollarRewardTextParent.get(), skipMultipliedDiamondRewardTextParent.get()})
    if (row) row->SetActive(true);
  SetClaimButtons(true);
  if (auto* b = claimButton.get()) stopClick_ = b->onClick.Connect([this] { StopCursorAnim(); });
  canCalculateMoney = true;
  // Sorting must come before the texts and the cursor, since labels and zones are both found by
  // position in this list.
  cursorDataList = level_end::SortedZones(cursorDataList);
  SetBarTexts();
  PlayCursorAnim();
  EnableNoThanksButton();
  SendNormalFinishCurrencyEvent();
}

void CollectableMultiplierBar::OnDisable() {
  stopClick_.Disconnect();
  cursorTween.Kill();
  isCursorWaving = false;
  canCalculateMoney = false;
}

void CollectableMultiplierBar::SetClaimButtons(bool interactable) {
  for (auto* b : {claimButton.get(), skipItClaimButton.get()})
    if (b) b->SetInteractable(interactable);
}

// Labels count from the far end of the sorted zones: with four zones, index 0 reads entry 3 and
// index 3 reads entry 0. An index outside the list gives an empty label.
std::string CollectableMultiplierBar::GetCursorDataMultiplier(int index) const {
  const int i = static_cast<int>(cursorDataList.size()) - 1 - index;
  if (i < 0 || i >= static_cast<int>(cursorDataList.size())) return "";
  return level_end::PlainNumber(cursorDataList[static_cast<std::size_t>(i)].multiplier) + "x";
}

float CollectableMultiplierBar::GetDollarInLevel() const {
  auto* currencies = CurrencySystem::CurrencyManager::Peek();
  return level_end::DollarInLevel(currencies ? currencies->GetMoneyInLevel() : 0.0f, minMoneyRwAmount);
}

float CollectableMultiplierBar::GetDiamondInLevel() const {
  auto* currencies = CurrencySystem::CurrencyManager::Peek();
  return currencies ? currencies->GetDiamondInLevel() : 0.0f;
}

void CollectableMultiplierBar::SetBarTexts() {
  // Both sides mirror each other, so one label serves the same index left and right; the right
  // list may be shorter.
  for (std::size_t i = 0; i < leftMultiplierText.size(); ++i) {
    const std::string label = GetCursorDataMultiplier(static_cast<int>(i));
    if (auto* t = leftMultiplierText[i].get()) t->SetText(label);
    if (i < rightMultiplierText.size())
      if (auto* t = rightMultiplierText[i].get()) t->SetText(label);
  }
  // With four zones, index 3 reaches entry 0, the zone that CalculateMultiplierValue treats as the
  // middle one.
  if (auto* t = middleMultiplierText.get()) t->SetText(GetCursorDataMultiplier(3));
}

void CollectableMultiplierBar::FindCursorCenter() {
  const Vec3 a = Anchored(cursorLeftTarget), c = Anchored(cursorRightTarget);
  // The centre has to be found first, because both side vectors are measured from it.
  cursorArcCenter = level_end::ArcCentre(a, Anchored(cursorMiddleTarget), c);
  cursorLeftVector = a - cursorArcCenter;
  cursorRightVector = c - cursorArcCenter;
}

Vec3 CollectableMultiplierBar::GetPositionOnArc(float t) const {
  return level_end::PointOnArc(cursorArcCenter, cursorLeftVector, cursorRightVector, t);
}

void CollectableMultiplierBar::PlayCursorAnim() {
  FindCursorCenter();
  // Killed before the value is reset, so the old tween cannot write over the fresh start.
  cursorTween.Kill();
  cursorSLerpValue = 0;
  engine::Handle<CollectableMultiplierBar> self(this);
  // One leg takes half of cursorLoopDuration, as Yoyo plays it forwards and then backwards: a loop
  // of 2 s is 1 s each way.
  cursorTween = tween::Float(0, 1, cursorLoopDuration * 0.5f,
                             [self](float v) {
                               if (auto* s = self.get()) s->cursorSLerpValue = v;
                             })
                    .SetEase(tween::Ease::InOutSine)
                    .SetLoops(-1, tween::LoopType::Yoyo)
                    .SetLink(&gameObject());
  isCursorWaving = true;
  // Places the cursor at its starting point at once instead of waiting for the next LateUpdate.
  MoveCursor();
}

void CollectableMultiplierBar::MoveCursor() {
  engine::SceneObject* cursor = cursorRectTransform.get();
  if (!cursor) return;
  const Vec3 p = GetPositionOnArc(cursorSLerpValue);
  if (auto* rect = Rect(cursor)) rect->SetAnchoredPosition({p.x, p.y});
  cursor->transform().SetLocalEulerAngles({0, 0, level_end::OutwardDegrees(cursorArcCenter, p)});
}

// Finds the zone from the cursor's x alone and highlights its label. When no zone matches it
// returns false and barMultiplierValue keeps its earlier value, so LateUpdate leaves the totals
// and texts as they were.
bool CollectableMultiplierBar::CalculateMultiplierValue() {
  auto* rect = Rect(cursorRectTransform.get());
  const float d = rect ? rect->anchoredPosition().x : 0.0f;
  const int zone = level_end::FindZone(cursorDataList, d);
  if (zone < 0) {
    LogHelper::Error("cursor does not have a valid multiplier, check cursor data list", engine::Color::Red());
    return false;
  }
  barMultiplierValue = cursorDataList[static_cast<std::size_t>(zone)].multiplier;
  engine::ui::Text* label = nullptr;
  const int n = static_cast<int>(cursorDataList.size());
  if (zone == 0) {
    label = middleMultiplierText.get();
  } else {
    const auto& side = d >= 0 ? rightMultiplierText : leftMultiplierText;
    // The same mirroring as in GetCursorDataMultiplier, so the label lit is the one showing this
    // multiplier: with four zones, zone 3 lights label 0 and zone 1 lights label 2.
    const int i = n - 1 - zone;
    if (i >= 0 && i < static_cast<int>(side.size())) label = side[static_cast<std::size_t>(i)].get();
  }
  // Colours change only when the label does; otherwise every frame would start new colour tweens.
  if (label != currentMultiplier.get()) {
    if (auto* old = currentMultiplier.get()) tween::DOColor(*old, engine::Color::White(), 0.1f);
    if (label) tween::DOColor(*label, multiplierHighlightColor, 0.01f);
    currentMultiplier = label;
  }
  return true;
}

void CollectableMultiplierBar::LateUpdate() {
  // The cursor moves before the zone is read, so the multiplier matches the position shown in this
  // frame.
  if (isCursorWaving) MoveCursor();
  if (!canCalculateMoney) return;
  if (!CalculateMultiplierValue()) return;
  // A multiplier of 2.5 on 40 dollars gives 100. Claim pays this stored total.
  totalDollar = barMultiplierValue * GetDollarInLevel();
  const std::string dollars = level_end::PlusAmountText(totalDollar);
  if (auto* t = rwMultipliedDollarRewardText.get()) t->SetText(dollars);
  if (auto* t = skipMultipliedDollarRewardText.get()) t->SetText(dollars);
  totalDiamond = barMultiplierValue * GetDiamondInLevel();
  const std::string diamonds = level_end::PlusAmountText(totalDiamond);
  if (auto* t = rwMultipliedDiamondRewardText.get()) t->SetText(diamonds);
  if (auto* t = skipMultipliedDiamondRewardText.get()) t->SetText(diamonds);
  auto* rwDiamond = rwMultipliedDiamondRewardTextParent.get();
  // With no diamonds earned both diamond rows are hidden. The activeSelf test makes this happen
  // once, and OnEnable shows the rows again.
  if (rwDiamond && rwDiamond->activeSelf() && GetDiamondInLevel() == 0) {
    rwDiamond->SetActive(false);
    if (auto* o = skipMultipliedDiamondRewardTextParent.get()) o->SetActive(false);
  }
}

void CollectableMultiplierBar::StopCursorAnim() {
  cursorTween.Kill();
  isCursorWaving = false;
  canCalculateMoney = false;
  // One more reading after the stop, so the multiplier and the highlight match where the cursor
  // rests. The totals are not computed again here.
  CalculateMultiplierValue();
}

// The button is hidden at scale zero and grows in after buttonAppearDelay. The duration and ease
// are copied into the callback, which therefore needs only the button's handle and not this
// object.
void CollectableMultiplierBar::EnableNoThanksButton() {
  engine::SceneObject* button = noThanksButton.get();
  if (!button) return;
  button->SetActive(false);
  button->transform().SetLocalScale(Vec3(0));
  if (auto* b = button->GetComponent<engine::ui::Button>()) b->SetInteractable(true);
  engine::Handle<engine::SceneObject> handle(button);
  const float duration = turnOnDuration;
  const tween::Ease ease = buttonTurnOnEase;
  tween::DelayedCall(buttonAppearDelay, [handle, duration, ease] {
    engine::SceneObject* b = handle.get();
    if (!b) return;
    b->SetActive(true);
    tween::DOScale(b->transform(), 1.0f, duration).SetEase(ease);
  }).SetLink(button);
}

void CollectableMultiplierBar::SendNormalFinishCurrencyEvent() {
  // The dollar event carries the level's money, as the diamond event beside it carries the
  // level's diamonds (not the whole balance).
  auto* currencies = CurrencySystem::CurrencyManager::Peek();
  const float money = currencies ? currencies->GetMoneyInLevel() : 0.0f;
  // The cast drops the fraction: 12.9 is reported as 12.
  SendCurrencyGathered("dollar", std::to_string(static_cast<int>(money)));
  SendCurrencyGathered("diamond", std::to_string(static_cast<int>(GetDiamondInLevel())));
}

void CollectableMultiplierBar::SetSkipItButtonAsNonInteractable() { SetClaimButtons(false); }

void CollectableMultiplierBar::Claim() {
  if (exitRan) return;
  swordClaimed = true;
  engine::Handle<engine::ui::Button> claim = claimButton;
  // The button comes back 3.5 s after the press, later than the 2.2 s exit scheduled below; an
  // interstitial notification can restart that wait.
  tween::DelayedCall(3.5f, [claim] {
    if (auto* b = claim.get()) b->SetInteractable(true);
  });
  if (auto* b = claimButton.get()) b->SetInteractable(false);
  StopCursorAnim();
  RegisterMethod("SetSkipItButtonAsNonInteractable", [this] { SetSkipItButtonAsNonInteractable(); });
  // The claim button goes off at once, and both buttons are switched off together 0.1 s later.
  Invoke("SetSkipItButtonAsNonInteractable", 0.1f);
  auto* currencies = CurrencySystem::CurrencyManager::Peek();
  // Whole units are paid, so a total of 37.8 adds 37, while the event and the log below are given
  // the untruncated total.
  if (currencies) currencies->IncreaseMoney(std::trunc(totalDollar), false);
  auto icon = [currencies](CurrencySystem::SoftCurrencyType type) {
    // A missing manager or currency entry gives an empty picture name, which makes Burst use the
    // plain colour.
    const CurrencySystem::CurrencySO* so = currencies ? currencies->GetCurrencySO(CurrencySystem::CurrencyType::Soft, type) : nullptr;
    return so ? so->Icon : std::string();
  };
  Burst(moneyIconOnRunner.get(), {0.35f, 0.85f, 0.35f, 1}, icon(CurrencySystem::SoftCurrencyType::Dollar));
  // Diamonds are paid and shown only when there are some; the dollar burst plays in either case.
  if (totalDiamond > 0) {
    if (currencies) currencies->IncreaseDiamond(std::trunc(totalDiamond), false);
    Burst(diamondIconOnRunner.get(), {0.4f, 0.8f, 1, 1}, icon(CurrencySystem::SoftCurrencyType::Diamond));
  }
  // The earlier timer is dropped first, so a single exit is pending.
  loadNextLevelTween.Kill();
  engine::Handle<CollectableMultiplierBar> self(this);
  loadNextLevelTween = tween::DelayedCall(2.2f, [self] {
    if (auto* s = self.get()) s->LoadNextLevel();
  });
  SendCurrencyGathered("dollar", level_end::PlainNumber(totalDollar));
  SendCurrencyGathered("diamond", level_end::PlainNumber(totalDiamond));
  LogHelper::Log("Level " + std::to_string(LevelNumber()) + " finished. PlaySceneType: " + PlaySceneName() +
                     ", dollarAmount: " + level_end::PlainNumber(totalDollar) +
                     ", diamondAmount: " + level_end::PlainNumber(totalDiamond),
                 engine::Color::White());
}

// Acts only between a claim and the exit. It restarts the wait at 2.5 s: a notification 1 s after
// the claim moves the exit from 2.2 s to 3.5 s after it.
void CollectableMultiplierBar::CheckSwordClaimState() {
  if (!swordClaimed || exitRan) return;
  SetClaimButtons(false);
  loadNextLevelTween.Kill();
  engine::Handle<CollectableMultiplierBar> self(this);
  loadNextLevelTween = tween::DelayedCall(2.5f, [self] {
    if (auto* s = self.get()) s->LoadNextLevel();
  });
}

void CollectableMultiplierBar::LoadNextLevel() {
  // One exit a showing: a late interstitial notification or a second press never
  // advances the level again.
  if (exitRan) return;
  // Set before moving on, so a call that arrives during GoOn is turned back as well.
  exitRan = true;
  exitCount += 1;
  loadNextLevelTween.Kill();
  TarnwickUIButtonNextLevel::GoOn(hubManager, playSceneCycleController, adService);
}

void CollectableMultiplierBar::Burst(engine::SceneObject* to, engine::Color color, const std::string& iconSprite) {
  engine::SceneObject* from = cursorMiddleTarget.get();
  // The icons are created beside the middle target, so its parent is needed as well as both end
  // points.
  if (!from || !to || !from->parent()) return;
  for (int i = 0; i < 20; ++i) {
    engine::SceneObject* icon = world().CreateObject("BurstIcon", from->parent());
    auto* image = icon->AddComponent<engine::ui::Image>();
    // The currency's own picture where there is one; its colour where there is none.
    image->SetSprite(iconSprite);
    image->SetColor(iconSprite.empty() ? color : engine::Color::White());
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    auto* rect = icon->GetComponent<engine::ui::RectTransform>();
    if (rect) rect->SetSizeDelta({48, 48});
    // Every icon starts on the middle target at scale zero; the random spread is then added to its
    // local position.
    icon->transform().SetPosition(from->transform().position());
    icon->transform().SetLocalScale(Vec3(0));
    const Vec3 spread{engine::Random::Range(-180.0f, 180.0f), engine::Random::Range(-120.0f, 200.0f), 0};
    engine::Handle<engine::SceneObject> h(icon), target(to);
    tween::DOScale(icon->transform(), 1.0f, 0.3f).SetUpdate(true);
    // An icon spreads for 1 s, waits up to 0.2 s and flies for 2 s, so it can live 3.2 s, longer
    // than the 2.2 s before the exit. The callbacks hold handles because the icon or its target
    // may be gone by then.
    tween::DOLocalMove(icon->transform(), icon->transform().localPosition() + spread, 1)
        .SetEase(tween::Ease::OutQuad)
        .SetUpdate(true)
        .OnComplete([h, target] {
          engine::SceneObject* o = h.get();
          engine::SceneObject* t = target.get();
          if (!o) return;
          if (!t) {
            o->world().Destroy(o);
            return;
          }
          // The target's position is read when the flight starts, so a move during the spread is
          // taken into account but a later one is not followed.
          tween::DOMove(o->transform(), t->transform().position(), 2)
              .SetDelay(engine::Random::Range(0.0f, 0.2f))
              .SetEase(tween::Ease::InQuad)
              .SetUpdate(true)
              .OnComplete([h] {
                if (auto* x = h.get()) x->world().Destroy(x);
              });
        });
  }
}
