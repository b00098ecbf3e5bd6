#pragma once
// What the hub currency bar refreshes after a coin or ticket change. The hero upgrades
// and the blacksmith come with the hub.
#include "engine/core/Event.h"
#include "game/foundation/Singleton.h"

class HubUpgradeManager : public Singleton<HubUpgradeManager> {
 public:
  engine::Event<> upgradesReloaded;
  void LoadAllUpgrades() { upgradesReloaded.Invoke(); }
};

class ArenaSwordProgressionManager : public Singleton<ArenaSwordProgressionManager> {
 public:
  engine::Event<> swordUpgradesReloaded;
  void LoadAllSwordUpgrades() { swordUpgradesReloaded.Invoke(); }
};
