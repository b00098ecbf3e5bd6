// The simulated ad network is set from the command line of the real binary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "StoreFixture.h"

namespace {

int RunWithAds(const std::string& adsArgs) {
  testing_support::TempDir dir;
  std::string cmd = std::string(TARNWICK_BINARY) + " --headless --frames 2 --data-dir " +
                    dir.path().string() + "/data " + adsArgs + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AdsFlagTest, GoodSettingsRunAndBadOnesExitWithTwo) {
  EXPECT_EQ(RunWithAds("--ads interstitial=none,rewarded=ready,result=skipped,revenue=0.02,seconds=3"), 0);
  for (const char* bad : {"--ads result=won", "--ads revenue=-1", "--ads nonsense", "--ads"})
    EXPECT_EQ(RunWithAds(bad), 2) << bad;
}

}  // namespace
