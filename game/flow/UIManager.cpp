/*
 * Turns interface states into view changes: the state event leads to OnStateChanged, which records
 * the old and new state and applies the matching row of stateViews. Awake makes the state and
 * level subscriptions and OnDestroy drops them, so the rows have to be filled before the first
 * state change. The remaining methods write labels, move buttons and start currency effects, and
 * skip their work when the reference is unset.
 */
#include "game/flow/UIManager.h"

#include <stdexcept>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"

namespace Managers {

// The enum value is the index, so the names must keep the order of UIState; a value out of range
// reads as "Init".
const char* UIStateName(UIState state) {
  static const char* names[] = {"Init",      "Playing", "Won",       "Lost",          "LevelEnd",
                                "OfferView", "HubView", "ArenaView", "MergePanelView"};
  int i = static_cast<int>(state);
  return i >= 0 && i < 9 ? names[i] : "Init";
}

// The fallback of 1 also keeps the merge panel closed, as Start and OnLevelLoaded ask for a number
// above 1.
int UIManager::LevelNumber() const { return levelManager ? levelManager->LevelNumber() : 1; }

ViewManager* UIManager::Views() { return viewManager ? viewManager.get() : ViewManager::I(); }

void UIManager::Awake() {
  stateSubscription_ = OnStateChange().Connect([this] { OnStateChanged(); });
  levelManager = LevelManager::Find();
  if (levelManager) levelSubscription_ = levelManager->OnLevelLoaded.Connect([this] { OnLevelLoaded(); });
}

void UIManager::OnDestroy() {
  stateSubscription_.Disconnect();
  levelSubscription_.Disconnect();
}

void UIManager::Start() {
  GameManager* gm = GameManager::I();
  // The saved portal flag wins over the level test. The merge panel branch sets no state itself.
  if (SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false))
    SetState(UIState::HubView);
  else if (LevelNumber() > 1 && GameManager::isFirstSessionLevelPlayed)
    OpenMergePanel();
  else
    SetState(UIState::Init);
  if (gm && gm->GetTarnwickConfig() && gm->GetTarnwickConfig()->sceneModeEnabled)
    SetLevelNumberFromLevelData();
  // The parent's scale at this point is the rest size that SetTotalDamage returns to; without a
  // parent the default of 1, 1, 1 stays.
  if (totalDamageText && totalDamageText->gameObject().parent())
    initScale = totalDamageText->gameObject().parent()->transform().localScale();
}

void UIManager::OnStateChanged() {
  // Recorded before the view manager check, so both fields stay current without one. Going from
  // Playing to Won and back with BackToPrevState leaves Won as the previous state.
  previousState = currentState;
  currentState = State;
  ViewManager* views = Views();
  if (!views) return;
  int i = static_cast<int>(currentState);
  // The raw value indexes stateViews, so anything outside 0 to 8 throws before the array is read.
  if (i < 0 || i >= kUIStateCount) throw std::out_of_range("state");
  const UIStateViews& row = stateViews[i];
  views->SetVisibilityByOptions(row.options);
  if (row.then) row.then(*views);
}

void UIManager::OnLevelLoaded() {
  SetNoAdsButton();
  if (LevelNumber() > 1 && GameManager::isFirstSessionLevelPlayed) OpenMergePanel();
}

void UIManager::OpenMergePanel() {
  if (mergePanel) mergePanel->OpenMergePanel();
}

void UIManager::SetLevelNumberText(int n) {
  if (levelNumberText) levelNumberText->SetText("Level " + std::to_string(n));
}

void UIManager::SetLevelNumberFromLevelData() {
  if (levelManager) SetLevelNumberText(LevelNumber());
}

void UIManager::SetTotalDamage(int amount) {
  if (!totalDamageText) return;
  totalDamageText->SetText("Damage:    " + std::to_string(amount));
  engine::SceneObject* parent = totalDamageText->gameObject().parent();
  if (!parent) return;
  ShowBacking(*parent);
  engine::Transform& t = parent->transform();
  // Ends a punch still running on this transform, so quick successive calls do not add up their
  // scales.
  engine::tween::Kill(&t, true);
  engine::Vec3 rest = initScale;
  // The punch is 5 percent of the rest scale, 0.05 for a scale of 1. The callback then sets the
  // exact rest scale, through a handle because the parent may be destroyed in the meantime.
  engine::tween::DOPunchScale(t, rest * 0.05f, 0.2f, 1, 0)
      .OnComplete([h = engine::Handle<engine::SceneObject>(parent), rest] {
        if (h) h->transform().SetLocalScale(rest);
      });
}

void UIManager::SetHighScoreText(int score) {
  if (!highScoreText) return;
  highScoreText->SetText("Best:    " + std::to_string(score));
  if (engine::SceneObject* parent = highScoreText->gameObject().parent()) ShowBacking(*parent);
}

// A text's backing (an image on its parent) shows from its first value on.
void UIManager::ShowBacking(engine::SceneObject& parent) {
  if (auto* image = parent.GetComponent<engine::ui::Image>()) image->SetEnabled(true);
}

void UIManager::PlayDollarCurrencyAnim() {
  if (currencyCollectionAnimation) currencyCollectionAnimation->EmitParticlesInTime();
}

void UIManager::PlayDiamondCurrencyAnim() {
  if (currencyCollectionAnimation) currencyCollectionAnimation->EmitSecondParticlesInTime();
}

void UIManager::SetNoAdsButton() {
  if (!SaveManager::LoadValue<bool>(Keys::NO_ADS_PURCHASED, false)) return;
  if (noAdsButton) noAdsButton->gameObject().SetActive(false);
  if (settingsButton) {
    engine::Vec2 p = settingsButton->anchoredPosition();
    // Sets a fixed y and keeps x, so running this again after the next level load does not shift
    // the button further.
    settingsButton->SetAnchoredPosition({p.x, -350.0f});
  }
}

}  // namespace Managers
