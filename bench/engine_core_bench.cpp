// Engine core costs that must grow with the work done, not with the size of the scene:
// tearing down a level while other routines run, pool traffic, type lookups that miss,
// world-space reads in a hierarchy and killing tweens target by target.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Sleeper : engine::Component {
  engine::Routine Sleep() { co_await engine::WaitForSeconds{1e9f}; }
  void Start() override { StartRoutine(Sleep()); }
};
struct LevelPiece : engine::Component {};
struct NeverAdded : engine::Component {};

void SizeArgs(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(4000)->Arg(16000); }

// A level of N components destroyed in one frame while 1,000 routines run elsewhere.
void BM_DestroyLevelWithRoutinesElsewhere(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) world.CreateObject("sleeper")->AddComponent<Sleeper>();
  world.Step(kDt);
  for (auto _ : state) {
    state.PauseTiming();
    auto* level = world.CreateObject("level");
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("piece", level)->AddComponent<LevelPiece>();
    world.Step(kDt);
    state.ResumeTiming();
    world.Destroy(level);
    world.Step(kDt);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyLevelWithRoutinesElsewhere)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// Every pooled object released, then taken again.
void BM_PoolReleaseTake(benchmark::State& state) {
  engine::World world;
  engine::ObjectPool pool(world, [](engine::World& w) { return w.CreateObject("pooled"); });
  std::vector<engine::SceneObject*> out;
  for (int i = 0; i < state.range(0); ++i) out.push_back(pool.Get());
  for (auto _ : state) {
    for (auto* o : out) pool.Release(o);
    for (auto& o : out) o = pool.Get();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PoolReleaseTake)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// A singleton lookup that misses, among N components of other types.
void BM_FindObjectOfTypeMiss(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("piece")->AddComponent<LevelPiece>();
  for (auto _ : state) benchmark::DoNotOptimize(world.FindObjectOfType<NeverAdded>(true));
}
BENCHMARK(BM_FindObjectOfTypeMiss)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// N objects in chains six deep under one moving root.
std::vector<engine::SceneObject*> BuildChains(engine::World& world, engine::SceneObject* root, int n) {
  std::vector<engine::SceneObject*> all;
  for (int i = 0; i < n;) {
    engine::SceneObject* parent = root;
    for (int d = 0; d < 6 && i < n; ++d, ++i) {
      parent = world.CreateObject("link", parent);
      parent->transform().SetLocalPosition({1, 0, 0});
      parent->transform().SetLocalEulerAngles({0, 10, 0});
      all.push_back(parent);
    }
  }
  return all;
}

void BM_WorldPositionReads(benchmark::State& state) {
  engine::World world;
  auto* root = world.CreateObject("root");
  auto all = BuildChains(world, root, static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (auto* o : all) benchmark::DoNotOptimize(o->transform().position());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldPositionReads)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// The root moves once, then every position is read twice (as a frame of movers and drawers would).
void BM_WorldPositionReadsAfterMove(benchmark::State& state) {
  engine::World world;
  auto* root = world.CreateObject("root");
  auto all = BuildChains(world, root, static_cast<int>(state.range(0)));
  float x = 0;
  for (auto _ : state) {
    root->transform().SetLocalPosition({x += 0.01f, 0, 0});
    for (int pass = 0; pass < 2; ++pass)
      for (auto* o : all) benchmark::DoNotOptimize(o->transform().position());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldPositionReadsAfterMove)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

// A course torn down object by object: each target's tweens killed, then the object destroyed.
void BM_TweenKillByTargetTeardown(benchmark::State& state) {
  namespace tw = engine::tween;
  engine::World world;
  std::vector<engine::SceneObject*> targets;
  for (auto _ : state) {
    state.PauseTiming();
    targets.clear();
    for (int i = 0; i < state.range(0); ++i) {
      auto* o = world.CreateObject("gate");
      tw::DOMove(o->transform(), engine::Vec3(0, 1, 0), 1.0f).SetLoops(-1, tw::LoopType::Yoyo);
      targets.push_back(o);
    }
    world.Step(kDt);
    state.ResumeTiming();
    for (auto* o : targets) {
      benchmark::DoNotOptimize(tw::IsTweening(&o->transform()));
      tw::Kill(&o->transform());
      world.Destroy(o);
    }
    world.Step(kDt);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenKillByTargetTeardown)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
