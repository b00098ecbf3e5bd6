/*
 * Dollars are taken for one step at a time, and the last step of a purchase level delivers the
 * purchase through the subclass's CompletePurchase. IncreaseProgress checks the target, the cap
 * and the money, in that order, before it changes anything. The saved record drives the display:
 * SetProgress reloads it into levelIndex and currentProgress and redraws, so a step has to be
 * saved before that call. While the controller is enabled, currency events keep the button's state
 * up to date.
 */
#include "game/merge/BuyControllers.h"

#include "engine/core/Log.h"
#include "game/data/CurrencySO.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SaveRecords.h"
#include "game/merge/MergeCells.h"
#include "game/merge/MergeItems.h"
#include "game/ui/UiBuilder.h"

using CurrencySystem::CurrencyManager;

namespace {

const CurrencySystem::CurrencySO* Dollar(CurrencyManager& m) {
  return m.GetCurrencySO(CurrencySystem::CurrencyType::Soft, CurrencySystem::SoftCurrencyType::Dollar,
                         CurrencySystem::HardCurrencyType::Null);
}

// Without a currency manager the balance counts as 0, which disables the button for a price above
// 0.
float DollarAmount() {
  auto* m = CurrencyManager::I();
  return m ? m->GetCurrentDollarAmount() : 0.0f;
}

}  // namespace

BuyProgressSo BuyControllerBase::Block() const {
  return CurrentBuyProgress(buyProgressSo ? *buyProgressSo : BuyProgressSo::Shipped());
}

// With a list of three levels, indexes 0 to 2 read the list and 3 onwards give the infinite entry.
// The entry is returned by value because the block and list are locals.
ProgressClass BuyControllerBase::CurrentEntry() const {
  const BuyProgressSo so = Block();
  const auto list = ProgressList(so);
  if (levelIndex >= 0 && levelIndex < static_cast<int>(list.size())) return list[static_cast<std::size_t>(levelIndex)];
  return InfiniteProgress(so);
}

int BuyControllerBase::CurrentPrice() const {
  const ProgressClass entry = CurrentEntry();
  // A saved step beyond a shorter fetched level is read as its last price.
  if (entry.stepCostList.empty()) return 0;
  const auto step = static_cast<std::size_t>(std::max(0, currentProgress));
  // For prices {10, 20, 30}, a saved step of 4 is held to index 2 and costs 30.
  return entry.stepCostList[std::min(step, entry.stepCostList.size() - 1)];
}

engine::ui::Button* BuyControllerBase::BuyButton() const { return GetComponentInChildren<engine::ui::Button>(true); }

void BuyControllerBase::Awake() { SetProgress(); }

void BuyControllerBase::OnEnable() {
  // The listener captures this, so OnDisable disconnects it.
  currencyListener_ = CurrencySystem::EventManager::OnCurrencyChanged().Connect(
      [this](const CurrencySystem::CurrencySO&, float) { CheckButton(); });
}

void BuyControllerBase::OnDisable() { currencyListener_.Disconnect(); }

void BuyControllerBase::CheckButton() {
  if (auto* button = BuyButton()) button->SetInteractable(DollarAmount() >= static_cast<float>(CurrentPrice()));
}

void BuyControllerBase::PaintPips(bool passiveOnly) {
  for (std::size_t i = 0; i < progressImages.size(); ++i) {
    auto* pip = progressImages[i].get();
    if (!pip) continue;
    // With currentProgress 2, pips 0 and 1 are drawn as paid; passiveOnly draws them all as
    // unpaid.
    const bool paid = !passiveOnly && static_cast<int>(i) < currentProgress;
    pip->SetSprite(paid ? activeSprite : passiveSprite);
    pip->SetColor(paid ? activeColor : passiveColor);
  }
}

