// Runs the real game binary headless, as a player's machine or CI would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"

namespace {

int RunGame(const std::string& args) {
  std::string cmd = std::string(TARNWICK_BINARY) + " " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessTest, FixedFramesWriteAJsonReport) {
  testing_support::TempDir dir;
  std::string report = (dir.path() / "report.json").string();
  ASSERT_EQ(RunGame("--headless --frames 10 --data-dir " + dir.path().string() + "/data --report " + report), 0);
  std::ifstream in(report);
  auto j = nlohmann::json::parse(in);
  EXPECT_EQ(j["frames"], 10);
  EXPECT_NEAR(j["time"].get<double>(), 10.0 / 60.0, 1e-4);
}

TEST(HeadlessTest, BadFlagsExitWithTwo) {
  const char* cases[] = {"--headless --bogus", "--headless --frames abc", "--headless --seconds -1",
                         "--headless --seconds 1 --frames 2", "--headless --seed nope",
                         "--headless --screen 12", "--headless --device-memory -5",
                         "--headless --input /nonexistent/input.json"};
  for (auto* c : cases) EXPECT_EQ(RunGame(c), 2) << c;
}

}  // namespace
