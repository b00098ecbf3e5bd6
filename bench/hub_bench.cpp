// The hub as the player walks it: the real game booted in a launch that begins in the hub,
// the hub character held at full stick on the baked surface.
//   BM_HubFrame     one whole game frame in the hub: the character and its agent on the
//                   world's crowd, animator and poses, triggers of the areas and pads, the hub
//                   canvas with the joystick (and the hidden runner's managers)
//   BM_HubSurfaceBake  one bake of the hub's walkable surface with its obstacle markers
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"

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
    // Full stick up and to the side: the character walks laps across the yard.
    auto& events = world->Service<engine::ui::EventSystem>();
    events.PointerDown(engine::Screen::FromNormalizedTopLeft({0.5f, 0.7f}));
    world->Step(kDt);
    events.PointerMove(engine::Screen::FromNormalizedTopLeft({0.6f, 0.62f}));
    world->Step(kDt);
  }
  ~HubSession() {
    game->Quit();
    game.reset();
    world.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_HubFrame(benchmark::State& state) {
  HubSession hub;
  for (auto _ : state) hub.world->Step(kDt);
}
BENCHMARK(BM_HubFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_HubSurfaceBake(benchmark::State& state) {
  HubSession hub;
  engine::nav::NavMeshSurface* surface = hub.world->FindObjectOfType<engine::nav::NavMeshSurface>(true);
  for (auto _ : state) surface->BuildNavMesh();
}
BENCHMARK(BM_HubSurfaceBake)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
