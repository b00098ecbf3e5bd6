// A headless run stopped by SIGTERM leaves through the quit path: it exits 0 and writes its report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"

namespace {

TEST(StopSignalTest, SigtermRunsTheQuitPath) {
  testing_support::TempDir dir;
  const std::string data = dir.path().string() + "/data";
  const std::string report = dir.path().string() + "/report.json";
  // The save store appears at boot, after the signal handlers are in place; only then is the
  // run told to stop. The run itself would last for years of game time.
  const std::string script = std::string(TARNWICK_BINARY) + " --headless --seconds 1e9 --data-dir " + data +
                             " --report " + report + " >/dev/null 2>&1 & pid=$!; " + "while [ ! -e " + data +
                             "/save.db ] && kill -0 $pid 2>/dev/null; do :; done; kill -TERM $pid; wait $pid";
  int status = std::system(("sh -c '" + script + "'").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(report);
  ASSERT_TRUE(in.good());
  auto j = nlohmann::json::parse(in);
  EXPECT_TRUE(j.contains("frames"));
}

}  // namespace
