/*
 * Keeps the runner's upgrade entries in step with the saved levels and sells the next ones. Awake
 * reads the levels and hooks the paid buttons, OnEnable listens to level loads and currency
 * changes, and Start fills the skip-it prices and does the first full reload. A paid purchase
 * checks and takes the Dollars, then runs the free path, which raises the level and calls
 * LoadAllUpgrades. That reload reads the levels back from the save, so entries sharing an id end
 * up equal.
 */
#include "game/runner/progression/UpgradeManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/data/CurrencyTypes.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/runner/progression/UpgradeButton.h"

namespace {
// Halves to even, as the boosts are read as integers.
int RoundHalfToEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void UpgradeManager::Awake() {
  levelManagerSoMode = Managers::LevelManager::Find();
  for (std::size_t i = 0; i < incrementalUpgrades.size(); ++i) {
    IncrementalUpgrade& u = incrementalUpgrades[i];
    // The entry holds a pointer to this manager's own event, so the manager has to stay at its
    // address while the entries use it.
    u.onUpgrade = &onUpgrade;
    // The boosts are known from creation: the first level may be built before the first frame ends.
    u.currentUpgLevelIndex = SaveManager::LoadValue<int>(u.upgradeID, 0);
    u.LoadUpgrade();
    UpgradeButton* button = u.upgradeButton.get();
    // The click added below captures the index, not a reference, so it survives a reallocation of
    // incrementalUpgrades. It does not survive reordering or shortening the list: entry i must
    // stay at place i.
    engine::ui::Button* paid = button ? button->upgButton.get() : nullptr;
    // An id may be listed once per panel: each button buys through its own entry.
    if (paid) clicks_.push_back(paid->onClick.Add([this, i] { UpgradeIncrementalWithMoney(incrementalUpgrades[i]); }));
  }
}

void UpgradeManager::OnEnable() {
  if (auto* lm = levelManagerSoMode.get()) levelLoaded_ = lm->OnLevelLoaded.Connect([this] { LoadAllUpgrades(); });
  // Which currency changed and by how much is ignored, since each reload starts again from the
  // save. OnDisable drops both connections because their callbacks capture this.
  currencyChanged_ = CurrencySystem::EventManager::OnCurrencyChanged().Connect(
      [this](const CurrencySystem::CurrencySO&, float) { SetAllButtonsOnIncreaseMoney(); });
}

void UpgradeManager::OnDisable() {
  levelLoaded_.Disconnect();
  currencyChanged_.Disconnect();
}

void UpgradeManager::Start() {
  // A list that is already filled is kept and the scene is not searched. The handles store
  // components, so a found button has to be cast from its interface first.
  if (adButtonBases.empty())
    for (IUpgradeRewardedButton* button : world().FindObjectsOfType<IUpgradeRewardedButton>(true))
      if (auto* component = dynamic_cast<engine::Component*>(button)) adButtonBases.emplace_back(component);
  SetAllSkipItPriceText();
  LoadAllUpgrades();
}

void UpgradeManager::LoadAllUpgrades() {
  for (IncrementalUpgrade& u : incrementalUpgrades) {
    u.currentUpgLevelIndex = SaveManager::LoadValue<int>(u.upgradeID, 0);
    LoadIncrementalUpgrade(u);
  }
  // Runs after the loop because a button's state compares the Dollars with the price it shows, and
  // the loop has just rewritten those texts.
  SetAllButtonsInteractableStates();
  // Comes last, so a listener that asks for a boost gets the reloaded one.
  onUpgradesLoaded.Invoke();
}

void UpgradeManager::LoadIncrementalUpgrade(IncrementalUpgrade& u) {
  u.LoadUpgrade();
  u.SetIncrementalUIText();
}

void UpgradeManager::SetAllButtonsInteractableStates() {
  for (IncrementalUpgrade& u : incrementalUpgrades)
    if (UpgradeButton* button = u.upgradeButton.get()) button->LoadButtonState();
}

void UpgradeManager::SetAllButtonsOnIncreaseMoney() { LoadAllUpgrades(); }

void UpgradeManager::UpgradeIncrementalWithMoney(IncrementalUpgrade& u) {
  UpgradeButton* button = u.upgradeButton.get();
  // The price is taken from the button's text and kept in a local, so a reload during the purchase
  // cannot change what is charged. No price means nothing is bought.
  const std::optional<int> price = ShownPrice(button ? button->priceText.get() : nullptr);
  auto* currencies = CurrencySystem::CurrencyManager::Find();
  if (!price || !currencies) return;
  using namespace CurrencySystem;
  const CurrencySO* dollar = currencies->GetCurrencySO(CurrencyType::Soft, SoftCurrencyType::Dollar);
  // An exact match is enough: with 100 shown, 100 Dollars buy and 99.5 do not.
  if (currencies->GetAmount(dollar) < static_cast<float>(*price)) return;
  SaveManager::Batch batch;  // what is paid and what is bought: one commit
  currencies->DecreaseAmount(dollar, static_cast<float>(*price));
  UpgradeIncrementalWithoutMoney(u);
}

void UpgradeManager::UpgradeIncrementalWithoutMoney(IncrementalUpgrade& u) {
  SaveManager::Batch batch;  // the upgrade level and what it changes (the outfit's values)
  u.IncrementCurrentUpgBoost();
  u.SetIncrementalUIText();
  if (UpgradeButton* button = u.upgradeButton.get()) button->OnClick();
  // Brings other entries with the same id up to the new level. It overwrites currentUpgLevelIndex
  // from the save, so the raised level must already be stored by then.
  LoadAllUpgrades();
  auto* gm = Managers::GameManager::Find();
  const PlaySceneType scene = gm ? gm->GetPlaySceneType() : PlaySceneType::Runner;
  auto* lm = levelManagerSoMode.get();
  // The event counts from 1: a levelCounter of 0 is sent as 1, and so is a missing level manager.
  // The reached level is shifted the same way, index 3 being sent as 4.
  const int level = (lm ? lm->levelCounter : 0) + 1;
  if (Tracker* tracker = Tracker::I())
    tracker->Track("runner_upgrade", level,
                   {{"play_scene_type", std::string(PlaySceneTypeName(scene))},
                    {"placement", u.upgradeID},
                    {"reached_level", u.currentUpgLevelIndex + 1}});
}

// Walks the whole list without stopping, so the last entry wins when an id is listed more than
// once. Returns null when none matches.
const IncrementalUpgrade* UpgradeManager::FindLast(const std::string& id) const {
  const IncrementalUpgrade* found = nullptr;
  for (const IncrementalUpgrade& u : incrementalUpgrades)
    if (u.upgradeID == id) found = &u;
  return found;
}

IncrementalUpgrade* UpgradeManager::GetIncrementalUpgradeByID(const std::string& id) {
  const IncrementalUpgrade* u = FindLast(id);
  if (!u)
    LogHelper::Warning("There is no upgrade with this incremental upgrade ID: '" + id + "' !",
                       engine::Color::Yellow());
  // The cast only removes the const that FindLast adds; the entry belongs to this non-const
  // manager. The pointer is good until the list is resized.
  return const_cast<IncrementalUpgrade*>(u);
}

float UpgradeManager::GetUpgBoostAsFloatByUpgID(const std::string& id) {
  const IncrementalUpgrade* u = FindLast(id);
  // -1 stands for "not found", so an entry whose boost is exactly -1 logs the warning too.
  const float boost = u ? u->currentUpgBoost : -1.0f;
  if (boost == -1.0f)
    LogHelper::Warning("There is no boost value with this incremental upgrade ID: '" + id + "' !",
                       engine::Color::Yellow());
  return boost;
}

int UpgradeManager::GetUpgBoostAsIntegerByUpgID(const std::string& id) {
  const IncrementalUpgrade* u = FindLast(id);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const int boost = u ? RoundHalfToEven(u->currentUpgBoost) : -1;
  if (boost == -1)
    LogHelper::Warning("There is no boost value with this incremental upgrade ID: '" + id + "' !",
                       engine::Color::Yellow());
  return boost;
}

float UpgradeManager::GetUpgBoostAsFloatByUpgIndex(int i) {
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  if (i >= 0 && i < static_cast<int>(incrementalUpgrades.size()))
    return incrementalUpgrades[static_cast<std::size_t>(i)].currentUpgBoost;
  LogHelper::Warning("There is no boost value with this incremental upgrade Index: '" + std::to_string(i) + "' !",
                     engine::Color::Yellow());
  return -1;
}

int UpgradeManager::GetUpgBoostAsIntegerByUpgIndex(int i) {
  if (i >= 0 && i < static_cast<int>(incrementalUpgrades.size()))
    return RoundHalfToEven(incrementalUpgrades[static_cast<std::size_t>(i)].currentUpgBoost);
  LogHelper::Warning("There is no boost value with this incremental upgrade Index: '" + std::to_string(i) + "' !",
                     engine::Color::Yellow());
  return -1;
}

UpgradeButton* UpgradeManager::GetUpgradeButtonByID(const std::string& id) {
  const IncrementalUpgrade* u = FindLast(id);
  if (!u)
    LogHelper::Warning("There is no upgrade button with this incremental upgrade ID: '" + id + "' !",
                       engine::Color::Yellow());
  return u ? u->upgradeButton.get() : nullptr;
}

void UpgradeManager::SetAllSkipItPriceText() {
  for (const auto& handle : adButtonBases)
    if (auto* button = dynamic_cast<IUpgradeRewardedButton*>(handle.get())) button->AssignSkipItPriceText();
}

float UpgradeManager::IncomeBoost() const {
  // A missing entry gives 0 without a warning, unlike the getters' -1, because this value is added
  // to gains.
  const IncrementalUpgrade* u = FindLast("INCOME");
  return u ? u->currentUpgBoost : 0.0f;
}
