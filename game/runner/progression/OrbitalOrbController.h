#pragma once
// Two orbs circling the swordman, at full size for orbsEnableDuration, then shrinking away
// and growing back on a fixed rhythm; each hit deals a share of his total sword damage.
// Every activation rebuilds the orb models and restarts the cycle from full size.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/data/AuraAssets.h"
#include "game/runner/player/RunnerSeams.h"

class CollidableObject;

enum class RotateDirection { Clockwise = 0, CounterClockwise = 1 };

class OrbitalOrbController : public engine::Component, public IPlayerOrbs {
 public:
  float orbsRotateSpeed = 1.5f;  // degrees a frame
  float orbsEnableDuration = 3;
  float orbsDisableDuration = 2;  // from the start of shrinking to the start of growing
  float orbsScalingDuration = 0.5f;
  float dstBetweenOrbs = 3;
  RotateDirection rotateDirection = RotateDirection::CounterClockwise;
  const OrbitalOrbConfig* orbitalOrbConfig = nullptr;
  std::vector<engine::Handle<engine::SceneObject>> orbs;
  engine::Handle<engine::SceneObject> orbsRotatorTr;
  int orbDamage = 1;
  engine::Vec3 orbInitScale{1};
  engine::RoutineId scaleRoutine = 0;
  bool orbitDamageEnabled = true;

  void Enable() { gameObject().SetActive(true); }
  void Disable() { gameObject().SetActive(false); }
  void UpdateOrbPrefab();
  void StartOrbAnimCycle();
  void SetOrbsInitPosition();
  engine::Routine ScaleLoopRoutine();
  void SetOrbDamage(int orbDamageParam) override;
  void OnOrbTriggerEnter(CollidableObject& co);
  void OrbitDamageEnabledToggle(bool damageEnabledToggle) override;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
