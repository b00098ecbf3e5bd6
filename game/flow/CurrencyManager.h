#pragma once
// The five currencies: finds them by kind, changes their amounts, saves every change at
// once under the asset's save key and announces it through EventManager::OnCurrencyChanged.
// Also counts what the current level earned (money, diamonds, spoils) for the level-end
// reward and the "level_currency_data" report sent at the next level load, converts
// diamonds and spoils into coins, and reads a ticket amount of -1 as unlimited tickets.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "game/data/CurrencySO.h"
#include "game/flow/BaseCurrency.h"
#include "game/flow/CurrencySaveManager.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/PlaySceneType.h"
#include "game/foundation/Singleton.h"

namespace Managers {
class LevelManager;
}

namespace CurrencySystem {

class CurrencyManager : public Singleton<CurrencyManager>, public engine::di::Injectable {
 public:
  // The hub driver's switch, copied in by the hub's part of the scene before creation: when
  // set, creation does nothing and tickets are never enough.
  bool disableCurrencySystemInHub = false;
  // From the container: the hub driver's switch, read at each question (a developer may
  // flip it while the game runs).
  IHubCurrencySwitch* hubCurrencySwitch = nullptr;
  // From the container: the runner's "INCOME" upgrade boost added to every money gain; none adds 0.
  IIncomeBoost* incomeBoost = nullptr;
  engine::Event<> onSkipItPurchased;  // tickets raised or set
  engine::Event<> onSkipItDecreased;  // tickets lowered
  std::vector<const CurrencySO*> CurrencySOList;
  float diamondToCoinConversionMultiplier = 3;
  float spoilsOfWarToCoinConversionMultiplier = 1.5f;
  std::vector<BaseCurrency> currencies;
  engine::Handle<Managers::LevelManager> levelManager;
  float moneyInLevel = 0;
  float diamondInLevel = 0;
  float spoilsOfWarInLevel = 0;
  engine::Handle<CurrencySaveManager> currencySaveManager;

  // The currency assets the game ships (assets/data/Currencies.json), for the scene to wire.
  static std::vector<const CurrencySO*> ShippedCurrencies();

  float IncomeBoost() const { return incomeBoost ? incomeBoost->IncomeBoost() : 0.0f; }

  // --- by asset (an asset of no listed kind: nothing happens, the amount reads 0) ---
  void IncreaseAmount(const CurrencySO* asset, float amount);
  void DecreaseAmount(const CurrencySO* asset, float amount);
  void SetAmount(const CurrencySO* asset, float amount);
  float GetAmount(const CurrencySO* asset);
  bool HasAmount(const CurrencySO* asset, float amount);
  // Null gives none; Soft and Hard the first listed asset of that sub-type; any other
  // value throws std::out_of_range naming "currencyType".
  const CurrencySO* GetCurrencySO(CurrencyType currencyType,
                                  SoftCurrencyType softCurrencyType = SoftCurrencyType::Null,
                                  HardCurrencyType hardCurrencyType = HardCurrencyType::Null);
  float GetAmount(CurrencyType currencyType, SoftCurrencyType softCurrencyType = SoftCurrencyType::Null,
                  HardCurrencyType hardCurrencyType = HardCurrencyType::Null);
  // The currency of the asset's kind (all three types equal), or nullptr.
  BaseCurrency* SelectTargetCurrency(const CurrencySO* asset);
  // One currency per listed asset, in list order; only while the list is empty.
  void SetBaseCurrencyListIfEmpty();

  // --- named operations ---
  // Dollar + amount + the income boost; the level count takes the amount without the boost.
  void IncreaseMoney(float amount, bool increaseMoneyInLevel = true);
  void IncreaseDiamond(float amount, bool increaseDiamondInLevel = true);
  void IncreaseCoin(float amount);
  void DecreaseCoin(float amount);
  void IncreaseSpoilsOfWar(float amount);
  void DecreaseSpoilsOfWar(float amount);
  void IncreaseSkipIt(float amount);
  // Unlimited tickets stay unlimited; the decrease notification is raised either way.
  void DecreaseSkipIt(float amount);
  void SetSkipIt(float amount);
  bool HaveSkipIt(int skipItPrice);
  float GetCurrentDollarAmount();
  float GetCurrentCoinAmount();
  float GetCurrentDiamondAmount();
  float GetCurrentSpoilsOfWarAmount();
  float GetCurrentSkipItAmount();
  float GetMoneyInLevel() const { return moneyInLevel; }
  float GetDiamondInLevel() const { return diamondInLevel; }
  float GetSpoilsOfWarInLevel() const { return spoilsOfWarInLevel; }
  void ResetArenaCurrencies();
  // All diamonds / all spoils in coins: the product in single precision, halves to even.
  int GetConvertedCoinAmountFromDiamond();
  int GetConvertedCoinAmountFromSpoilsOfWar();

  // Whether the hub driver's switch keeps the currency system off.
  bool IsCurrencySystemDisabled() const;
  // A ticket amount that truncates to -1.
  static bool IsUnlimitedSkipIt(float amount);
  // The two "level_currency_data" events (dollar, then diamond) of what the level before earned.
  void SendLevelCurrencyData(int levelCounter, PlaySceneType playSceneType) const;

  void Inject(engine::di::Injector& in) override {
    in.OptionalField(incomeBoost);
    in.OptionalField(hubCurrencySwitch);
  }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  const CurrencySO* Soft(SoftCurrencyType type) { return GetCurrencySO(CurrencyType::Soft, type); }
  const CurrencySO* Hard(HardCurrencyType type) {
    return GetCurrencySO(CurrencyType::Hard, SoftCurrencyType::Null, type);
  }
  void LevelCurrencyReport();

  engine::Connection levelLoadedSubscription_;
};

}  // namespace CurrencySystem
