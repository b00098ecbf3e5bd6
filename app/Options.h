#pragma once
// Command line of both front ends.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/Ads.h"
#include "engine/services/AppStore.h"

namespace app {

struct Options {
  bool headless = false;
  std::string dataDir;
  std::string remoteConfig;
  std::optional<std::uint32_t> seed;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string report;
  std::string input;
  std::string screenshot;
  std::optional<engine::services::AdNetworkSettings> ads;  // --ads: the simulated ad network
  std::optional<engine::services::AppStoreSettings> store;  // --store: the simulated in-app store
  std::optional<int> deviceMemoryMB;
  std::optional<int> deviceCpuMHz;
  struct ScreenSpec {
    int width = 1080, height = 1920;
    float dpi = 400;
  };
  std::optional<ScreenSpec> screen;
};

// "WxH@DPI" (the @DPI part optional); nullopt when malformed.
std::optional<Options::ScreenSpec> ParseScreenSpec(const std::string& text);

// Parses argv; on a bad flag or value prints one line to stderr and returns nullopt
// with exitCode 2 (0 for --help, which prints the usage).
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

// $XDG_DATA_HOME/tarnwick, else ~/.local/share/tarnwick.
std::string DefaultDataDir();

}  // namespace app
