/*
 * Drives the fold-out menu and its two switches. Awake loads the switches and pushes them to the
 * services and icons, and a click flips one, saves it and goes through the same update method. The
 * fold state is not saved. Click connections are made on enable and dropped on disable, and the
 * running fold tweens are kept in one list so that the next press can stop them.
 */
#include "game/ui/InGameSettingsController.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

namespace tween = engine::tween;

namespace {

constexpr float kGearTurnTime = 0.3f;
constexpr float kSlideTime = 0.25f;
constexpr float kAudioSlideDelay = 0.1f;

void ShowSwitch(engine::ui::Image* icon, bool on, const std::string& onSprite, const std::string& offSprite,
                engine::Color onColor, engine::Color offColor) {
  if (!icon) return;
  icon->SetColor(on ? onColor : offColor);
  icon->SetSprite(on ? onSprite : offSprite);
}

// Jumps the button to local height `from` now and slides it to `to`.
tween::Tween Slide(engine::ui::Button* button, float from, float to, float delay) {
  // Without a button the caller gets an empty tween, which it stores in the list like a real one.
  if (!button) return {};
  engine::Transform& t = button->transform();
  engine::Vec3 p = t.localPosition();
  // The jump happens at once, even when the slide is delayed, so the button waits at its start
  // height. Only y changes; x and z keep their layout values.
  t.SetLocalPosition({p.x, from, p.z});
  return tween::DOLocalMoveY(t, to, kSlideTime).SetDelay(delay);
}

}  // namespace

void InGameSettingsController::Awake() {
  // With nothing saved yet, both switches count as on.
  isHapticOn = SaveManager::LoadValue<bool>(Keys::VIBRATION_ENABLED, true);
  isAudioOn = SaveManager::LoadValue<bool>(Keys::SOUNDS_ENABLED, true);
  UpdateHaptic();
  UpdateAudio();
}

void InGameSettingsController::OnEnable() {
  // Emptying the list first keeps one connection per button however often the menu is enabled.
  clicks_.clear();
  if (settingsButton) clicks_.push_back(settingsButton->onClick.Connect([this] { OnSettingsClick(); }));
  if (hapticButton) clicks_.push_back(hapticButton->onClick.Connect([this] { OnHapticClick(); }));
  if (audioButton) clicks_.push_back(audioButton->onClick.Connect([this] { OnAudioClick(); }));
}

void InGameSettingsController::OnDisable() { clicks_.clear(); }

void InGameSettingsController::OnSettingsClick() {
  // Flipped first, because all start and end values below are chosen by the new state.
  isSettingsOn = !isSettingsOn;
  // Old tweens have to go before new ones start, or two would move the same button at once.
  ClearAllTweens();
  const float gearFrom = isSettingsOn ? 0.0f : 360.0f;
  const float gearTo = isSettingsOn ? 360.0f : 0.0f;
  if (settingsButton) {
    engine::Transform& gear = settingsButton->transform();
    gear.SetLocalEulerAngles({0, 0, gearFrom});
    // 0 and 360 degrees are the same orientation, so the mode must allow the full circle; the
    // shortest way would be no turn at all.
    tweens.push_back(tween::DOLocalRotate(gear, {0, 0, gearTo}, kGearTurnTime, tween::RotateMode::FastBeyond360)
                         .SetEase(tween::Ease::InQuart));
  }
  // With hapticYpos at -120, opening slides the button from 0 to -120 and closing from -120 back
  // to 0.
  const float hapticFrom = isSettingsOn ? 0.0f : hapticYpos, hapticTo = isSettingsOn ? hapticYpos : 0.0f;
  const float audioFrom = isSettingsOn ? 0.0f : audioYpos, audioTo = isSettingsOn ? audioYpos : 0.0f;
  tweens.push_back(Slide(hapticButton.get(), hapticFrom, hapticTo, 0));
  // The audio button starts 0.1 s after the haptic one and arrives at 0.1 + 0.25 = 0.35 s.
  tweens.push_back(Slide(audioButton.get(), audioFrom, audioTo, kAudioSlideDelay));
}

void InGameSettingsController::OnHapticClick() {
  isHapticOn = !isHapticOn;
  SaveManager::SaveValue<bool>(Keys::VIBRATION_ENABLED, isHapticOn);
  UpdateHaptic();
}

void InGameSettingsController::OnAudioClick() {
  isAudioOn = !isAudioOn;
  SaveManager::SaveValue<bool>(Keys::SOUNDS_ENABLED, isAudioOn);
  UpdateAudio();
}

void InGameSettingsController::UpdateHaptic() {
  // Without the service the icon still changes, and the switch stays in isHapticOn and in the
  // save.
  if (auto* haptics = HapticManager::I()) haptics->isHapticOn = isHapticOn;
  ShowSwitch(hapticIcon.get(), isHapticOn, hapticOnSprite, hapticOffSprite, iconOnColor, iconOffColor);
}

void InGameSettingsController::UpdateAudio() {
  if (auto* sounds = SFXManager::I()) sounds->isAudioEnabled = isAudioOn;
  ShowSwitch(audioIcon.get(), isAudioOn, audioOnSprite, audioOffSprite, iconOnColor, iconOffColor);
}

void InGameSettingsController::ClearAllTweens() {
  for (const tween::Tween& t : tweens) t.Kill(false);
  tweens.clear();
}
