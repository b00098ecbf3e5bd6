#include "game/arena/ArenaEnemyBase.h"

const std::string ArenaEnemyBase::isWalking = "isWalking";
const std::string ArenaEnemyBase::isRun = "isRun";
const std::string ArenaEnemyBase::isHit = "isHit";
const std::string ArenaEnemyBase::enemyAttackSpeedMultiplier = "enemyAttackSpeedMultiplier";
const std::string ArenaEnemyBase::enemyRunSpeedMultiplier = "enemyRunSpeedMultiplier";
const std::string ArenaEnemyBase::enemyWalkingSpeedMultiplier = "enemyWalkingSpeedMultiplier";

void ArenaEnemyBase::TakeDamage(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                                bool punchScaleAnimEnabled) {
  TakeDamageOverride(damageAmount, pushBackAnimEnabled, pushBackForce, punchScaleAnimEnabled);
}
engine::Transform* ArenaEnemyBase::GetDamageFeedbackTransform() {
  return damageFeedbackTarget ? &damageFeedbackTarget->transform() : nullptr;
}
void ArenaEnemyBase::SetInitials() {}
void ArenaEnemyBase::PushBackAnim(float, float) {}
void ArenaEnemyBase::Death() {}
void ArenaEnemyBase::TakeDamageOverride(int, bool, float, bool) {}
void ArenaEnemyBase::InflictDamage() {}
void ArenaEnemyBase::PauseEnemyMovement() {}
void ArenaEnemyBase::ContinueEnemyMovement() {}
void ArenaEnemyBase::TakeDamageAnim(bool, float, bool) {}
void ArenaEnemyBase::PunchScaleAnim() {}
bool ArenaEnemyBase::CanHit() const { return false; }
float ArenaEnemyBase::CalculateDistanceToPlayer() const { return 0; }
void ArenaEnemyBase::StartFreezeRoutine() {}
void ArenaEnemyBase::SetDestination(float, float, float) {}
void ArenaEnemyBase::SetEnemyMoveSpeed(float) {}
void ArenaEnemyBase::SetRunAnimSpeed(float) {}
void ArenaEnemyBase::SetAttackSpeed(float) {}
void ArenaEnemyBase::SetWalkingAnimSpeed(float) {}
void ArenaEnemyBase::SetEnemyAngularSpeed(float) {}
void ArenaEnemyBase::ColliderEnabled(bool) {}
void ArenaEnemyBase::EnemyAgentEnabled() {}
void ArenaEnemyBase::SetEnemyWeapon() {}
void ArenaEnemyBase::SetEnemyWeaponRot(bool) {}
void ArenaEnemyBase::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(arenaCharacterController);
  in.OptionalField(signalBus);
}
void ArenaEnemyBase::Awake() {}
void ArenaEnemyBase::OnDestroy() {}
engine::Routine ArenaEnemyBase::FreezeRoutine() { co_return; }
