#pragma once
// Helpers on a particle system's emission: any system whose emission() module has an
// `enabled` flag and a `rateOverTime` curve with a `constantMax` value.
#include <concepts>

namespace TarnwickExtensionMethods {

template <class P>
concept ParticleSystemLike = requires(P& p) {
  { p.emission().enabled } -> std::convertible_to<bool>;
  { p.emission().rateOverTime.constantMax } -> std::convertible_to<float>;
};

namespace ParticleSystemExt {

template <ParticleSystemLike P>
void EnableEmission(P& system, bool enabled) {
  system.emission().enabled = enabled;
}

template <ParticleSystemLike P>
float GetEmissionRate(P& system) {
  return system.emission().rateOverTime.constantMax;
}

// Replaces the curve's constant (maximum) value and keeps its other settings.
template <ParticleSystemLike P>
void SetEmissionRate(P& system, float emissionRate) {
  auto& emission = system.emission();
  auto rate = emission.rateOverTime;
  rate.constantMax = emissionRate;
  emission.rateOverTime = rate;
}

}  // namespace ParticleSystemExt
}  // namespace TarnwickExtensionMethods
