#pragma once
// The runner's four endless upgrades ("LENGTH", "EVOLVE", "ROTATE SPEED", "INCOME"): loads
// their saved levels and boosts, buys them with Dollars (the price shown on the button) or
// for free (rewarded ad or tickets), and reports one "runner_upgrade" event per purchase.
// Every currency change and every level load reloads all upgrades (levels, boosts, texts,
// button states). The "INCOME" boost is what every Dollar gain adds.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"
#include "game/runner/player/RunnerSeams.h"
#include "game/runner/progression/IncrementalUpgrade.h"
#include "game/ui/ShownPrice.h"

namespace Managers {
class LevelManager;
}


class UpgradeManager : public Singleton<UpgradeManager>, public IIncomeBoost {
 public:
  engine::Event<std::string> onUpgrade;
  // After every reload of the levels and boosts (the main sword reads the "LENGTH" boost).
  engine::Event<> onUpgradesLoaded;
  std::vector<IncrementalUpgrade> incrementalUpgrades;
  // The rewarded buttons (IUpgradeRewardedButton), found in the scene on the first frame when empty.
  std::vector<engine::Handle<engine::Component>> adButtonBases;
  engine::Handle<Managers::LevelManager> levelManagerSoMode;

  void LoadAllUpgrades();
  void LoadIncrementalUpgrade(IncrementalUpgrade& u);
  void SetAllButtonsInteractableStates();
  void SetAllButtonsOnIncreaseMoney();
  void UpgradeIncrementalWithMoney(IncrementalUpgrade& u);
  void UpgradeIncrementalWithoutMoney(IncrementalUpgrade& u);
  IncrementalUpgrade* GetIncrementalUpgradeByID(const std::string& id);
  float GetUpgBoostAsFloatByUpgID(const std::string& id);
  int GetUpgBoostAsIntegerByUpgID(const std::string& id);
  float GetUpgBoostAsFloatByUpgIndex(int i);
  int GetUpgBoostAsIntegerByUpgIndex(int i);
  UpgradeButton* GetUpgradeButtonByID(const std::string& id);
  void SetAllSkipItPriceText();

  float IncomeBoost() const override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  const IncrementalUpgrade* FindLast(const std::string& id) const;
  engine::Connection levelLoaded_;
  engine::Connection currencyChanged_;
  std::vector<engine::Event<>::Id> clicks_;
};
