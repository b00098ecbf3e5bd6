#include "game/arena/ArenaEnemy.h"

const std::string ArenaEnemy::enemyIdleAnimSpeedMultiplier = "enemyIdleAnimSpeedMultiplier";

void ArenaEnemy::SetInitials() {}
void ArenaEnemy::SetEnemyHealth() {}
void ArenaEnemy::SetEnemyDamage() {}
void ArenaEnemy::Death() {}
void ArenaEnemy::TakeDamageOverride(int, bool, float, bool) {}
void ArenaEnemy::StartPatrolRoutine() {}
void ArenaEnemy::MoveToInitialPosEnabled() {}
void ArenaEnemy::LookToTarget() {}
void ArenaEnemy::Start() {}
void ArenaEnemy::Update() {}
void ArenaEnemy::AggroDetector() {}
void ArenaEnemy::AttackSystem() {}
void ArenaEnemy::RetreatStep() {}
void ArenaEnemy::TurnToward(engine::Vec3) {}
void ArenaEnemy::MatchRemoteProperties() {}
engine::Routine ArenaEnemy::PatrolRoutine() { co_return; }
engine::Routine ArenaEnemy::IdleDesyncRoutine() { co_return; }
