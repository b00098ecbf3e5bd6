/*
 * Takes a snapshot of the running arena as one JSON object, reading the scene's controllers
 * without changing them. FillArenaReport first settles whether there is an arena to report, then
 * walks from the ArenaController to the hero, the enemies, the boss, the chest and the reward bar,
 * and adds the visit's currencies last. Everything is gathered in a local object that reaches the
 * report only at the end. Any part of the scene may be absent, so each pointer is tested and a
 * default or a missing key stands for what was not found.
 */
#include "game/arena/ArenaReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/arena/Battlefield.h"
#include "game/arena/BossBase.h"
#include "game/arena/BossMovementController.h"
#include "game/arena/BossBuilder.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"

namespace {
// Widened to double before scaling, so the rounding is done in double precision: 1.23456 becomes
// 1235 / 1000 = 1.235.
double Round3(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }

// The enum's value is the index, so the names must stay in the enum's order and a new state needs
// its name at the same position.
const char* StateName(ArenaCharacterState s) {
  static const char* names[] = {"Idle", "Spinning", "Paused", "Death", "Revive", "Won"};
  return names[static_cast<int>(s)];
}
}  // namespace

void FillArenaReport(engine::World& world, nlohmann::json& report) {
  // Written before the checks, so the key exists, as null, even when the function returns early.
  report["arena"] = nullptr;
  Managers::GameManager* gm = Managers::GameManager::Peek();
  ArenaController* arena = world.FindObjectOfType<ArenaController>(true);
  if (!gm || !arena || !gm->IsOnPlayScene(PlaySceneType::Arena)) return;
  nlohmann::json a = nlohmann::json::object();
  const BattlefieldConfigSO* config = arena->GetCurrentBattlefieldConfig();
  a["battlefield"] = config ? nlohmann::json(config->battleFieldTitle) : nlohmann::json(nullptr);
  // Defaults for a scene without a hero. heroActive, maxHealth and speed have none: those keys
  // appear only when their source exists.
  a["heroState"] = nullptr;
  a["health"] = nullptr;
  a["stamina"] = nullptr;
  a["position"] = nullptr;
  a["revivesUsed"] = 0;
  if (ArenaCharacterController* hero = arena->arenaCharacterController.get()) {
    a["heroState"] = StateName(hero->GetCurrentCharacterState());
    a["heroActive"] = hero->gameObject().activeInHierarchy();
    if (hero->arenaCharacterHealthSystem) {
      a["health"] = Round3(hero->arenaCharacterHealthSystem->GetCurrentHealth());
      a["maxHealth"] = Round3(hero->arenaCharacterHealthSystem->GetMaxHealth());
    }
    if (auto* movement = hero->arenaCharacterMovementController.get()) a["speed"] = Round3(movement->cachedSpeed);
    a["stamina"] = Round3(hero->GetCurrentStamina());
    const engine::Vec3 p = hero->transform().position();
    a["position"] = {Round3(p.x), Round3(p.y), Round3(p.z)};
    a["revivesUsed"] = hero->revivesUsed;
  }
  int alive = 0;
  if (ArenaEnemyController* enemies = arena->GetCurrentArenaEnemyController()) {
    // An enemy with no health component counts as alive; only one whose health says isDead is left
    // out.
    for (ArenaEnemyBase* e : enemies->GetAllEnemiesList())
      if (e && !(e->enemyHealth && e->enemyHealth->isDead)) ++alive;
    // The cast yields null when there is no boss or it is of another type, so WriteBossReport has
    // to accept null.
    WriteBossReport(dynamic_cast<const BossBase*>(enemies->GetBoss()), a);
  }
  a["enemiesAlive"] = alive;
  a["enemiesKilled"] = arena->GetKilledEnemyCountOnBattleField();
  a["battleTimer"] = arena->GetCompleteTimer();
  a["bossFightStarted"] = arena->BossFightStarted();
  a["paused"] = arena->IsBattlePaused();
  // The boss chest: "closed" until the boss falls, "opening" through its sequence, then "opened".
  a["chest"] = nullptr;
  // Running is asked before Opened, so a chest for which both hold reads "opening".
  if (Battlefield* field = arena->GetCurrentBattleField())
    if (auto* chest = field->gameObject().GetComponentInChildren<BossLootChest>(true))
      a["chest"] = chest->Running() ? "opening" : chest->Opened() ? "opened" : "closed";
  // The reward bar: "hidden", "swinging" (its cursor and live totals), "claimed".
  a["rewardBar"] = "hidden";
  // The bar's keys other than rewardBar are written only while its object is active in the
  // hierarchy.
  if (auto* bar = world.FindObjectOfType<ArenaCollectableMultiplierBar>(true); bar && bar->gameObject().activeInHierarchy()) {
    a["rewardBar"] = bar->claimed ? "claimed" : "swinging";
    a["barMultiplier"] = bar->barMultiplierValue;
    a["barSpoilsOfWar"] = bar->totalSoWReward;
    a["barDiamonds"] = bar->totalDiamondReward;
  }
  if (auto* cm = CurrencySystem::CurrencyManager::Peek()) {
    a["diamonds"] = cm->GetDiamondInLevel();
    a["spoilsOfWar"] = cm->GetSpoilsOfWarInLevel();
  }
  report["arena"] = a;
}
