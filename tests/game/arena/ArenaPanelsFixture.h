/*
 * Puts the real panels into a world whose battle and hero write the calls made on them into one
 * list of strings. A test first adjusts the remote config that SetUp makes, then calls Install,
 * which binds the managers and fakes, builds the panels and takes one step. After that it works
 * the panels and compares the list, the fakes' fields and the event log with what it expects. As
 * both fakes write to the same list, the order of calls across them can be checked too.
 */
#pragma once
// The arena's panels on their canvas with a stand-in visit and hero that record what the
// panels ask of them, the foundation's remote store, tracker and statistics, and a 1080 x 1920
// screen for clicks by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/di/SceneContext.h"
#include "engine/services/EventLog.h"
#include "engine/ui/CanvasQueries.h"
#include "game/arena/ArenaPanels.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/foundation/Health.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "support/SceneManagers.h"
#include "support/StoreFixture.h"

namespace arena_panels_test {

// What the panels asked of the visit and the hero, in order.
using Calls = std::vector<std::string>;

struct FakeBattle : IArenaBattle {
  // Points at the fixture's list. The recording methods dereference it, so SetUp sets it before
  // anything can reach the battle.
  Calls* calls = nullptr;
  bool bossFight = false;
  // PauseBattle and ContinueBattle record their call and leave this flag alone; a test that needs
  // the battle running sets it to false itself.
  bool paused = true;
  int completeTimer = 0;
  BattlefieldConfigSO config{"Whispering Woods", "ForestBattlefield", "gate_forest", "boss_barbarian"};
  void StartBattle() override { calls->push_back("StartBattle"); }
  void PauseBattle() override { calls->push_back("PauseBattle"); }
  void ContinueBattle() override { calls->push_back("ContinueBattle"); }
  void StartBossFight() override { calls->push_back("StartBossFight"); }
  void SetArenaBossHealth() override { calls->push_back("SetArenaBossHealth"); }
  // The outcome is written into the entry, so one string comparison checks both the call and its
  // argument.
  void FinishBossFight(bool isWin) override { calls->push_back(isWin ? "FinishBossFight(won)" : "FinishBossFight(lost)"); }
  bool BossFightStarted() const override { return bossFight; }
  bool IsBattlePaused() const override { return paused; }
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return &config; }
  int GetCompleteTimer() const override { return completeTimer; }
  // Leaves no entry, so kills reported during a test do not disturb the expected list.
  void IncreaseKilledEnemyCountOnBattleField() override {}
  int GetKilledEnemyCountOnBattleField() const override { return 0; }
  void ActivateRewardBar() override { calls->push_back("ActivateRewardBar"); }
};

class FakeHero : public engine::Component, public IArenaHero, public IArenaDamageable {
 public:
  Calls* calls = nullptr;
  Health* health = nullptr;
  // Three different amounts, so a panel that shows the wrong one is noticed. Granting the revive
  // value once takes the stamina from 42.5 to 55.
  float stamina = 42.5f, initialStamina = 100, staminaRevive = 12.5f;
  engine::Transform& HeroTransform() override { return transform(); }
  engine::Transform& ReturnSwordmanTransform() override { return transform(); }
  IArenaDamageable& HeroDamageable() override { return *this; }
  Health& HeroHealth() override { return *health; }
  ArenaCharacterState GetCurrentCharacterState() const override { return ArenaCharacterState::Death; }
  // Stays true after Revive, which just records its type; nothing in this fake brings the hero
  // back to life.
  bool IsDead() const override { return true; }
  void Revive(ReviveType type) override {
    // Health and Stamina are named; any other type is written as None.
    calls->push_back(type == ReviveType::Health ? "Revive(Health)" : type == ReviveType::Stamina ? "Revive(Stamina)"
                                                                                                 : "Revive(None)");
  }
  void Death() override { calls->push_back("Death"); }
  float GetCurrentStamina() const override { return stamina; }
  float GetInitialStamina() const override { return initialStamina; }
  float GetStaminaReviveValueForStaminaRevive() const override { return staminaRevive; }
  // Changes the field without an entry in the list, so check the stamina itself and not the calls.
  void IncreaseStamina(float value) override { stamina += value; }
  void IncreaseMovementSpeedWithValue(int) override {}
  void TakeDamage(int, bool, float, bool) override {}
  engine::Transform* GetDamageFeedbackTransform() override { return nullptr; }
};

