#include "game/arena/ArenaEnemyController.h"

#include "game/arena/ArenaEnemyBase.h"

void ArenaEnemyController::SetInitials() {}
void ArenaEnemyController::AddEnemyToAllEnemiesList(ArenaEnemyBase*) {}
void ArenaEnemyController::RemoveEnemyToAllEnemiesList(ArenaEnemyBase*) {}
void ArenaEnemyController::PushBackEnemiesForRevive(float) {}
void ArenaEnemyController::MoveToInitialPosForAllEnemies() {}
int ArenaEnemyController::AliveEnemyCount() const { return static_cast<int>(allEnemies.size()); }
void ArenaEnemyController::Inject(engine::di::Injector& in) { in.OptionalField(arenaCharacterController); }
void ArenaEnemyController::Start() {}
