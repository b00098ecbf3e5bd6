#pragma once
// Joystick movement of the arena hero, on world axes (not the camera's). Each frame, with
// control on: d = forward x vertical + right x horizontal; the destination marker goes to
// position + d x 5; then
//   - NavmeshBased: the agent moves by d x frame time x speed, so the speed follows the
//     stick's deflection;
//   - TransformBased: the hero moves straight toward the marker by at most speed x frame time,
//     so it goes at full speed whatever the deflection;
// once the boss fight has set a boss area the position is clamped into its corners (X and Z).
// The walk animation plays at |d| x 1.75.
// Speed: initialSpeed = the hub's base speed + the "ARENA_MOVEMENT_SPEED" upgrade, taken when
// the hero is switched on; cachedSpeed = initialSpeed x (100 + p) / 100 + the value boosts. A
// percentage boost (the movement skill) replaces p only, so two do not stack and a paid value
// boost of the visit is kept whatever the skill does after it.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "game/arena/ArenaContracts.h"
#include "game/arena/BossArea.h"

class ArenaCharacterController;
class ArenaController;
class HubUpgradeManager;

enum class MovementType { NavmeshBased = 0, TransformBased = 1 };

class ArenaCharacterMovementController : public engine::Component,
                                         public engine::di::Injectable,
                                         public IArenaHeroMovement,
                                         public IBossAreaClamp {
 public:
  HubUpgradeManager* hubUpgradeManager = nullptr;  // from the container
  ArenaController* arenaController = nullptr;      // from the container: the joystick panel
  MovementType movementType = MovementType::NavmeshBased;
  engine::Handle<ArenaCharacterController> arenaCharacterController;
  engine::Handle<engine::ui::Joystick> variableJoystick;
  engine::Handle<engine::SceneObject> charModel;
  engine::Handle<engine::SceneObject> agentDestination;
  engine::Handle<engine::SceneObject> characterResetPosTransform;
  engine::Handle<engine::nav::NavMeshAgent> navMeshAgent;
  engine::Handle<engine::Animator> animator;
  bool isControlsEnabled = false;
  float movementSpeed = 0;
  float cachedSpeed = 0;
  // The boss area's clamp bounds once the boss fight set them; cleared for every visit.
  bool hasBossArea = false;
  float bossMinX = 0, bossMaxX = 0, bossMinZ = 0, bossMaxZ = 0;
  engine::Handle<engine::Collider> characterCollider;
  float initialSpeed = 0;
  ArenaHeroSpeed speed;  // cachedSpeed is its Speed() after every change

  void JoystickPanelEnabled(bool status) override;
  void SetControlEnable(bool status) override { isControlsEnabled = status; }
  void SetBossArea(float minX, float maxX, float minZ, float maxZ) override;
  void IncreaseMovementSpeedWithPercentage(int percentage) override;
  void IncreaseMovementSpeedWithValue(int value);
  void ResetCharacterPosition();
  void AgentEnabled();
  void ClampPosition(engine::Transform& target);
  void SetAgentDestinationPosition(engine::Vec3 direction);
  void SetMovementSpeed();

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

// Marks the arena's start marker, a scene object outside the battlefield templates.
class ArenaCharacterResetPositionTarget : public engine::Component {};
