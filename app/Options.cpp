/*
 * Turns the command line into an Options value, or into one line of error text and an exit code.
 * Each flag with a restricted value has a check that runs on the raw text and a parser that stores
 * the result, and both use the same parsing function, so text that passes the check also converts.
 * Rules between flags are applied by CLI11 or just after parsing, and the default data folder is
 * filled in last.
 */
#include "app/Options.h"

#include <sys/stat.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>

namespace app {

std::string DefaultDataDir() {
  // A variable that is set but empty counts as not set, here and for HOME below. With neither, the
  // folder is relative to the current directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tarnwick";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/tarnwick";
}

namespace {
// Headless runs count frames at 60 a second in a long; this keeps any accepted length countable.
constexpr double kMaxSeconds = 1e12;
// Wording for the user of the range that kMaxSeconds enforces; the two must change together.
constexpr const char* kSecondsTaken = "a number of seconds from 0 to 1e12";

// The whole text as an integer in [min, max]; nothing before or after it.
template <class T>
std::optional<T> WholeNumber(const std::string& v, T min, T max) {
  // from_chars skips no leading blanks and stops at the first character that doesn't fit. For
  // "12x" it reads 12 and leaves end at the x, so the comparison with the end of the text refuses
  // it. A number too big for T sets ec.
  T n{};
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n < min || n > max) return std::nullopt;
  return n;
}

std::optional<double> Seconds(const std::string& v) {
  double d = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
  // Written as a negated range so that NaN, which from_chars can read and which fails both
  // comparisons, is refused too.
  if (ec != std::errc() || end != v.data() + v.size() || !(d >= 0 && d <= kMaxSeconds)) return std::nullopt;
  return d;
}

// A check whose message says what the flag takes; CLI11 puts the flag's name in front.
CLI::Validator Takes(const std::string& what, std::function<bool(const std::string&)> ok) {
  // CLI11 takes an empty string from a validator as acceptance and other text as the error. The
  // lambda holds copies of what and ok because it runs later, during the parse.
  return CLI::Validator(
      [what, ok](std::string& v) -> std::string {
        return ok(v) ? std::string() : "takes " + what + ", not '" + v + "'";
      },
      "");
}

bool ReadableFile(const std::string& path) {
  // Directories are ruled out by stat, since opening one as a stream can succeed on Linux. The
  // stream then tests that this process may read the file.
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && std::ifstream(path).good();
}

// The ad parser takes an empty text or empty items as "defaults"; on the command line they
// are a slip, so the flag asks for at least one setting and no empty ones.
// Settings given as "key=value,..."; `example` shows one, `parse` is the service's own parser
// (its errors start with `prefix`).
template <class Parse>
std::string CheckSettings(const std::string& v, const char* example, const std::string& prefix, Parse parse) {
  const std::string takes = std::string("takes KEY=VALUE settings separated by commas, e.g. ") + example;
  if (v.empty()) return takes + ", not an empty text";
  // Walks the items between commas. In "a=1,,b=2" the second item starts at 4, where the next
  // comma also is, so it is empty and refused. A trailing comma leaves an empty last item, refused
  // the same way.
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = v.find(',', start);
    std::string item = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (item.find_first_not_of(" \t") == std::string::npos)
      return takes + ", not an empty setting in '" + v + "'";
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  std::string error;
  if (parse(v, error)) return {};
  // CLI11 already names the flag, so the parser's own prefix is cut off.
  if (error.rfind(prefix, 0) == 0) error.erase(0, prefix.size());
  return error;
}

std::string CheckAdSettings(const std::string& v) {
  return CheckSettings(v, "interstitial=ready,result=finished", "ads: ", [](const std::string& t, std::string& e) {
    return engine::services::AdNetworkSettings::Parse(t, e).has_value();
  });
}

std::string CheckStoreSettings(const std::string& v) {
  return CheckSettings(v, "init=ok,result=cancelled", "store: ", [](const std::string& t, std::string& e) {
    return engine::services::AppStoreSettings::Parse(t, e).has_value();
  });
}
}  // namespace

