/*
 * Turns a click on a hero upgrade button into a paid, saved level and answers queries about the
 * resulting boosts. Only the level index of a line is saved; the boost is summed again from the
 * upgrade tables on each load. Awake wires the buttons, Start loads the levels, and a purchase
 * runs the payment, the level step, the save and then a full reload that refreshes the lines and
 * buttons. Tables come from the remote config when it has an enabled record, and from the line's
 * asset otherwise.
 */
#include "game/hub/HubUpgradeManager.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/hub/HubCharacterUpgradeButton.h"
#include "game/runner/progression/ClothesController.h"
#include "game/ui/ShownPrice.h"

using CurrencySystem::CurrencyType;
using CurrencySystem::SoftCurrencyType;

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(float v) { return static_cast<int>(std::nearbyint(v)); }


// Null means the caller uses the asset's own list. An enabled record replaces that list
// completely, even when its own list is empty, in which case the line counts as maxed out at level
// 0.
const ArenaUpgradeConfigBase* RemoteRecord(const IncrementalUpgradeSO* so) {
  if (!so) return nullptr;
  RemoteConfigData* remote = RemoteConfigData::Find();
  if (!remote) return nullptr;
  const ArenaUpgradeConfigBase* record =
      remote->arenaHeroUpgradeConfig.value.GetIncrementalUpgradeConfigByType(so->incrementalUpgradeType);
  return record && record->isEnabled ? record : nullptr;
}

void Warn(const std::string& text) { LogHelper::Warning(text, engine::Color::Yellow()); }

}  // namespace

// Prints at most two decimals and trims what carries no value: 1.50 becomes 1.5 and 2.00 becomes
// 2. The zero loop stops at the point, so 10.00 gives 10 and not 1. A small negative such as
// -0.001 is cut down to -0 and then loses its sign.
std::string FormatStat(float value) {
  std::string s = fmt::format("{:.2f}", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s.erase(0, 1);  // erased, not assigned: g++ 12 warns falsely on the assignment
  return s;
}

// ---- one line ----

std::vector<FloatUpgradeInfo> HubIncrementalUpgrade::GetFloatUpgradeList() const {
  if (const auto* r = RemoteRecord(upgradeSO)) return r->upgradeListFloat;
  return upgradeSO ? upgradeSO->upgradeListFloat : std::vector<FloatUpgradeInfo>{};
}

std::vector<IntUpgradeInfo> HubIncrementalUpgrade::GetIntegerUpgradeList() const {
  if (const auto* r = RemoteRecord(upgradeSO)) return r->upgradeListInteger;
  return upgradeSO ? upgradeSO->upgradeListInteger : std::vector<IntUpgradeInfo>{};
}

int HubIncrementalUpgrade::TableCount() const {
  return static_cast<int>(IsInteger() ? GetIntegerUpgradeList().size() : GetFloatUpgradeList().size());
}

// Past the end of the table the asset's after-loop amount applies; without an asset, the default
// of a fresh IncrementalUpgradeSO does. A negative index takes the same path.
float HubIncrementalUpgrade::GetFloatHubUpgAmountWithIndex(int i) const {
  const auto list = GetFloatUpgradeList();
  if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<std::size_t>(i)].addUpgradeAmount;
  return upgradeSO ? upgradeSO->upgradeFloatAmountAfterLoop : IncrementalUpgradeSO{}.upgradeFloatAmountAfterLoop;
}

int HubIncrementalUpgrade::GetIntHubUpgAmountWithIndex(int i) const {
  const auto list = GetIntegerUpgradeList();
  if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<std::size_t>(i)].addUpgradeAmount;
  return upgradeSO ? upgradeSO->upgradeIntegerAmountAfterLoop : IncrementalUpgradeSO{}.upgradeIntegerAmountAfterLoop;
}

float HubIncrementalUpgrade::AmountOf(int i) const {
  return IsInteger() ? static_cast<float>(GetIntHubUpgAmountWithIndex(i)) : GetFloatHubUpgAmountWithIndex(i);
}

