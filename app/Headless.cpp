#include "app/Headless.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/World.h"
#include "engine/services/Ads.h"
#include "game/Game.h"

namespace app {

namespace {
// SIGTERM or SIGINT end the run through the quit path, so the game saves what it saves at quit.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }
}  // namespace

int RunHeadless(const Options& options) {
  constexpr float kStep = 1.0f / 60.0f;
  if (options.ads) engine::services::AdNetwork::DefaultSettings() = *options.ads;
  std::optional<InputScript> input;
  if (!options.input.empty()) {
    std::string error;
    input = InputScript::Load(options.input, error);
    if (!input) {
      std::fprintf(stderr, "tarnwick: %s\n", error.c_str());
      return 2;
    }
  }
  engine::World world;
  if (options.seed) engine::Random::Seed(*options.seed);
  engine::SystemInfo::SetSystemMemorySize(options.deviceMemoryMB);
  engine::SystemInfo::SetProcessorFrequency(options.deviceCpuMHz);
  if (options.screen) {
    engine::Screen::SetResolution(options.screen->width, options.screen->height);
    engine::Screen::SetDpi(options.screen->dpi);
  }

  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);

  game::GameSetup setup;
  setup.dataDir = options.dataDir;
  setup.remoteConfigFile = options.remoteConfig;
  game::Game session(world, setup);
  if (!session.Boot()) return 1;

  long frames = 0;
  if (options.frames)
    frames = *options.frames;
  else if (options.seconds)
    frames = static_cast<long>(*options.seconds * 60.0 + 0.5);
  else
    frames = 60L * 60L * 60L;  // an hour of game time when nothing is asked for
  int exitCode = 0;
  for (long i = 0; i < frames && !session.quitRequested() && !stopRequested; ++i) {
    std::string error;
    if (input && !input->Deliver(world, world.clock().unscaledTime, error)) {
      std::fprintf(stderr, "tarnwick: %s\n", error.c_str());
      exitCode = 1;
      break;
    }
    world.Step(kStep);
  }
  session.Quit();

  if (!options.report.empty()) {
    nlohmann::json report = nlohmann::json::object();
    report["frames"] = world.clock().frameCount;
    report["time"] = world.clock().time;
    session.FillReport(report);
    std::ofstream out(options.report);
    out << report.dump(2) << "\n";
    if (!out) {
      std::fprintf(stderr, "tarnwick: cannot write report %s\n", options.report.c_str());
      return 1;
    }
  }
  return exitCode;
}

}  // namespace app
