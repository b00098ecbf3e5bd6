/*
 * Runs the full game from a prepared save instead of fakes, so an arena visit goes through the
 * same launch, hub and pass as in play. The helpers build on each other: Seed writes the save,
 * Open launches into the hub and finds the controllers, EnterArena goes to a battlefield, and
 * StartBattle gets the stamina draining. The pointers to hub, arena and hero are null until Open
 * has run. Waits are given in game seconds and followed by assertions where the next step depends
 * on them.
 */
#pragma once
// The real game booted into the hub, passed into an arena battlefield through the hub's pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameSessionFixture.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "TourSeen.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaCharacterStaminaController.h"
#include "game/arena/ArenaCharacterSwordController.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaPanels.h"
#include "game/arena/ArenaPlayerSword.h"
#include "game/arena/ArenaStartGate.h"
#include "game/arena/Battlefield.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/HubManager.h"

namespace arena_visit {

using engine::services::EventLog;
using Managers::GameManager;

// Compares the whole title, case included, and returns the first match, or null if no battlefield
// has that title.
inline const BattlefieldConfigSO* Battlefield_(const std::string& title) {
  for (const auto& b : AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields))
    if (b.battleFieldTitle == title) return &b;
  return nullptr;
}

class ArenaVisitTest : public testing_support::GameSessionTest {
 protected:
  HubManager* hub = nullptr;
  ArenaController* arena = nullptr;
  ArenaCharacterController* hero = nullptr;

  // Does not launch: a test can still put its own values into the save before it calls Open.
  void SetUp() override { EventLog::Default().ClearMemory(); }
  // Writes into the session's store folder, creating it if needed. It has to run before Launch for
  // the game to start from these values. A failed assertion leaves this function, not the test
  // that called it.
  void Seed(const std::function<void(engine::KeyedStore&)>& fill) {
    std::filesystem::create_directories(dir.path());
    auto store = engine::KeyedStore::Open(dir.path().string());
    ASSERT_TRUE(store);
    fill(*store);
    // Pushes the values out to disk, where the game's own store will look for them.
    store->Flush();
  }
  // Adds its two entries to whatever the test has seeded, launches, and looks up the objects the
  // other helpers rely on.
  void Open() {
    Seed([](engine::KeyedStore& s) {
      s.SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
      testing_support::SaveTourSeen(s);
    });
    Launch();
    hub = world->FindObjectOfType<HubManager>(true);
    arena = world->FindObjectOfType<ArenaController>(true);
    ASSERT_TRUE(hub && arena);
    hero = arena->arenaCharacterController.get();
    ASSERT_TRUE(hero);
    StepSeconds(1.5f);  // the launch's fade into the hub
  }
  // Through the hub's pass; the hero has jumped out of its gate when this returns.
  void EnterArena(const std::string& title = "Whispering Woods") {
    hub->PassToArena(Battlefield_(title), PassToArenaConfig{false});
    // Time for the change of scene, checked right below; the longer wait after it covers the jump,
    // which must end in Idle.
    StepSeconds(0.6f);
    ASSERT_TRUE(GameManager::I()->IsOnPlayScene(PlaySceneType::Arena));
    StepSeconds(2.0f);
    ASSERT_EQ(hero->GetCurrentCharacterState(), ArenaCharacterState::Idle);
  }
  void StartBattle() {
    arena->StartBattle();
    // About 0.2 s of draining has passed when this returns, so the stamina is already a little
    // below full.
    StepSeconds(1.2f);  // stamina drains from 1 s on
  }
  ArenaCharacterStaminaController& Stamina() { return *arena->arenaCharacterStaminaController; }
  std::vector<std::string> Events(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind with position 0 can match at the very start and nowhere else, so this is a starts-with
    // test: the prefix "arena" would accept "arena_x" and reject "my_arena".
    for (const auto& e : EventLog::Default().Events())
      if (e.event.rfind(prefix, 0) == 0) out.push_back(e.event);
    return out;
  }
  // Puts the hero somewhere at once, its agent with it.
  void Teleport(engine::Vec3 p) {
    hero->transform().SetPosition(p);
    // The agent has a position of its own; warping it as well keeps the two in agreement when it
    // next moves the hero.
    if (auto* agent = hero->GetComponent<engine::nav::NavMeshAgent>()) agent->Warp(p);
  }
  // Runs the stamina out and waits the dead time.
  void DieOfExhaustion() {
    // Leaves a sliver rather than zero, so the running drain takes it past the end and death comes
    // about as in play. The battle must therefore have been started and be draining.
    Stamina().stamina = 0.01f;
    StepSeconds(0.1f);
    ASSERT_TRUE(hero->IsDead());
    // The wait is read from the hero's config, with 0.1 s added so the step that ends it is surely
    // included.
    StepSeconds(hero->GetArenaCharacterConfig().deadTime + 0.1f);
  }
};

}  // namespace arena_visit
