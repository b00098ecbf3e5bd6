#pragma once
// The arena hero: one scene object the arena controller switches on for a visit and off at its
// end. Runs the hero's states, the jump out of the start gate, the body's spin (in the physics
// step), the damage taken, the death and revive sequence and the end of the visit.
//
// States (SetCharacterState stores the state, then runs its entry):
//   Idle      the start-battle panel; alive; full health from the hub's stat upgrades; body
//             straight, no spin; start camera (the first-visit one on the very first visit).
//   Spinning  health bar, follow camera, joystick panel, spin; swords to their spinning poses
//             and trails on; before the boss fight the stamina bar shows and drains after 1 s.
//   Paused    joystick panel hidden, spin off (the battle's pause is the time scale instead).
//   Death     joystick hidden, dead, spin off, swords dropped, stamina off.
//   Revive    joystick shown, swords taken back, then Spinning; alive again.
//   Won       trails off, joystick hidden, spin off, "win".
// Death sequence (scaled time; a second one while it runs is ignored): "Death" (health) or
// "OutOfEnergy" (stamina), state Death, wait deadTime, then the revive decision: granted, the
// controller has shown the revive panel and paused; refused, pause and then the defeat (in the
// boss fight) or the reward bar, which ends the visit through Death().
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/ArenaCharacterConfigSO.h"
#include "game/arena/ArenaContracts.h"
#include "game/foundation/Health.h"

class ArenaController;
class ArenaCharacterMovementController;
class ArenaCharacterStaminaController;
class ArenaDoubleSwordButtonView;
class ArenaCharacterSwordController;
class ArenaCharacterClothController;
class ArenaStartGate;
class HubUpgradeManager;
class HubManager;
class CamTransitionHandler;

class ArenaCharacterController : public PlayerCharacter,
                                 public engine::di::Injectable,
                                 public IArenaHero,
                                 public IArenaHeroImmortality,
                                 public IArenaDamageable {
 public:
  // From the container.
  ArenaController* arenaController = nullptr;
  HubUpgradeManager* hubUpgradeManager = nullptr;
  HubManager* hubManager = nullptr;
  IArenaCriticalChance* centralCritChanceManager = nullptr;
  IArenaStartOffer* startOfferManager = nullptr;
  IArenaSkillSystem* skillSystem = nullptr;  // none in a world without skills
  // Set by the hero's builder.
  engine::Handle<ArenaCharacterMovementController> arenaCharacterMovementController;
  engine::Handle<ArenaCharacterStaminaController> arenaCharacterStaminaController;
  engine::Handle<ArenaCharacterSwordController> arenaCharacterSwordController;
  ArenaDoubleSwordButtonView* arenaDoubleSwordButtonView = nullptr;
  engine::Handle<ArenaCharacterClothController> arenaCharacterClothController;
  engine::Handle<CamTransitionHandler> camTransitionHandler;
  bool isImmortal = false;
  bool isTireless = false;
  engine::Handle<engine::SceneObject> swordman;       // the spinning body
  engine::Handle<engine::SceneObject> swordmanModel;  // the visual model, with the animator
  engine::Handle<engine::SceneObject> lootCollectTarget;
  const ArenaCharacterConfigSO* arenaCharacterConfig = nullptr;
  engine::Handle<Health> arenaCharacterHealthSystem;
  float startJumpDelay = 0.2f;
  float jumpPower = 3;
  float jumpTime = 0.6f;
  float jumpDelay = 0.1f;
  std::vector<engine::Handle<ArenaStartGate>> arenaStartGates;
  bool isDead = false;
  bool isRotateEnabled = false;
  engine::Vec3 swordmanModelInitialRot{0};
  engine::Handle<engine::Animator> swordmanAC;
  ArenaCharacterState currentCharacterState = ArenaCharacterState::Idle;
  engine::Handle<ArenaStartGate> currentArenaStartGate;
  engine::RoutineId deadRoutine = 0;
  engine::RoutineId jumpOutOfThePortalRoutine = 0;
  int revivesUsed = 0;  // revives granted this visit

  void ArenaCharacterEnabled(bool status);
  void SetCharacterState(ArenaCharacterState state);
  void Spinning() { SetCharacterState(ArenaCharacterState::Spinning); }
  const ArenaCharacterConfigSO& GetArenaCharacterConfig() const;
  engine::SceneObject* GetLootCollectTarget() const { return lootCollectTarget.get(); }
  void StartReviveRoutine(ReviveType reviveType);
  void StartReviveSystem(ReviveType reviveType) { StartReviveRoutine(reviveType); }
  void StartReviveSystemForHealth() { StartReviveRoutine(ReviveType::Health); }
  void SetTirelessStatus(bool status) { isTireless = status; }
  void SetImmortalStatus(bool status) override { isImmortal = status; }
  void RotateSwordmanEnabled(bool status) { isRotateEnabled = status; }
  void SpinningAnimEnabled(bool status);
  void DoubleSwordSpinningAnimEnabled(bool status);
  // Whether a jump-in or a death sequence is running.
  bool IsJumpingIn() const { return jumpOutOfThePortalRoutine != 0; }
  bool IsDeathSequenceRunning() const { return deadRoutine != 0; }

  // IArenaHero
  engine::Transform& HeroTransform() override { return transform(); }
  engine::Transform& ReturnSwordmanTransform() override;
  IArenaDamageable& HeroDamageable() override { return *this; }
  Health& HeroHealth() override { return *arenaCharacterHealthSystem; }
  ArenaCharacterState GetCurrentCharacterState() const override { return currentCharacterState; }
  bool IsDead() const override { return isDead; }
  void Revive(ReviveType reviveType) override;
  // Ends the visit (the reward bar's closing).
  void Death() override;
  float GetCurrentStamina() const override;
  float GetInitialStamina() const override;
  float GetStaminaReviveValueForStaminaRevive() const override;
  void IncreaseStamina(float value) override;
  void IncreaseMovementSpeedWithValue(int value) override;
  // IArenaDamageable
  void TakeDamage(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                  bool punchScaleAnimEnabled) override;
  engine::Transform* GetDamageFeedbackTransform() override { return nullptr; }
  // PlayerCharacter: the hurt sound of the hero's own Health.
  void OnHealthDamaged(Health& health) override;

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  // Developer keys, where a keyboard is: P spins, X starts the health death.
  void Update() override;
  // The trigger relay of the hero: loot it touches is collected.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void ChooseStartGate();
  void CameraTo(const char* camId);
  void JoystickPanelEnabled(bool status);
  engine::Routine JumpOutOfThePortal();
  engine::Routine DeadRoutine(ReviveType reviveType);
};
