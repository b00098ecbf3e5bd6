#pragma once
// Procedural shake of a virtual camera: a component on the virtual camera's object.
// Each axis sums a few sine waves of a shared profile; the amplitude gain scales the
// result (0 is perfectly still) and the frequency gain speeds its clock. The clock
// advances by gain x dt, so changing the frequency gain never jumps the phase.
// Position offsets are along the camera's own axes, rotation offsets in degrees.
// A shake is the amplitude gain raised for a while by game code.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::camera {

struct NoiseWave {
  float frequency = 1;  // cycles per second at frequency gain 1
  float amplitude = 0;  // units (position) or degrees (rotation) at amplitude gain 1
};

// Shared, read-only shake recipe (a data asset).
struct NoiseProfile {
  std::array<std::vector<NoiseWave>, 3> position;  // x, y, z
  std::array<std::vector<NoiseWave>, 3> rotation;  // pitch (x), yaw (y), roll (z)

  // Largest offset the profile can give on any axis at gain 1.
  float PeakPosition() const;
  float PeakRotation() const;

  // A general purpose shake: a little sway of position, mostly rotation.
  static std::shared_ptr<const NoiseProfile> Basic();
};

struct NoiseOffset {
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};  // Euler degrees
};

class CameraNoise : public Component {
 public:
  CameraNoise() = default;
  explicit CameraNoise(std::shared_ptr<const NoiseProfile> profile) : profile(std::move(profile)) {}

  std::shared_ptr<const NoiseProfile> profile;
  float amplitudeGain = 1;
  float frequencyGain = 1;

  // Advances the noise clock by dt and returns the offset for the new time.
  NoiseOffset Advance(float dt);
  // The offset at the current clock.
  NoiseOffset Current() const;
  double noiseTime() const { return time_; }

 private:
  double time_ = 0;
};

}  // namespace engine::camera
