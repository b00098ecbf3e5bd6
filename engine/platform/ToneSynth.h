#pragma once
// Short generated sounds for clips that have no recording: each name hashes to its own
// tone (pitch, a second note a step up or down, timbre and length), so every kind of
// feedback is audible and tells itself apart from the others.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::platform {

struct ToneShape {
  float frequency = 440;  // Hz, of the first note
  float glideTo = 440;    // Hz, of the second note
  float seconds = 0.15f;  // length of the whole tone
  int harmonics = 1;      // 1: a pure sine; more adds odd overtones (brighter)
  bool operator==(const ToneShape&) const = default;
};

ToneShape ToneFor(std::string_view name);
// Mono samples in -1..1 at a sample rate, with a short attack and a decaying tail.
std::vector<float> RenderTone(const ToneShape& shape, int sampleRate);

}  // namespace engine::platform
