/*
 * Drives the hero through one arena visit. Enabling it picks the start gate and starts the jump-in
 * routine, which ends in Idle; Spinning then hands control to the player. Hits pass through
 * TakeDamage to the health component, and a death runs DeadRoutine, which asks the arena
 * controller for a revive and otherwise finishes the boss fight or opens the reward bar.
 * SetCharacterState is where the joystick, swords, stamina, spin and camera are brought in line
 * with each phase. The two routine ids double as guards: zero means that the sequence is not
 * running.
 */
#include "game/arena/ArenaCharacterController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Keyboard.h"
#include "game/arena/ArenaDoubleSwordButtonView.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaCharacterClothController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaCharacterStaminaController.h"
#include "game/arena/ArenaCharacterSwordController.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/ArenaPanels.h"
#include "game/arena/ArenaStartGate.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/hub/HubUpgradeManager.h"
#include "game/runner/progression/ClothesController.h"

namespace {
// SetBool finds the animator's parameters by these strings, so they have to match the names in the
// animator asset.
constexpr const char* kIsSpinning = "isSpinning";
constexpr const char* kIsDoubleSwordSpinning = "isDoubleSwordSpinning";
}  // namespace

void ArenaCharacterController::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(hubUpgradeManager);
  in.OptionalField(hubManager);
  in.OptionalField(centralCritChanceManager);
  in.OptionalField(startOfferManager);
  in.OptionalField(skillSystem);
}

// Fills in only what the builder left unset. The model's authored rotation is kept because the
// jump zeroes it in flight and then turns the model back to it.
void ArenaCharacterController::Awake() {
  if (!swordmanAC && swordmanModel) swordmanAC = swordmanModel->GetComponentInChildren<engine::Animator>(true);
  if (swordmanModel) swordmanModelInitialRot = swordmanModel->transform().localEulerAngles();
  if (!arenaCharacterConfig) arenaCharacterConfig = &ArenaCharacterConfigSO::Shipped();
}

const ArenaCharacterConfigSO& ArenaCharacterController::GetArenaCharacterConfig() const {
  // The fallback makes the tuning readable even before Awake has stored the pointer.
  return arenaCharacterConfig ? *arenaCharacterConfig : ArenaCharacterConfigSO::Shipped();
}

engine::Transform& ArenaCharacterController::ReturnSwordmanTransform() {
  return swordman ? swordman->transform() : transform();
}

// A hero that is already active is not switched again, but its revive count and health are still
// reset for the new visit.
void ArenaCharacterController::ArenaCharacterEnabled(bool status) {
  if (gameObject().activeSelf() != status) gameObject().SetActive(status);
  if (status) revivesUsed = 0;
  if (status && arenaCharacterHealthSystem) arenaCharacterHealthSystem->ResetHealth(true);
}

void ArenaCharacterController::OnEnable() {
  // The gate has to be chosen before the jump routine starts, because the routine takes its
  // take-off point and closing time from currentArenaStartGate.
  ChooseStartGate();
  if (jumpOutOfThePortalRoutine == 0) jumpOutOfThePortalRoutine = StartRoutine(JumpOutOfThePortal());
  if (centralCritChanceManager) centralCritChanceManager->GetCurrentHubCritBoostValue();
}

void ArenaCharacterController::OnTriggerEnter(engine::Collider& other) {
  // The search goes up through the parents, so the touched collider may sit on a child of the loot
  // object; colliders without loot are ignored.
  if (auto* loot = other.gameObject().GetComponentInParent<LootBase>(true)) loot->CollectOnce();
}

void ArenaCharacterController::IncreaseStamina(float value) {
  if (arenaCharacterStaminaController) arenaCharacterStaminaController->IncreaseStamina(value);
}

void ArenaCharacterController::IncreaseMovementSpeedWithValue(int value) {
  if (arenaCharacterMovementController) arenaCharacterMovementController->IncreaseMovementSpeedWithValue(value);
}

void ArenaCharacterController::OnDisable() {
  // The object's routines stop with it: the next activation starts afresh.
  jumpOutOfThePortalRoutine = 0;
  // StartReviveRoutine refuses to run while this id is nonzero, so a visit cut short during the
  // death wait would otherwise block the deaths of later visits.
  deadRoutine = 0;
  isRotateEnabled = false;
}

// Without a battlefield config the Forest gate is taken. If several gates share the type, the last
// in the list wins and the rest are hidden. If none matches, currentArenaStartGate stays null and
// the jump runs without a take-off point or a closing time.
void ArenaCharacterController::ChooseStartGate() {
  const BattlefieldConfigSO* config = arenaController ? arenaController->GetCurrentBattlefieldConfig() : nullptr;
  const ArenaType type = config ? config->arenaType : ArenaType::Forest;
  currentArenaStartGate = nullptr;
  for (const auto& gate : arenaStartGates)
    if (gate && gate->gateType == type) currentArenaStartGate = gate;
  for (const auto& gate : arenaStartGates)
    if (gate && gate != currentArenaStartGate) gate->gameObject().SetActive(false);
  if (currentArenaStartGate) currentArenaStartGate->gameObject().SetActive(true);
}

