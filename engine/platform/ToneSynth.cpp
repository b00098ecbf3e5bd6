#include "engine/platform/ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {
namespace {

std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Mix the high bits down so short names that differ in one letter spread widely.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

float Unit(std::uint64_t bits) { return static_cast<float>(bits & 0xFFFF) / 65535.0f; }

}  // namespace

ToneShape ToneFor(std::string_view name) {
  std::uint64_t h = Fnv1a(name);
  ToneShape t;
  // Two and a half octaves from 260 Hz: high enough to cut through, low enough not to hurt.
  t.frequency = 260.0f * std::exp2(2.5f * Unit(h));
  // The second note: up to a fifth up or down.
  float step = std::round(1 + 6 * Unit(h >> 16)) * ((h >> 32) & 1 ? 1.0f : -1.0f);
  t.glideTo = t.frequency * std::exp2(step / 12.0f);
  t.seconds = 0.09f + 0.12f * Unit(h >> 40);
  t.harmonics = 1 + static_cast<int>((h >> 56) % 3);
  return t;
}

std::vector<float> RenderTone(const ToneShape& shape, int sampleRate) {
  const int n = std::max(1, static_cast<int>(shape.seconds * static_cast<float>(sampleRate)));
  std::vector<float> out(static_cast<std::size_t>(n));
  const float attack = 0.005f * static_cast<float>(sampleRate);
  const float twoPi = 6.28318530718f;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    float freq = t < 0.5f ? shape.frequency : shape.glideTo;
    phase += static_cast<double>(freq) / sampleRate;
    float v = 0;
    for (int k = 0; k < shape.harmonics; ++k) {
      float m = static_cast<float>(2 * k + 1);
      v += std::sin(twoPi * static_cast<float>(std::fmod(phase * m, 1.0))) / m;
    }
    float env = std::min(1.0f, static_cast<float>(i) / attack) * std::exp(-4.0f * t) * (1 - t);
    out[static_cast<std::size_t>(i)] = 0.5f * v * env;
  }
  return out;
}

}  // namespace engine::platform
