// Bad command lines given to the real binary: each is refused before the game starts with
// one line that names the flag and what it takes, and exit code 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StoreFixture.h"

namespace {

// What one run of the game left behind. RunGame fills it and both tests judge the exit code
// together with the text.
struct GameRun {
  // Stays -1 when the command could not be started. A real exit code lies in 0..255, so -1 can
  // match neither the 2 nor the 0 the tests expect.
  int code = -1;
  std::string output;  // stdout and stderr together
};

// Wraps an argument in single quotes so that the shell hands it on unchanged, spaces and brackets
// included. An empty argument becomes '' and still reaches the game, which the empty --ads and
// --data-dir cases rely on.
std::string Quoted(const std::string& arg) {
  std::string out = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// `env` is put in front of the binary (e.g. "-u DISPLAY"); every run keeps its data in `dir`.
GameRun RunGame(const std::string& env, const std::vector<std::string>& args,
                const std::filesystem::path& dir) {
  // Sanitizer builds: the known, suppressed leak of SDL's D-Bus link must not add lines.
  std::string cmd = "env " + env + " XDG_DATA_HOME=" + Quoted(dir.string()) +
                    " LSAN_OPTIONS=print_suppressions=0 " + TARNWICK_BINARY;
  // Arguments are quoted one by one, while `env` went in raw above because it must split into
  // several words.
  for (const auto& a : args) cmd += " " + Quoted(a);
  GameRun run;
  // The redirection comes last so that stderr joins the stdout that popen reads.
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return run;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) run.output += buf;
  // Called only after reading to the end of the output, so the game never blocks on a full pipe.
  // The result is a wait status, which has to be decoded before it can be compared with an exit
  // code.
  int status = pclose(p);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A display number no X server listens on.
std::string DeadDisplay() {
  // A number counts as free only if both its socket and its lock file are absent. If 97 has either
  // and 98 has neither, the result is ":98".
  for (int n = 97;; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
        !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      return ":" + std::to_string(n);
}

TEST(CommandLineTest, BadValuesAreRefusedWithOneLineNamingTheFlag) {
  testing_support::TempDir dir;
  const std::string input = (dir.path() / "input.json").string();
  // Valid JSON whose y of 1.5 is out of range, so the refusal has to come from checking the event
  // itself. The temporary stream closes at the end of this statement, so the file is complete
  // before any run.
  std::ofstream(input) << R"([{"t":3,"down":[0.5,1.5]}])";
  // Removes what the tests' own desktop session would pass down; otherwise the game could find a
  // display.
  const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
  const std::string deadDisplay = "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + DeadDisplay();
  struct Case {
    std::string env;
    std::vector<std::string> args;
    // Searched for anywhere in the output, so a case may give only part of the message, as the
    // first one stops before the upper limit.
    std::string says;  // the line holds this
  } cases[] = {
      {"",
       {"--headless", "--frames", "99999999999999999999"},
       "--frames: takes a whole number of frames from 0 to"},
      {"", {"--headless", "--frames", "-1"}, "--frames: takes a whole number"},
      {"", {"--headless", "--frames", "2.5"}, "--frames: takes a whole number"},
      {"", {"--headless", "--seconds", "inf"}, "--seconds: takes a number of seconds from 0 to 1e12"},
      {"", {"--headless", "--seconds", "1e300"}, "--seconds: takes a number of seconds"},
      {"", {"--headless", "--seconds", "nan"}, "--seconds: takes a number of seconds"},
      {"", {"--headless", "--seconds", "-1"}, "--seconds: takes a number of seconds"},
      {"", {"--headless", "--seconds", "1", "--frames", "2"}, "--seconds excludes --frames"},
      {"", {"--headless", "--seed", "-1"}, "--seed: takes a whole number from 0 to 4294967295"},
      {"", {"--headless", "--seed", "nope"}, "--seed: takes a whole number"},
      {"",
       {"--headless", "--device-memory", "0"},
       "--device-memory: takes a whole number of megabytes from 1 to 2147483647"},
      {"", {"--headless", "--device-memory", "-3"}, "--device-memory: takes a whole number of megabytes"},
      {"", {"--headless", "--device-memory", "abc"}, "--device-memory: takes a whole number of megabytes"},
      {"", {"--headless", "--device-cpu", "0"}, "--device-cpu: takes a whole number of MHz"},
      {"", {"--headless", "--screen", "1080x1920@nan"}, "--screen: takes WxH@DPI"},
      {"", {"--headless", "--screen", "1080x1920@inf"}, "--screen: takes WxH@DPI"},
      {"", {"--headless", "--screen", "0x1920"}, "--screen: takes WxH@DPI"},
      {"", {"--headless", "--ads", ""}, "--ads: takes KEY=VALUE settings"},
      {"", {"--headless", "--ads", "interstitial=ready,"}, "--ads: takes KEY=VALUE settings"},
      {"", {"--headless", "--ads", "interstitial=ready,,result=failed"}, "--ads: takes KEY=VALUE settings"},
      {"", {"--headless", "--ads", "result=won"}, "--ads: result takes finished, skipped, failed or never"},
      {"", {"--headless", "--data-dir", ""}, "--data-dir: takes a folder name"},
      {"",
       {"--headless", "--remote-config", (dir.path() / "missing.json").string()},
       "--remote-config: takes an existing, readable file"},
      {"", {"--headless", "--remote-config", dir.path().string()}, "--remote-config: takes an existing"},
      {"",
       {"--headless", "--screenshot", (dir.path() / "shot.png").string()},
       "--screenshot: takes a picture of the window, so it cannot go with --headless"},
      {"",
       {"--headless", "--input", input},
       "--input: " + input + ": event 0: \"down\" takes [x, y] in 0..1"},
      {"", {"--headless", "--bogus"}, "--bogus"},
      {noDisplay,
       {"--frames", "1"},
       "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without a window use --headless"},
      {deadDisplay, {"--frames", "1"}, "no display (no display server answers at DISPLAY="},
  };
  for (const auto& c : cases) {
    std::string shown;
    // The brackets keep an empty argument visible as [] in a failure message.
    for (const auto& a : c.args) shown += " [" + a + "]";
    GameRun run = RunGame(c.env, c.args, dir.path());
    EXPECT_EQ(run.code, 2) << shown << "\n" << run.output;
    EXPECT_EQ(run.output.rfind("tarnwick: ", 0), 0u) << shown << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << shown << "\n" << run.output;
    // The first newline must also be the last character. With empty output both sides wrap to the
    // same value, so it is the prefix check above that rules that out.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line:" << shown << "\n" << run.output;
  }
  // Every case shares this data home, so one look after the loop covers them all.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "tarnwick")) << "a refused run starts nothing";
}

// The player's file may be damaged; that is the game's to handle, not the command line's.
TEST(CommandLineTest, MalformedRemoteConfigFileRunsOnWithItsErrorLogged) {
  testing_support::TempDir dir;
  const std::string config = (dir.path() / "remote.json").string();
  // The file exists and can be read, so it passes the flag's check that missing.json fails; only
  // its content is broken.
  std::ofstream(config) << "{ not json";
  GameRun run = RunGame("", {"--headless", "--frames", "2", "--remote-config", config}, dir.path());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("[error] remote configuration"), std::string::npos) << run.output;
}

}  // namespace
