/*
 * Shows and hides the end panels and runs the one-time arena pop-up in front of the win panel. The
 * trigger on the road arms both; the next WinPanelView::Show then saves the seen flag and opens
 * the pop-up instead of the panel. The pop-up's next button closes it and starts the sword camera
 * routine, which calls Show again, and the saved flag now lets the panel through. Views find each
 * other through the ViewManager at the time of use, and an absent one skips its step.
 */
#include "game/runner/levelend/EndPanelViews.h"

#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/flow/DeviceTypeChecker.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/levelend/LevelEndSwordArea.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerNames.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {
template <class V>
V* View() {
  auto* views = ViewManager::Peek();
  return views ? views->GetView<V>() : nullptr;
}
bool IsTablet() {
  auto* device = DeviceTypeChecker::Peek();
  return device && device->isDeviceTablet;
}
}  // namespace

// --- win and lost panels ---

void WinPanelView::Show() {
  if (isArenaPopUpOpenable && !SaveManager::LoadValue<bool>(Keys::IS_ARENA_POPUP_SHOWED_FROM_HEX, false)) {
    // Saved before the pop-up opens: SetButtonState hides both hub buttons while the flag is
    // unset, and the Show call at the end of ShowLevelEndSword would otherwise land here again.
    SaveManager::SaveValue<bool>(Keys::IS_ARENA_POPUP_SHOWED_FROM_HEX, true);
    if (auto* hubButtons = View<PassToHubButtonView>()) hubButtons->ShowPopUp();
    return;
  }
  ViewBase::Show();
  DetectTablet();
}

void WinPanelView::DetectTablet() {
  if (IsTablet() && adService) adService->DisableBanner();
}

void WinPanelView::Hide() {
  ViewBase::Hide();
  // The banner comes back on tablets alone, and not once the ad removal is saved as bought.
  if (IsTablet() && adService && !SaveManager::LoadValue<bool>(Keys::NO_ADS_PURCHASED, false))
    adService->EnabledBanner();
}

void WinPanelView::SetSkipItPriceText() {
  if (auto* t = skipItPriceText.get()) t->SetText("x" + std::to_string(GetSkipItPriceFromRemote()));
}

void LostPanelView::OnEnable() {
  auto* levels = Managers::LevelManager::Peek();
  const int counter = levels ? levels->levelCounter : 0;
  // levelCounter counts from 0: at 4 the text reads LEVEL 5 FAILED!, and with no LevelManager it
  // reads LEVEL 1 FAILED!.
  if (auto* t = levelText.get()) t->SetText("LEVEL " + std::to_string(counter + 1) + " FAILED!");
}

// --- arena pop-up ---

void ArenaPopUpDetector::Start() {
  // Only the mesh is switched off; the object stays active so that its trigger still fires.
  if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

void ArenaPopUpDetector::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<PlayerController>()) return;
  if (auto* win = View<WinPanelView>()) win->isArenaPopUpOpenable = true;
  if (auto* popUp = View<ArenaPopUpView>()) popUp->OpenFromLevelEnd();
}

void ArenaPopUpView::Awake() {
  if (auto* hubButtons = View<PassToHubButtonView>()) lockedButton = hubButtons->GetLockedButton();
  if (auto* panel = panelBase.get()) {
    panelBaseInitialScale = panel->transform().localScale();
    panel->SetActive(false);
  }
  if (auto* b = nextButton.get()) b->gameObject().SetActive(false);
}

void ArenaPopUpView::OnDestroy() {
  if (auto* b = nextButton.get()) b->onClick.Clear();
}

void ArenaPopUpView::OpenFromLevelEnd() {
  isOpenFromLevelEnd = true;
  // This listener sits beside the DisableAnim one that PanelBaseEnabled adds, so one press both
  // starts the camera routine and closes the pop-up.
  if (auto* b = nextButton.get()) b->onClick.Add([this] { StartShowLevelEndSwordRoutine(); });
}

void ArenaPopUpView::PanelBaseEnabled(bool status) {
  if (auto* p = panelBase.get()) p->SetActive(status);
  if (auto* p = panelBG.get()) p->SetActive(status);
  engine::ui::Button* next = nextButton.get();
  if (!status) {
    if (next) next->onClick.Clear();
    return;
  }
  if (next) next->onClick.Add([this] { DisableAnim(); });
  EnableAnim();
}

