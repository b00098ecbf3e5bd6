/*
 * Open starts SDL audio, builds a Mixer whose loader reads WAV files, and opens a device whose
 * callback pulls from that Mixer. A clip without a usable file yields nullopt, which makes the
 * Mixer generate a tone. The Mixer has to outlive the device, since the callback holds a raw
 * pointer to it.
 */
#include "engine/platform/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace engine::platform {
namespace {

constexpr int kRate = 44100;

void Pull(void* user, Uint8* stream, int bytes) {
  // The stream is mono float, so one frame is one float: 4096 bytes make 1024 frames.
  static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

// A WAV file converted to mono float samples at the mixer's rate.
std::optional<std::vector<float>> LoadWav(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) return std::nullopt;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 1, kRate) < 0) {
    SDL_FreeWAV(data);
    return std::nullopt;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
  // times the input.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::copy_n(data, length, buffer.data());
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  // len_cvt is the size after conversion; when none was needed, the input length stands.
  int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
  std::vector<float> out(static_cast<std::size_t>(bytes) / sizeof(float));
  std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
  return out;
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(const std::string& soundsDir, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio (") + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<SdlAudio> a(new SdlAudio());
  a->mixer_ = std::make_unique<Mixer>(
      kRate, [soundsDir](const std::string& clip) -> std::optional<std::vector<float>> {
        // Without a folder, or with a slash in the name, no file is tried and the clip gets its
        // tone.
        if (soundsDir.empty() || clip.find('/') != std::string::npos) return std::nullopt;
        return LoadWav(soundsDir + "/" + clip + ".wav");
      });
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Pull;
  want.userdata = a->mixer_.get();
  // With no changes allowed, SDL converts to whatever the hardware uses, and the callback still
  // sees mono floats at kRate.
  a->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!a->device_) {
    error = std::string("no audio device (") + SDL_GetError() + ")";
    // Balances the init here, because the destructor skips its own cleanup when device_ is 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused; the callback starts running from here.
  SDL_PauseAudioDevice(a->device_, 0);
  return a;
}

SdlAudio::~SdlAudio() {
  if (!device_) return;
  // Closing comes first: it ends the callbacks before mixer_ is destroyed, after this body.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::driver() const {
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

}  // namespace engine::platform
