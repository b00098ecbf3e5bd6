/*
 * Keeps the swordman's spin speed and sword length in step with purchases, level loads and game
 * start. Awake fills the handles that are still unset and subscribes to the managers' events; the
 * handlers then recompute or pass on the values concerned. Spin speed is stored here in
 * swordmanRotateSpeed, while length changes go to the sword controller and just the "LENGTH" boost
 * is cached. Limits and boosts are looked up at the moment of use, so changed data counts from the
 * next call.
 */
#include "game/runner/progression/PlayerUpgradeController.h"

#include <algorithm>

#include "game/feedback/VFXManager.h"
#include "game/flow/LevelManager.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/UpgradeManager.h"

void PlayerUpgradeController::Awake() {
  if (!levelManager) levelManager = Managers::LevelManager::Find();
  if (!swerveTouchController) swerveTouchController = SwerveTouchController::Find();
  if (!playerController) playerController = GetComponent<PlayerController>();
  if (!upgradeManager) upgradeManager = UpgradeManager::Find();
  // Replaces whatever value the field was given before Awake.
  upgradeCountForEvolve = 10;
  if (auto* lm = levelManager.get()) levelLoaded_ = lm->OnLevelLoaded.Connect([this] { LoadUpgrades(); });
  if (auto* swerve = swerveTouchController.get()) started_ = swerve->OnGameIsStarted.Connect([this] { SetRotateSpeed(); });
  if (auto* upgrades = upgradeManager.get()) {
    upgraded_ = upgrades->onUpgrade.Connect([this](std::string id) { BuyUpgrade(id); });
    reloaded_ = upgrades->onUpgradesLoaded.Connect([this] { SyncLengthBoost(); });
  }
  // Picks up upgrades that were loaded before the connection above existed.
  SyncLengthBoost();
}

// The listeners capture this object, so they must not outlive it.
void PlayerUpgradeController::OnDestroy() {
  levelLoaded_.Disconnect();
  started_.Disconnect();
  upgraded_.Disconnect();
  reloaded_.Disconnect();
}

// The component's own data wins over the player's; callers must cope with null, which means no
// limits apply.
const SwordmanData* PlayerUpgradeController::Limits() const {
  if (swordmanData) return swordmanData;
  const PlayerController* player = playerController.get();
  return player ? player->swordmanData : nullptr;
}

// A missing manager or a negative answer counts as no boost.
float PlayerUpgradeController::Boost(const char* id) const {
  UpgradeManager* upgrades = upgradeManager.get();
  if (!upgrades) return 0;
  return std::max(0.0f, upgrades->GetUpgBoostAsFloatByUpgID(id));
}

void PlayerUpgradeController::SyncLengthBoost() { lengthUpgradeBoost = Boost("LENGTH"); }

// Recomputes from the sources, so gate gains held in swordmanRotateSpeed are dropped. The aura's
// share applies to the boosted sum: speed 10 plus boost 2 with a share of 0.5 gives 12 + 6 = 18,
// which is then capped.
void PlayerUpgradeController::SetRotateSpeed() {
  PlayerController* player = playerController.get();
  SwordController* swords = player ? player->GetSwordController() : nullptr;
  float speed = (swords ? swords->GetRotateSpeed() : 0.0f) + Boost("ROTATE SPEED");
  AuraController* auras = player ? player->GetAuraController() : nullptr;
  if (auras && auras->rotateSpeedAuraConfig) speed += speed * auras->rotateSpeedAuraConfig->GetBonusValuePercent();
  if (const SwordmanData* limits = Limits()) speed = std::min(speed, limits->maxSwordmanRotateSpeed);
  swordmanRotateSpeed = speed;
}

// Works on the stored speed, so the change lasts until SetRotateSpeed next runs.
void PlayerUpgradeController::UpgradeSwordmanRotateSpeed(float delta) {
  swordmanRotateSpeed += delta;
  const SwordmanData* limits = Limits();
  if (!limits) return;
  if (swordmanRotateSpeed < limits->minSwordmanRotateSpeed) swordmanRotateSpeed = limits->minSwordmanRotateSpeed;
  if (swordmanRotateSpeed > limits->maxSwordmanRotateSpeed) swordmanRotateSpeed = limits->maxSwordmanRotateSpeed;
}

