#pragma once
// The starter package's minimal runner player: it hears the first touch and stops the run
// when its detector touches the finish line.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class MovementController;
class SwerveTouchController;
class DetectorObject;

class StraightRunnerPlayer : public engine::Component {
 public:
  engine::Handle<MovementController> movementController;
  engine::Handle<SwerveTouchController> swerveTouchController;

  void OnPlayerTriggerEnter(DetectorObject& detector);
  void OnLevelCompleted();
  void OnLevelFailed() { OnGameStopped(); }
  void OnGameStopped();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Event<>::Id started_ = 0;
};
