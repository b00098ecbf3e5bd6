#pragma once
// The engine's audio device on the desktop: every voice the game's audio sources play
// goes to the mixer behind the SDL audio output.
#include <memory>

#include "engine/audio/Audio.h"

namespace engine::platform {

class Mixer;

// The mixer must outlive the device (the world that holds it).
std::unique_ptr<AudioDevice> MakeAudioDevice(Mixer& mixer);

}  // namespace engine::platform
