#pragma once
// The boss's movement-pattern state machine. Before the fight the boss runs its idle
// pattern; from the fight start it walks its fight list in turn, each pattern taken when its
// possibility passes a roll of 0..99 (or at once when asked without the roll), and runs one
// pattern routine at a time: a move to a random point of the boss area, following the hero,
// a charge (rage, a lane indicator that grows to the hero over half the ready clip, a straight
// run, then a combo) or a skill (its animation, its indicator, the skill's time).
//
// Searches are bounded: a fight list that has no pattern able to pass its roll (or none at all)
// gives the idle pattern after one round, and a random move point that cannot be drawn inside
// the area and far enough from the boss within a bounded number of draws keeps the boss where
// it is. Every pattern routine stops with the object (the boss's death destroys this
// controller, which stops a skill indicator that is still showing).
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/di/Container.h"
#include "game/arena/ArenaContracts.h"
#include "game/arena/BossArea.h"
#include "game/arena/BossConfigSO.h"

class BossBase;
class SkillIndicatorBase;
class CamTransitionHandler;

struct MovementPattern {
  BossMovementState bossMovementState = BossMovementState::none;
  float delayTime = 0;
  float patternTime = 0;
  bool isWalking = false;
  int skillIndex = 0;
  float posibility = 100;
  engine::SceneEvent<> onMovementPatternStarted, onMovementPatternFinished;
};

class BossMovementController : public engine::Component, public engine::di::Injectable {
 public:
  // Draws of a random move point before the boss keeps its position.
  static constexpr int kMaxRandomPointDraws = 64;
  static constexpr float kMaxChargeTime = 7;

  // Injected, optional.
  IArenaHero* arenaCharacterController = nullptr;
  IArenaBattle* arenaController = nullptr;
  CamTransitionHandler* camTransitionHandler = nullptr;

  engine::Handle<BossBase> boss;
  engine::Handle<BossArea> bossArea;
  MovementPattern movementPatternOfIdle;
  std::vector<MovementPattern> movementPatternsOfBossFight;
  int movementPatternIndex = 0;
  float patternTimer = 0;
  bool isCharging = false;
  bool isBossFightStarted = false;
  bool isPatternSystemActive = true;
  engine::Transform* arenaCharTransform = nullptr;
  engine::RoutineId currentPatternRoutine = 0;
  engine::Handle<BossChargeIndicator> currentBossChargeIndicator;
  engine::Handle<engine::camera::VirtualCamera> bossCamera;
  MovementPattern* currentMovementPattern = nullptr;
  engine::Handle<SkillIndicatorBase> currentSkillIndicator;
  BossMovementState currentBossMovementState = BossMovementState::none;

  void StartBossMovementPattern(bool setNextPattern, bool setNextPatternWithPosibility);
  void StopCurentPatternRoutine();
  void SetNextPatternRoutine(bool setNextPatternWithPosibility);
  void BossFightEnabled();
  // Picks the next pattern (see above); the idle pattern before the fight.
  MovementPattern& GetMovementPattern(bool setNextPatternWithPosibility);
  engine::Vec3 GetRandomMovePosition() const;
  engine::Vec3 GetChargePosition() const;

  BossArea* GetBossArea() const { return bossArea.get(); }
  BossMovementState GetCurrentBossMovementState() const { return currentBossMovementState; }
  const MovementPattern* GetCurrentMovementPattern() const { return currentMovementPattern; }
  engine::camera::VirtualCamera* GetBossCamera() const { return bossCamera.get(); }
  bool IsPatternRoutineRunning() const { return currentPatternRoutine != 0; }

  void Inject(engine::di::Injector& in) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDestroy() override;

 private:
  engine::Routine RunPattern(BossMovementState state);
  engine::Routine Begin();
  engine::Routine RandomMoveRoutine();
  engine::Routine FollowRoutine();
  engine::Routine ChargeRoutine();
  engine::Routine SkillRoutine();
  void ReadyForCharge(engine::Vec3 target, float t);
  void EndMove();
  // The routine's own end: forgets itself, then asks for the next pattern.
  void Finish(bool withPosibility);
  engine::Vec3 ClampToArea(engine::Vec3 p) const;
};