// Sums the amounts of the levels already bought, starting from zero so that repeated calls don't
// pile up. With amounts 5, 5, 10 and level index 2 the boost is 10; the 10 at index 2 is what the
// next level adds.
void HubIncrementalUpgrade::LoadUpgrade() {
  float boost = 0;
  for (int i = 0; i < currentHubUpgLevelIndex; ++i) boost += AmountOf(i);
  currentUpgBoost = boost;
}

float HubIncrementalUpgrade::GetNextUpgBoost() const { return AmountOf(currentHubUpgLevelIndex); }

int HubIncrementalUpgrade::GetCurrentHubUpgradePrice() const {
  const IncrementalUpgradeSO defaults;
  const IncrementalUpgradeSO& so = upgradeSO ? *upgradeSO : defaults;
  // Stays in force when the level lies beyond the table.
  int price = so.addPriceAmountAfterLoop;
  const int i = currentHubUpgLevelIndex;
  if (IsInteger()) {
    const auto list = GetIntegerUpgradeList();
    if (i >= 0 && i < static_cast<int>(list.size())) price = list[static_cast<std::size_t>(i)].price;
  } else {
    const auto list = GetFloatUpgradeList();
    if (i >= 0 && i < static_cast<int>(list.size())) price = list[static_cast<std::size_t>(i)].price;
  }
  // The multiplier applies to table and after-loop prices alike, and fractions are dropped: 25 at
  // 1.5 is 37.5, which becomes 37.
  return static_cast<int>(std::floor(so.upgradePriceMultiplier * static_cast<float>(price)));
}

int HubIncrementalUpgrade::GetSkipItPriceAmountAfterLoop() const {
  return upgradeSO ? upgradeSO->skipItPriceAmountAfterLoop : IncrementalUpgradeSO{}.skipItPriceAmountAfterLoop;
}

// Unlike the coin price, this one is returned without the multiplier.
int HubIncrementalUpgrade::GetCurrentUpgradeSkipItPrice() const {
  const int i = currentHubUpgLevelIndex;
  if (IsInteger()) {
    const auto list = GetIntegerUpgradeList();
    if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<std::size_t>(i)].skipItPrice;
  } else {
    const auto list = GetFloatUpgradeList();
    if (i >= 0 && i < static_cast<int>(list.size())) return list[static_cast<std::size_t>(i)].skipItPrice;
  }
  return GetSkipItPriceAmountAfterLoop();
}

// The index counts bought levels, so a table of five entries has a next entry at 0 to 4 and is
// exhausted at 5.
bool HubIncrementalUpgrade::IsUpgradeMaxedOut() const { return currentHubUpgLevelIndex >= TableCount(); }

void HubIncrementalUpgrade::SetIncrementalUIText() {
  HubCharacterUpgradeButton* button = characterUpgradeButton.get();
  if (!button) return;
  if (IsUpgradeMaxedOut()) {
    button->isMaxedOut = true;
    return;
  }
  // This text is also the price charged: UpgradeIncrementalWithCoin reads it back.
  if (auto* t = button->priceText.get()) t->SetText(std::to_string(GetCurrentHubUpgradePrice()));
}

void HubIncrementalUpgrade::IncrementCurrentUpgBoost() {
  // Uses the index before it moves on, so the amount added is the one GetNextUpgBoost announced.
  // Listeners of onHubUpgrade then see the new boost and level, but they run before the level is
  // saved.
  currentUpgBoost += AmountOf(currentHubUpgLevelIndex);
  currentHubUpgLevelIndex += 1;
  if (hubUpgradeManager) hubUpgradeManager->onHubUpgrade.Invoke();
  SaveManager::SaveValue<int>(hubUpgradeID, currentHubUpgLevelIndex);
}

// ---- the manager ----

void HubUpgradeManager::Inject(engine::di::Injector& in) {
  in.OptionalField(hubCharacter);
  in.OptionalField(levelCounter);
  in.OptionalField(currencyManager);
}

