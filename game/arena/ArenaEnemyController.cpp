/*
 * Keeps the arena's list of enemies and runs the operations that touch the whole group. Start
 * fills the list from the hierarchy and then from the boss handle, and later additions go through
 * the same add method. The group moves walk a copy, because acting on an enemy may change the list
 * underneath the loop, while the count reads the list directly.
 */
#include "game/arena/ArenaEnemyController.h"

#include <algorithm>

#include "game/arena/ArenaEnemy.h"
#include "game/arena/ArenaEnemyBase.h"

void ArenaEnemyController::Inject(engine::di::Injector& in) { in.OptionalField(arenaCharacterController); }

void ArenaEnemyController::Start() { SetInitials(); }

void ArenaEnemyController::SetInitials() {
  for (ArenaEnemyBase* enemy : GetComponentsInChildren<ArenaEnemyBase>()) AddEnemyToAllEnemiesList(enemy);
  AddEnemyToAllEnemiesList(boss.get());
}

void ArenaEnemyController::AddEnemyToAllEnemiesList(ArenaEnemyBase* enemy) {
  // The boss handle may be empty, so null is accepted. An enemy already being destroyed is
  // refused, because it might no longer take itself off.
  if (!enemy || enemy->IsBeingDestroyed()) return;
  // A boss that is also a child is offered twice by SetInitials; the second offer ends here.
  if (std::find(allEnemies.begin(), allEnemies.end(), enemy) != allEnemies.end()) return;
  allEnemies.push_back(enemy);
  // So that it takes itself off when it goes (a boss made elsewhere included).
  enemy->registry = this;
}

void ArenaEnemyController::RemoveEnemyToAllEnemiesList(ArenaEnemyBase* enemy) {
  auto it = std::find(allEnemies.begin(), allEnemies.end(), enemy);
  if (it != allEnemies.end()) allEnemies.erase(it);
}

void ArenaEnemyController::PushBackEnemiesForRevive(float radius) {
  if (!arenaCharacterController) return;
  const engine::Vec3 hero = arenaCharacterController->HeroTransform().position();
  // A copy: a push may end an enemy's life, which takes it off the list.
  const std::vector<ArenaEnemyBase*> enemies = allEnemies;
  for (ArenaEnemyBase* enemy : enemies) {
    // The limit is inclusive: with a radius of 5, an enemy at 5 is pushed and one at 5.1 is not.
    if (!enemy->enemyConfig || engine::Distance(enemy->transform().position(), hero) > radius) continue;
    enemy->PushBackAnim(enemy->enemyConfig->pushBackAnimForceMultiplierForRevive,
                        enemy->enemyConfig->pushBackAnimTimeMultiplierForRevive);
    enemy->StartFreezeRoutine();
  }
}

void ArenaEnemyController::MoveToInitialPosForAllEnemies() {
  const std::vector<ArenaEnemyBase*> enemies = allEnemies;
  for (ArenaEnemyBase* enemy : enemies)
    if (auto* ordinary = dynamic_cast<ArenaEnemy*>(enemy)) ordinary->MoveToInitialPosEnabled();
}

// An enemy without a health component counts as alive.
int ArenaEnemyController::AliveEnemyCount() const {
  return static_cast<int>(std::count_if(allEnemies.begin(), allEnemies.end(), [](const ArenaEnemyBase* e) {
    return !(e->enemyHealth && e->enemyHealth->isDead);
  }));
}
