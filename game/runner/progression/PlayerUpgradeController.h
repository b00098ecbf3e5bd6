#pragma once
// Turns the runner upgrades and the gates into the swordman's spin speed and sword length,
// and EVOLVE purchases into outfit experience (a tenth of the gap to the next outfit each).
// Spin speed = sword controller's speed + "ROTATE SPEED" boost, raised by an active
// rotate-speed aura, capped at the maximum; gate deltas are clamped to min and max.
// Once the "LENGTH" boost reaches maxSwordRange nothing lengthens the sword any more.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/data/SwordAssets.h"
#include "game/runner/player/RunnerSeams.h"

namespace Managers {
class LevelManager;
}
class PlayerController;
class SwerveTouchController;
class UpgradeManager;

class PlayerUpgradeController : public engine::Component, public IPlayerUpgrades {
 public:
  const SwordmanData* swordmanData = nullptr;  // the runner player's when unset
  float swordmanRotateSpeed = 12;
  // The "LENGTH" boost the main sword adds to its scale when it is built; follows every
  // reload of the upgrades.
  float lengthUpgradeBoost = 0;
  engine::Handle<Managers::LevelManager> levelManager;
  engine::Handle<SwerveTouchController> swerveTouchController;
  engine::Handle<PlayerController> playerController;
  engine::Handle<UpgradeManager> upgradeManager;
  float upgradeCountForEvolve = 10;

  void SetRotateSpeed();
  void UpgradeSwordmanRotateSpeed(float delta);
  float GetRotateSpeed() const override { return swordmanRotateSpeed; }
  float GetLengthUpgradeBoost() const override { return lengthUpgradeBoost; }
  void UpgradeLenghtByGateValue(float value);
  void UpgradeLenghtByIncrementalUpgrade();
  void SetCurrentLenght() { UpgradeLenghtByIncrementalUpgrade(); }
  float GetCurrentLenght() const;
  void BuyUpgrade(const std::string& upgradeID);
  void LoadUpgrades();
  // The test panel's purchase: "ROTATE SPEED", "LENGTH" or "EVOLVE"; nothing is saved.
  void CustomUpgradeForTest(const std::string& upgradeID);

  void Awake() override;
  void OnDestroy() override;

 private:
  const SwordmanData* Limits() const;
  float Boost(const char* id) const;
  void SyncLengthBoost();
  engine::Connection levelLoaded_, started_, reloaded_, upgraded_;
};