void HubUpgradeManager::Awake() {
  for (HubIncrementalUpgrade& line : incrementalUpgrades) {
    // IncrementCurrentUpgBoost needs this back pointer to raise onHubUpgrade.
    line.hubUpgradeManager = this;
    HubCharacterUpgradeButton* button = line.characterUpgradeButton.get();
    if (!button || !button->upgButton) continue;
    const std::string id = line.hubUpgradeID;
    HubIncrementalUpgrade* target = &line;
    // The list is not resized after creation, so the line's address holds.
    clicks_.emplace_back(button,
                         button->upgButton->onClick.Add([this, target] { UpgradeIncrementalWithCoin(*target); }));
  }
}

void HubUpgradeManager::Start() { LoadAllUpgrades(); }

// The click handlers capture the manager and a line's address, so they must be off the buttons
// before the manager goes. Buttons that are already gone are skipped.
void HubUpgradeManager::OnDestroy() {
  for (auto& [button, id] : clicks_)
    if (HubCharacterUpgradeButton* b = button.get(); b && b->upgButton) b->upgButton->onClick.Remove(id);
  clicks_.clear();
}

std::vector<std::pair<std::string, int>> HubUpgradeManager::StatLevels() const {
  std::vector<std::pair<std::string, int>> levels;
  for (const HubIncrementalUpgrade& line : incrementalUpgrades) levels.emplace_back(line.hubUpgradeID, line.currentHubUpgLevelIndex);
  return levels;
}

// When several lines share an id, the last in the list wins. The pointer refers into
// incrementalUpgrades and holds only while that list is not resized.
const HubIncrementalUpgrade* HubUpgradeManager::FindLast(const std::string& id) const {
  const HubIncrementalUpgrade* found = nullptr;
  for (const HubIncrementalUpgrade& line : incrementalUpgrades)
    if (line.hubUpgradeID == id) found = &line;
  return found;
}

// A result of -1 marks an unknown id, here and in the three getters below, and is not a boost.
int HubUpgradeManager::GetUpgBoostAsIntegerByUpgID(const std::string& id) {
  if (const auto* line = FindLast(id)) return RoundHalfToEven(line->currentUpgBoost);
  Warn("There is no boost value with this incremental upgrade ID: '" + id + "' !");
  return -1;
}

int HubUpgradeManager::GetNextUpgBoostAsIntegerByUpgID(const std::string& id) {
  if (const auto* line = FindLast(id)) return RoundHalfToEven(line->GetNextUpgBoost());
  Warn("There is no next boost value with this incremental upgrade ID: '" + id + "' !");
  return -1;
}

float HubUpgradeManager::GetUpgBoostAsFloatByUpgID(const std::string& id) {
  if (const auto* line = FindLast(id)) return line->currentUpgBoost;
  Warn("There is no boost value with this incremental hub upgrade ID: '" + id + "' !");
  return -1;
}

float HubUpgradeManager::GetNextUpgBoostAsFloatByUpgID(const std::string& id) {
  if (const auto* line = FindLast(id)) return line->GetNextUpgBoost();
  Warn("There is no next boost value with this incremental hub upgrade ID: '" + id + "' !");
  return -1;
}

// Null without a clothes controller; the two base getters then keep their last value.
const ClothesConfig* HubUpgradeManager::StatOutfit() const {
  const ClothesController* clothes = ClothesController::Find();
  return clothes ? clothes->GetSavedIncludedInProgressClothData() : nullptr;
}

int HubUpgradeManager::GetCurrentBaseDamage() {
  // Refreshes the cached field on each call, so the value follows the saved outfit.
  if (const ClothesConfig* outfit = StatOutfit()) characterBaseDamage = outfit->initialDamage;
  return characterBaseDamage;
}

float HubUpgradeManager::GetCurrentBaseStamina() {
  if (const ClothesConfig* outfit = StatOutfit()) characterBaseStamina = outfit->stamina;
  return characterBaseStamina;
}

HubIncrementalUpgrade* HubUpgradeManager::GetIncrementalUpgradeByID(const std::string& id) {
  const HubIncrementalUpgrade* line = FindLast(id);
  if (!line) Warn("There is no upgrade with this incremental upgrade ID: '" + id + "' !");
  // The cast only undoes the const that FindLast adds; this method is not const and the list is
  // the manager's own.
  return const_cast<HubIncrementalUpgrade*>(line);
}

