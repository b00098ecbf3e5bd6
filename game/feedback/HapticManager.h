#pragma once
// Haptics by the names the game passes. A preset plays only while the permission gate
// is open and vibration is on, and closes the gate for hapticPermissionPeriod seconds
// (scaled time), so hits on every sword contact do not stack. Continuous haptics ignore
// both the switch and the gate.
#include <string>

#include "engine/services/Haptics.h"
#include "game/data/FeedbackAssets.h"
#include "game/foundation/Singleton.h"

class HapticManager : public Singleton<HapticManager> {
 public:
  const HapticSettings* hapticSettings = nullptr;  // the shipped settings when unset
  bool isHapticOn = true;                          // the player's vibration switch
  float hapticDisableCheckTimer = 0;
  bool isHapticsEnabled = true;  // the permission gate
  bool isContinuousHapticPlaying = false;
  engine::services::Haptics* device = nullptr;  // the default device when unset

  void Haptic(const std::string& hapticName);
  void ContinuousHaptic(float amplitude, float frequency, float duration);
  void StopContinuousHaptic();
  void SetHapticEnabled(bool isActive) { isHapticOn = isActive; }

  void Awake() override;
  void Start() override;
  void Update() override;
};

// An empty component with no behaviour.
class HapticTest : public engine::Component {};
