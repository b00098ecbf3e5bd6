/*
 * Play turns a request into a voice that shares cached samples, and Mix advances each voice's
 * position by its pitch and sums the results into the output. The voice list is shared by both
 * threads under the mutex; the cache is used outside it. Finished voices are dropped at the end of
 * Mix.
 */
#include "engine/platform/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/ToneSynth.h"

namespace engine::platform {

Mixer::Mixer(int sampleRate, SoundLoader loader) : sampleRate_(sampleRate), loader_(std::move(loader)) {}

Mixer::Samples Mixer::SamplesFor(const MixRequest& r) {
  // A looping tone carries its silence up to the clip's period, so it pulses, not drones.
  const std::string key = r.loop ? r.clip + "\n" + std::to_string(r.clipLength) : r.clip;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::optional<std::vector<float>> recorded = loader_ ? loader_(r.clip) : std::nullopt;
  std::vector<float> samples;
  // An empty recording counts as none, and a rendered tone has at least one sample, so Mix never
  // wraps a position by a length of zero.
  if (recorded && !recorded->empty()) {
    samples = std::move(*recorded);
  } else {
    samples = RenderTone(ToneFor(r.clip), sampleRate_);
    // At 44100 Hz a clipLength of 2 pads the tone to 88200 samples; a length of 0 is raised to
    // half a second, 22050 samples.
    if (r.loop)
      samples.resize(
          std::max(samples.size(), static_cast<std::size_t>(std::max(r.clipLength, 0.5f) * sampleRate_)));
  }
  auto shared = std::make_shared<const std::vector<float>>(std::move(samples));
  cache_[key] = shared;
  return shared;
}

void Mixer::Play(const MixRequest& r) {
  if (r.clip.empty()) return;
  Voice v{r.source, SamplesFor(r)};  // outside the lock: a first play may read a file
  v.volume = std::clamp(r.volume, 0.0f, 1.0f);
  // The lower bound keeps the position moving, so a voice that does not loop does end.
  v.pitch = std::clamp(r.pitch, 0.1f, 3.0f);
  v.loop = r.loop && !r.oneShot;
  v.oneShot = r.oneShot;
  std::lock_guard lock(mutex_);
  // Removing the old voice and adding the new one under one lock keeps Mix from running between
  // the two.
  if (!r.oneShot) std::erase_if(voices_, [&](const Voice& o) { return o.source == r.source && !o.oneShot; });
  voices_.push_back(std::move(v));
}

void Mixer::Stop(std::uint64_t source) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Voice& o) { return o.source == source && !o.oneShot; });
}

void Mixer::StopAll() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

int Mixer::playing() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    const auto& s = *v.samples;
    const double n = static_cast<double>(s.size());
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.loop) break;
        // Keeps the overshoot, so the loop stays in time: 101.5 in a 100-sample clip resumes at
        // 1.5.
        v.position = std::fmod(v.position, n);
      }
      // Takes the sample at or below the position: a pitch of 1.5 reads 0, 1, 3, 4.
      out[i] += s[static_cast<std::size_t>(v.position)] * v.volume;
      v.position += v.pitch;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.samples->size());
  });
  // Many voices at once must not wrap around.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::platform