HubIncrementalUpgrade* HubUpgradeManager::GetIncrementalUpgradeByUpgButton(const HubCharacterUpgradeButton* button) {
  HubIncrementalUpgrade* found = nullptr;
  // A null button matches nothing; without that test it would match a line that has no button.
  for (HubIncrementalUpgrade& line : incrementalUpgrades)
    if (button && line.characterUpgradeButton.get() == button) found = &line;
  if (!found) Warn("There is no upgrade with this upgrade button !");
  return found;
}

void HubUpgradeManager::LoadAllUpgrades() {
  for (HubIncrementalUpgrade& line : incrementalUpgrades) {
    // The level comes first, since both the boost and the price text are derived from it. A line
    // with no saved level starts at 0.
    line.currentHubUpgLevelIndex = SaveManager::LoadValue<int>(line.hubUpgradeID, 0);
    LoadIncrementalUpgrade(line);
  }
  GetCurrentBaseDamage();
  // Runs after the whole loop, when the lines have their new levels and price texts.
  SetAllButtonsInteractableStates();
}

void HubUpgradeManager::LoadIncrementalUpgrade(HubIncrementalUpgrade& line) {
  line.LoadUpgrade();
  line.SetIncrementalUIText();
}

void HubUpgradeManager::SetAllButtonsInteractableStates() {
  for (HubIncrementalUpgrade& line : incrementalUpgrades)
    if (HubCharacterUpgradeButton* button = line.characterUpgradeButton.get()) button->LoadButtonState();
}

void HubUpgradeManager::UpgradeIncrementalWithCoin(HubIncrementalUpgrade& line) {
  HubCharacterUpgradeButton* button = line.characterUpgradeButton.get();
  // Charges what the button shows, not a newly computed price. Without a button or a price from
  // its text, nothing is bought.
  const std::optional<int> price = ShownPrice(button ? button->priceText.get() : nullptr);
  if (!price || !currencyManager) return;
  const auto* coin = currencyManager->GetCurrencySO(CurrencyType::Soft, SoftCurrencyType::Coin);
  if (!currencyManager->HasAmount(coin, static_cast<float>(*price))) return;
  // The coins and the level they bought are one commit.
  SaveManager::Batch batch;
  // The batch lives until the end of the method, so the save inside IncrementCurrentUpgBoost falls
  // within it.
  currencyManager->DecreaseAmount(coin, static_cast<float>(*price));
  UpgradeIncrementalWithoutCoin(line);
}

// Shifts the counter by one: 4 is reported as level 5, and a missing counter as level 1.
int HubUpgradeManager::LevelNumber() const { return (levelCounter ? levelCounter->LevelCounter() : 0) + 1; }

void HubUpgradeManager::UpgradeIncrementalWithoutCoin(HubIncrementalUpgrade& line) {
  line.IncrementCurrentUpgBoost();
  line.SetIncrementalUIText();
  // Reads the levels back from the save, so it must follow IncrementCurrentUpgBoost, which writes
  // the new one. All lines are refreshed, not just the one bought.
  LoadAllUpgrades();
  if (HubCharacterUpgradeButton* button = line.characterUpgradeButton.get()) button->OnClick();
  if (hubCharacter) {
    hubCharacter->TriggerWinAnim();
    hubCharacter->PlayUpgradeParticle();
  }
  const auto* gm = Managers::GameManager::Find();
  // Without a game manager the event is reported as coming from the hub.
  const PlaySceneType scene = gm ? gm->GetPlaySceneType() : PlaySceneType::Hub;
  // The level reached is the new index, as the blacksmith reports its swords.
  if (Tracker* tracker = Tracker::Find())
    tracker->Track("hub_upgrade", LevelNumber(),
                   {{"play_scene_type", std::string(PlaySceneTypeName(scene))},
                    {"placement", line.hubUpgradeID},
                    {"reached_level", line.currentHubUpgLevelIndex}});
}
