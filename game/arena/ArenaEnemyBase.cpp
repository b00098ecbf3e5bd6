/*
 * Holds what an arena enemy needs whatever its behaviour: set-up from its config, damage in both
 * directions, freezing and death. Awake registers the named callbacks and the death listener, then
 * runs the virtual SetInitials, so a subclass's set-up happens there too. Damage enters through
 * TakeDamage, and the health component's onDead leads to Death; strikes go out when the attack
 * clip's event calls InflictDamage. The flag isPaused is shared with ArenaEnemy, whose chase and
 * turning respect it.
 */
#include "game/arena/ArenaEnemyBase.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaLoot.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/GameSignals.h"

// These strings are looked up as animator parameters, so they must match the names in the
// controller.
const std::string ArenaEnemyBase::isWalking = "isWalking";
const std::string ArenaEnemyBase::isRun = "isRun";
const std::string ArenaEnemyBase::isHit = "isHit";
const std::string ArenaEnemyBase::enemyAttackSpeedMultiplier = "enemyAttackSpeedMultiplier";
const std::string ArenaEnemyBase::enemyRunSpeedMultiplier = "enemyRunSpeedMultiplier";
const std::string ArenaEnemyBase::enemyWalkingSpeedMultiplier = "enemyWalkingSpeedMultiplier";

namespace {
constexpr float kAgentEnableDelay = 0.1f;
constexpr float kPunchScale = 0.15f;
constexpr float kPunchTime = 0.15f;
constexpr float kWeaponTurnTime = 0.15f;
}  // namespace

void ArenaEnemyBase::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(arenaCharacterController);
  in.OptionalField(signalBus);
  in.OptionalField(lootController);
  in.OptionalField(particles);
}

void ArenaEnemyBase::Awake() {
  RegisterMethod("EnemyAgentEnabled", [this] { EnemyAgentEnabled(); });
  // The attack clip's events.
  RegisterMethod("InflictDamage", [this] { InflictDamage(); });
  RegisterMethod("HitAnimEnabled", [this] { HitAnimEnabled(false); });
  // Death is virtual, so the listener reaches the subclass's version, which calls this one in
  // turn.
  if (enemyHealth) Listen(enemyHealth->onDead, [this] { Death(); });
  SetInitials();
}

ArenaEnemyBase::~ArenaEnemyBase() {
  if (ArenaEnemyController* list = registry.get()) list->RemoveEnemyToAllEnemiesList(this);
}

// Both this and the destructor leave the list, and registry is not cleared between them, so
// removal must accept an enemy that is already gone.
void ArenaEnemyBase::OnDestroy() {
  if (ArenaEnemyController* list = registry.get()) list->RemoveEnemyToAllEnemiesList(this);
}

void ArenaEnemyBase::SetInitials() {
  if (!enemyConfig) return;
  enemyAgent = GetComponent<engine::nav::NavMeshAgent>();
  if (enemyAgent) {
    enemyAgent->SetEnabled(false);
    // Called by name, so the text must match the one registered in Awake. Until then
    // SetDestination ignores requests because the agent is disabled.
    Invoke("EnemyAgentEnabled", kAgentEnableDelay);
    enemyAgent->radius = enemyConfig->navMeshObstacleRadius;
  }
  SetEnemyHealth();
  SetEnemyDamage();
  ColliderEnabled(true);
  // Kept as the rest scale that PunchScaleAnim returns to.
  if (enemyModel) enemyModelInitScale = enemyModel->transform().localScale();
  playerTr = arenaCharacterController ? &arenaCharacterController->HeroTransform() : nullptr;
  SetRunAnimSpeed(enemyConfig->initialMoveSpeed);
  SetAttackSpeed(enemyConfig->attackSpeed);
  SetEnemyAngularSpeed(enemyConfig->angularSpeed);
  if (enemyConfig->isEnemyHaveWeapon && !enemyConfig->weapon.empty()) SetEnemyWeapon();
  // Comes after SetEnemyWeapon, since without a weapon the call does nothing.
  SetEnemyWeaponRot(false);
}

void ArenaEnemyBase::TakeDamage(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                                bool punchScaleAnimEnabled) {
  TakeDamageOverride(damageAmount, pushBackAnimEnabled, pushBackForce, punchScaleAnimEnabled);
}

