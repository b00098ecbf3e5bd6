#pragma once
// The boss encounter's pieces on the battlefield.
//   BossArea: four markers whose world positions bound the boss's random targets, charges and
//     push-backs and, during the fight, the hero (min X, max X, min Z, max Z read live).
//   BossAreaTrigger: the entrance; the hero's first entry starts the boss fight, clamps the
//     hero to the area and runs what the battlefield hooked onto it (the intro). It fires once.
//   BossDoor: two leaves that close behind the hero.
//   BossCinematicController: the intro (zoom onto the boss, its intro animation, zoom out,
//     controls back, the fight patterns start, the door closes); without it the fight starts
//     at once. The fight patterns start only through it.
//   BossChargeIndicator: the lane on the ground that grows towards the hero while the boss
//     readies a charge (pooled).
#include <string>

#include "engine/camera/CameraBlend.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneEvent.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/arena/ArenaContracts.h"

namespace engine {
class Collider;
}
class BossBase;
class CamTransitionHandler;

// The hero's movement as the boss encounter drives it (the hero's movement controller
// answers, bound in the scene's container).
class IBossAreaClamp {
 public:
  // From now on the hero stays inside these bounds.
  virtual void SetBossArea(float minX, float maxX, float minZ, float maxZ) = 0;
  virtual void JoystickPanelEnabled(bool status) = 0;
  virtual void SetControlEnable(bool status) = 0;

 protected:
  ~IBossAreaClamp() = default;
};

class BossArea : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> minClampPointX, maxClampPointX, minClampPointZ, maxClampPointZ;
  float GetMinClampPointX() const;
  float GetMaxClampPointX() const;
  float GetMinClampPointZ() const;
  float GetMaxClampPointZ() const;
  // x into [min X, max X] and z into [min Z, max Z]; y kept.
  engine::Vec3 Clamp(engine::Vec3 p) const;
  void Start() override;
};

class BossAreaTrigger : public engine::Component, public engine::di::Injectable {
 public:
  // Injected, optional.
  IArenaBattle* arenaController = nullptr;
  IArenaHero* arenaCharacterController = nullptr;
  IBossAreaClamp* arenaCharacterMovementController = nullptr;
  engine::Handle<BossArea> bossArea;
  engine::Handle<engine::MeshRenderer> triggerMesh;
  engine::SceneEvent<> onTriggered;

  // The hero's entry (the relay's collided object carries the hero).
  void Trigger(engine::Collider& other);
  bool IsHero(const engine::Collider& other) const;

  void Inject(engine::di::Injector& in) override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class BossDoor : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> leftDoor, rightDoor;
  float leftDoorCloseTime = 0.6f, rightDoorCloseTime = 0.6f;
  engine::tween::Ease leftDoorCloseEase = engine::tween::Ease::OutBack;
  engine::tween::Ease rightDoorCloseEase = engine::tween::Ease::OutBack;
  void CloseDoor();
  void SetInitialRot();
};

class BossCinematicController : public engine::Component, public engine::di::Injectable {
 public:
  // Injected, optional.
  IArenaHero* arenaCharacterController = nullptr;
  CamTransitionHandler* camTransitionHandler = nullptr;
  IBossAreaClamp* arenaCharacterMovementController = nullptr;
  bool cinematicEnabled = true;
  engine::Handle<BossBase> boss;  // found among the battlefield's bosses when unset
  engine::Handle<BossDoor> bossAreaDoor;
  float bossCameraZoomInTransitionTime = 1.5f;
  float bossCameraZoomOutTransitionTime = 1;
  float bossAnimTime = 2;
  engine::camera::BlendStyle bossCameraTransitionEase = engine::camera::BlendStyle::EaseInOut;
  engine::SceneEvent<> onAnimationStarted, onAnimationFinished;
  engine::RoutineId bossCinematicRoutine = 0;

  void StartBossCinematicRoutine();
  BossBase* FindBoss();

  void Inject(engine::di::Injector& in) override;

 private:
  engine::Routine BossCinematicRoutine();
};

class BossChargeIndicator : public engine::Component, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;  // injected, optional
  // The lane and its border: flat boxes whose x is the width and z the length, drawn from the
  // indicator's origin forward.
  engine::Handle<engine::MeshRenderer> indicatorRenderer, indicatorBGRenderer;
  engine::Vec2 initialIndicatorRendererSize{1, 1};
  engine::Vec2 offset{0, 0};
  engine::Color initialIndicatorColor, initialIndicatorBGColor;
  engine::tween::Tween lengthTween;

  // Grows the lane to `length` over animTime s and turns it to the hero.
  void PlayIndicatorAnim(float length, float animTime);
  // Fades out, then goes back to the pool.
  void Close();
  // The lane's size now (x width, y length).
  engine::Vec2 LaneSize() const;

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetSize(engine::MeshRenderer* renderer, engine::Vec2 size);
  engine::Vec2 SizeOf(const engine::MeshRenderer* renderer) const;
  bool remembered_ = false;
};
