#pragma once
// Which upgrade table an upgrade uses: 0-3 are the runner's own upgrades, 4-8 the hero stats of the hub.

enum class IncrementalUpgradeType {
  Evolution = 0,
  RotateSpeed = 1,
  Length = 2,
  Income = 3,
  ArenaStamina = 4,
  ArenaDamage = 5,
  ArenaHealth = 6,
  ArenaWalkSpeed = 7,
  ArenaCriticalChance = 8,
};