void ArenaEnemyBase::TakeDamageOverride(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                                        bool punchScaleAnimEnabled) {
  // An immortal enemy skips the blood effect and the hit animations as well as the health loss.
  if (isImmortal) return;
  if (enemyHealth) enemyHealth->TakeDamage(static_cast<float>(damageAmount));
  if (particles && destroyParticleTarget)
    particles->Play(ArenaEnemyEffect::Blood, destroyParticleTarget->transform().position(), effectTint);
  TakeDamageAnim(pushBackAnimEnabled, pushBackForce, punchScaleAnimEnabled);
}

void ArenaEnemyBase::TakeDamageAnim(bool pushBackAnimEnabled, float pushBackForce, bool punchScaleAnimEnabled) {
  if (pushBackAnimEnabled) PushBackAnim(pushBackForce, 1);
  if (punchScaleAnimEnabled) PunchScaleAnim();
}

engine::Transform* ArenaEnemyBase::GetDamageFeedbackTransform() {
  return damageFeedbackTarget ? &damageFeedbackTarget->transform() : nullptr;
}

void ArenaEnemyBase::PushBackAnim(float pushBackForce, float pushBackTimeMultiplier) {
  if (!enemyConfig) return;
  engine::Transform& t = transform();
  // Ends the previous push, so two quick hits do not leave two tweens moving the same transform.
  engine::tween::Kill(&t);
  engine::Vec3 d(0);
  if (playerTr) {
    const engine::Vec3 toHero = playerTr->position() - t.position();
    const float distance = engine::Magnitude(toHero);
    // When both stand on the same spot the direction stays zero, which avoids a division by zero
    // and makes the push end where it began.
    if (distance > 1e-5f) d = toHero / distance;
  }
  // The push runs straight away from the hero: config force 0.5 times pushBackForce 2 moves the
  // enemy 1 unit.
  const engine::Vec3 end = t.position() - d * (enemyConfig->pushBackAnimForce * pushBackForce);
  engine::tween::DOMove(t, end, enemyConfig->pushBackAnimTime * pushBackTimeMultiplier);
}

void ArenaEnemyBase::PunchScaleAnim() {
  if (!enemyModel) return;
  engine::Transform& model = enemyModel->transform();
  // A punch cut short can leave the model at an in-between scale, which is why the next one
  // restores the remembered scale on completion.
  engine::tween::Kill(&model);
  engine::Handle<engine::SceneObject> target = enemyModel;
  const engine::Vec3 initial = enemyModelInitScale;
  // The callback captures a handle and a copy of the scale instead of this, so it does not depend
  // on the enemy still existing. The punch is 15 percent of the rest scale: 2 gives 0.3.
  engine::tween::DOPunchScale(model, initial * kPunchScale, kPunchTime, 10, 1).OnComplete([target, initial] {
    if (target) target->transform().SetLocalScale(initial);
  });
}

// Reports the kill first, then takes the enemy out of play. The object itself is not destroyed
// here; ArenaEnemy schedules that after this returns.
void ArenaEnemyBase::Death() {
  if (signalBus) signalBus->Fire(sword::events::ArenaEnemyKilledEvent{});
  if (arenaController) arenaController->IncreaseKilledEnemyCountOnBattleField();
  ColliderEnabled(false);
  if (enemyConfig && enemyConfig->isEnemyHaveLoot) DropLoot();
  isHitAnimPlaying = false;
  SetAttackSpeed(0);
  SetRunAnimSpeed(0);
  // A stopped animator also sends no more strikes from the attack clip.
  if (enemyAC) enemyAC->SetEnabled(false);
  if (SFXManager* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::ArenaEnemyDeath, GetInstanceID());
  if (enemyModel) engine::tween::Kill(&enemyModel->transform());
  if (particles && destroyParticleTarget)
    particles->Play(ArenaEnemyEffect::Die, destroyParticleTarget->transform().position(), effectTint);
}

void ArenaEnemyBase::DropLoot() {
  if (!lootController) return;
  lootController->SpawnLoot(enemyConfig->enemyLootList, enemyConfig->lootDropRadius,
                            enemyConfig->lootDropTargetRandomRangeGap, transform().position());
}

void ArenaEnemyBase::InflictDamage() {
  // Reach is tested again at the moment of the blow, so a hero who stepped away during the swing
  // takes no damage.
  if (!arenaCharacterController || !CanHit()) return;
  arenaCharacterController->HeroDamageable().TakeDamage(damage, false, 0, false);
}

bool ArenaEnemyBase::CanHit() const {
  return playerTr && enemyConfig && CalculateDistanceToPlayer() < enemyConfig->hitDistance;
}

float ArenaEnemyBase::CalculateDistanceToPlayer() const {
  // Infinity fails every less-than test against a finite range, so a missing hero is neither
  // noticed nor hit.
  if (!playerTr) return std::numeric_limits<float>::infinity();
  return engine::Distance(transform().position(), playerTr->position());
}

