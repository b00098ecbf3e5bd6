// The walkable surface of a hub-sized ground (60 x 60 m with a dozen marked obstacles) baked
// at run time, and one crowd step of 60 agents on it chasing a hero that keeps moving, as the
// arena's enemies do: each sets its destination every frame and stands still once in strike
// range (1.5 m), so a pack forms round the hero and behind it. The step is the world's frame,
// which has nothing else to do.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"

namespace {

using engine::Vec3;

struct Hub {
  engine::World world;
  engine::nav::NavMeshSurface* surface = nullptr;

  Hub() {
    engine::SceneObject* level = world.CreateObject("Hub");
    surface = level->AddComponent<engine::nav::NavMeshSurface>();
    engine::SceneObject* ground = world.CreateObject("Ground", level);
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::White());
    ground->transform().SetLocalScale({60, 1, 60});
    ground->transform().SetPosition({0, -0.5f, 0});
    for (int i = 0; i < 12; ++i) {
      engine::SceneObject* rock = world.CreateObject("Rock", level);
      rock->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::White());
      auto* marker = rock->AddComponent<engine::nav::NavMeshObstacle>();
      marker->shape = engine::nav::NavMeshObstacleShape::Box;
      float a = static_cast<float>(i) * 0.52f;
      rock->transform().SetLocalScale({2 + static_cast<float>(i % 3), 2, 3});
      rock->transform().SetEulerAngles({0, static_cast<float>(i) * 17.0f, 0});
      rock->transform().SetPosition({std::cos(a) * (10 + i % 4 * 4.0f), 1, std::sin(a) * (10 + i % 4 * 4.0f)});
    }
  }
};

void BM_NavBakeHubSurface(benchmark::State& state) {
  Hub hub;
  for (auto _ : state) {
    hub.surface->BuildNavMesh();
    benchmark::DoNotOptimize(hub.surface->IsBaked());
  }
  if (!hub.surface->IsBaked()) state.SkipWithError("nothing baked");
}
BENCHMARK(BM_NavBakeHubSurface)->Unit(benchmark::kMillisecond);

void BM_NavCrowdStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Hub hub;
  hub.surface->BuildNavMesh();
  std::vector<engine::nav::NavMeshAgent*> agents;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject* o = hub.world.CreateObject("Enemy");
    float a = static_cast<float>(i) * 2.39996f;  // golden angle: an even spread
    float r = 3 + std::sqrt(static_cast<float>(i)) * 2.4f;
    o->transform().SetPosition({std::cos(a) * r, 0, std::sin(a) * r});
    agents.push_back(o->AddComponent<engine::nav::NavMeshAgent>());
    agents.back()->avoidancePriority = i == 0 ? 0 : 50;  // one boss among them
  }
  auto& nav = hub.world.Service<engine::nav::NavWorld>();
  const float dt = 1.0f / 60;
  int frame = 0;
  auto chase = [&] {
    float t = static_cast<float>(frame++) * dt;
    Vec3 hero{std::cos(t * 0.3f) * 20, 0, std::sin(t * 0.3f) * 20};
    for (auto* a : agents) {
      a->SetDestination(hero);
      a->isStopped = engine::Distance(a->transform().position(), hero) < 1.5f;
    }
  };
  for (int i = 0; i < 120; ++i) chase(), hub.world.Step(dt);  // into the chase before measuring
  const bool withDestinations = state.range(1) != 0;
  for (auto _ : state) {
    if (!withDestinations) state.PauseTiming();
    chase();
    if (!withDestinations) state.ResumeTiming();
    hub.world.Step(dt);
  }
  state.counters["agents"] = nav.agentCount();
}
// Second argument 0: the crowd's step alone; 1: with the 60 destinations set that frame.
BENCHMARK(BM_NavCrowdStep)->Args({60, 0})->Args({60, 1})->Args({100, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
