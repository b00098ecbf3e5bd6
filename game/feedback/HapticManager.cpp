/*
 * Looks up a haptic by name and sends it to the device as a preset or a continuous effect. A
 * preset closes a gate that Update reopens after a wait, while continuous haptics run under their
 * own playing flag.
 */
#include "game/feedback/HapticManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/AssetLibrary.h"

void HapticManager::Awake() {
  if (!hapticSettings) hapticSettings = &AssetLibrary::Shipped().Load<HapticSettings>(GameAssets::Haptics);
  if (!device) device = &engine::services::Haptics::Default();
}

void HapticManager::Start() { hapticDisableCheckTimer = 0; }

void HapticManager::Update() {
  // The wait advances only while the gate is closed and vibration is on, so switching vibration
  // off freezes the timer where it stands.
  if (!isHapticOn || isHapticsEnabled) return;
  float period = hapticSettings ? hapticSettings->hapticPermissionPeriod : 0;
  hapticDisableCheckTimer += engine::Time::deltaTime();
  if (hapticDisableCheckTimer >= period) {
    hapticDisableCheckTimer = 0;
    isHapticsEnabled = true;
  }
}

void HapticManager::Haptic(const std::string& hapticName) {
  if (!device || !device->IsSupported() || !hapticSettings) return;
  const HapticData* data = nullptr;
  for (const HapticData& h : hapticSettings->hapticData)
    if (h.hapticName == hapticName) {
      data = &h;
      break;
    }
  if (!data) return;
  // This branch comes before the gate check, so a continuous haptic neither needs an open gate nor
  // closes it.
  if (data->isContinuousHaptic) {
    ContinuousHaptic(data->continuousHapticAmplitude, data->continuousHapticFrequency,
                     data->continuousHapticDuration);
    return;
  }
  if (!isHapticsEnabled || !isHapticOn) return;
  device->PlayPreset(data->hapticType, hapticName);
  isHapticsEnabled = false;
}

void HapticManager::ContinuousHaptic(float amplitude, float frequency, float duration) {
  // A second start is dropped until StopContinuousHaptic clears the flag.
  if (isContinuousHapticPlaying) return;
  isContinuousHapticPlaying = true;
  engine::Log::Warning("CONT. HAPTIC STARTED");
  if (device) device->PlayContinuous(amplitude, frequency, duration);
}

void HapticManager::StopContinuousHaptic() {
  if (!isContinuousHapticPlaying) return;
  isContinuousHapticPlaying = false;
  engine::Log::Warning("CONT. HAPTIC STOPPED");
  if (device) device->Stop();
}