void BuyControllerBase::SetProgress() {
  // When nothing is stored under the key, the record already in memory serves as the default.
  progressSave = SaveManager::LoadValue(saveKey, progressSave);
  PaintPips(true);
  for (auto& pip : progressImages)
    if (auto* p = pip.get()) p->gameObject().SetActive(false);
  currentProgress = progressSave.currentProgress;
  levelIndex = progressSave.level;
  if (auto* text = valueText.get()) text->SetText(std::to_string(CurrentPrice()));
  const ProgressClass entry = CurrentEntry();
  // A single-step purchase shows no pips, and its background is hidden below. The second bound
  // covers levels with more steps than there are pip images.
  if (entry.stepAmount > 1)
    for (int i = 0; i < entry.stepAmount && i < static_cast<int>(progressImages.size()); ++i)
      if (auto* p = progressImages[static_cast<std::size_t>(i)].get()) p->gameObject().SetActive(true);
  PaintPips(false);
  // Three steps give 93, so the group becomes 138 wide and the background 118; heights are kept.
  const auto width = static_cast<float>(entry.stepAmount * 31);
  if (auto* group = progressGroup.get()) {
    auto& rt = engine::ui::RequireRectTransform(*group);
    rt.SetSizeDelta({width + 45, rt.sizeDelta().y});
    rt.SetAnchoredPosition({0, rt.anchoredPosition().y});
  }
  if (auto* background = progressBackground.get()) {
    auto& rt = engine::ui::RequireRectTransform(*background);
    rt.SetSizeDelta({width + 25, rt.sizeDelta().y});
    rt.SetAnchoredPosition({0, rt.anchoredPosition().y});
    background->SetActive(entry.stepAmount != 1);
  }
}

void BuyControllerBase::IncreaseProgress() {
  // This comes before any payment, so a full grid or a fully unlocked ring costs nothing.
  if (!TargetExists()) return;
  const int n = MergeLevelNumber();
  hardCapProgress = SaveManager::LoadValue(HardCapKey(), hardCapProgress);
  lastBuyLevel = SaveManager::LoadValue(LastBuyLevelKey(), lastBuyLevel);
  // On another runner level the old count no longer applies and the cap check is skipped. On the
  // same level, a cap of 2 refuses the step once the counter reads 2.
  if (lastBuyLevel != n) {
    hardCapProgress = 0;
    SaveManager::SaveValue(HardCapKey(), 0);
  } else if (hardCapProgress >= HardCap(Block())) {
    if (auto* spawner = itemSpawnManager.get()) spawner->WarnThePlayerWhenHardCapReached("Come back next level!");
    return;
  }
  // The price is read once, so the amount checked is the amount taken.
  const int price = CurrentPrice();
  auto* currencies = CurrencyManager::I();
  if (!currencies || !currencies->HasAmount(Dollar(*currencies), static_cast<float>(price))) {
    CheckButton();
    engine::Log::Info("Not enough money");
    return;
  }
  currencies->DecreaseAmount(Dollar(*currencies), static_cast<float>(price));
  PaintPips(true);
  currentProgress += 1;
  progressSave.currentProgress = currentProgress;
  // CurrentEntry must still see the old levelIndex here. With three steps, paying the third raises
  // progress from 2 to 3, which moves to the next level at progress 0.
  if (currentProgress >= CurrentEntry().stepAmount) {
    levelIndex += 1;
    currentProgress = 0;
    progressSave = {levelIndex, 0};
    // Stored first: the purchase saves its own keys, and a kill in between must not refund it.
    SaveManager::SaveValue(saveKey, progressSave);
    CompletePurchase();
  }
  // For a step that does not finish the level this is the only save, and SetProgress reads it
  // straight back.
  SaveManager::SaveValue(saveKey, progressSave);
  SetProgress();
}

bool ItemBuyController::TargetExists() {
  // A sword needs a cell that is both unlocked and empty; one is enough.
  if (auto* grid = gridCellManager.get())
    for (auto* cell : grid->GetCellList())
      if (cell->isUnlocked && !cell->isFull) return true;
  if (auto* spawner = itemSpawnManager.get()) spawner->WarnThePlayerWhenSlotsAreFull("");
  return false;
}

void ItemBuyController::CompletePurchase() {
  if (auto* spawner = itemSpawnManager.get()) spawner->BuyItemAtFirstAvailableCell();
}

bool CapacityBuyController::TargetExists() {
  // Here a still locked cell is the target. Without a ring the answer is false as well, so no
  // Dollars are taken.
  if (auto* ring = radialCellManager.get())
    for (auto* cell : ring->GetCellList())
      if (!cell->isUnlocked) return true;
  engine::Log::Info("All cells are unlocked");
  return false;
}

void CapacityBuyController::CompletePurchase() {
  if (auto* ring = radialCellManager.get()) ring->UnlockNextCell();
}
