/*
 * Turns a finished rewarded ad into a free level of a runner upgrade. The installer walks the
 * manager's incremental upgrades, picks a button class by upgrade id and lets Build lay the button
 * into the holder of the paid one. The built buttons then go together to one price transmitter, so
 * they share a single remote ticket price. Later the reward arrives in OnRewardedFinished, which
 * finds its upgrade again through the stored id.
 */
#include "game/monetisation/RunnerUpgradeRewardedButtons.h"

#include <vector>

#include "game/monetisation/RemoteSkipItPriceTransmitter.h"
#include "game/runner/progression/UpgradeButton.h"
#include "game/runner/progression/UpgradeManager.h"
#include "game/ui/UiBuilder.h"

using ui_build::Place;

// A missing manager or upgrade throws, so the base gives paid tickets back.
void RunnerUpgradeRewardedButton::OnRewardedFinished() {
  UpgradeManager& upgrades = RewardTarget(UpgradeManager::Find(), "the runner upgrade manager");
  // The upgrade is looked up by id at reward time, so the button keeps no pointer into the
  // manager's list.
  upgrades.UpgradeIncrementalWithoutMoney(RewardTarget(upgrades.GetIncrementalUpgradeByID(upgradeId), "the upgrade"));
}

namespace {

template <class B>
AdIntegration::RewardedAdButtonBase* Build(engine::World& world, IncrementalUpgrade& upgrade, const std::string& name) {
  UpgradeButton* upgradeButton = upgrade.upgradeButton.get();
  engine::SceneObject* holder = upgradeButton ? upgradeButton->rewardedUpgButtonObj.get() : nullptr;
  // An upgrade without a paid button or without a holder gets no reward button.
  if (!holder) return nullptr;
  engine::ui::Button* button =
      ui_build::Button(world, name, holder, Place::Stretch(), "FREE", {0.55f, 0.3f, 0.9f, 1});
  auto* skip = ui_build::Image(world, name + "SkipIt", &button->gameObject(), Place::At({1, 0.5f}, {-36, 0}, {64, 56}),
                               ui_build::kGold);
  // The ticket badge lets taps through to the button it lies on.
  skip->SetRaycastTarget(false);
  ui_build::Text(world, name + "SkipItPrice", &skip->gameObject(), Place::Stretch(), "x3", 30, {0.1f, 0.1f, 0.1f, 1});
  skip->gameObject().SetActive(false);
  auto* rewarded = button->gameObject().AddComponent<B>();
  rewarded->upgradeId = upgrade.upgradeID;
  rewarded->rwID = name;
  rewarded->skipImage = skip;
  rewarded->button = button;
  rewarded->isIncrementalUpgradeButton = true;
  // Runs last, when the id, the name and the incremental flag are already in place.
  rewarded->SetIfRwIsRunnerIncrementalUpgButton();
  return rewarded;
}

}  // namespace

void InstallRunnerUpgradeRewardedButtons(engine::World& world) {
  UpgradeManager* upgrades = UpgradeManager::Find();
  if (!upgrades) return;
  std::vector<AdIntegration::RewardedAdButtonBase*> built;
  for (IncrementalUpgrade& upgrade : upgrades->incrementalUpgrades) {
    const UpgradeButton* button = upgrade.upgradeButton.get();
    if (!button || !button->upgButton) continue;
    // Named after the paid button it lies over: "LengthUpgradeButton" -> "LengthUpgradeRewardedButton".
    std::string name = button->upgButton->gameObject().name();
    if (const auto at = name.rfind("Button"); at != std::string::npos) name.insert(at, "Rewarded");
    const std::string& id = upgrade.upgradeID;
    // The ids exclude one another, so one upgrade gets at most one button; an id outside these
    // four gets none.
    if (id == "LENGTH") built.push_back(Build<LenghtUpgradeRewardedButton>(world, upgrade, name));
    if (id == "EVOLVE") built.push_back(Build<EvolveUpgradeRewardedButton>(world, upgrade, name));
    if (id == "ROTATE SPEED") built.push_back(Build<RotateSpeedUpgradeRewardedButton>(world, upgrade, name));
    if (id == "INCOME") built.push_back(Build<IncomeUpgradeRewardedButton>(world, upgrade, name));
  }
  AdIntegration::RemoteSkipItPriceTransmitter::Place(world, "IncrementalUpgradeTicketPrice",
                                                     AdIntegration::SkipItRemoteType::IncrementalUpgradeTicketCount, built);
}
