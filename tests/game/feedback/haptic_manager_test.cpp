/*
 * Drives the haptic manager against a device that writes to an event log, and reads that log to
 * see what was played. Presets pass through a timed gate and the vibration switch; continuous
 * patterns bypass both and are held back by a playing mark until they are stopped. The tests move
 * time by stepping the world, because the gate reopens in the manager's update and not inside the
 * call that plays.
 */
#include "game/feedback/HapticManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/WorldFixture.h"

namespace {

using engine::services::HapticPreset;

class HapticManagerTest : public testing_support::WorldTest {
 protected:
  // Must stay above device, which is built with a reference to it; members are constructed in the
  // order they are declared.
  engine::services::EventLog log;
  engine::services::Haptics device{log};
  HapticSettings settings;
  HapticManager* haptics = nullptr;

  void SetUp() override {
    HapticData hit;
    hit.hapticName = "SwordHit";
    hit.hapticType = HapticPreset::LightImpact;
    HapticData won = hit;
    won.hapticName = "LevelCompleted";
    won.hapticType = HapticPreset::Success;
    HapticData rumble;
    rumble.hapticName = "Rumble";
    rumble.isContinuousHaptic = true;
    rumble.continuousHapticAmplitude = 0.8f;
    settings.hapticData = {hit, won, rumble};
    // The settings and the device are assigned inside Build, and the first Step comes after that,
    // so the manager has both before its first frame.
    haptics = world.Build([&] {
      auto* m = world.CreateObject("HapticManager")->AddComponent<HapticManager>();
      m->hapticSettings = &settings;
      m->device = &device;
      return m;
    });
    Step();
  }
  std::vector<std::string> Presets() {
    std::vector<std::string> out;
    // The first parameter is the preset and the second the haptic's name.
    for (auto& e : log.Events("haptics", "preset")) out.push_back(std::get<std::string>(e.params[0].value));
    return out;
  }
};

TEST_F(HapticManagerTest, PresetsWaitForThePermissionPeriod) {
  haptics->Haptic("SwordHit");
  haptics->Haptic("LevelCompleted");  // right after: dropped
  EXPECT_EQ(Presets(), (std::vector<std::string>{"LightImpact"}));
  StepSeconds(0.1f);
  haptics->Haptic("LevelCompleted");
  EXPECT_EQ(Presets().size(), 1u);
  // 0.1 + 0.12 = 0.22 seconds, just past the default period of 0.2, while the 0.1 alone was too
  // short.
  StepSeconds(0.12f);
  haptics->Haptic("LevelCompleted");
  EXPECT_EQ(Presets(), (std::vector<std::string>{"LightImpact", "Success"}));
  auto events = log.Events("haptics", "preset");
  EXPECT_EQ(events[1].service, "haptics");
  EXPECT_EQ(std::get<std::string>(events[1].params[1].value), "LevelCompleted");
}

TEST_F(HapticManagerTest, VibrationOffPlaysNoPresetAndFreezesTheGate) {
  haptics->Haptic("SwordHit");
  haptics->isHapticOn = false;
  // A whole second is five periods, yet the gate stays shut: time counts only while the switch is
  // on.
  StepSeconds(1);
  EXPECT_FALSE(haptics->isHapticsEnabled);
  haptics->Haptic("SwordHit");
  haptics->isHapticOn = true;
  haptics->Haptic("SwordHit");  // the gate has not reopened yet
  EXPECT_EQ(Presets().size(), 1u);
  StepSeconds(0.25f);
  haptics->Haptic("SwordHit");
  EXPECT_EQ(Presets().size(), 2u);
}

TEST_F(HapticManagerTest, ContinuousIgnoresTheSwitchAndRunsOnceUntilStopped) {
  engine::LogCapture lines;
  haptics->isHapticOn = false;
  haptics->Haptic("Rumble");
  haptics->Haptic("Rumble");
  // Called directly, it is refused by the same mark as the named haptic.
  haptics->ContinuousHaptic(1, 1, 5);
  auto started = log.Events("haptics", "continuous");
  ASSERT_EQ(started.size(), 1u);
  // The float 0.8f is widened to double in the log, so the expected value has to be 0.8f too and
  // not 0.8.
  EXPECT_DOUBLE_EQ(std::get<double>(started[0].params[0].value), 0.8f);
  EXPECT_EQ(lines.Count("CONT. HAPTIC STARTED"), 1);
  StepSeconds(2);  // the pattern ran out, the mark stays
  haptics->Haptic("Rumble");
  EXPECT_EQ(log.Events("haptics", "continuous").size(), 1u);

  haptics->StopContinuousHaptic();
  haptics->StopContinuousHaptic();
  EXPECT_EQ(log.Events("haptics", "stop").size(), 1u);
  EXPECT_EQ(lines.Count("CONT. HAPTIC STOPPED"), 1);
  haptics->Haptic("Rumble");
  EXPECT_EQ(log.Events("haptics", "continuous").size(), 2u);
}

TEST_F(HapticManagerTest, UnknownNamesAndUnsupportedDevicesAreSilent) {
  engine::LogCapture lines;
  // Names match by exact case.
  haptics->Haptic("swordhit");
  device.SetSupported(false);
  haptics->Haptic("SwordHit");
  haptics->Haptic("Rumble");
  EXPECT_TRUE(log.Events().empty());
  // An unsupported device is left before any state changes, so the gate stays open and no pattern
  // is marked as playing.
  EXPECT_TRUE(haptics->isHapticsEnabled);
  EXPECT_FALSE(haptics->isContinuousHapticPlaying);
  EXPECT_TRUE(lines.lines().empty());
}

}  // namespace
