#pragma once
// Sound effects by SoundType. A type replays at most once per soundPlayGap seconds
// (scaled time, so a paused game keeps throttled types silent); repeated calls from
// the same object get a slightly varied pitch so rapid hits do not sound mechanical.
#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "game/data/FeedbackAssets.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/SoundType.h"

class SFXManager : public Singleton<SFXManager> {
 public:
  engine::Handle<engine::SceneObject> audioListenerTr;  // its transform hears; the main camera when unset
  const AudioClipList* audioClipSO = nullptr;           // the shipped catalogue when unset
  bool isAudioEnabled = false;                          // set by the settings menu
  int lastID = 0;
  std::map<SoundType, float> soundPlayTimers;  // seconds before the type may play again
  float soundPlayGap = 0.12f;
  engine::Handle<engine::AudioSource> source;

  // instanceID: the caller's object instance id, 0 when it has none.
  void PlaySound(SoundType type, int instanceID);
  // On the caller's own source, without throttling.
  void PlayFromAudioSource(engine::AudioSource* audioSource, SoundType type);
  void SetAudioEnabled(bool isActive) { isAudioEnabled = isActive; }

  void Awake() override;
  void Update() override;

 private:
  const AudioClipInfo* FindEntry(SoundType type) const;
};
