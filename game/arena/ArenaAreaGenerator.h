#pragma once
// An endless arena floor: a 3 x 3 grid of equal tiles that keeps the hero near its middle.
// Every check period the hero's offset from the middle tile is compared with distanceToMove;
// past it, the row or column left behind jumps to the far side. The move counters undo every
// move when the generator is enabled again, so each visit starts from the authored layout.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "game/foundation/ComponentStatus.h"

// One row of the grid, smallest X first.
struct ArenaAreaList {
  std::vector<engine::Handle<engine::SceneObject>> arenaAreas;
};

class ArenaAreaGenerator : public engine::Component, public engine::di::Injectable {
 public:
  engine::di::Container* diContainer = nullptr;  // injected; the floor needs nothing from it
  ComponentStatus componentStatus = ComponentStatus::Development;
  float arenaAreaDistance = 40;  // tile size: distance between neighbouring tile centres
  float distanceToMove = 20;     // how far the hero may stray from the middle tile, along X or Z
  float checkPeriod = 0.5f;      // scaled seconds between two checks
  engine::Handle<engine::SceneObject> arenaCharacterTr;  // the hero (its transform is read)
  // Rows, largest Z first.
  std::vector<ArenaAreaList> arenaAreaContainer;
  int rightMoveCount = 0;
  int upMoveCount = 0;
  engine::Handle<engine::SceneObject> midField;  // row 1, tile 1
  engine::Handle<engine::SceneObject> spawnedBossArea;
  engine::RoutineId endlessMapRoutine = 0;

  void Inject(engine::di::Injector& in) override { in.OptionalField(diContainer); }
  void OnEnable() override;
  void OnDisable() override;

  void StartEndlessMapRoutine();
  void StopEndlessMapRoutine();
  void ArenaAreaGeneratorEnabled(bool status);
  void ResetArenaArea();
  void SetMidField();
  void MoveFieldToHorizontally(bool isRight);
  void MoveFieldToVertically(bool isUp);
  engine::Vec3 CalculateDistance() const;

 private:
  engine::Routine EndlessMapRoutine();
};
