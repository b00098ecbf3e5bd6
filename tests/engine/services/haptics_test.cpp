/*
 * Checks that haptic requests end up as entries in an event log, that a continuous effect ends by
 * itself, and that nothing is recorded when the device lacks support or the preset is None. Each
 * test has its own log, so no clearing is needed.
 */
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include "support/WorldFixture.h"

namespace {

using engine::services::EventLog;
using engine::services::HapticPreset;
using engine::services::Haptics;

class HapticsTest : public testing_support::WorldTest {
 protected:
  // Must stay above `haptics`, which is constructed with it.
  EventLog log;
  Haptics haptics{log};
};

TEST_F(HapticsTest, RequestsAreRecordedUnderTheHapticsService) {
  haptics.PlayPreset(HapticPreset::RigidImpact, "BossHit");
  haptics.PlayContinuous(0.5f, 0.25f, 1);
  EXPECT_TRUE(haptics.IsContinuousActive());
  StepSeconds(1.1f);
  EXPECT_FALSE(haptics.IsContinuousActive());
  haptics.Stop();
  auto events = log.Events();
  // Three entries, not four: the continuous effect running out after its 1 s logs nothing.
  ASSERT_EQ(events.size(), 3u);
  for (auto& e : events) EXPECT_EQ(e.service, "haptics");
  EXPECT_EQ(events[0].event, "preset");
  EXPECT_EQ(
      EventLog::ToJsonLine(events[0]),
      R"({"event":"preset","params":{"label":"BossHit","preset":"RigidImpact"},"service":"haptics","t":0.0})");
  EXPECT_EQ(events[1].event, "continuous");
  // 0.5 has an exact binary form, so widening the float to double allows plain equality.
  EXPECT_EQ(std::get<double>(events[1].params[0].value), 0.5);
  EXPECT_EQ(events[2].event, "stop");
}

TEST_F(HapticsTest, UnsupportedDeviceAndTheNonePresetRecordNothing) {
  haptics.PlayPreset(HapticPreset::None);
  haptics.SetSupported(false);
  haptics.PlayPreset(HapticPreset::Success);
  haptics.PlayContinuous(1, 1, 1);
  haptics.Stop();
  EXPECT_TRUE(log.Events().empty());
}

TEST(HapticPresetNames, RoundTripAndUnknownNames) {
  // Relies on None being the last enumerator; a preset added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(HapticPreset::None); ++i) {
    auto p = static_cast<HapticPreset>(i);
    EXPECT_EQ(engine::services::ParseHapticPreset(engine::services::HapticPresetName(p)), p);
  }
  // Names are matched with their case.
  EXPECT_FALSE(engine::services::ParseHapticPreset("lightimpact"));
}

}  // namespace