// The limit is tested against the bought boost before the value is applied: gate gains do not
// count toward it, and the value is passed on uncut.
void PlayerUpgradeController::UpgradeLenghtByGateValue(float value) {
  const SwordmanData* limits = Limits();
  if (limits && Boost("LENGTH") >= limits->maxSwordRange) return;
  PlayerController* player = playerController.get();
  SwordController* swords = player ? player->GetSwordController() : nullptr;
  if (!swords) return;
  swords->UpgradeRange(value);
  engine::SceneObject* holder = swords->mainSwordHolder.get();
  if (auto* vfx = VFXManager::Find(); vfx && holder)
    if (engine::SceneObject* fx = vfx->PlayParticle(ParticleType::SwordUpgrade, holder->transform().position(),
                                                    engine::Identity(), &holder->transform())) {
      // The effect was placed by world position; now it is pinned to the holder's own origin and
      // turned in the holder's space.
      fx->transform().SetLocalPosition(engine::Vec3(0));
      fx->transform().SetLocalRotation(engine::Euler(-90, 0, 0));
    }
}

void PlayerUpgradeController::UpgradeLenghtByIncrementalUpgrade() {
  UpgradeManager* upgrades = upgradeManager.get();
  const IncrementalUpgrade* length = upgrades ? upgrades->GetIncrementalUpgradeByID("LENGTH") : nullptr;
  if (!length) return;
  UpgradeLenghtByGateValue(length->GetFloatUpgAmountWithIndex(length->GetCurrentUpgLevel()));
}

// A missing outfit, sword or manager adds 0: outfit 0.5, boost 1 and sword 2 give 3.5.
float PlayerUpgradeController::GetCurrentLenght() const {
  const PlayerController* player = playerController.get();
  const ClothesController* clothes = player ? player->GetClothesController() : nullptr;
  const ClothesConfig* cloth = clothes ? clothes->GetSavedIncludedInProgressClothData() : nullptr;
  const SwordController* swords = player ? player->GetSwordController() : nullptr;
  const MainSwordData* data = swords ? swords->GetMainSwordData() : nullptr;
  return (cloth ? cloth->lenght : 0.0f) + Boost("LENGTH") + (data ? data->lenght : 0.0f);
}

// Handles the manager's onUpgrade. Ids without a branch, such as "INCOME", change nothing here.
void PlayerUpgradeController::BuyUpgrade(const std::string& upgradeID) {
  if (upgradeID == "LENGTH") {
    UpgradeLenghtByIncrementalUpgrade();
  } else if (upgradeID == "EVOLVE") {
    PlayerController* player = playerController.get();
    if (ClothesController* clothes = player ? player->GetClothesController() : nullptr)
      clothes->IncreaseExpByIncrementalUpgrade(upgradeCountForEvolve);
  } else if (upgradeID == "ROTATE SPEED") {
    SetRotateSpeed();
  }
}

void PlayerUpgradeController::LoadUpgrades() {
  // The sword controller rebuilds the main sword on this same notification, before this runs.
  SyncLengthBoost();
  SetRotateSpeed();
  UpgradeLenghtByIncrementalUpgrade();
}

void PlayerUpgradeController::CustomUpgradeForTest(const std::string& upgradeID) {
  UpgradeManager* upgrades = upgradeManager.get();
  PlayerController* player = playerController.get();
  if (upgradeID == "LENGTH") {
    for (int i = 0; i < 3; ++i) {
      if (upgrades && upgrades->onUpgrade.HasListeners()) upgrades->onUpgrade.Invoke("LENGTH");
      UpgradeLenghtByIncrementalUpgrade();
    }
  } else if (upgradeID == "EVOLVE") {
    // Goes to the sword controller, whereas a real purchase adds outfit experience in BuyUpgrade.
    if (SwordController* swords = player ? player->GetSwordController() : nullptr) swords->EvolveForTesting();
  } else if (upgradeID == "ROTATE SPEED") {
    if (upgrades && upgrades->onUpgrade.HasListeners()) upgrades->onUpgrade.Invoke("ROTATE SPEED");
    SetRotateSpeed();
  }
}
