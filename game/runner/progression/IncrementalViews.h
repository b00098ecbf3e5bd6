#pragma once
// The views that carry the runner upgrade buttons: on the start panel and on the win panel.
// The win panel's reloads every upgrade whenever it is shown, so prices and states are current.
#include "game/foundation/ViewBase.h"
#include "game/runner/progression/UpgradeManager.h"

class IncrementalStartView : public ViewBase {};

class IncrementalEndView : public ViewBase {
 public:
  void OnEnable() override {
    if (UpgradeManager* upgrades = UpgradeManager::Find()) upgrades->LoadAllUpgrades();
  }
};
