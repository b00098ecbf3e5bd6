#pragma once
// The managers the game's installers make, made by hand for a test world. The accessors
// (game/foundation/Singleton.h) only find a manager and never make one, so a test whose code
// reaches a manager makes it first, on its own object, as its installer would.
#include <string>

#include "engine/core/World.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/CurrencySaveManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/UIManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"

namespace testing_support {

template <class T>
T* MakeManager(engine::World& world, const std::string& name) {
  return world.CreateObject(name)->AddComponent<T>();
}

// The remote store: it fetches its first batch when it awakes.
inline RemoteConfigData* MakeRemoteConfig(engine::World& world) {
  return MakeManager<RemoteConfigData>(world, "RemoteConfigData");
}

// What the foundation installs: the remote store, the storage facade and the analytics facade.
inline void MakeFoundationManagers(engine::World& world) {
  MakeRemoteConfig(world);
  MakeManager<SaveManager>(world, "SaveManager");
  MakeManager<Tracker>(world, "Tracker");
}

// A game manager that only holds the play scene: no quality pick, no level set-up.
class TestGameManager : public Managers::GameManager {
 public:
  void Awake() override {}
  void Start() override {}
};

// What the flow installs that the runner reaches: the views and the interface state, a game
// manager (the test one), the level generator, and the currencies with their saves (the shipped assets).
// Needs the foundation's managers.
inline void MakeFlowManagers(engine::World& world) {
  auto* views = MakeManager<ViewManager>(world, "ViewManager");
  MakeManager<Managers::UIManager>(world, "UIManager")->viewManager = views;
  MakeManager<TestGameManager>(world, "GameManager");
  MakeManager<LevelGenerator>(world, "LevelGenerator");
  world.Build([&] {
    engine::SceneObject* obj = world.CreateObject("CurrencyManager");
    auto* saves = obj->AddComponent<CurrencySystem::CurrencySaveManager>();
    auto* currency = obj->AddComponent<CurrencySystem::CurrencyManager>();
    currency->currencySaveManager = saves;
    currency->CurrencySOList = CurrencySystem::CurrencyManager::ShippedCurrencies();
  });
}

// What a hit, a pick-up, a button or a level end reaches: sounds, particles and haptics.
inline void MakeFeedbackManagers(engine::World& world) {
  MakeManager<SFXManager>(world, "SFXManager");
  MakeManager<VFXManager>(world, "VFXManager");
  MakeManager<HapticManager>(world, "HapticManager");
}

}  // namespace testing_support
