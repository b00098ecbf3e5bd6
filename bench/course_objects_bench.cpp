// A runner level crowded with towers, hordes, hammer stands, speed strips and the sword
// conveyor: every 25 m along 1 km a five-floor tower, a horde of eight, a hammer stand with
// its turnstile, a speed strip and two conveyor swords, on a road of 50 built segments with a
// 50-segment belt and its rack. The swordman runs down it with his main sword and three held
// swords, chopping floors (pieces fly to the bar), slicing enemies (halves fall) and sending
// swords onto the belt. One pass is 6,000 frames (100 s of play).
//   BM_CourseObjectsFrame  one whole frame of that run
//   BM_Level09Frame        one frame of the shipped level that holds every one of these objects
//   BM_Level10Frame        one frame of the heaviest shipped level, the set's finale
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/runner/LevelTemplates.h"
#include "game/runner/RunnerInstaller.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CourseObjectTemplates.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/RunnerSeams.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordController.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kRows = 40;

class BenchMergeBoard : public engine::Component, public IMergedSwordSource {
 public:
  int GetUnlockedSlotCount() const override { return 3; }
};

struct CourseLevel {
  engine::World world;
  RunnerPlayerParts runner;

  // An empty level name builds the crowded course.
  explicit CourseLevel(const std::string& shippedLevel) {
    engine::Log::SetStderrEnabled(false);
    world.CreateObject("MergeBoard")->AddComponent<BenchMergeBoard>();
    runner = BuildRunnerPlayer(world);
    world.Step(kDt);
    runner.swords->LoadCurrentSword();
    runner_templates::Register();
    world.Build([&] { shippedLevel.empty() ? Crowded() : Shipped(shippedLevel); });
    world.Step(kDt);
    for (int i = 0; i < 3; ++i) {
      auto* sword = engine::Templates::Instantiate(world, runner_templates::kCollectableSword, nullptr);
      sword->transform().SetPosition({0, 0, -400.0f - 10.0f * static_cast<float>(i)});
      world.Step(kDt);
      runner.swords->CollectSingleSword(*sword->GetComponentInChildren<CollectableSword>());
    }
    runner.swerve->PointerDown(nullptr);
  }

  void Shipped(const std::string& name) {
    std::string error;
    RegisterLevelTemplates(error);
    engine::Templates::Instantiate(world, name, nullptr);
  }

  void Crowded() {
    using namespace course_templates;
    auto* level = world.CreateObject("Level");
    auto put = [&](const char* name, nlohmann::json fields, engine::Vec3 at) {
      if (auto* o = engine::Templates::Instantiate(world, name, level, fields)) o->transform().SetLocalPosition(at);
    };
    put(kRoadGenerator, {{"roadCount", 50}}, {0, 0, 10});
    put(kSwordConveyor, {{"beltCount", 50}, {"rackX", 6.5f}}, {-6.5f, 0, 10});
    for (int r = 0; r < kRows; ++r) {
      const float z = 20.0f + 25.0f * static_cast<float>(r);
      const float side = r % 2 ? 1.0f : -1.0f;
      put(kBlockTower, {{"floors", {0, 0, 1, 1, 2}}}, {3.6f * side, 0, z});
      put(kConveyorSword, {{"damage", 3}}, {-1, 0, z + 3});
      put(kConveyorSword, {{"damage", 5}}, {1, 0, z + 6});
      put(kSpeedStrip, {{"addSpeedAmount", r % 3 == 0 ? -2 : 2}}, {0, 0, z + 9});
      put(kEnemyHorde, {{"count", 8}}, {0, 0, z + 16});
      put(kHammerStand, {}, {-1.5f * side, 0, z + 22});
    }
  }
};

void Run(benchmark::State& state, const std::string& shipped) {
  CourseLevel level(shipped);
  for (auto _ : state) level.world.Step(kDt);
  auto& physics = level.world.Service<engine::PhysicsWorld>();
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  state.counters["distance"] = level.runner.mover->transform().position().z;
}

void BM_CourseObjectsFrame(benchmark::State& state) { Run(state, ""); }
BENCHMARK(BM_CourseObjectsFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_Level09Frame(benchmark::State& state) { Run(state, "Level09"); }
BENCHMARK(BM_Level09Frame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

// 1,500 frames run the finale's 200 m road to its end.
void BM_Level10Frame(benchmark::State& state) { Run(state, "Level10"); }
BENCHMARK(BM_Level10Frame)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
