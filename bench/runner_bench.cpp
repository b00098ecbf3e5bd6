// A runner level under load: 1,000 course colliders (enemies, counted obstacles and road
// swords, each with its world-space health or damage display) in three lanes along 1 km of
// road, and the swordman running down it spinning his main sword and three held swords. Each
// benchmark runs one pass down the road (6,000 frames, 100 s of play), so its figure is the
// average over a run with the hits, damage numbers and combo texts a run makes.
//   BM_RunnerFrame        one whole frame: logic, physics, triggers, tweens, canvas layout
//   BM_RunnerFrameUnlabelled  the same frame with the course's 1,334 world-space labels hidden:
//                         what the frame costs besides laying those labels out
//   BM_RunnerPhysicsStep  one physics step alone (Bullet and the trigger pass)
//   BM_PlainGridOverlaps  the reference: a plain uniform grid over the same boxes, queried
//                         by the same moving colliders' bounds, in the same run
#include <benchmark/benchmark.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "game/runner/RunnerInstaller.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerSeams.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordController.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kCourseColliders = 1000;

class BenchMergeBoard : public engine::Component, public IMergedSwordSource {
 public:
  int GetUnlockedSlotCount() const override { return 3; }
};

struct RunnerLevel {
  engine::World world;
  RunnerPlayerParts runner;

  void HideCourseLabels() {
    for (engine::ui::Canvas* c : world.FindObjectsOfType<engine::ui::Canvas>())
      if (!c->gameObject().IsDescendantOf(runner.root)) c->gameObject().SetActive(false);
  }

  RunnerLevel() {
    engine::Log::SetStderrEnabled(false);
    world.CreateObject("MergeBoard")->AddComponent<BenchMergeBoard>();
    runner = BuildRunnerPlayer(world);
    world.Step(kDt);
    runner.swords->LoadCurrentSword();
    // The course: three lanes, a row every 3 m, of enemies, walls and swords.
    const char* kinds[] = {runner_templates::kRoadEnemy, runner_templates::kCountObstacle,
                           runner_templates::kCollectableSword};
    for (int i = 0; i < kCourseColliders; ++i) {
      const int lane = i % 3;
      const float z = 5.0f + 3.0f * static_cast<float>(i / 3);
      nlohmann::json fields = nlohmann::json::object();
      fields["health"] = 1000000;
      fields["damage"] = 5;
      auto* obj = engine::Templates::Instantiate(world, kinds[i % 3], nullptr, fields);
      obj->transform().SetPosition({-2.0f + 2.0f * static_cast<float>(lane), 0, z + static_cast<float>(lane)});
    }
    world.Step(kDt);
    for (int i = 0; i < 3; ++i) {
      auto* sword = engine::Templates::Instantiate(world, runner_templates::kCollectableSword, nullptr);
      sword->transform().SetPosition({0, 0, -400.0f - 10.0f * static_cast<float>(i)});
      world.Step(kDt);
      runner.swords->CollectSingleSword(*sword->GetComponentInChildren<CollectableSword>());
    }
    runner.swerve->PointerDown(nullptr);
  }
};

void BM_RunnerFrame(benchmark::State& state) {
  RunnerLevel level;
  for (auto _ : state) level.world.Step(kDt);
  state.counters["colliders"] = static_cast<double>(level.world.Service<engine::PhysicsWorld>().colliderCount());
  state.counters["triggerPairs"] =
      static_cast<double>(level.world.Service<engine::PhysicsWorld>().triggerPairCount());
}
BENCHMARK(BM_RunnerFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_RunnerFrameUnlabelled(benchmark::State& state) {
  RunnerLevel level;
  level.HideCourseLabels();
  for (auto _ : state) level.world.Step(kDt);
}
BENCHMARK(BM_RunnerFrameUnlabelled)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_RunnerPhysicsStep(benchmark::State& state) {
  RunnerLevel level;
  auto& physics = level.world.Service<engine::PhysicsWorld>();
  engine::Transform& mover = level.runner.mover->transform();
  engine::Transform& swordman = level.runner.player->swordmanTr->transform();
  for (auto _ : state) {
    mover.Translate({0, 0, 0.15f});  // a frame's run and spin
    swordman.Rotate({0, 12, 0});
    physics.Step(0.02f);
  }
}
BENCHMARK(BM_RunnerPhysicsStep)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// A plain uniform grid of 2 m cells: static boxes filed once, movers' bounds queried each step.
class PlainGrid {
 public:
  void Insert(const engine::Bounds& b, int id) {
    ForCells(b, [&](long long key) { cells_[key].push_back(id); });
    boxes_.push_back(b);
  }
  int Query(const engine::Bounds& b) {
    int hits = 0;
    ++stamp_;
    seen_.resize(boxes_.size(), 0);
    ForCells(b, [&](long long key) {
      auto it = cells_.find(key);
      if (it == cells_.end()) return;
      for (int id : it->second) {
        if (seen_[static_cast<std::size_t>(id)] == stamp_) continue;
        seen_[static_cast<std::size_t>(id)] = stamp_;
        hits += boxes_[static_cast<std::size_t>(id)].Intersects(b) ? 1 : 0;
      }
    });
    return hits;
  }

 private:
  template <class F>
  void ForCells(const engine::Bounds& b, F f) {
    const auto cell = [](float v) { return static_cast<long long>(std::floor(v / 2.0f)); };
    for (long long x = cell(b.min.x); x <= cell(b.max.x); ++x)
      for (long long z = cell(b.min.z); z <= cell(b.max.z); ++z) f((x << 32) ^ (z & 0xffffffff));
  }
  std::unordered_map<long long, std::vector<int>> cells_;
  std::vector<engine::Bounds> boxes_;
  std::vector<int> seen_;
  int stamp_ = 0;
};

void BM_PlainGridOverlaps(benchmark::State& state) {
  RunnerLevel level;
  PlainGrid grid;
  std::vector<engine::Collider*> movers;
  int id = 0;
  for (engine::Collider* c : level.world.FindObjectsOfType<engine::Collider>()) {
    if (c->gameObject().IsDescendantOf(level.runner.root) || &c->gameObject() == level.runner.root) {
      movers.push_back(c);
      continue;
    }
    grid.Insert(c->bounds(), id++);
  }
  engine::Transform& mover = level.runner.mover->transform();
  engine::Transform& swordman = level.runner.player->swordmanTr->transform();
  int hits = 0;
  for (auto _ : state) {
    mover.Translate({0, 0, 0.15f});
    swordman.Rotate({0, 12, 0});
    for (engine::Collider* c : movers) hits += grid.Query(c->bounds());
  }
  benchmark::DoNotOptimize(hits);
  state.counters["movers"] = static_cast<double>(movers.size());
}
BENCHMARK(BM_PlainGridOverlaps)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
