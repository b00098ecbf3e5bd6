#include "app/Session.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Signals.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "engine/services/Ads.h"
#include "engine/services/AppStore.h"
#include "engine/store/KeyedStore.h"
#include "game/Game.h"

namespace app {

Session::Session(const Options& options) : options_(options) {}

Session::~Session() = default;

bool Session::Start(int& exitCode) {
  if (options_.ads) engine::services::AdNetwork::DefaultSettings() = *options_.ads;
  if (options_.store) engine::services::AppStore::DefaultSettings() = *options_.store;
  // A bad input file is refused before anything is made in the data folder.
  if (!options_.input.empty()) {
    std::string error;
    input_ = InputScript::Load(options_.input, error);
    if (!input_) {
      std::fprintf(stderr, "tarnwick: --input: %s\n", error.c_str());
      exitCode = 2;
      return false;
    }
  }
  // Two games on one folder would write their progress over each other's.
  switch (lock_.Acquire(options_.dataDir)) {
    case InstanceLock::Result::Held:
      break;
    case InstanceLock::Result::InUse:
      std::fprintf(stderr, "tarnwick: the data folder %s is in use by another running game\n",
                   options_.dataDir.c_str());
      exitCode = 2;
      return false;
    case InstanceLock::Result::Unlocked:
      // A folder that cannot be made is the game's to report, once.
      if (!std::filesystem::is_directory(options_.dataDir)) break;
      engine::Log::Warning("cannot lock the data folder " + options_.dataDir +
                           "; a second game started on it would not be stopped");
      break;
  }
  if (options_.seed) engine::Random::Seed(*options_.seed);
  engine::SystemInfo::SetSystemMemorySize(options_.deviceMemoryMB);
  engine::SystemInfo::SetProcessorFrequency(options_.deviceCpuMHz);
  if (options_.screen) {
    engine::Screen::SetResolution(options_.screen->width, options_.screen->height);
    engine::Screen::SetDpi(options_.screen->dpi);
  }
  game::GameSetup setup;
  setup.dataDir = options_.dataDir;
  setup.remoteConfigFile = options_.remoteConfig;
  game_ = std::make_unique<game::Game>(world_, setup);
  if (!game_->Boot()) {
    exitCode = 1;
    return false;
  }
  return true;
}

bool Session::BeforeStep() {
  // Saves that could not be written are retried now and then (the store paces itself).
  if (engine::KeyedStore* store = engine::KeyedStore::Default()) store->RetryDue();
  std::string error;
  if (!input_ || input_->Deliver(world_, world_.clock().unscaledTime, error)) return true;
  std::fprintf(stderr, "tarnwick: %s\n", error.c_str());
  return false;
}

bool Session::quitRequested() const { return (game_ && game_->quitRequested()) || QuitSignalled(); }

int Session::Finish(int exitCode) {
  game_->Quit();
  if (options_.report.empty()) return exitCode;
  nlohmann::json report = nlohmann::json::object();
  report["frames"] = world_.clock().frameCount;
  report["time"] = std::round(world_.clock().time * 1000.0) / 1000.0;  // game seconds to the millisecond
  game_->FillReport(report);
  std::ofstream out(options_.report);
  out << report.dump(2) << "\n";
  // A full disk shows only when the buffered text reaches it.
  out.close();
  if (out.fail()) {
    std::fprintf(stderr, "tarnwick: cannot write report %s\n", options_.report.c_str());
    return 1;
  }
  return exitCode;
}

}  // namespace app
