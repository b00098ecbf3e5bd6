#pragma once
// The run-long auras (Damage, RotateSpeed, Length): each type at most once until the next
// level's set-up (StopAura). The first aura granted stays visible; a later one hands its
// spark and circle effects to it and is removed, and from then on the first aura's colour
// cycles through the rune colours of every aura granted. When no listed colour differs from
// the current one the cycle keeps the colour and looks again after its delay.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/data/AuraAssets.h"
#include "game/foundation/Singleton.h"
#include "game/runner/player/RunnerSeams.h"

class PlayerController;

enum class RotAxis { X = 0, Y = 1, Z = 2 };

// Turns its object about one local axis; the aura effects' rings use it.
class RotateObject : public engine::Component {
 public:
  float rotationSpeed = -10;  // degrees per second
  RotAxis rotationRotAxis = RotAxis::Z;
  void Update() override;
};

class AuraBase : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> auraEffect;   // its main effect; destroying it ends the look
  engine::Handle<engine::ParticleSystem> runeEffect;  // start colour: the aura's rune colour
  engine::Handle<engine::SceneObject> sparkEffect;
  engine::Handle<engine::SceneObject> verticalCircles;
  AuraType auraType = AuraType::Damage;

  void StopAuraEffect();
};

class DamageAura : public AuraBase {
 public:
  void Awake() override { auraType = AuraType::Damage; }
};
class RotateSpeedAura : public AuraBase {
 public:
  void Awake() override { auraType = AuraType::RotateSpeed; }
};
class LengthAura : public AuraBase {
 public:
  void Awake() override { auraType = AuraType::Length; }
};

class AuraController : public Singleton<AuraController>, public IPlayerAuras {
 public:
  engine::Handle<PlayerController> playerController;
  engine::Handle<engine::SceneObject> auraTarget;
  std::vector<const AuraConfig*> auraConfigs;
  float colorTransitionDelay = 1.0f;
  float colorTransitionTime = 0.6f;
  std::vector<engine::Handle<AuraBase>> generatedAuraList;
  std::vector<engine::Color> auraColorList;
  engine::Handle<engine::MeshRenderer> firstAuraRuneMaterial;
  engine::Handle<engine::MeshRenderer> firstAuraMaterial;
  const AuraConfig* damageAuraConfig = nullptr;
  const AuraConfig* rotateSpeedAuraConfig = nullptr;
  const AuraConfig* lengthAuraConfig = nullptr;
  engine::RoutineId colorTransitionRoutine = 0;

  void GenerateAura(AuraType auraType);
  const AuraConfig* GetAuraConfig(AuraType auraType) const;
  void AddAura(engine::SceneObject& auraObject);
  void AddAuraColor(AuraBase& aura);
  void AuraOverride(AuraBase& newAura);
  void StartColorTransitionRoutine();
  void StopColorTransitionRoutine();
  engine::Routine ColorTransitionRoutine();
  void StopAura();
  const AuraConfig* GetDamageAuraConfig() const override { return damageAuraConfig; }
  const AuraConfig* GetRotateSpeedAuraConfig() const { return rotateSpeedAuraConfig; }
  const AuraConfig* GetLengthAuraConfig() const { return lengthAuraConfig; }
  bool IsAuraAlreadyGenerated(AuraType auraType) const;
  // The index of the next listed colour after `after` that differs from `current`, wrapping;
  // -1 when every listed colour equals it.
  static int NextDifferentColor(const std::vector<engine::Color>& colors, int after, engine::Color current);

  void Awake() override;
};
