#pragma once
// The full-screen drag input of the runner. The first pointer down of a level starts the
// run (once per level); each drag moves leftRightTR sideways by the pixel delta times
// moveSensitivity, clamped between the clamp points in force (minimum tested first), and
// tilts the swordman toward the drag. The first drag event of a touch moves nothing.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"

namespace Managers {
class LevelManager;
}

class SwerveTouchController : public Singleton<SwerveTouchController>,
                              public engine::ui::IPointerDownHandler,
                              public engine::ui::IInitializePotentialDragHandler,
                              public engine::ui::IDragHandler,
                              public engine::ui::IPointerUpHandler,
                              public ISwerveClampPoint {
 public:
  // Where canvas floating texts spawn: the right-hand clamp point in force.
  engine::Vec3 CurrentMaxClampPosition() const override {
    auto* clamp = currentMaxClampTR.get();
    return clamp ? clamp->transform().position() : engine::Vec3(0);
  }
  engine::Handle<Managers::LevelManager> levelManager;
  engine::Event<> OnGameIsStarted;
  bool isGameStarted = false;
  bool touchControlEnable = false;
  engine::Handle<engine::SceneObject> leftRightTR;
  engine::Handle<engine::SceneObject> initMinClampTR, initMaxClampTR;
  engine::Handle<engine::SceneObject> currentMinClampTR, currentMaxClampTR;
  engine::Handle<engine::SceneObject> gesturePanel;
  float moveSensitivity = 0.02f;
  bool isRotatingEnableOnSwerve = true;
  engine::Handle<engine::SceneObject> rotatingTr;
  float rotateSpeed = 300;
  float resetRotSpeed = 300;
  float rotateAmount = 35;
  engine::Vec2 moveLastPos{0, 0};
  bool isGesturePanelDisabled = false;
  bool hasMousePos = false;
  engine::Vec2 mousePosHolder{0, 0};
  engine::Vec3 minClampDefPos{0}, maxClampDefPos{0};
  float dynamicMinPointX = 0, dynamicMaxPointX = 0;
  float clampChangeStepForOneCharacter = 0.2f;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::ui::PointerEventData& e) override { e.useDragThreshold = false; }
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  // The same steps without an event system (tests, the first touch of a script).
  void PointerDown(const engine::ui::PointerEventData* e);
  void Drag(engine::Vec2 position);

  void EventDataReset();
  void TouchControlToggle(bool isEnabled);
  void PanelRaycastTargetToggle(bool isEnabled);
  void EnableTouchControls();
  void ResetGesturePanel();
  void SetClampTransforms(engine::SceneObject* minClamp, engine::SceneObject* maxClamp);
  void ResetClampToInitTransforms();
  void ResetClampToInitPositions();
  void SetInitClampToDefaultPos();
  void CheckClampPointsForWideRoads();
  void IncreaseSwerveClamp();
  void DecreaseSwerveClamp();
  void OnLevelLoaded();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void TweenClampsToDynamicPoints();
  engine::Connection levelSubscription_;
};
