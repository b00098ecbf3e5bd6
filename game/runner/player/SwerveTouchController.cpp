/*
 * Turns pointer events on the touch panel into the start of the run and sideways movement of the
 * player. Awake records the default local positions of the initial clamps, and the later wide-road
 * and narrowing calculations start from those values. A level load re-arms the input, the first
 * pointer down announces the start to the other systems, and drags then move and tilt the figure.
 * A zero moveLastPos means that no drag is in progress, so pointer up and the toggles clear it.
 * The clamp objects bound the movement, and moving them changes the playable width without
 * touching the drag code.
 */
#include "game/runner/player/SwerveTouchController.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/TransformExt.h"
#include "game/foundation/WideRoadLevelHelper.h"
#include "game/runner/player/PlayerController.h"

namespace tween = engine::tween;
using engine::Vec2;
using engine::Vec3;

void SwerveTouchController::Awake() {
  if (!levelManager) levelManager = Managers::LevelManager::Find();
  if (!currentMinClampTR) currentMinClampTR = initMinClampTR;
  if (!currentMaxClampTR) currentMaxClampTR = initMaxClampTR;
  // The defaults are local positions read before anything here moves the clamps; captured later,
  // they would already include widening or narrowing.
  if (auto* min = initMinClampTR.get()) minClampDefPos = min->transform().localPosition();
  if (auto* max = initMaxClampTR.get()) maxClampDefPos = max->transform().localPosition();
  dynamicMinPointX = minClampDefPos.x;
  dynamicMaxPointX = maxClampDefPos.x;
  // Overwrites whatever value the field held before Awake. At 0.02, a drag of 50 pixels moves the
  // mover 1 local unit.
  moveSensitivity = 0.02f;
}

void SwerveTouchController::OnEnable() {
  // Relies on Awake having looked up levelManager; with an empty handle nothing is subscribed and
  // Start's call is the one reset that remains.
  if (auto* lm = levelManager.get()) levelSubscription_ = lm->OnLevelLoaded.Connect([this] { OnLevelLoaded(); });
}

void SwerveTouchController::OnDisable() {
  levelSubscription_.Disconnect();
}

// Runs the level reset once without waiting for a notification, so the input is ready even if the
// level loaded before this component subscribed.
void SwerveTouchController::Start() { OnLevelLoaded(); }

void SwerveTouchController::OnLevelLoaded() {
  isGameStarted = false;
  EventDataReset();
  touchControlEnable = true;
  PanelRaycastTargetToggle(true);
  // Drops any clamps installed through SetClampTransforms, so a replacement made in one level does
  // not carry over into the next.
  ResetClampToInitTransforms();
  LogHelper::Warning("Touch control OnLevelLoaded", engine::Color::Yellow());
}

void SwerveTouchController::OnPointerDown(engine::ui::PointerEventData& e) { PointerDown(&e); }

void SwerveTouchController::PointerDown(const engine::ui::PointerEventData* e) {
  // A null event is accepted: the run still starts, but no pointer position is recorded.
  if (e) {
    hasMousePos = true;
    mousePosHolder = e->position;
  }
  if (isGameStarted) return;
  // Set before the listeners run, so a pointer down raised from inside one of them returns above
  // instead of starting the run twice.
  isGameStarted = true;
  EnableTouchControls();
  OnGameIsStarted.Invoke();
  if (auto* gm = Managers::GameManager::I()) {
    gm->CanPlayEnabled(true);
    gm->onGameStarted.Invoke();
  }
  if (auto* player = PlayerController::I()) player->SetState(PlayerState::Playing);
  // Comes after the listeners, so it widens whichever clamps are current once they have finished.
  CheckClampPointsForWideRoads();
}

void SwerveTouchController::OnDrag(engine::ui::PointerEventData& e) { Drag(e.position); }

