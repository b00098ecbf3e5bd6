#pragma once
// The audio output: an SDL2 device pulling mono samples from a Mixer. Recordings are
// looked up as SOUNDS_DIR/<clip name>.wav; clips without one play their generated tone.
// A device that fails to open leaves the game silent, never stopped.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/Mixer.h"

namespace engine::platform {

class SdlAudio {
 public:
  // Null (with the reason in error) when no device opens.
  static std::unique_ptr<SdlAudio> Open(const std::string& soundsDir, std::string& error);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  Mixer& mixer() { return *mixer_; }
  std::string driver() const;

 private:
  SdlAudio() = default;
  std::uint32_t device_ = 0;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine::platform
