#pragma once
// Mixes the voices the game plays into one mono stream. Each clip is looked up once by
// name: a recording when the sound loader finds one, else its generated tone. A source
// plays one voice at a time (a new Play replaces it); one-shots overlap. Called from the
// game thread (Play, Stop) and the audio thread (Mix), so it locks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

struct MixRequest {
  std::uint64_t source = 0;
  std::string clip;
  float clipLength = 0;  // seconds; a looping generated tone repeats at this period
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
};

class Mixer {
 public:
  // Finds a recording by clip name: mono samples at the mixer's rate, or nullopt.
  using SoundLoader = std::function<std::optional<std::vector<float>>(const std::string& clip)>;

  explicit Mixer(int sampleRate, SoundLoader loader = nullptr);

  void Play(const MixRequest& request);
  // Stops the source's voice; its one-shots play out.
  void Stop(std::uint64_t source);
  void StopAll();
  // Adds nothing: writes frames samples.
  void Mix(float* out, int frames);

  int sampleRate() const { return sampleRate_; }
  int playing() const;

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Voice {
    std::uint64_t source;
    Samples samples;
    double position = 0;
    float volume = 1, pitch = 1;
    bool loop = false, oneShot = false;
  };
  Samples SamplesFor(const MixRequest& request);

  const int sampleRate_;
  SoundLoader loader_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::map<std::string, Samples> cache_;  // game thread only: by clip name, plus looping variants
};

}  // namespace engine::platform