void ArenaEnemyBase::PauseEnemyMovement() {
  // The flag is needed besides the zero speed: ArenaEnemy's chase would otherwise set the speed
  // again on its next frame.
  isPaused = true;
  if (enemyAgent) {
    enemyAgent->speed = 0;
    enemyAgent->angularSpeed = 0;
  }
}

void ArenaEnemyBase::ContinueEnemyMovement() {
  isPaused = false;
  if (enemyAgent && enemyConfig) {
    enemyAgent->speed = enemyConfig->initialMoveSpeed;
    // The agent gets the config value times 100, as in SetEnemyAngularSpeed: 5 becomes 500.
    // ArenaEnemy's own turning uses the unscaled value.
    enemyAgent->angularSpeed = enemyConfig->angularSpeed * 100;
  }
}

void ArenaEnemyBase::StartFreezeRoutine() {
  // A freeze requested during another is ignored; it neither restarts nor lengthens the wait.
  if (freezeRoutine_ != 0) return;
  freezeRoutine_ = StartRoutine(FreezeRoutine());
}

engine::Routine ArenaEnemyBase::FreezeRoutine() {
  PauseEnemyMovement();
  SetRunAnimSpeed(0);
  SetAttackSpeed(0);
  SetEnemyAngularSpeed(0);
  if (stunnedParticle) stunnedParticle->Play();
  // The routine is suspended here while the enemy stands still; without a config the wait is zero
  // seconds.
  co_await engine::WaitForSeconds{enemyConfig ? enemyConfig->freezeTimeForRevive : 0};
  if (stunnedParticle) stunnedParticle->Stop();
  ContinueEnemyMovement();
  if (enemyConfig) {
    // The animator speeds were zeroed separately from the agent, so ContinueEnemyMovement alone
    // would leave the clips frozen.
    SetRunAnimSpeed(enemyConfig->initialMoveSpeed);
    SetAttackSpeed(enemyConfig->attackSpeed);
    SetEnemyAngularSpeed(enemyConfig->angularSpeed);
  }
  freezeRoutine_ = 0;
}

void ArenaEnemyBase::SetDestination(float x, float y, float z) {
  // A request made while the agent is off is dropped, not queued, so callers have to send it
  // again.
  if (enemyAgent && enemyAgent->isActiveAndEnabled()) enemyAgent->SetDestination({x, y, z});
}

void ArenaEnemyBase::SetEnemyMoveSpeed(float speed) {
  if (enemyAgent) enemyAgent->speed = speed;
}

void ArenaEnemyBase::SetRunAnimSpeed(float v) {
  // Matches the run clip to the movement: speed 4 with a normalizer of 0.5 gives a multiplier of
  // 2, and speed 0 halts the clip.
  if (enemyAC && enemyConfig) enemyAC->SetFloat(enemyRunSpeedMultiplier, enemyConfig->runAnimSpeedNormalizer * v);
}

void ArenaEnemyBase::SetAttackSpeed(float v) {
  if (enemyAC) enemyAC->SetFloat(enemyAttackSpeedMultiplier, v);
}

void ArenaEnemyBase::SetWalkingAnimSpeed(float v) {
  if (enemyAC) enemyAC->SetFloat(enemyWalkingSpeedMultiplier, v);
}

void ArenaEnemyBase::SetEnemyAngularSpeed(float v) {
  if (enemyAgent) enemyAgent->angularSpeed = v * 100;
}

void ArenaEnemyBase::ColliderEnabled(bool enabled) {
  if (enemyCollider && enemyCollider->enabled() != enabled) enemyCollider->SetEnabled(enabled);
}

void ArenaEnemyBase::EnemyAgentEnabled() {
  if (enemyAgent) enemyAgent->SetEnabled(true);
}

void ArenaEnemyBase::SetEnemyWeapon() {
  if (!weaponTarget || !enemyConfig) return;
  weapon = BuildArenaEnemyWeapon(world(), enemyConfig->weapon, *weaponTarget);
}

void ArenaEnemyBase::SetEnemyWeaponRot(bool isAttackStart) {
  if (!weapon || !enemyConfig) return;
  const engine::Vec3 rot = isAttackStart ? enemyConfig->weaponAttackRot : enemyConfig->weaponIdleRot;
  engine::Transform& t = weapon->transform();
  t.SetLocalEulerAngles(rot);
  engine::tween::DOLocalRotate(t, rot, kWeaponTurnTime);
}
