#include "game/monetisation/RunnerUpgradeRewardedButtons.h"

#include "game/runner/progression/UpgradeButton.h"
#include "game/runner/progression/UpgradeManager.h"
#include "game/ui/UiBuilder.h"

using ui_build::Place;

void RunnerUpgradeRewardedButton::OnRewardedFinished() {
  UpgradeManager* upgrades = UpgradeManager::Find();
  if (!upgrades) return;
  if (IncrementalUpgrade* upgrade = upgrades->GetIncrementalUpgradeByID(upgradeId))
    upgrades->UpgradeIncrementalWithoutMoney(*upgrade);
}

namespace {

template <class B>
void Build(engine::World& world, UpgradeManager& upgrades, const char* upgradeId, const char* name) {
  UpgradeButton* upgradeButton = upgrades.GetUpgradeButtonByID(upgradeId);
  engine::SceneObject* holder = upgradeButton ? upgradeButton->rewardedUpgButtonObj.get() : nullptr;
  if (!holder) return;
  engine::ui::Button* button =
      ui_build::Button(world, name, holder, Place::Stretch(), "FREE", {0.55f, 0.3f, 0.9f, 1});
  auto* skip = ui_build::Image(world, std::string(name) + "SkipIt", &button->gameObject(),
                               Place::At({1, 0.5f}, {-36, 0}, {64, 56}), ui_build::kGold);
  skip->SetRaycastTarget(false);
  ui_build::Text(world, std::string(name) + "SkipItPrice", &skip->gameObject(), Place::Stretch(), "x3", 30,
                 {0.1f, 0.1f, 0.1f, 1});
  skip->gameObject().SetActive(false);
  auto* rewarded = button->gameObject().AddComponent<B>();
  rewarded->upgradeId = upgradeId;
  rewarded->rwID = name;
  rewarded->skipImage = skip;
  rewarded->button = button;
}

}  // namespace

void InstallRunnerUpgradeRewardedButtons(engine::World& world) {
  UpgradeManager* upgrades = UpgradeManager::Find();
  if (!upgrades) return;
  Build<LenghtUpgradeRewardedButton>(world, *upgrades, "LENGTH", "LenghtUpgradeRewardedButton");
  Build<EvolveUpgradeRewardedButton>(world, *upgrades, "EVOLVE", "EvolveUpgradeRewardedButton");
  Build<RotateSpeedUpgradeRewardedButton>(world, *upgrades, "ROTATE SPEED", "RotateSpeedUpgradeRewardedButton");
  Build<IncomeUpgradeRewardedButton>(world, *upgrades, "INCOME", "IncomeUpgradeRewardedButton");
}
