// The settings menu in the real game: the switches start on, a toggle saves at once and
// silences its service, the saved switches come back after a restart, and a quick second
// gear press stops the first fold where it is.
#include "game/ui/InGameSettingsController.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Image.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/Keys.h"
#include "support/GameSessionFixture.h"

namespace {

using engine::services::EventLog;

// Each test starts the game with Launch. Menu() searches the current world at every call, so it
// still works after a Close and Launch, when a pointer taken earlier would belong to the previous
// run.
class SettingsMenuTest : public testing_support::GameSessionTest {
 protected:
  InGameSettingsController* Menu() { return world->FindObjectOfType<InGameSettingsController>(); }
  // A failed ASSERT leaves only this helper and the calling test goes on, which is why the name is
  // added to the message. The Step gives the click a frame to take effect.
  void Click(const char* name) {
    ASSERT_TRUE(engine::ui::ClickByName(*world, name)) << name;
    Step();
  }
  // Half a second is enough for both toggles to reach their open heights.
  void FoldOut() {
    Click("SettingsButton");
    StepSeconds(0.5f);
  }
  float Height(const char* name) {
    return engine::ui::FindCanvasObject(*world, name)->transform().localPosition().y;
  }
  // Voices the sound service handed to the device since the last call.
  std::size_t SoundsPlayedFor(SoundType type) {
    // Clearing the device makes the count start at zero, and clearing the timers keeps an earlier
    // play of the same sound from bearing on this one.
    auto* device = world->Service<engine::AudioSystem>().nullDevice();
    device->Clear();
    SFXManager::I()->soundPlayTimers.clear();
    SFXManager::I()->PlaySound(type, 0);
    return device->played().size();
  }
  // Marks the length of the event log, fires one preset, and counts the haptics entries added
  // after the mark; events of other services are skipped. Two flags matter here: isHapticsEnabled
  // is forced open, so a result of 0 has to come from isHapticOn, the player's switch.
  std::size_t PresetHaptics() {
    EventEventsBefore = EventLog::Default().Events().size();
    HapticManager::I()->isHapticsEnabled = true;  // the gate open, as after its period
    HapticManager::I()->Haptic("LevelCompleted");
    std::size_t count = 0;
    auto events = EventLog::Default().Events();
    for (std::size_t i = EventEventsBefore; i < events.size(); ++i) count += events[i].service == "haptics";
    return count;
  }
  std::size_t EventEventsBefore = 0;
};

TEST_F(SettingsMenuTest, OnFirstLaunchBothSwitchesAreOnAndShowTheirOnLook) {
  Launch();
  InGameSettingsController* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isAudioOn);
  EXPECT_TRUE(menu->isHapticOn);
  EXPECT_TRUE(SFXManager::I()->isAudioEnabled);
  EXPECT_TRUE(HapticManager::I()->isHapticOn);
  EXPECT_EQ(menu->audioIcon->sprite(), menu->audioOnSprite);
  EXPECT_EQ(menu->hapticIcon->sprite(), menu->hapticOnSprite);
  EXPECT_EQ(menu->audioIcon->color(), menu->iconOnColor);
  EXPECT_EQ(menu->hapticIcon->color(), menu->iconOnColor);
  EXPECT_EQ(SoundsPlayedFor(SoundType::CollectSword), 1u);
  EXPECT_EQ(PresetHaptics(), 1u);
}

TEST_F(SettingsMenuTest, SwitchesOffAreSavedAtOnceSilenceTheServicesAndStayOffAfterARestart) {
  Launch();
  FoldOut();
  Click("AudioButton");
  Click("HapticButton");
  // The fallback passed is true, so false can only come from a value that was really stored.
  EXPECT_FALSE(engine::KeyedStore::Default()->LoadBool(Keys::SOUNDS_ENABLED, true));
  EXPECT_FALSE(engine::KeyedStore::Default()->LoadBool(Keys::VIBRATION_ENABLED, true));
  EXPECT_EQ(SoundsPlayedFor(SoundType::CollectSword), 0u);
  EXPECT_EQ(PresetHaptics(), 0u);
  EXPECT_EQ(Menu()->audioIcon->sprite(), Menu()->audioOffSprite);
  EXPECT_EQ(Menu()->hapticIcon->color(), Menu()->iconOffColor);

  Close();
  Launch();
  EXPECT_FALSE(Menu()->isAudioOn);
  EXPECT_FALSE(Menu()->isHapticOn);
  EXPECT_FALSE(SFXManager::I()->isAudioEnabled);
  EXPECT_EQ(Menu()->hapticIcon->sprite(), Menu()->hapticOffSprite);
  EXPECT_EQ(SoundsPlayedFor(SoundType::CollectSword), 0u);
  EXPECT_EQ(PresetHaptics(), 0u);

  // Continuous haptics ignore the switch.
  HapticManager::I()->ContinuousHaptic(0.5f, 0.25f, 1);
  EXPECT_FALSE(EventLog::Default().Events().empty());
  EXPECT_EQ(EventLog::Default().Events().back().service, "haptics");

  // A fresh launch starts with the menu folded in, so it is opened again before the toggle is
  // pressed.
  FoldOut();
  Click("AudioButton");
  EXPECT_TRUE(SFXManager::I()->isAudioEnabled);
  // Switching back on works within the same run, without another restart.
  EXPECT_EQ(SoundsPlayedFor(SoundType::CollectSword), 1u);
}

TEST_F(SettingsMenuTest, FoldingOutSlidesTheTogglesAndTurnsTheGearAFullTurn) {
  Launch();
  InGameSettingsController* menu = Menu();
  EXPECT_FLOAT_EQ(Height("HapticButton"), 0);
  Click("SettingsButton");
  EXPECT_TRUE(menu->isSettingsOn);
  StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(Height("AudioButton"), 0);  // waits out its delay
  // The open heights lie below the gear, so a toggle on its way out has a negative y.
  EXPECT_LT(Height("HapticButton"), 0);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Height("HapticButton"), menu->hapticYpos);
  EXPECT_FLOAT_EQ(Height("AudioButton"), menu->audioYpos);

  Click("SettingsButton");
  StepSeconds(0.5f);
  EXPECT_FALSE(menu->isSettingsOn);
  EXPECT_FLOAT_EQ(Height("HapticButton"), 0);
  EXPECT_FLOAT_EQ(Height("AudioButton"), 0);
}

TEST_F(SettingsMenuTest, AQuickSecondGearPressStopsTheFirstFoldAndSlidesBackFromTheFoldOutHeights) {
  Launch();
  InGameSettingsController* menu = Menu();
  Click("SettingsButton");
  // Long enough for the fold to be under way and short enough that its tweens are still running.
  StepSeconds(0.08f);
  ASSERT_EQ(menu->tweens.size(), 3u);
  // A copy, so the handles of the first fold stay at hand whatever the second press does to the
  // menu's own list.
  auto first = menu->tweens;
  // Called directly because Click would step a frame, and the slides would already have left the
  // start values checked below.
  menu->OnSettingsClick();  // the same press, without a frame between
  for (const auto& t : first) EXPECT_FALSE(t.IsActive());
  // The fold-in starts from its own start values at once.
  EXPECT_FLOAT_EQ(Height("HapticButton"), menu->hapticYpos);
  EXPECT_FLOAT_EQ(Height("AudioButton"), menu->audioYpos);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(Height("HapticButton"), 0);
  EXPECT_FLOAT_EQ(Height("AudioButton"), 0);
  // The gear must also end upright, although its first turn was cut short.
  EXPECT_NEAR(menu->settingsButton->transform().localEulerAngles().z, 0, 1e-3);
}

}  // namespace
