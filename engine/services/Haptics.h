#pragma once
// Stand-in for the phone's haptics library: a support query, preset patterns by
// name, one continuous pattern and a stop. Nothing vibrates; every request that
// reaches the "device" is recorded in the event log with the service "haptics":
//   "preset"     params {"preset": name[, "label": caller's name]}
//   "continuous" params {"amplitude", "frequency", "duration"}
//   "stop"
// An unsupported device records nothing.
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/EventLog.h"

namespace engine::services {

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

const char* HapticPresetName(HapticPreset preset);
std::optional<HapticPreset> ParseHapticPreset(std::string_view name);

class Haptics {
 public:
  explicit Haptics(EventLog& log) : log_(log) {}
  // The device the game plays on, writing to the default event log.
  static Haptics& Default();

  // False stands for a system version the library does not support.
  bool IsSupported() const { return supported_; }
  void SetSupported(bool supported) { supported_ = supported; }

  void PlayPreset(HapticPreset preset, std::string_view label = {});
  void PlayContinuous(float amplitude, float frequency, float duration);
  void Stop();

  // Whether a continuous pattern was started and its duration has not run out (game seconds).
  bool IsContinuousActive() const;

 private:
  EventLog& log_;
  bool supported_ = true;
  std::optional<double> continuousUntil_;
};

}  // namespace engine::services
