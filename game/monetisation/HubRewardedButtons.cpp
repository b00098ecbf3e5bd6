/*
 * Builds the hub's reward buttons at run time and turns a finished reward into a free upgrade
 * step. InstallHubRewardedButtons walks the sword rows and the hero upgrade lines, lays a button
 * into each holder it finds and links it to its row. When the reward finishes, OnRewardedFinished
 * follows that link back and upgrades without coins. The rows and their holders must therefore
 * exist before the installer runs.
 */
#include "game/monetisation/HubRewardedButtons.h"

#include "game/hub/ArenaSwordUpgradeButton.h"
#include "game/hub/HubCharacterUpgradeButton.h"
#include "game/hub/HubUpgradeManager.h"
#include "game/hub/HubPanelsInstaller.h"
#include "game/monetisation/OfferManager.h"
#include "game/ui/UiBuilder.h"

using ui_build::Place;

// Replaces the id that Build took from the object's name. It reads the row handle, which the
// installer assigns only after AddComponent has returned; without a row or its sword data the
// first id stays.
void ArenaSwordUpgRwButton::Start() {
  const ArenaSwordUpgradeButton* row = arenaSwordUpgradeButton.get();
  if (row && row->arenaSwordData) rwID = row->arenaSwordData->arenaSwordId + "_arena_sword_upg_rewarded";
}

// A missing target throws, so the base gives paid tickets back.
void ArenaSwordUpgRwButton::OnRewardedFinished() {
  RewardTarget(arenaSwordUpgradeButton.get(), "the arena sword row").UpgradeIncrementalWithoutCoin();
}

// The line is looked up from its button when the reward is granted. A missing manager throws
// before the lookup and a missing line before the upgrade, so no step is half applied.
void HubCharacterUpgradeRwButton::OnRewardedFinished() {
  HubUpgradeManager& upgrades = RewardTarget(hubUpgradeManager, "the hub upgrade manager");
  HubIncrementalUpgrade* line = upgrades.GetIncrementalUpgradeByUpgButton(hubCharacterUpgradeButton.get());
  upgrades.UpgradeIncrementalWithoutCoin(RewardTarget(line, "the hero upgrade line"));
}

void BlackSmithBundleOffers::ShowBundleOfferDirectly(IAPItemType itemType) {
  if (OfferManager* offers = offerManager.get()) offers->ShowBundleOfferDirectly(itemType, nullptr);
}

namespace {

// A purple "FREE" button filling the holder, its ticket price at its right edge.
template <class B>
B* Build(engine::World& world, engine::SceneObject* holder, const std::string& name) {
  engine::ui::Button* button = ui_build::Button(world, name, holder, Place::Stretch(), "FREE", {0.55f, 0.3f, 0.9f, 1});
  auto* skip = ui_build::Image(world, name + "SkipIt", &button->gameObject(), Place::At({1, 1}, {-34, -26}, {64, 48}),
                               ui_build::kGold);
  skip->SetRaycastTarget(false);
  ui_build::Text(world, name + "SkipItPrice", &skip->gameObject(), Place::Stretch(), "x3", 28, {0.1f, 0.1f, 0.1f, 1});
  // The ticket price starts hidden; the reward button gets it through skipImage below.
  skip->gameObject().SetActive(false);
  auto* rewarded = button->gameObject().AddComponent<B>();
  rewarded->rwID = name;
  rewarded->skipImage = skip;
  rewarded->button = button;
  return rewarded;
}

}  // namespace

void InstallHubRewardedButtons(GamePart& scene, OfferManager* offers) {
  engine::World& world = scene.world;
  // Inactive rows are searched too, so a row hidden at install time still gets its button.
  for (ArenaSwordUpgradeButton* row : world.FindObjectsOfType<ArenaSwordUpgradeButton>(true)) {
    engine::SceneObject* holder = row->rewardedUpgButtonObj.get();
    if (!holder || !row->arenaSwordData) continue;
    auto* rw = Build<ArenaSwordUpgRwButton>(world, holder, SwordRowName(row->arenaSwordData->arenaSwordId, "RewardedUpgradeButton"));
    rw->arenaSwordUpgradeButton = row;
  }
  if (auto* upgrades = scene.container.TryResolve<HubUpgradeManager>())
    for (HubIncrementalUpgrade& line : upgrades->incrementalUpgrades) {
      HubCharacterUpgradeButton* button = line.characterUpgradeButton.get();
      engine::SceneObject* holder = button ? button->rewardedUpgButtonObj.get() : nullptr;
      if (!holder) continue;
      // The name serves as placement id as well, since this class has no Start of its own to
      // replace it: a line "abc" reports as "abc_RewardedUpgradeButton".
      auto* rw = Build<HubCharacterUpgradeRwButton>(world, holder, line.hubUpgradeID + "_RewardedUpgradeButton");
      rw->hubUpgradeManager = upgrades;
      rw->hubCharacterUpgradeButton = button;
      // Links back, so the upgrade button can reach the reward button laid over it.
      button->skipItRewardedAdButtonBase = rw;
    }
  // Without an offer manager nothing is bound, so users of IBundleOfferOpener must cope with its
  // absence.
  if (offers) {
    auto* opener = offers->gameObject().AddComponent<BlackSmithBundleOffers>();
    opener->offerManager = offers;
    scene.container.BindAs<IBundleOfferOpener>(opener);
  }
}
