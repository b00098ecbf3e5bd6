#pragma once
// A world with a save store, the five currency assets, a currency manager and the level and
// game managers it listens to (their own start-up steps switched off).
#include <string>
#include <vector>

#include "SceneManagers.h"
#include "StoreFixture.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/CurrencySaveManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/GameServices.h"
#include "game/hub/HubManager.h"

namespace testing_support {

// A level manager whose counter the test sets; it loads nothing by itself.
class TestLevelManager : public Managers::LevelManager {
 public:
  void SetMaxLevelCount() override {}

 protected:
  void Awake() override {}
};

// An income boost the test sets.
struct FixedIncomeBoost : IIncomeBoost {
  float value = 0;
  float IncomeBoost() const override { return value; }
};

inline CurrencySystem::CurrencySO MakeCurrency(std::string name, CurrencySystem::CurrencyType type,
                                               CurrencySystem::SoftCurrencyType soft,
                                               CurrencySystem::HardCurrencyType hard, float initial) {
  CurrencySystem::CurrencySO so;
  so.name = name;
  so.CurrencyType = type;
  so.SoftCurrencyType = soft;
  so.HardCurrencyType = hard;
  so.Icon = name + "Icon";
  so.DisplayName = name;
  so.UniqueSaveKey = "test" + name;
  so.InitialAmount = initial;
  return so;
}

class CurrencyTest : public WorldStoreTest {
 protected:
  using CurrencyType = CurrencySystem::CurrencyType;
  using Soft = CurrencySystem::SoftCurrencyType;
  using Hard = CurrencySystem::HardCurrencyType;

  // Initial amounts that tell the currencies apart.
  std::vector<CurrencySystem::CurrencySO> assets{
      MakeCurrency("Dollar", CurrencyType::Soft, Soft::Dollar, Hard::Null, 10),
      MakeCurrency("Coin", CurrencyType::Soft, Soft::Coin, Hard::Null, 20),
      MakeCurrency("Diamond", CurrencyType::Soft, Soft::Diamond, Hard::Null, 30),
      MakeCurrency("SpoilsOfWar", CurrencyType::Soft, Soft::SpoilsOfWar, Hard::Null, 40),
      MakeCurrency("SkipIt", CurrencyType::Hard, Soft::Null, Hard::SkipIt, 3),
  };
  const CurrencySystem::CurrencySO& dollar() const { return assets[0]; }
  const CurrencySystem::CurrencySO& coin() const { return assets[1]; }
  const CurrencySystem::CurrencySO& diamond() const { return assets[2]; }
  const CurrencySystem::CurrencySO& spoils() const { return assets[3]; }
  const CurrencySystem::CurrencySO& skipIt() const { return assets[4]; }

  // The runner's income boost every manager made here adds to money gains.
  FixedIncomeBoost incomeBoost;
  // The tickets the storage facade reads: those of the manager made last.
  struct TicketsOfTheLastManager final : ISkipItAmount {
    engine::Handle<CurrencySystem::CurrencyManager> manager;
    float CurrentSkipItAmount() const override {
      return manager ? manager->GetCurrentSkipItAmount() : 0.0f;
    }
  } tickets;

  void SetUp() override { engine::services::EventLog::Default().ClearMemory(); }
  void TearDown() override { engine::services::EventLog::Default().ClearMemory(); }

  std::vector<const CurrencySystem::CurrencySO*> AssetList() const {
    std::vector<const CurrencySystem::CurrencySO*> list;
    for (const auto& a : assets) list.push_back(&a);
    return list;
  }

  // A currency manager built the way the game scene builds it, after what the foundation
  // installs before it (the remote blocks, the storage and analytics facades); hub may be null.
  CurrencySystem::CurrencyManager* MakeManager(HubManager* hub = nullptr) {
    if (!RemoteConfigData::Find()) MakeRemoteConfig(world);
    if (!Tracker::Find()) testing_support::MakeManager<Tracker>(world, "Tracker");
    SaveManager* facade = SaveManager::Find();
    if (!facade) facade = testing_support::MakeManager<SaveManager>(world, "SaveManager");
    facade->skipItAmount = &tickets;
    return world.Build([&] {
      engine::SceneObject* obj = world.CreateObject("CurrencyManager");
      auto* saves = obj->AddComponent<CurrencySystem::CurrencySaveManager>();
      auto* m = obj->AddComponent<CurrencySystem::CurrencyManager>();
      m->currencySaveManager = saves;
      tickets.manager = m;
      m->CurrencySOList = AssetList();
      m->disableCurrencySystemInHub = hub && hub->disableCurrencySystemInHub;
      m->incomeBoost = &incomeBoost;
      return m;
    });
  }
  TestLevelManager* MakeLevelManager(int levelCounter) {
    auto* lm = world.CreateObject("LevelManager")->AddComponent<TestLevelManager>();
    lm->levelCounter = levelCounter;
    return lm;
  }
  TestGameManager* MakeGameManager(PlaySceneType scene) {
    auto* gm = world.CreateObject("GameManager")->AddComponent<TestGameManager>();
    gm->playSceneType = scene;
    return gm;
  }
};

// The currency fixture with a manager made on set-up, and the canvas pieces of a currency bar.
class CurrencyBarTest : public CurrencyTest {
 protected:
  CurrencySystem::CurrencyManager* currencies = nullptr;
  void SetUp() override {
    CurrencyTest::SetUp();
    currencies = MakeManager();
  }
  engine::SceneObject* Ui(const char* name, engine::SceneObject* parent) {
    return engine::ui::CreateUIObject(world, name, parent);
  }
  engine::ui::Text* Label(const char* name, engine::SceneObject* parent) {
    return Ui(name, parent)->AddComponent<engine::ui::Text>();
  }
  engine::ui::Image* Icon(const char* name, engine::SceneObject* parent) {
    return Ui(name, parent)->AddComponent<engine::ui::Image>();
  }
};

}  // namespace testing_support