engine::Routine ArenaCharacterController::JumpOutOfThePortal() {
  JoystickPanelEnabled(false);
  if (arenaCharacterStaminaController) arenaCharacterStaminaController->StaminaBarEnabled(false);
  if (arenaCharacterHealthSystem) arenaCharacterHealthSystem->SetHealthBarActive(false);
  if (arenaCharacterSwordController) {
    arenaCharacterSwordController->SetSwordHoldersIdlePosAndRot();
    arenaCharacterSwordController->SwordCustomTrailEnabled(false);
  }
  if (swordmanModel) swordmanModel->SetActive(false);
  if (swordman) swordman->transform().SetLocalEulerAngles(engine::Vec3(0));
  if (swordmanModel) swordmanModel->transform().SetLocalEulerAngles(swordmanModelInitialRot);
  co_await engine::WaitForSeconds{startJumpDelay};

  if (swordmanModel) {
    swordmanModel->SetActive(true);
    if (SaveManager::LoadValue<bool>("doubleSwordPurchased", false)) DoubleSwordSpinningAnimEnabled(true);
    engine::Transform& model = swordmanModel->transform();
    engine::SceneObject* target = currentArenaStartGate ? currentArenaStartGate->GetGateTarget() : nullptr;
    // The start is set in world space, while the jump below ends at local zero, so the model lands
    // on its parent wherever the gate stands.
    if (target) model.SetPosition(target->transform().position());
    model.SetLocalEulerAngles(engine::Vec3(0));
    // Tweens on the model carry its transform as their target, so this ends one left over from an
    // interrupted visit before the new jump begins.
    engine::tween::Kill(&model);
    engine::tween::DOLocalJump(model, engine::Vec3(0), jumpPower, 1, jumpTime).SetDelay(jumpDelay).SetTarget(&model);
  }
  co_await engine::WaitForSeconds{jumpTime + jumpDelay};

  // CloseGate starts the closing and returns its length in seconds, which the wait below adds to
  // the 0.15 s turn so that both are over before Idle.
  const float closeTime = currentArenaStartGate ? currentArenaStartGate->CloseGate() : 0.0f;
  if (swordmanModel) {
    engine::Transform& model = swordmanModel->transform();
    engine::tween::DOLocalRotate(model, swordmanModelInitialRot, 0.15f).SetEase(engine::tween::Ease::Linear).SetTarget(&model);
  }
  co_await engine::WaitForSeconds{closeTime + 0.15f};
  // Cleared before Idle is entered, so IsJumpingIn is already false when the start offer or start
  // screen opens.
  jumpOutOfThePortalRoutine = 0;
  SetCharacterState(ArenaCharacterState::Idle);
}