std::optional<Options::ScreenSpec> ParseScreenSpec(const std::string& text) {
  Options::ScreenSpec screen;
  std::size_t at = text.find('@');
  // Without an '@', at is npos and substr takes the whole text. "1080x1920@400" gives the size
  // "1080x1920", split at index 4 into 1080 and 1920.
  std::string size = text.substr(0, at);
  std::size_t x = size.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  auto width = WholeNumber<int>(size.substr(0, x), 1, std::numeric_limits<int>::max());
  auto height = WholeNumber<int>(size.substr(x + 1), 1, std::numeric_limits<int>::max());
  if (!width || !height) return std::nullopt;
  screen.width = *width;
  screen.height = *height;
  // Without the '@' part the dpi keeps the default from ScreenSpec. An '@' with nothing after it
  // is refused, because from_chars finds no number.
  if (at != std::string::npos) {
    std::string dpi = text.substr(at + 1);
    auto [end, ec] = std::from_chars(dpi.data(), dpi.data() + dpi.size(), screen.dpi);
    if (ec != std::errc() || end != dpi.data() + dpi.size() || !std::isfinite(screen.dpi) || screen.dpi < 0)
      return std::nullopt;
  }
  return screen;
}

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App cli{"tarnwick: the spinning swordman"};
  // Each value is checked as text first (the message says what the flag takes), then kept.
  auto parsed = [&cli](const char* name, auto& target, auto parse, CLI::Validator check, const char* help) {
    // target is held by reference and written during cli.parse, so it has to outlive the parse.
    // The check runs before the callback, which is why the parsed value is stored without another
    // test.
    return cli
        .add_option_function<std::string>(
            name, [&target, parse](const std::string& v) { target = parse(v); }, help)
        ->check(std::move(check));
  };
  auto whole = [&parsed](const char* name, auto& target, auto min, auto max, const std::string& unit,
                         const char* help) {
    using T = decltype(min);
    // The number type comes from min, so callers choose it by their literal: 0L gives long. The
    // unit "megabytes" from 1 reads "a whole number of megabytes from 1 to ...", and an empty unit
    // drops the "of" part.
    std::string what = "a whole number " + (unit.empty() ? "" : "of " + unit + " ") + "from " +
                       std::to_string(min) + " to " + std::to_string(max);
    auto parse = [min, max](const std::string& v) { return WholeNumber<T>(v, min, max); };
    return parsed(name, target, parse,
                  Takes(what, [parse](const std::string& v) { return parse(v).has_value(); }), help);
  };
  auto* headlessOpt = cli.add_flag("--headless", o.headless, "run without a window");
  cli.add_option("--data-dir", o.dataDir, "folder of the save store, event log and remote config")
      ->check(Takes("a folder name", [](const std::string& v) { return !v.empty(); }));
  cli.add_option("--remote-config", o.remoteConfig, "remote configuration JSON file")
      ->check(Takes("an existing, readable file", ReadableFile));
  whole("--seed", o.seed, std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(), "",
        "seed of the shared random generator");
  auto* secondsOpt = parsed("--seconds", o.seconds, Seconds,
                            Takes(kSecondsTaken, [](const std::string& v) { return Seconds(v).has_value(); }),
                            "game seconds to run");
  auto* framesOpt =
      whole("--frames", o.frames, 0L, std::numeric_limits<long>::max(), "frames", "frames to run");
  // Giving both lengths is a parse error, so at most one of them is set.
  secondsOpt->excludes(framesOpt);
  cli.add_option("--report", o.report, "write a JSON report here at exit");
  cli.add_option("--input", o.input, "JSON list of timed pointer events and clicks");
  auto* screenshotOpt = cli.add_option("--screenshot", o.screenshot, "write a PNG of the window at the end");
  parsed(
      "--ads", o.ads,
      [](const std::string& v) {
        // The message is dropped here because the check below has already refused text that does
        // not parse.
        std::string error;
        return engine::services::AdNetworkSettings::Parse(v, error);
      },
      CLI::Validator([](std::string& v) { return CheckAdSettings(v); }, ""),
      "simulated ad network: interstitial=ready|none, rewarded=ready|none, banner=ready|none, "
      "result=finished|skipped|failed|never, revenue=N, seconds=N, reload=N, click=yes|no");
  parsed(
      "--store", o.store,
      [](const std::string& v) {
        std::string error;
        return engine::services::AppStoreSettings::Parse(v, error);
      },
      CLI::Validator([](std::string& v) { return CheckStoreSettings(v); }, ""),
      "simulated in-app store: init=ok|fail, result=success|cancelled|failed|owned|never, seconds=N");
  whole("--device-memory", o.deviceMemoryMB, 1, std::numeric_limits<int>::max(), "megabytes",
        "device memory in MB");
  whole("--device-cpu", o.deviceCpuMHz, 1, std::numeric_limits<int>::max(), "MHz",
        "device processor frequency in MHz");
  parsed("--screen", o.screen, ParseScreenSpec,
         Takes("WxH@DPI such as 1080x1920@400 (sizes above 0, DPI a finite number of 0 or more)",
               [](const std::string& v) { return ParseScreenSpec(v).has_value(); }),
         "device screen as WxH@DPI, e.g. 1080x1920@400");
  try {
    // The callbacks fill o during this call. The test after it throws CLI11's own error type, so a
    // clash between flags is reported by the same handler, with exit code 2, as a bad value.
    cli.parse(argc, argv);
    if (headlessOpt->count() && screenshotOpt->count())
      throw CLI::ValidationError("--screenshot",
                                 "takes a picture of the window, so it cannot go with --headless");
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so its handler has to stand first; otherwise --help
    // would end as an error.
    std::fputs(cli.help().c_str(), stdout);
    exitCode = 0;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "tarnwick: %s\n", e.what());
    exitCode = 2;
    return std::nullopt;
  }
  // The check on --data-dir refuses an empty name, so empty here means the flag was not given.
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  return o;
}

}  // namespace app
