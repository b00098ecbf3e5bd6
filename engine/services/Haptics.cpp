/*
 * Turns haptic requests into event log entries and keeps one piece of playback state, the game
 * time at which the continuous pattern ends.
 */
#include "engine/services/Haptics.h"

#include <array>

#include "engine/core/Time.h"

namespace engine::services {

namespace {
// Indexed by the enum's value, so the order must match HapticPreset exactly.
constexpr std::array<const char*, 10> kPresetNames = {
    "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None",
};
}  // namespace

const char* HapticPresetName(HapticPreset preset) {
  auto i = static_cast<std::size_t>(preset);
  return i < kPresetNames.size() ? kPresetNames[i] : "None";
}

// The match is exact, including case. "None" yields HapticPreset::None, which differs from the
// nullopt given for an unknown name.
std::optional<HapticPreset> ParseHapticPreset(std::string_view name) {
  for (std::size_t i = 0; i < kPresetNames.size(); ++i)
    if (name == kPresetNames[i]) return static_cast<HapticPreset>(i);
  return std::nullopt;
}

Haptics& Haptics::Default() {
  static Haptics haptics(EventLog::Default());
  return haptics;
}

void Haptics::PlayPreset(HapticPreset preset, std::string_view label) {
  if (!supported_ || preset == HapticPreset::None) return;
  std::vector<EventParam> params{{"preset", std::string(HapticPresetName(preset))}};
  if (!label.empty()) params.push_back({"label", std::string(label)});
  log_.Append("haptics", "preset", std::nullopt, std::move(params));
}

void Haptics::PlayContinuous(float amplitude, float frequency, float duration) {
  if (!supported_) return;
  // A new pattern replaces the previous end time: started at 10 for 0.5 seconds, it is active
  // until just before 10.5.
  continuousUntil_ = Time::time() + duration;
  log_.Append(
      "haptics", "continuous", std::nullopt,
      {{"amplitude", double(amplitude)}, {"frequency", double(frequency)}, {"duration", double(duration)}});
}

void Haptics::Stop() {
  if (!supported_) return;
  continuousUntil_.reset();
  log_.Append("haptics", "stop");
}

// An end time that has passed stays stored, so the comparison is needed as well as the presence
// check.
bool Haptics::IsContinuousActive() const { return continuousUntil_ && Time::time() < *continuousUntil_; }

}  // namespace engine::services
