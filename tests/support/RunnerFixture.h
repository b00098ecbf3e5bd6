#pragma once
// The runner player on a stepped world with a fresh save store, the merge board's capacity
// set by the test, and helpers to lay swords and read the event log. The world has the game
// scene's context: the signal bus with the game signals and the hit report, so targets
// report their hits as in the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "SceneManagers.h"
#include "StoreFixture.h"
#include "WorldFixture.h"
#include "engine/core/Templates.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/services/EventLog.h"
#include "game/combat/CombatInstaller.h"
#include "game/combat/ComboTexts.h"
#include "game/combat/HitReport.h"
#include "game/foundation/EventInstaller.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/runner/RunnerInstaller.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CoursePartPool.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/ComboManager.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerSeams.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/PlayerCompanions.h"

namespace testing_support {

// Stands in for the merge board: the test picks the unlocked ring cells.
class FakeMergeBoard : public engine::Component, public IMergedSwordSource {
 public:
  int unlocked = 0;
  int GetUnlockedSlotCount() const override { return unlocked; }
};

class RunnerTest : public ::testing::Test {
 protected:
  StoreHolder store;
  engine::World world;
  RunnerPlayerParts runner;
  FakeMergeBoard* board = nullptr;
  engine::di::SignalBus* bus = nullptr;
  int laid_ = 0;
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    engine::services::EventLog::Default().ClearMemory();
    auto* context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
    context->Install<EventInstaller>();
    context->Install<combat::CombatInstaller>();
    bus = context->container().TryResolve<engine::di::SignalBus>();
    // What the game's installers make before the runner: the foundation's and the flow's
    // managers, the feedback managers and the course's part pools.
    MakeFoundationManagers(world);
    MakeFlowManagers(world);
    MakeFeedbackManagers(world);
    MakeManager<CoursePartPool>(world, "CoursePartPool");
    engine::services::EventLog::Default().ClearMemory();
    board = world.CreateObject("MergeBoard")->AddComponent<FakeMergeBoard>();
    runner = BuildRunnerPlayer(world);
    Step();
    runner.swords->LoadCurrentSword();  // as each level load does
    Step();
  }
  void Step(int frames = 1) { world.Run(frames, kDt); }
  void StepSeconds(float s) { world.Run(static_cast<int>(s / kDt + 0.5f), kDt); }

  std::vector<int>& MinDamages() { return RemoteConfigData::I()->collectableSwordConfig.value.collectableSwordMinDamages; }

  // A road sword of this damage, started (its first frame has run), far from everything else
  // unless placed.
  CollectableSword* LaySword(int damage, int increase = 1) {
    laid_ += 1;
    return LaySwordAt(damage, {40.0f + 6.0f * static_cast<float>(laid_), 0, -60}, increase);
  }
  CollectableSword* LaySwordAt(int damage, engine::Vec3 position, int increase = 1) {
    auto* obj = engine::Templates::Instantiate(world, runner_templates::kCollectableSword, nullptr,
                                               nlohmann::json{{"damage", damage}, {"increase", increase}});
    obj->transform().SetPosition(position);
    auto* sword = obj->GetComponentInChildren<CollectableSword>(true);
    Step();
    return sword;
  }
  // Every hit report fired while the connection lives.
  template <class F>
  engine::Connection ListenHits(F&& fn) {
    return bus->Connect<combat::HitReport>(std::forward<F>(fn));
  }
  SwordController& swords() { return *runner.swords; }
  PlayerController& player() { return *runner.player; }

  static std::vector<engine::services::LoggedEvent> Events(const std::string& name) {
    std::vector<engine::services::LoggedEvent> out;
    for (auto& e : engine::services::EventLog::Default().Events())
      if (e.event == name) out.push_back(e);
    return out;
  }
  static std::string Param(const engine::services::LoggedEvent& e, const std::string& key) {
    for (auto& p : e.params)
      if (p.key == key) {
        if (auto* s = std::get_if<std::string>(&p.value)) return *s;
        if (auto* i = std::get_if<long long>(&p.value)) return std::to_string(*i);
      }
    return "";
  }
};

}  // namespace testing_support