struct FixedLevelCounter : ILevelCounter {
  // The level that code asking through the interface sees; a test can change it at any time, as it
  // is read anew on each call.
  int counter = 6;
  int LevelCounter() const override { return counter; }
};

class ArenaPanelsTest : public testing_support::WorldStoreTest {
 protected:
  Calls calls;
  FakeBattle battle;
  FakeHero* hero = nullptr;
  FixedLevelCounter levelCounter;
  RemoteConfigData* remote = nullptr;
  StatisticsManager* stats = nullptr;
  // Filled by Install; until then its members point at no built panels.
  ArenaPanels panels;
  engine::di::Container* container = nullptr;

  void SetUp() override {
    engine::Screen::SetResolution(1080, 1920);
    // The log is shared by the whole process. It is emptied before and after each test, so events
    // from an earlier one cannot spoil the count in OnlyEvent.
    engine::services::EventLog::Default().ClearMemory();
    battle.calls = &calls;
    remote = testing_support::MakeRemoteConfig(world);  // awake now: a test sets its values before Install
  }
  void TearDown() override { engine::services::EventLog::Default().ClearMemory(); }

  // more: what the test adds to the scene after the panels (another folder's installer).
  template <class F>
  void Install(F&& more) {
    world.Build([&] {
      auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      GamePart scene{world, ctx->container()};
      container = &ctx->container();
      // The tracker and the statistics come before the panels, so they exist by the time the
      // panels are installed.
      testing_support::MakeManager<Tracker>(world, "Tracker");
      stats = testing_support::MakeManager<StatisticsManager>(world, "StatisticsManager");
      scene.container.Bind<ILevelCounter>(&levelCounter);
      scene.container.Bind(world.CreateObject("ViewManager")->AddComponent<ViewManager>());
      engine::SceneObject* heroObj = world.CreateObject("ArenaHero");
      hero = heroObj->AddComponent<FakeHero>();
      // Set straight after creation, ahead of the panels, because a call recorded without the list
      // would dereference null.
      hero->calls = &calls;
      hero->health = heroObj->AddComponent<Health>();
      // Given before the panels are built, so a panel that reads the maximum while being installed
      // already sees 150.
      hero->health->maxHealth = 150;
      scene.container.Bind<IArenaBattle>(&battle);
      scene.container.Bind<IArenaHero>(hero);
      panels = InstallArenaPanels(scene);
      more(scene);
      return 0;
    });
    // One step is taken before the test goes on, so it meets the panels after their first update.
    Step();
  }
  // For tests that add nothing: passes an empty step to the template above.
  void Install() {
    Install([](GamePart&) {});
  }

  // The battle is paused while the revive panel is open: its countdown runs on real time.
  void StepPaused(float seconds) {
    // At scale 0 scaled time stands still, so whatever moves during these steps runs on unscaled
    // time. The scale is still 0 on return; a test that goes on with normal play has to set it
    // back.
    engine::Time::SetTimeScale(0);
    StepSeconds(seconds);
  }

  // Takes the parents into account: a view that is itself active under a hidden parent counts as
  // not shown.
  bool Shown(const engine::Component* view) const { return view->gameObject().activeInHierarchy(); }

  // The one event of that name in the log, or a failure.
  engine::services::LoggedEvent OnlyEvent(const std::string& name) const {
    auto events = engine::services::EventLog::Default().Events("publisher", name);
    // This check reports a failure but does not stop the function, so an empty result must be
    // handled below: front() on an empty vector is undefined. With two events the test fails and
    // the first is returned.
    EXPECT_EQ(events.size(), 1u) << name;
    return events.empty() ? engine::services::LoggedEvent{} : events.front();
  }
};

}  // namespace arena_panels_test