// The state is stored before its entry runs, so code called from the entry already sees the new
// value. The previous state is not checked, and setting the same state again repeats its entry.
void ArenaCharacterController::SetCharacterState(ArenaCharacterState state) {
  currentCharacterState = state;
  ArenaCharacterSwordController* swords = arenaCharacterSwordController.get();
  switch (state) {
    case ArenaCharacterState::Idle: {
      // The start offer closes onto the start screen; without one it shows at once.
      if (startOfferManager)
        startOfferManager->OpenStartOffer();
      else if (arenaController)
        arenaController->StartScreenEnabled(true);
      if (skillSystem) skillSystem->SkillManagerEnabled(true);
      isDead = false;
      if (arenaCharacterHealthSystem) {
        // The upgrade bonus is added to the base: a bonus of 20 on a base of 100 gives a maximum
        // of 120. Without the upgrade manager it is 0 + 100. The maximum is set before the reset
        // so that the reset works with the new value.
        const int bonus = hubUpgradeManager ? hubUpgradeManager->GetUpgBoostAsIntegerByUpgID(HubUpgradeIds::ARENA_MAX_HEALTH) : 0;
        const int base = hubUpgradeManager ? hubUpgradeManager->GetCurrentBaseMaxHealth() : 100;
        arenaCharacterHealthSystem->SetMaxHealth(static_cast<float>(bonus + base));
        arenaCharacterHealthSystem->ResetHealth(false);
      }
      if (swordman) swordman->transform().SetLocalEulerAngles(engine::Vec3(0));
      RotateSwordmanEnabled(false);
      StatisticsManager* stats = StatisticsManager::Peek();
      // The first-visit camera needs a count of exactly 1; without statistics the ordinary start
      // camera is used.
      CameraTo(stats && stats->enteredArenaCount == 1 ? "ArenaCharacterStartCamFirstEnter" : "ArenaCharacterStartCam");
      break;
    }
    case ArenaCharacterState::Spinning:
      if (arenaCharacterHealthSystem) arenaCharacterHealthSystem->SetHealthBarActive(true);
      CameraTo("ArenaCharacterFollowCam");
      JoystickPanelEnabled(true);
      SpinningAnimEnabled(true);
      RotateSwordmanEnabled(true);
      if (swords) {
        swords->SetSwordHoldersSpinningPosAndRot();
        swords->SwordCustomTrailEnabled(true);
      }
      // Revive also passes through this entry, so a hero revived in the boss fight gets neither
      // the stamina bar nor the delayed start.
      if (arenaCharacterStaminaController && !(arenaController && arenaController->BossFightStarted())) {
        arenaCharacterStaminaController->StaminaBarEnabled(true);
        arenaCharacterStaminaController->StartStaminaSystemWithDelayed(1);
      }
      break;
    // Stops only steering and the body's turn; the animator's spin flag, the swords and the
    // stamina system are left as they are.
    case ArenaCharacterState::Paused:
      JoystickPanelEnabled(false);
      RotateSwordmanEnabled(false);
      break;
    case ArenaCharacterState::Death:
      JoystickPanelEnabled(false);
      // From here TakeDamage no longer reaches the health component, until Idle or Revive clears
      // the flag.
      isDead = true;
      RotateSwordmanEnabled(false);
      SpinningAnimEnabled(false);
      if (swords) swords->DropSwords();
      if (arenaCharacterStaminaController) arenaCharacterStaminaController->PauseStaminaSystem(false);
      break;
    case ArenaCharacterState::Revive:
      if (skillSystem) skillSystem->SkillManagerEnabled(true);
      JoystickPanelEnabled(true);
      if (swords) swords->ReCollectSwords();
      // The nested call overwrites the stored state, so after a revive currentCharacterState reads
      // Spinning and not Revive. isDead is cleared only once that entry is done, so hits stay
      // blocked until then.
      SetCharacterState(ArenaCharacterState::Spinning);
      isDead = false;
      break;
    case ArenaCharacterState::Won:
      if (swords) swords->SwordCustomTrailEnabled(false);
      JoystickPanelEnabled(false);
      RotateSwordmanEnabled(false);
      if (swordmanAC) swordmanAC->SetTrigger("win");
      break;
  }
}

// The angle is scaled by the fixed step, so the turn rate does not depend on the step length: with
// the default speed of 7 and a step of 0.02 s it is 7 x 0.02 x 100 = 14 degrees a step.
void ArenaCharacterController::FixedUpdate() {
  if (!isRotateEnabled || !swordman) return;
  // The body's kinematic rigid body follows its transform.
  const float degrees = GetArenaCharacterConfig().initialRotateSpeed * engine::Time::fixedDeltaTime() * 100;
  engine::Transform& body = swordman->transform();
  // glm::angleAxis takes radians, and multiplying on the right turns the body about its own up
  // axis.
  body.SetLocalRotation(body.localRotation() * glm::angleAxis(glm::radians(degrees), engine::vec::up));
}

// The outfit blinks on each call, including hits that isImmortal or isDead then keeps from the
// health component. The push-back and punch arguments of the interface are ignored here.
void ArenaCharacterController::TakeDamage(int damageAmount, bool, float, bool) {
  if (arenaCharacterClothController)
    if (Clothes* outfit = arenaCharacterClothController->GetCurrentCloth())
      outfit->ClothBlinkAnim(GetArenaCharacterConfig().blinkColor, GetArenaCharacterConfig().blinkAnimDuration);
  if (isImmortal || isDead || !arenaCharacterHealthSystem) return;
  arenaCharacterHealthSystem->TakeDamage(static_cast<float>(damageAmount));
}

void ArenaCharacterController::OnHealthDamaged(Health& health) {
  if (SFXManager* sfx = SFXManager::I()) sfx->PlaySound(SoundType::ArenaPlayerGetDamage, health.gameObject().GetInstanceID());
}

// The guard comes before the sound, so a second death during the sequence, or one on an inactive
// hero, is silent as well as ignored.
void ArenaCharacterController::StartReviveRoutine(ReviveType reviveType) {
  if (deadRoutine != 0 || !gameObject().activeInHierarchy()) return;
  if (SFXManager* sfx = SFXManager::I()) sfx->PlaySound(SoundType::ArenaPlayerDeath, GetInstanceID());
  deadRoutine = StartRoutine(DeadRoutine(reviveType));
}

