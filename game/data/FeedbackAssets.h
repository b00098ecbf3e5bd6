#pragma once
// The sound, particle and haptic catalogues.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/services/Haptics.h"
#include "game/foundation/EnumTable.h"
#include "game/foundation/ParticleType.h"
#include "game/foundation/SoundType.h"

struct AudioClipInfo {
  float volume = 0;  // volume scale of the clip
  SoundType soundType = SoundType::ShieldEnemyHit;
  engine::AudioClip audioClip;

  AudioClipInfo() = default;
  AudioClipInfo(float volume, SoundType soundType, engine::AudioClip audioClip)
      : volume(volume), soundType(soundType), audioClip(std::move(audioClip)) {}
};

struct AudioClipList {
  std::vector<AudioClipInfo> allSounds;
};

// The template of an effect: one particle system with these settings.
struct ParticleEffect {
  std::string name;
  engine::ParticleSettings settings;
};

struct Particle {
  bool usePooling = false;
  ParticleType particleType = ParticleType::MoneyCollect;
  ParticleEffect prefab;
  float duration = 0;  // seconds until the effect is returned or destroyed
};

struct ParticlesConfig {
  std::vector<Particle> particles;
};

enum class LockedEnum { Locked = 0, Unlocked = 1 };

template <>
struct EnumTable<LockedEnum> {
  static constexpr std::array<std::string_view, 2> names = {"Locked", "Unlocked"};
};

struct HapticData {
  std::string hapticName;
  engine::services::HapticPreset hapticType = engine::services::HapticPreset::Selection;
  bool isContinuousHaptic = false;
  float continuousHapticAmplitude = 0.5f;
  float continuousHapticFrequency = 0.25f;
  float continuousHapticDuration = 1;
  LockedEnum lockedEnum = LockedEnum::Locked;  // editor marker
};

struct HapticSettings {
  float hapticPermissionPeriod = 0.2f;
  std::vector<HapticData> hapticData;
};
