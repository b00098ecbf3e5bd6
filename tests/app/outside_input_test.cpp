// The real game given outside files that are not what they should be, a report it cannot
// write, and a quit signal sent before it has started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::GameRun;
using testing_support::RunGameBinary;
using testing_support::TempDir;

// Makes a named pipe that nobody writes to: a plain blocking open for reading would wait on it for
// ever. The path is returned so that the call can stand inside a case table.
std::string Fifo(const fs::path& p) {
  mkfifo(p.c_str(), 0644);
  return p.string();
}

// Writes exactly the given number of bytes, which must be at least 2, since a smaller count would
// wrap around in the subtraction. For 4 MiB + 1 that is 4194303 spaces and the two brackets. The
// stream closes on return, before the game opens the file.
std::string Big(const fs::path& p, std::size_t bytes) {
  std::ofstream out(p, std::ios::binary);
  // A valid JSON list that is only too large: spaces then [].
  out << std::string(bytes - 2, ' ') << "[]";
  return p.string();
}

TEST(OutsideInput, AnInputThatIsNoRegularFileOrTooLargeStopsTheRunWithOneLine) {
  TempDir dir;
  struct Case {
    std::string path;
    const char* why;
  };
  // The pipe and the large file are created while this table is filled, so they exist before the
  // first run.
  const Case cases[] = {
      {Fifo(dir.path() / "pipe.json"), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {dir.path().string(), "is not a regular file"},
      {Big(dir.path() / "big.json", 4 * 1024 * 1024 + 1), "is larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    GameRun run = RunGameBinary(
        {"--headless", "--frames", "5", "--data-dir", (dir.path() / "data").string(), "--input", c.path}, {},
        60);
    EXPECT_EQ(run.exitCode, 2) << c.path << "\n" << run.output;
    // The whole output is compared, not searched, so a second line of any kind fails the case.
    EXPECT_EQ(run.output, "tarnwick: --input: input file " + c.path + " " + c.why + "\n");
  }
  // Just within the limit it is read.
  GameRun fits = RunGameBinary({"--headless", "--frames", "5", "--data-dir", (dir.path() / "data").string(),
                                "--input", Big(dir.path() / "fits.json", 4 * 1024 * 1024)});
  // The limit itself is allowed: 4194304 bytes are read, one more is refused above.
  EXPECT_EQ(fits.exitCode, 0) << fits.output;
}

TEST(OutsideInput, RemoteConfigurationsAndAnEventLogThatAreNoRegularFilesDoNotHoldUpTheBoot) {
  struct Case {
    const char* name;
    bool fifosInTheFolder;
    std::string remoteConfig;  // --remote-config, when set
    const char* said;
  };
  const Case cases[] = {
      {"FIFOs in the data folder", true, "", "remote-config.json is not a regular file"},
      {"endless device", false, "/dev/zero", "/dev/zero is not a regular file"},
      {"too large", false, "big", "is larger than 16 MiB"},
  };
  for (const Case& c : cases) {
    // Each case has its own folder, so the pipes of the first are not met by the others.
    TempDir dir;
    const fs::path data = dir.path() / "data";
    // The folder has to exist first, because mkfifo does not create parent folders.
    fs::create_directories(data);
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     "5",
                                     "--data-dir",
                                     data.string(),
                                     "--report",
                                     (dir.path() / "report.json").string()};
    if (c.fifosInTheFolder) {
      Fifo(data / "remote-config.json");
      Fifo(data / "events.jsonl");
      Fifo(data / "save.db");
    }
    // "big" is a marker replaced by the path of a file one byte over 16 MiB; other values are
    // passed as they stand, and an empty one leaves the flag out.
    std::string remote =
        c.remoteConfig == "big" ? Big(dir.path() / "big.json", 16 * 1024 * 1024 + 1) : c.remoteConfig;
    if (!remote.empty()) args.insert(args.end(), {"--remote-config", remote});
    GameRun run = RunGameBinary(args, {}, 60);
    // Unlike a bad --input, which ends with 2, a bad remote configuration is only reported and the
    // run still ends with 0.
    EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << c.name << "\n" << run.output;
    // The table's text covers just the first pipe, so the other two are checked here.
    if (c.fifosInTheFolder) {
      EXPECT_NE(run.output.find("events.jsonl is not a regular file"), std::string::npos);
      EXPECT_NE(run.output.find("save.db is not a regular file"), std::string::npos) << run.output;
    }
  }
}

// /dev/full opens normally and fails when data is written to it, so the game has to check the
// write and not just the opening.
TEST(OutsideInput, AReportThatCannotBeWrittenIsAnErrorExitOne) {
  TempDir dir;
  GameRun run = RunGameBinary(
      {"--headless", "--frames", "5", "--data-dir", (dir.path() / "data").string(), "--report", "/dev/full"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("tarnwick: cannot write report /dev/full"), std::string::npos) << run.output;
}

TEST(OutsideInput, AQuitSignalSentBeforeTheGameStartedStillTakesTheQuitPath) {
  TempDir dir;
  const std::string report = (dir.path() / "report.json").string();
  // Blocked until the game is ready for it, the signal is sure to come before the handlers: a
  // game that took it as a kill, or never took it, would not end here with a report.
  ChildProcess game({TARNWICK_BINARY, "--headless", "--seconds", "1e9", "--data-dir",
                     (dir.path() / "data").string(), "--report", report},
                    ChildOptions{{}, true, false});
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(60), 0) << game.output();
  std::ifstream in(report);
  auto j = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(j.is_object());
  // The bound is 216000 frames. A run that went its full 1e9 seconds would pass it even at one
  // frame a second, so a smaller count shows that the signal ended it.
  EXPECT_LT(j["frames"].get<long>(), 60L * 60 * 60);
}

// The longest run the flag takes still converts to a frame count.
TEST(OutsideInput, TheLongestRunLengthRunsUntilQuit) {
  TempDir dir;
  const std::string report = (dir.path() / "report.json").string();
  ChildProcess game({TARNWICK_BINARY, "--headless", "--seconds", "1e12", "--data-dir",
                     (dir.path() / "data").string(), "--report", report},
                    ChildOptions{});
  // Waiting for this line makes the signal reach a game that is already running, the opposite
  // order to the test above.
  ASSERT_TRUE(game.WaitForOutput("Level Loaded Successfully", 60)) << game.output();
  game.Signal(SIGTERM);
  ASSERT_EQ(game.Wait(60), 0) << game.output();
  std::ifstream in(report);
  // A count above zero shows that the length did not turn into an empty run. Even at one frame a
  // second, 1e12 is too large for 32 bits. This parse throws on a missing or broken report, which
  // also fails the test.
  EXPECT_GT(nlohmann::json::parse(in)["frames"].get<long>(), 0);
}

}  // namespace