engine::Routine ArenaCharacterController::DeadRoutine(ReviveType reviveType) {
  if (swordmanAC) {
    if (reviveType == ReviveType::Health) swordmanAC->SetTrigger("Death");
    if (reviveType == ReviveType::Stamina) swordmanAC->SetTrigger("OutOfEnergy");
  }
  SetCharacterState(ArenaCharacterState::Death);
  if (arenaDoubleSwordButtonView) arenaDoubleSwordButtonView->Hide();
  if (skillSystem) skillSystem->SkillManagerEnabled(false);
  co_await engine::WaitForSeconds{GetArenaCharacterConfig().deadTime};
  // Cleared before the controller decides, so IsDeathSequenceRunning is false during the decision
  // and a death after a granted revive can start a new sequence.
  deadRoutine = 0;
  if (!arenaController) co_return;
  if (arenaController->ReviveSystem(reviveType)) co_return;
  arenaController->PauseBattle();
  if (arenaController->BossFightStarted())
    arenaController->FinishBossFight(false);
  else
    arenaController->ActivateRewardBar();
}

// A health revive refills health and a stamina revive switches the stamina system back on, but
// both add stamina, by an amount that depends on the type. Enemies are pushed back before the
// Revive state returns control to the player.
void ArenaCharacterController::Revive(ReviveType reviveType) {
  ArenaCharacterStaminaController* stamina = arenaCharacterStaminaController.get();
  if (reviveType == ReviveType::Stamina && stamina) stamina->StaminaSystemEnabled(true);
  if (reviveType == ReviveType::Health && arenaCharacterHealthSystem) arenaCharacterHealthSystem->ResetHealth(true);
  if (stamina) stamina->IncreaseStamina(reviveType);
  if (arenaController && arenaController->GetCurrentArenaEnemyController())
    arenaController->GetCurrentArenaEnemyController()->PushBackEnemiesForRevive(
        GetArenaCharacterConfig().pushBachEnemyRadiusForRevive);
  // Counts granted revives only; ArenaCharacterEnabled(true) sets it back to zero.
  ++revivesUsed;
  SetCharacterState(ArenaCharacterState::Revive);
  // DeadRoutine switched the skill system off, so the immunity is opened only after the Revive
  // state has switched it on again.
  if (skillSystem) skillSystem->OpenReviveImmunity(GetArenaCharacterConfig().reviveImmunityDuration);
}

// Immortality is cleared so that it does not carry over into the next visit, and the swords
// dropped in the Death state are taken back before the battle is finished.
void ArenaCharacterController::Death() {
  isImmortal = false;
  if (arenaCharacterSwordController) arenaCharacterSwordController->ReCollectSwords();
  if (arenaController) arenaController->FinishBattle();
}

void ArenaCharacterController::SpinningAnimEnabled(bool status) {
  if (swordmanAC) swordmanAC->SetBool(kIsSpinning, status);
}

// Separate from the spin flag: the jump-in sets it when the saved data says that the double sword
// was purchased, and state changes leave it alone.
void ArenaCharacterController::DoubleSwordSpinningAnimEnabled(bool status) {
  if (swordmanAC) swordmanAC->SetBool(kIsDoubleSwordSpinning, status);
}

// Like the two getters below, reports 0 when the hero has no stamina controller.
float ArenaCharacterController::GetCurrentStamina() const {
  return arenaCharacterStaminaController ? arenaCharacterStaminaController->GetCurrentStamina() : 0.0f;
}

float ArenaCharacterController::GetInitialStamina() const {
  return arenaCharacterStaminaController ? arenaCharacterStaminaController->GetInitialStamina() : 0.0f;
}

float ArenaCharacterController::GetStaminaReviveValueForStaminaRevive() const {
  return arenaCharacterStaminaController ? arenaCharacterStaminaController->GetStaminaReviveValueForStaminaRevive()
                                         : 0.0f;
}

void ArenaCharacterController::CameraTo(const char* camId) {
  if (camTransitionHandler)
    camTransitionHandler->CamTransitionVirtual(camId, 2, engine::camera::BlendStyle::EaseIn);
}

void ArenaCharacterController::JoystickPanelEnabled(bool status) {
  if (arenaCharacterMovementController) arenaCharacterMovementController->JoystickPanelEnabled(status);
}

// P enters Spinning whatever the current state is, while X goes through the guard in
// StartReviveRoutine, so pressing it repeatedly starts one sequence.
void ArenaCharacterController::Update() {
  if (engine::Keyboard::GetKeyDown(engine::KeyCode::P)) Spinning();
  if (engine::Keyboard::GetKeyDown(engine::KeyCode::X)) StartReviveRoutine(ReviveType::Health);
}
