#pragma once
// One battlefield's registry of its enemies and its boss. On its first frame it lists every
// enemy on itself and its active children in hierarchy order, then the boss, each once;
// a destroyed enemy takes itself off. Skills read the live list to pick targets.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/arena/ArenaContracts.h"

class ArenaEnemyBase;

class ArenaEnemyController : public engine::Component,
                             public IArenaEnemyRegistry,
                             public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;  // injected, optional
  engine::Handle<ArenaEnemyBase> boss;             // set by the boss's builder

  void SetInitials();
  void AddEnemyToAllEnemiesList(ArenaEnemyBase* enemy);
  void RemoveEnemyToAllEnemiesList(ArenaEnemyBase* enemy);
  const std::vector<ArenaEnemyBase*>& GetAllEnemiesList() const { return allEnemies; }
  ArenaEnemyBase* GetBoss() const { return boss.get(); }

  void PushBackEnemiesForRevive(float radius) override;
  void MoveToInitialPosForAllEnemies() override;
  int AliveEnemyCount() const override;

  void Inject(engine::di::Injector& in) override;
  void Start() override;

 private:
  // Entries leave as their enemies are destroyed (ArenaEnemyBase::OnDestroy), so none dangles.
  std::vector<ArenaEnemyBase*> allEnemies;
};