void SwerveTouchController::Drag(Vec2 position) {
  hasMousePos = true;
  mousePosHolder = position;
  if (!touchControlEnable) return;
  // A near-zero moveLastPos marks a new touch. Taking the current position as the start makes the
  // first delta zero; without this the figure would jump by the full screen coordinate.
  if (glm::dot(moveLastPos, moveLastPos) < 1e-10f) moveLastPos = position;
  const Vec2 delta = position - moveLastPos;
  engine::SceneObject* mover = leftRightTR.get();
  if (!mover) return;
  engine::Transform& tr = mover->transform();
  Vec3 local = tr.localPosition();
  local.x += delta.x * moveSensitivity;
  tr.SetLocalPosition(local);
  moveLastPos = position;

  // The drag is applied in local space but the limits are compared in world space, so the clamps
  // may sit under a different parent than the mover. With either clamp missing, the movement is
  // unbounded.
  if (currentMinClampTR && currentMaxClampTR) {
    const float minX = currentMinClampTR->transform().position().x;
    const float maxX = currentMaxClampTR->transform().position().x;
    Vec3 p = tr.position();
    if (p.x < minX)
      p.x = minX;
    else if (p.x > maxX)
      p.x = maxX;
    tr.SetPosition(p);
  }

  if (!isRotatingEnableOnSwerve || !rotatingTr) return;
  // The tilt depends on the direction of the delta, not its size: with the default amount, 1 pixel
  // and 100 pixels to the left both give -35 degrees, and a zero delta aims at 0.
  const float angle = delta.x < 0 ? -rotateAmount : (delta.x > 0 ? rotateAmount : 0.0f);
  engine::Transform& rot = rotatingTr->transform();
  // Stops the tilt or return tween still running from the previous drag event, which would
  // otherwise write the same rotation as the new one.
  tween::Kill(&rot);
  // Copied into a local so that the completion callback does not have to reach back into this
  // controller.
  const float back = resetRotSpeed;
  tween::DOLocalRotate(rot, {0, angle, 0}, rotateSpeed)
      .SetSpeedBased()
      .SetEase(tween::Ease::Linear)
      .OnComplete([&rot, back] {
        tween::DOLocalRotate(rot, {0, 0, 0}, back).SetSpeedBased().SetEase(tween::Ease::Linear);
      })
      .SetLink(rotatingTr.get());
}

void SwerveTouchController::OnPointerUp(engine::ui::PointerEventData&) { EventDataReset(); }

void SwerveTouchController::EventDataReset() {
  moveLastPos = {0, 0};
  // hasMousePos stays true after a reset, so a zero mousePosHolder does not by itself mean that no
  // pointer has been seen.
  if (hasMousePos) mousePosHolder = {0, 0};
}

void SwerveTouchController::TouchControlToggle(bool isEnabled) {
  // Clearing the last position keeps a drag that resumes after re-enabling from applying the
  // distance covered while input was off.
  EventDataReset();
  touchControlEnable = isEnabled;
  PanelRaycastTargetToggle(isEnabled);
}

void SwerveTouchController::PanelRaycastTargetToggle(bool isEnabled) {
  if (auto* image = GetComponent<engine::ui::Image>()) image->SetRaycastTarget(isEnabled);
}

void SwerveTouchController::EnableTouchControls() {
  touchControlEnable = true;
  // The flag lets the hint shrink once; ResetGesturePanel must clear it before the hint can be
  // hidden again.
  if (isGesturePanelDisabled || !gesturePanel) return;
  isGesturePanelDisabled = true;
  // The callback fires about one second later, after the 0.5 delay and 0.5 of shrinking, so it
  // holds a handle and checks again that the hint still exists.
  engine::Handle<engine::SceneObject> hint = gesturePanel;
  tween::DOScale(hint->transform(), 0.0f, 0.5f).SetDelay(0.5f).OnComplete([hint] {
    if (auto* h = hint.get()) h->SetActive(false);
  });
}

void SwerveTouchController::ResetGesturePanel() {
  isGesturePanelDisabled = false;
  if (auto* hint = gesturePanel.get()) {
    hint->SetActive(true);
    // The hiding tween leaves the scale at 0, so activating the object alone would show nothing.
    hint->transform().SetLocalScale(Vec3(1));
  }
}

void SwerveTouchController::SetClampTransforms(engine::SceneObject* minClamp, engine::SceneObject* maxClamp) {
  currentMinClampTR = minClamp;
  currentMaxClampTR = maxClamp;
}

