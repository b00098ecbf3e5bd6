#pragma once
// The testers' panel: camera offsets, typed currency amounts, a chosen level, win and fail,
// game speed, test upgrades, the frame-rate display, a save wipe, its own zoom, the pass
// to the hub and a jump to the level-end sword. Every action is bound to one of its
// controls; the ones that act on a run do nothing outside the runner. It sits above the
// runner and the flow because it reaches into both.
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace CurrencySystem {
class CurrencyManager;
}
namespace engine::camera {
class VirtualCamera;
}
namespace engine::ui {
class InputField;
class Slider;
class Text;
}  // namespace engine::ui

class GameTestPanel : public engine::Component {
 public:
  engine::Vec3 defaultFollowOffset{0, 0, 0};
  engine::Vec3 defaultAimOffset{0, 0, 0};
  engine::Handle<engine::camera::VirtualCamera> gameVirtualCam;
  engine::Handle<engine::ui::Slider> camFollowOffSetSliderX, camFollowOffSetSliderY, camFollowOffSetSliderZ;
  engine::Handle<engine::ui::Slider> camLookAimOffSetSliderX, camLookAimOffSetSliderY, camLookAimOffSetSliderZ;
  engine::Handle<engine::ui::InputField> moneyInputField, diamondInputField, ticketInputField,
      spoilsOfWarInputField, coinInputField, customLevelInputField;
  engine::Handle<engine::ui::Slider> gameSpeedSlider;
  engine::Handle<engine::ui::Text> counterButtonText;
  float scaleChangeStep = 0.05f;
  bool isOverridingSaves = false;
  engine::Vec3 initScale{1, 1, 1};

  void ResetCamToDefaults();
  void ResetTrackOffSetToDefaults();
  void ResetLookAimOffSetToDefaults();
  void SetCamOffSetValues();
  void UpdateMoneyValue();
  void UpdateDiamondValue();
  void UpdateTicketValue();
  void UpdateSpoilsOfWarValue();
  void UpdateCoinValue();
  void LoadCustomLevel();
  void LevelCompleted();
  void LevelFailed();
  void SetGameSpeed() {}
  void ResetGameSpeed();
  void BuyRotateSpeed();
  void BuyLenght();
  void BuyEvolve();
  void SetFPSCounter();
  void ClearSaveData();
  void UpdateScale(bool isZoomIn);
  void PassToHub();
  void TeleportToLevelEndSword();

  // A slider's first child shows its value, "0.#".
  static void ShowValueOnLabel(engine::ui::Slider* slider);

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void ReadSettings();
  void ResetOffset(engine::Vec3 engine::camera::VirtualCamera::*offset, engine::Vec3 value,
                   std::array<engine::ui::Slider*, 3> sliders);
  // Sets a currency to the field's typed amount, unless the panel is reading its settings or
  // the text is empty or no number.
  void SetTypedAmount(const engine::ui::InputField* field, float (CurrencySystem::CurrencyManager::*current)(),
                      void (*increase)(CurrencySystem::CurrencyManager&, float));
  void BuyTestUpgrade(const std::string& upgradeID);
};

// Whole text a number (spaces around it allowed); false for anything else.
bool ParseTestNumber(const std::string& text, float& value);
bool ParseTestInteger(const std::string& text, int& value);
