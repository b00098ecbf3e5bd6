/*
 * Checks the memory and clock parsers on literal text, then the overrides of the machine's values.
 */
#include <gtest/gtest.h>

#include "engine/core/SystemInfo.h"

namespace {

TEST(SystemInfoTest, ParsesProcFilesAndHonoursOverrides) {
  // 24576000 kB / 1024 = 24000 MB.
  EXPECT_EQ(engine::SystemInfo::ParseMemInfoMB("MemTotal:       24576000 kB\nMemFree: 1 kB\n"), 24000);
  EXPECT_EQ(engine::SystemInfo::ParseMemInfoMB("garbage"), 0);
  // Of the two readings 3100.5 is returned, without its fraction.
  EXPECT_EQ(engine::SystemInfo::ParseCpuInfoMHz("cpu MHz\t\t: 2400.123\ncpu MHz\t\t: 3100.5\n"), 3100);
  EXPECT_EQ(engine::SystemInfo::ParseCpuInfoMHz(""), 0);
  EXPECT_GT(engine::SystemInfo::systemMemorySize(), 0);
  engine::SystemInfo::SetSystemMemorySize(3072);
  engine::SystemInfo::SetProcessorFrequency(2400);
  EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 3072);
  EXPECT_EQ(engine::SystemInfo::processorFrequency(), 2400);
  // The overrides are static, so clear them for later tests in this process.
  engine::SystemInfo::SetSystemMemorySize(std::nullopt);
  engine::SystemInfo::SetProcessorFrequency(std::nullopt);
}

}  // namespace
