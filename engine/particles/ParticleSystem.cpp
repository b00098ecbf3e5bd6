/*
 * Runs a particle effect on the CPU: Play resets the state and fires the first burst, then Update
 * feeds each frame's delta to Simulate, which moves particles, drops dead ones and emits new ones.
 * Two flags carry the state: emitting_ lets new particles appear, while playing_ keeps the
 * simulation running until the last one has died.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Reseeding makes each Play draw the same random sequence for a given seed.
  rng_.seed(randomSeed);
  particles_.clear();
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitCarry_ = 0;
  if (settings.emission.enabled) Emit(settings.emission.burstCount);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
  // Survivors keep playing_ set, so Simulate goes on ageing them and clears it later.
  playing_ = !particles_.empty();
}

void ParticleSystem::Update() {
  Simulate(settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  Vec3 origin = transform().position();
  // At the cap the rest of the count is dropped, not queued: with 195 of 200 alive, a burst of 10
  // adds 5.
  for (int i = 0; i < count && particleCount() < settings.maxParticles; ++i) {
    Vec3 dir{unit(rng_), unit(rng_), unit(rng_)};
    dir = Normalized(dir);
    if (dir == Vec3(0)) dir = vec::up;
    Particle p;
    p.position = origin + dir * settings.shapeRadius * std::fabs(unit(rng_));
    p.velocity = dir * settings.startSpeed;
    p.lifetime = settings.startLifetime;
    p.size = settings.startSize;
    p.color = settings.startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (!playing_ || dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= 9.81f * settings.gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  // Runs before emission, so the dead free room under maxParticles and new particles start at age
  // 0.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    float duration = std::max(settings.duration, 0.0f);
    float before = time_;
    time_ += dt;
    // Emission stops at the end of the cycle; a looping system starts the next one.
    float emitTime = std::min(time_, duration) - std::min(before, duration);
    if (settings.emission.enabled) {
      emitCarry_ += settings.emission.rateOverTime.constantMax * emitTime;
      // The fraction is carried over: at 10 a second and steps of 0.016 s, the seventh step
      // reaches 1.12, emits one and keeps 0.12.
      int n = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(n);
      Emit(n);
    }
    if (time_ >= duration) {
      if (settings.loop && duration > 0) {
        time_ = std::fmod(time_, duration);
        if (settings.emission.enabled) Emit(settings.emission.burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
