#pragma once
// The engine's particle-system model: a main module (duration, looping, start
// values), an emission module (rate over time and one burst at the start of each
// cycle) and a simple simulation. A system that does not loop emits for `duration`
// seconds and stops playing once its last particle has died, so effects end by
// themselves. Particles are simulated, not drawn: the desktop renderer draws them
// as small coloured quads. Each system draws its own randomness, so effects never
// disturb the game's shared generator.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A value that may vary between two constants; the model uses the maximum.
struct MinMaxCurve {
  float constantMax = 0;
  MinMaxCurve() = default;
  MinMaxCurve(float value) : constantMax(value) {}
};

struct ParticleEmission {
  bool enabled = true;
  MinMaxCurve rateOverTime = 10;  // particles a second
  int burstCount = 0;             // particles emitted at once when a cycle starts
};

struct ParticleSettings {
  float duration = 1;  // seconds of one emission cycle
  bool loop = false;
  float startLifetime = 1;
  float startSpeed = 2;
  float startSize = 0.2f;
  Color startColor = Color::White();
  float gravityModifier = 0;  // times 9.81 m/s^2 downwards
  float shapeRadius = 0;      // particles start inside this sphere
  int maxParticles = 200;
  bool useUnscaledTime = false;
  ParticleEmission emission;
};

struct Particle {
  Vec3 position{0, 0, 0};  // world space
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 0.2f;
  Color color = Color::White();
};

class ParticleSystem : public Component {
 public:
  ParticleSettings settings;
  bool playOnAwake = true;  // plays each time the system is enabled
  std::uint32_t randomSeed = 1;

  ParticleEmission& emission() { return settings.emission; }

  void Play();
  // Stops emitting; live particles run out unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }

  // Emitting, or particles still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Advances the system by dt seconds (Update calls it with the frame's delta).
  void Simulate(float dt);

  void OnEnable() override;
  void Update() override;

 private:
  void Emit(int count);
  std::vector<Particle> particles_;
  std::minstd_rand rng_{1};
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitCarry_ = 0;
};

}  // namespace engine
