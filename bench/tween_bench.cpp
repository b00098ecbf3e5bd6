// Cost of the tween scheduler: one frame of many running tweens, and making tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

namespace tw = engine::tween;
constexpr float kDt = 1.0f / 60.0f;

void StartFloatTweens(std::vector<float>& values) {
  for (float& v : values)
    tw::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f).SetLoops(-1, tw::LoopType::Yoyo);
}

void BM_StepFloatTweens(benchmark::State& state) {
  engine::World world;
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  StartFloatTweens(values);
  world.Step(kDt);  // every tween has started
  for (auto _ : state) world.Step(kDt);
  benchmark::DoNotOptimize(values.data());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StepTransformMoves(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < state.range(0); ++i) {
    auto& t = world.CreateObject("mover")->transform();
    tw::DOMove(t, engine::Vec3(10, 0, 0), 2.0f).SetLoops(-1, tw::LoopType::Yoyo);
  }
  world.Step(kDt);
  for (auto _ : state) world.Step(kDt);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepTransformMoves)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Making, first step and kill of a batch, as a burst of effects would.
void BM_CreateStepKillFloatTweens(benchmark::State& state) {
  engine::World world;
  std::vector<float> values(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    StartFloatTweens(values);
    world.Step(kDt);
    tw::KillAll();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateStepKillFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
