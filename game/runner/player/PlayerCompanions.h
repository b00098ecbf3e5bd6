#pragma once
// The runner player's companion controllers, as far as the run, the swords and the hits
// read them. Upgrades, outfits, auras and orbs grow these with their own rules.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/data/AuraAssets.h"
#include "game/data/ClothesConfig.h"

// Holds the spin speed the player turns the swordman at each physics step.
class PlayerUpgradeController : public engine::Component {
 public:
  float swordmanRotateSpeed = 12;
  // What the length upgrade adds to the main sword's scale on each axis.
  float lengthUpgradeBoost = 0;

  void UpgradeSwordmanRotateSpeed(float delta) { swordmanRotateSpeed += delta; }
  void UpgradeLenghtByGateValue(float value) { lengthUpgradeBoost += value; }
  float GetRotateSpeed() const { return swordmanRotateSpeed; }
  // The test panel's purchase: "ROTATE SPEED", "LENGTH" or "EVOLVE".
  void CustomUpgradeForTest(const std::string& upgradeID) { (void)upgradeID; }
};

// The swordman's outfit experience.
class ClothesController : public engine::Component {
 public:
  engine::Event<> onEvolve;
  float totalExp = 0;
  // The last saved outfit that counts for stats; none until outfits are set up.
  const ClothesConfig* includedInProgressCloth = nullptr;

  void IncreaseTotalExp(float amount) { totalExp += amount; }
  const ClothesConfig* GetSavedIncludedInProgressClothData() const { return includedInProgressCloth; }
};

// The run's auras; only the damage aura matters to the swords.
class AuraController : public engine::Component {
 public:
  const AuraConfig* damageAuraConfig = nullptr;

  void GenerateAura(AuraType auraType) { (void)auraType; }
  bool IsAuraAlreadyGenerated(AuraType auraType) const { (void)auraType; return false; }
  void StopAura() {}
};

// The orbs circling the swordman deal the total damage of his swords.
class OrbitalOrbController : public engine::Component {
 public:
  int orbDamage = 0;
  bool orbitDamageEnabled = true;
  void SetOrbDamage(int damage) { orbDamage = damage; }
  void OrbitDamageEnabledToggle(bool status) { orbitDamageEnabled = status; }
  void Enable() {}
  void Disable() {}
};
