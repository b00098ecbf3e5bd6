/*
 * Finds the catalogue entry of a sound type and plays its clip, either on the manager's own source
 * or on one the caller passes. Playing needs both isAudioEnabled and the saved sounds setting.
 * PlaySound also arms a timer for each type, which Update counts down.
 */
#include "game/feedback/SFXManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/data/AssetLibrary.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

void SFXManager::Awake() {
  // A manager made by I() has no source of its own yet; it needs one to be heard.
  source = GetComponent<engine::AudioSource>();
  if (!source) source = gameObject().AddComponent<engine::AudioSource>();
  if (!audioClipSO) audioClipSO = &AssetLibrary::Shipped().Load<AudioClipList>(GameAssets::Sounds);
  if (!audioListenerTr) {
    audioListenerTr = world().FindWithTag(Keys::TAG_MAIN_CAMERA);
    if (!audioListenerTr)
      engine::Log::Warning(
          "There is no camera with tag 'MainCamera'. Please assign a AudioListener transform to "
          "audioListenerTr");
  }
}

void SFXManager::Update() {
  float dt = engine::Time::deltaTime();
  // With a gap of 0.12 and frames of 0.05 s, a timer goes 0.07, 0.02, -0.03, so the type can play
  // again after the third update.
  for (auto& [type, timer] : soundPlayTimers)
    if (timer > 0) timer -= dt;
}

const AudioClipInfo* SFXManager::FindEntry(SoundType type) const {
  if (!audioClipSO) return nullptr;
  for (const AudioClipInfo& info : audioClipSO->allSounds)
    if (info.soundType == type) return &info;
  return nullptr;
}

void SFXManager::PlaySound(SoundType type, int instanceID) {
  if (!isAudioEnabled) return;
  float& timer = soundPlayTimers[type];  // a new type starts at 0
  if (timer > 0) return;
  // Armed before the lookup, so a type without a clip is throttled too.
  timer = soundPlayGap;

  const AudioClipInfo* entry = FindEntry(type);
  if (!entry || entry->audioClip.empty()) return;

  // The last caller is remembered across all types, and id 0 always gets the plain pitch.
  float pitch = instanceID != 0 && instanceID == lastID ? engine::Random::Range(0.97f, 1.03f) : 1.0f;
  if (source) source->pitch = pitch;
  lastID = instanceID;

  if (source && SaveManager::LoadValue<bool>(Keys::SOUNDS_ENABLED, true))
    source->PlayOneShot(entry->audioClip, entry->volume);
}

void SFXManager::PlayFromAudioSource(engine::AudioSource* audioSource, SoundType type) {
  if (!isAudioEnabled || !audioSource) return;
  const AudioClipInfo* entry = FindEntry(type);
  if (!entry || entry->audioClip.empty() || !SaveManager::LoadValue<bool>(Keys::SOUNDS_ENABLED, true)) return;
  // Volume and clip stay changed on the caller's source; its pitch is left alone.
  audioSource->volume = entry->volume;
  audioSource->clip = entry->audioClip;
  audioSource->Play();
}