void ArenaPopUpView::EnableAnim() {
  if (auto* b = lockedButton.get()) b->SetInteractable(false);
  engine::SceneObject* panel = panelBase.get();
  if (!panel) return;
  tween::Kill(&panel->transform());
  // The growth restarts from zero each time, up to the scale that Awake kept. The next button
  // appears when it is complete, so it cannot be pressed halfway.
  panel->transform().SetLocalScale(Vec3(0));
  engine::Handle<ArenaPopUpView> self(this);
  tween::DOScale(panel->transform(), panelBaseInitialScale, scaleTime).SetEase(enabledScaleEase).OnComplete([self] {
    if (auto* v = self.get())
      if (auto* b = v->nextButton.get()) b->gameObject().SetActive(true);
  });
}

void ArenaPopUpView::DisableAnim() {
  engine::SceneObject* panel = panelBase.get();
  if (panel) tween::Kill(&panel->transform());
  if (auto* b = nextButton.get()) {
    b->onClick.Clear();
    b->gameObject().SetActive(false);
  }
  engine::Handle<ArenaPopUpView> self(this);
  auto done = [self] {
    ArenaPopUpView* v = self.get();
    if (!v) return;
    // Opened from the level end, the pop-up takes the hub buttons away with it; otherwise it gives
    // back the locked button that EnableAnim made non-interactable.
    if (v->isOpenFromLevelEnd) {
      if (auto* hubButtons = View<PassToHubButtonView>()) hubButtons->Hide();
      v->isOpenFromLevelEnd = false;
    } else if (auto* b = v->lockedButton.get()) {
      b->SetInteractable(true);
    }
    v->PanelBaseEnabled(false);
  };
  if (!panel) {
    done();
    return;
  }
  tween::DOScale(panel->transform(), 0.0f, scaleTime).SetEase(disabledScaleEase).OnComplete(done);
}

void ArenaPopUpView::StartShowLevelEndSwordRoutine() {
  // A press while the routine runs is ignored; the routine sets the id back to 0 when it ends.
  if (showLevelEndSwordRoutine && IsRoutineRunning(showLevelEndSwordRoutine)) return;
  showLevelEndSwordRoutine = StartRoutine(ShowLevelEndSword());
}

engine::Routine ArenaPopUpView::ShowLevelEndSword() {
  engine::SceneObject* cam = nullptr;
  if (auto* area = LevelEndSwordArea::Peek()) cam = area->levelEndSwordCam.get();
  if (cam) cam->SetActive(true);
  // With the default times the sword camera stays on for 1 + 1.5 = 2.5 s, and the win panel
  // follows 1 + 0.3 = 1.3 s after it goes off. Without a sword area the waits still pass and the
  // panel still comes.
  co_await engine::WaitForSeconds{showLevelEndSwordCameraZoomInTime + showLevelEndSwordTime};
  if (auto* area = LevelEndSwordArea::Peek())
    if (auto* c = area->levelEndSwordCam.get()) c->SetActive(false);
  co_await engine::WaitForSeconds{showLevelEndSwordCameraZoomOutTime + showWinPanelDelay};
  if (auto* win = View<WinPanelView>()) win->Show();
  showLevelEndSwordRoutine = 0;
}

// --- pass-to-hub buttons ---

void PassToHubButtonView::ShowPopUp() {
  LogHelper::Log("POPUP SHOWED", engine::Color::White());
  Show();
  if (auto* popUp = View<ArenaPopUpView>()) popUp->PanelBaseEnabled(true);
}

void PassToHubButtonView::PassToHub() {
  if (auto* levels = Managers::LevelManager::Peek()) levels->isRestarted = true;
  if (auto* player = PlayerController::Peek()) player->PassToHubDirectly();
  onPassedToHubFromHubButton.Invoke();
}

void PassToHubButtonView::SetButtonState() {
  engine::ui::Button* locked = lockedButton.get();
  engine::ui::Button* unlocked = unlockedButton.get();
  if (!SaveManager::LoadValue<bool>(Keys::IS_ARENA_POPUP_SHOWED_FROM_HEX, false)) {
    if (locked) locked->gameObject().SetActive(false);
    if (unlocked) unlocked->gameObject().SetActive(false);
    return;
  }
  // -1, also the default for a missing value, means that no sword has been claimed.
  const bool isLocked = SaveManager::LoadValue<int>(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, -1) == -1;
  if (locked) locked->gameObject().SetActive(isLocked);
  if (unlocked) unlocked->gameObject().SetActive(!isLocked);
  if (isLocked && locked) {
    locked->SetInteractable(true);
    // Each enable adds a listener and OnDisable clears it, so a press acts once.
    locked->onClick.Add([this] { ShowPopUp(); });
  } else if (!isLocked && unlocked) {
    unlocked->onClick.Add([this] { PassToHub(); });
  }
}

void PassToHubButtonView::OnDisable() {
  if (auto* b = lockedButton.get()) b->onClick.Clear();
  if (auto* b = unlockedButton.get()) b->onClick.Clear();
}
