#pragma once
// The root component of a battlefield and the markers on it.
//
// Battlefield: runs the completion timer (scaled time, so it stops while the battle is paused),
// keeps the best completion time under "arenaBestCompleteTime" (int seconds, 0 = none yet, one
// key for every battlefield), counts kills and feeds the hero's progress to the path indicator.
// Progress is the absolute world Z over the straight start-to-finish length L, so a battlefield
// is laid out from Z = 0 along +Z. A battlefield without a map-point root shows no progress and
// its timer does not advance.
// MapPoint: a point of interest of the path; its editor sphere is hidden on the first frame.
// BattlefieldController: the marker under which battlefield templates are made.
// BossFightStartTrigger: stands in for the boss area's entrance while no boss area can be built:
// the hero walking in starts the boss fight, keeps the hero within the area's clamp bounds and
// shuts the door behind it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/arena/BattlefieldLayout.h"

class ArenaAreaGenerator;
class ArenaController;
class ArenaCharacterController;
class ArenaCharacterMovementController;
class ArenaEnemyController;

class MapPoint : public engine::Component {
 public:
  MapPointType mapPointType = MapPointType::sideRoad;
  engine::Handle<engine::SceneObject> mapPointSphere;
  int skillPointID = 0;

  void Start() override {
    if (mapPointSphere) mapPointSphere->SetActive(false);
  }
};

class BattlefieldController : public engine::Component {};

class BossFightStartTrigger : public engine::Component, public engine::di::Injectable {
 public:
  ArenaController* arenaController = nullptr;  // from the container
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  engine::Handle<engine::SceneObject> door;

  void Inject(engine::di::Injector& in) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class Battlefield : public engine::Component, public engine::di::Injectable {
 public:
  ArenaController* arenaController = nullptr;
  ArenaCharacterController* arenaCharacterController = nullptr;
  ArenaCharacterMovementController* arenaCharacterMovementController = nullptr;
  engine::Handle<engine::SceneObject> mapPoints;
  engine::Handle<engine::SceneObject> finishPoint;
  engine::Handle<ArenaEnemyController> arenaEnemyController;
  // The endless floor, when the layout asks for one; the arena controller switches it.
  engine::Handle<ArenaAreaGenerator> arenaAreaGenerator;
  float completeTimer = 0;
  int killedEnemyCountOnCurrentBattlefield = 0;
  bool completeTimerEnabled = false;
  engine::Vec3 startPoint{0};

  void CompleteTimerEnabled(bool status);
  int GetCompleteTimer() const { return static_cast<int>(completeTimer); }
  void IncreaseKilledEnemyCountOnBattleField() { ++killedEnemyCountOnCurrentBattlefield; }
  int GetKilledEnemyCountOnBattleField() const { return killedEnemyCountOnCurrentBattlefield; }
  void SetMapPoints();
  // The hero's progress, (hero's world Z) / L; the path indicator clamps it.
  float GetCharacterPoint() const;
  void SaveBestCompleteTime();
  // The time the end panels show (whole seconds) once the timer stopped.
  int completeTime() const { return completeTime_; }

  void Inject(engine::di::Injector& in) override;
  void Start() override;
  void Update() override;

 private:
  float PathLength() const;
  int completeTime_ = 0;
};