void SwerveTouchController::ResetClampToInitTransforms() {
  currentMinClampTR = initMinClampTR;
  currentMaxClampTR = initMaxClampTR;
}

void SwerveTouchController::ResetClampToInitPositions() {
  // Moves the clamps in force, which may not be the initial ones, to the initial clamps' recorded
  // local positions.
  if (auto* min = currentMinClampTR.get())
    tween::DOLocalMove(min->transform(), minClampDefPos, 0.15f).SetEase(tween::Ease::Linear);
  if (auto* max = currentMaxClampTR.get())
    tween::DOLocalMove(max->transform(), maxClampDefPos, 0.15f).SetEase(tween::Ease::Linear);
}

void SwerveTouchController::SetInitClampToDefaultPos() {
  if (auto* min = initMinClampTR.get()) min->transform().SetLocalPosition(minClampDefPos);
  if (auto* max = initMaxClampTR.get()) max->transform().SetLocalPosition(maxClampDefPos);
}

void SwerveTouchController::CheckClampPointsForWideRoads() {
  LevelGenerator* generator = LevelGenerator::Peek();
  WideRoadLevelHelper* helper = generator ? generator->currentLevelHelper.get() : nullptr;
  if (!helper) return;
  // An offset of 0.1 gives 1.5 units of extra room on either side; 0.2 gives 3.
  const float x = helper->GetWideRoadOffset() / 0.1f * 1.5f;
  // Measured from the recorded default rather than the present position, so repeated calls do not
  // add up.
  if (auto* min = currentMinClampTR.get()) TarnwickExtensionMethods::TransformExt::SetLocalPositionX(min->transform(), minClampDefPos.x - x);
  if (auto* max = currentMaxClampTR.get()) TarnwickExtensionMethods::TransformExt::SetLocalPositionX(max->transform(), maxClampDefPos.x + x);
}

void SwerveTouchController::IncreaseSwerveClamp() {
  // The step grows by 0.01 up to 0.2. With a default half width of 2 and a step of 0.19, after one
  // decrease to 1.81, this call steps by 0.2 to 2.01, and the cap below brings it back to 2.
  clampChangeStepForOneCharacter = std::min(clampChangeStepForOneCharacter + 0.01f, 0.2f);
  dynamicMinPointX -= clampChangeStepForOneCharacter;
  dynamicMaxPointX += clampChangeStepForOneCharacter;
  if (dynamicMaxPointX > maxClampDefPos.x) {
    dynamicMinPointX = -maxClampDefPos.x;
    dynamicMaxPointX = maxClampDefPos.x;
  }
  TweenClampsToDynamicPoints();
}

void SwerveTouchController::DecreaseSwerveClamp() {
  // The step shrinks before it is used: from 0.2, successive calls narrow a side by 0.19, 0.18 and
  // so on to 0, about 1.9 in total if no increase comes between.
  clampChangeStepForOneCharacter = std::max(clampChangeStepForOneCharacter - 0.01f, 0.0f);
  dynamicMinPointX += clampChangeStepForOneCharacter;
  dynamicMaxPointX -= clampChangeStepForOneCharacter;
  // Once the right edge would cross the centre, both edges collapse onto local x 0 so that they
  // cannot swap sides.
  if (dynamicMaxPointX < 0) {
    dynamicMinPointX = 0;
    dynamicMaxPointX = 0;
  }
  TweenClampsToDynamicPoints();
}

void SwerveTouchController::TweenClampsToDynamicPoints() {
  engine::SceneObject* min = currentMinClampTR.get();
  engine::SceneObject* max = currentMaxClampTR.get();
  if (!min || !max) return;
  // Rapid calls would otherwise leave several tweens pulling the same clamp toward different
  // targets.
  tween::Kill(&min->transform());
  tween::Kill(&max->transform());
  tween::DOLocalMoveX(max->transform(), dynamicMaxPointX, 0.15f).SetEase(tween::Ease::Linear);
  tween::DOLocalMoveX(min->transform(), dynamicMinPointX, 0.15f).SetEase(tween::Ease::Linear);
}
