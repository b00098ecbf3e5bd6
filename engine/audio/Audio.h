#pragma once
// The engine's audio model: clips are named sounds of a known length, an
// AudioSource component plays them, and the world's AudioSystem hands each
// request to the audio device. Headless the device is a NullAudioDevice, which
// plays nothing and keeps what was asked of it; the desktop front end installs a
// real device. A device that fails to open is never fatal.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;

struct AudioClip {
  std::string name;  // empty: no clip
  float length = 0;  // seconds at pitch 1
  bool empty() const { return name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

// One request as the device receives it.
struct AudioVoice {
  std::uint64_t source = 0;  // the playing AudioSource (its instance id)
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;  // overlaps what the source already plays
  Vec3 position{0, 0, 0};
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(const AudioVoice& voice) = 0;
  // Stops every voice of the source except its one-shots.
  virtual void Stop(std::uint64_t source) = 0;
};

class NullAudioDevice : public AudioDevice {
 public:
  void Play(const AudioVoice& voice) override { played_.push_back(voice); }
  void Stop(std::uint64_t source) override { stopped_.push_back(source); }
  const std::vector<AudioVoice>& played() const { return played_; }
  const std::vector<std::uint64_t>& stopped() const { return stopped_; }
  void Clear() {
    played_.clear();
    stopped_.clear();
  }

 private:
  std::vector<AudioVoice> played_;
  std::vector<std::uint64_t> stopped_;
};

// World service: the current device (a NullAudioDevice until one is installed).
class AudioSystem {
 public:
  explicit AudioSystem(World&) : device_(std::make_unique<NullAudioDevice>()) {}
  AudioDevice& device() { return *device_; }
  void SetDevice(std::unique_ptr<AudioDevice> device);
  // The null device when no other one was installed, else nullptr.
  NullAudioDevice* nullDevice() { return dynamic_cast<NullAudioDevice*>(device_.get()); }

 private:
  std::unique_ptr<AudioDevice> device_;
};

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;  // plays each time the source is enabled

  // Plays clip from its start (restarting it when it plays already).
  void Play();
  void Stop();
  // Plays a clip once on top of whatever the source plays, at volume * volumeScale.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // True from Play until Stop or, for a clip that does not loop, until it has run its length.
  // Audio runs on real time, so a paused game does not stop it.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioVoice Voice(const AudioClip& c, float vol, bool oneShot) const;
  bool playing_ = false;
  double startedAt_ = 0;
  AudioClip playingClip_;
  float playingPitch_ = 1;
};

}  // namespace engine
