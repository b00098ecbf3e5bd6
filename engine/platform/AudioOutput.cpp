/*
 * Passes the engine's audio device calls straight on to a mixer, which it holds by reference and
 * does not own.
 */
#include "engine/platform/AudioOutput.h"

#include "engine/platform/Mixer.h"

namespace engine::platform {
namespace {

class MixerDevice : public AudioDevice {
 public:
  explicit MixerDevice(Mixer& mixer) : mixer_(mixer) {}
  void Play(const AudioVoice& v) override {
    // The values are matched by position, so their order must follow the mixer's parameter type.
    mixer_.Play({v.source, v.clip.name, v.clip.length, v.volume, v.pitch, v.loop, v.oneShot});
  }
  void Stop(std::uint64_t source) override { mixer_.Stop(source); }

 private:
  Mixer& mixer_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeAudioDevice(Mixer& mixer) { return std::make_unique<MixerDevice>(mixer); }

}  // namespace engine::platform
