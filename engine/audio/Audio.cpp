/*
 * Passes a source's play and stop requests to the audio device, with voices keyed by the source's
 * instance id. Play also records start time, clip and pitch, and isPlaying works from these
 * without asking the device. One-shots leave that record alone.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
  // A null device is replaced by a NullAudioDevice, so callers need no check.
  device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

AudioVoice AudioSource::Voice(const AudioClip& c, float vol, bool oneShot) const {
  AudioVoice v;
  v.source = static_cast<std::uint64_t>(GetInstanceID());
  v.clip = c;
  v.volume = vol;
  v.pitch = pitch;
  v.loop = oneShot ? false : loop;
  v.oneShot = oneShot;
  v.position = transform().position();
  return v;
}

void AudioSource::Play() {
  if (clip.empty()) return;
  AudioDevice& device = world().Service<AudioSystem>().device();
  if (playing_) device.Stop(static_cast<std::uint64_t>(GetInstanceID()));
  playing_ = true;
  startedAt_ = world().clock().unscaledTime;
  playingClip_ = clip;
  playingPitch_ = pitch;
  device.Play(Voice(clip, volume, false));
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  world().Service<AudioSystem>().device().Stop(static_cast<std::uint64_t>(GetInstanceID()));
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (oneShot.empty()) return;
  world().Service<AudioSystem>().device().Play(Voice(oneShot, volume * volumeScale, true));
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (loop) return true;
  // Uses the pitch at Play: a 3 s clip at pitch 2 or -2 ends after 1.5 s of unscaled time.
  double elapsed = world().clock().unscaledTime - startedAt_;
  // A pitch of 0 holds the clip where it is.
  return elapsed * std::fabs(playingPitch_) < playingClip_.length;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
