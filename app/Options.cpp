#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace app {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tarnwick";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tarnwick";
}

namespace {
const CLI::Validator kNonNegative(
    [](std::string& v) -> std::string {
      try {
        std::size_t used = 0;
        double d = std::stod(v, &used);
        if (used == v.size() && d >= 0) return {};
      } catch (...) {
      }
      return "must be a number of 0 or more, not '" + v + "'";
    },
    "NUMBER>=0");

const CLI::Validator kAdSettings(
    [](std::string& v) -> std::string {
      std::string error;
      return engine::services::AdNetworkSettings::Parse(v, error) ? std::string() : error;
    },
    "KEY=VALUE,...");
}  // namespace

std::optional<Options::ScreenSpec> ParseScreenSpec(const std::string& text) {
  Options::ScreenSpec screen;
  char x = 0;
  std::size_t at = text.find('@');
  std::string size = text.substr(0, at);
  try {
    std::size_t used = 0;
    screen.width = std::stoi(size, &used);
    if (used >= size.size() || (size[used] != 'x' && size[used] != 'X')) return std::nullopt;
    x = size[used];
    std::string rest = size.substr(used + 1);
    screen.height = std::stoi(rest, &used);
    if (used != rest.size()) return std::nullopt;
    if (at != std::string::npos) {
      std::string dpi = text.substr(at + 1);
      screen.dpi = std::stof(dpi, &used);
      if (used != dpi.size()) return std::nullopt;
    }
  } catch (...) {
    return std::nullopt;
  }
  (void)x;
  if (screen.width <= 0 || screen.height <= 0 || screen.dpi < 0) return std::nullopt;
  return screen;
}

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App cli{"tarnwick: the spinning swordman"};
  cli.add_flag("--headless", o.headless, "run without a window");
  cli.add_option("--data-dir", o.dataDir, "folder of the save store, event log and remote config");
  cli.add_option("--remote-config", o.remoteConfig, "remote configuration JSON file");
  std::uint32_t seed = 0;
  auto* seedOpt = cli.add_option("--seed", seed, "seed of the shared random generator");
  double seconds = 0;
  auto* secondsOpt = cli.add_option("--seconds", seconds, "game seconds to run")->check(kNonNegative);
  long frames = 0;
  auto* framesOpt = cli.add_option("--frames", frames, "frames to run")->check(kNonNegative);
  secondsOpt->excludes(framesOpt);
  cli.add_option("--report", o.report, "write a JSON report here at exit");
  cli.add_option("--input", o.input, "JSON list of timed pointer events and clicks");
  cli.add_option("--screenshot", o.screenshot, "write a PNG of the window at the end");
  std::string ads;
  auto* adsOpt = cli.add_option("--ads", ads,
                                "simulated ad network: interstitial=ready|none, rewarded=ready|none, "
                                "banner=ready|none, result=finished|skipped|failed, revenue=N, seconds=N")
                     ->check(kAdSettings);
  int memory = 0, cpu = 0;
  auto* memoryOpt =
      cli.add_option("--device-memory", memory, "device memory in MB")->check(CLI::PositiveNumber);
  auto* cpuOpt =
      cli.add_option("--device-cpu", cpu, "device processor frequency in MHz")->check(CLI::PositiveNumber);
  std::string screen;
  auto* screenOpt =
      cli.add_option("--screen", screen, "device screen as WxH@DPI, e.g. 1080x1920@400")
          ->check(CLI::Validator(
              [](std::string& v) -> std::string {
                return ParseScreenSpec(v) ? "" : "must look like 1080x1920@400, not '" + v + "'";
              },
              "WxH@DPI"));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::fputs(cli.help().c_str(), stdout);
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "tarnwick: %s\n", e.what());
    exitCode = 2;
    return std::nullopt;
  }
  if (seedOpt->count()) o.seed = seed;
  if (secondsOpt->count()) o.seconds = seconds;
  if (framesOpt->count()) o.frames = frames;
  if (adsOpt->count()) {
    std::string error;
    o.ads = engine::services::AdNetworkSettings::Parse(ads, error);
  }
  if (memoryOpt->count()) o.deviceMemoryMB = memory;
  if (cpuOpt->count()) o.deviceCpuMHz = cpu;
  if (screenOpt->count()) o.screen = ParseScreenSpec(screen);
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return o;
}

}  // namespace app
