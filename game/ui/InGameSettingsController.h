#pragma once
// The settings menu: a gear that folds out a vibration and a sound toggle. Each toggle
// flips its switch, saves it at once ("VibrationsEnabled", "SoundsEnabled") and applies it
// to the haptic or sound service; creation applies the saved switches, so a restart keeps
// them. Each gear press stops the running fold tweens where they are and starts the new
// ones from their own start values, so a quick second press never leaves a button sliding.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ViewBase.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class InGameSettingsController : public ViewBase {
 public:
  engine::Handle<engine::ui::Button> settingsButton;
  engine::Handle<engine::ui::Button> hapticButton;
  engine::Handle<engine::ui::Button> audioButton;
  engine::Handle<engine::ui::Image> settingsIcon;
  engine::Handle<engine::ui::Image> hapticIcon;
  engine::Handle<engine::ui::Image> audioIcon;
  std::string audioOnSprite;
  std::string audioOffSprite;
  std::string hapticOnSprite;
  std::string hapticOffSprite;
  float audioYpos = 0;
  float hapticYpos = 0;
  engine::Color iconOnColor = engine::Color::White();
  engine::Color iconOffColor = engine::Color::White();
  bool isSettingsOn = false;
  bool isHapticOn = true;
  bool isAudioOn = true;
  std::vector<engine::tween::Tween> tweens;

  void OnSettingsClick();
  void OnHapticClick();
  void OnAudioClick();
  void UpdateHaptic();
  void UpdateAudio();
  void ClearAllTweens();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Connection> clicks_;
};
