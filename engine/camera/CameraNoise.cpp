/*
 * Evaluates a noise profile as sums of sine waves over the component's own clock. Advance moves
 * the clock and Current samples it, so repeated calls to Current give the same offset while the
 * settings stay put.
 */
#include "engine/camera/CameraNoise.h"

#include <numbers>

namespace engine::camera {
namespace {
// Fixed, unrelated phases per axis and wave, so axes never move in step.
float Phase(int channel, std::size_t wave) {
  // Keeps the fraction of a golden ratio multiple, which spreads the phases over the circle:
  // channel 0, wave 0 gives 0.618 of a turn, channel 1 gives 0.944.
  double x = (channel * 7 + static_cast<double>(wave) * 3 + 1) * 0.6180339887498949;
  return static_cast<float>((x - std::floor(x)) * 2 * std::numbers::pi);
}

float Sum(const std::vector<NoiseWave>& waves, int channel, double time) {
  double sum = 0;
  for (std::size_t i = 0; i < waves.size(); ++i)
    sum +=
        waves[i].amplitude * std::sin(2 * std::numbers::pi * waves[i].frequency * time + Phase(channel, i));
  return static_cast<float>(sum);
}

float Peak(const std::array<std::vector<NoiseWave>, 3>& axes) {
  float peak = 0;
  for (auto& waves : axes) {
    float s = 0;
    for (auto& w : waves) s += std::fabs(w.amplitude);
    peak = std::max(peak, s);
  }
  return peak;
}
}  // namespace

float NoiseProfile::PeakPosition() const { return Peak(position); }
float NoiseProfile::PeakRotation() const { return Peak(rotation); }

std::shared_ptr<const NoiseProfile> NoiseProfile::Basic() {
  using Waves = std::vector<NoiseWave>;
  auto p = std::make_shared<NoiseProfile>();
  p->position[0] = Waves{{0.9f, 0.05f}, {3.1f, 0.02f}};
  p->position[1] = Waves{{1.1f, 0.05f}, {2.7f, 0.02f}};
  p->position[2] = Waves{{0.7f, 0.02f}};
  p->rotation[0] = Waves{{1.3f, 0.6f}, {4.3f, 0.25f}};
  p->rotation[1] = Waves{{0.8f, 0.6f}, {3.9f, 0.25f}};
  p->rotation[2] = Waves{{0.5f, 0.3f}, {2.3f, 0.1f}};
  return p;
}

NoiseOffset CameraNoise::Advance(float dt) {
  time_ += static_cast<double>(dt) * frequencyGain;
  return Current();
}

NoiseOffset CameraNoise::Current() const {
  NoiseOffset out;
  // Advance has already moved the clock, so raising the gain from 0 resumes at the current time.
  if (!profile || amplitudeGain == 0) return out;
  for (int axis = 0; axis < 3; ++axis) {
    out.position[axis] = amplitudeGain * Sum(profile->position[axis], axis, time_);
    // Channels 3 to 5 give rotation other phases than position.
    out.rotation[axis] = amplitudeGain * Sum(profile->rotation[axis], axis + 3, time_);
  }
  return out;
}

}  // namespace engine::camera
