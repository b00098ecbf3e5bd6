/*
 * Runs the quality tier choice over a table of memory and CPU figures against thresholds of 2048
 * and 2200.
 */
#include <gtest/gtest.h>

#include "game/flow/QualityTier.h"

namespace {

TEST(QualityTierTest, Table) {
  struct Case {
    int ram, cpu;
    const char* event;
    float step;
    // eventLevel is the figure that decided: 2200 for low CPU, otherwise the memory. Memory is
    // judged first, so 1024/1000 reports low memory.
    int level, eventLevel;
  } cases[] = {
      {2048, 4000, "quality_setting_low_ram", 0.04f, 0, 2048},  // memory equal to the threshold is low
      {1024, 1000, "quality_setting_low_ram", 0.04f, 0, 1024},
      {3072, 2200, "quality_setting_low_cpu", 0.04f, 0, 2200},  // frequency equal is not above
      {3072, 2400, "quality_setting_high", 0.02f, 1, 3072},
  };
  for (auto& c : cases) {
    auto t = Managers::PickQualityTier(c.ram, c.cpu, 2048, 2200);
    EXPECT_EQ(t.eventName, c.event) << c.ram << "/" << c.cpu;
    EXPECT_EQ(t.fixedDeltaTime, c.step);
    EXPECT_EQ(t.qualityLevel, c.level);
    EXPECT_EQ(t.eventLevel, c.eventLevel);
  }
}

}  // namespace
