// The hub as the player walks it: the real game booted in a launch that begins in the hub,
// the hub character held at full stick on the baked surface.
//   BM_HubFrame     one whole game frame in the hub: the character and its agent on the
//                   world's crowd, animator and poses, triggers of the areas and pads, the hub
//                   canvas with the joystick (and the hidden runner's managers)
//   BM_HubSurfaceBake  one bake of the hub's walkable surface with its obstacle markers
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "game/flow/GameManager.h"
#include "game/hub/HubCharacterController.h"
#include "game/hub/HubManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct HubSession {
  std::filesystem::path dir;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<game::Game> game;

  HubSession() {
    engine::Log::SetStderrEnabled(false);
    dir = std::filesystem::temp_directory_path() / ("tarnwick-hub-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
      auto store = engine::KeyedStore::Open(dir);
      store->SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
      store->Flush();
    }
    world = std::make_unique<engine::World>();
    game = std::make_unique<game::Game>(*world, game::GameSetup{dir.string(), ""});
    game->Boot();
    for (int i = 0; i < 60 * 5; ++i) world->Step(kDt);
    // A finger on the stick.
    auto& events = world->Service<engine::ui::EventSystem>();
    events.PointerDown(engine::Screen::FromNormalizedTopLeft({0.5f, 0.7f}));
    world->Step(kDt);
  }
  ~HubSession() {
    game->Quit();
    game.reset();
    world.reset();
    std::filesystem::remove_all(dir);
  }
};

bool InHub(benchmark::State& state) {
  Managers::GameManager* gm = Managers::GameManager::Peek();
  if (gm && gm->IsOnPlayScene(PlaySceneType::Hub)) return true;
  state.SkipWithError("the game did not reach the hub");
  return false;
}

void BM_HubFrame(benchmark::State& state) {
  HubSession hub;
  if (!InHub(state)) return;
  const engine::Vec3 start = hub.world->FindObjectOfType<HubManager>(true)->hubCharacterController->transform().position();
  // The finger circles the stick's centre once every 6 s: the character walks a ring of
  // about 6 m across the yard, around the fountain.
  auto& events = hub.world->Service<engine::ui::EventSystem>();
  int frame = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(frame++) * kDt * 6.2831853f / 6;
    events.PointerMove(engine::Screen::FromNormalizedTopLeft({0.5f + 0.15f * std::sin(a), 0.7f - 0.08f * std::cos(a)}));
    hub.world->Step(kDt);
  }
  const engine::Vec3 end = hub.world->FindObjectOfType<HubManager>(true)->hubCharacterController->transform().position();
  state.counters["metresFromStart"] = glm::length(end - start);
}
BENCHMARK(BM_HubFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_HubSurfaceBake(benchmark::State& state) {
  HubSession hub;
  if (!InHub(state)) return;
  engine::nav::NavMeshSurface* surface = hub.world->FindObjectOfType<engine::nav::NavMeshSurface>(true);
  for (auto _ : state) surface->BuildNavMesh();
  state.counters["bakeMs"] = surface->lastBakeMilliseconds();
}
BENCHMARK(BM_HubSurfaceBake)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
