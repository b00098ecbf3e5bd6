#pragma once
// What the ads, shop and offers read from the rest of the game, as a test sets it, bound in
// a scene context of the test's world so every monetisation component made after it takes it.
#include <optional>

#include "engine/core/Event.h"

#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "game/monetisation/MonetisationHost.h"

namespace testing_support {

struct TestMonetisationHost : IMonetisationHost {
  int levelCounter = 0;
  PlaySceneType playScene = PlaySceneType::Runner;
  bool uiStateInit = true;
  bool noAdsButtonShown = false;
  std::optional<int> tickets;  // none: the player holds no tickets; -1 is unlimited

  int LevelCounter() const override { return levelCounter; }
  PlaySceneType CurrentPlaySceneType() const override { return playScene; }
  bool IsUIStateInit() const override { return uiStateInit; }
  void GamePanelNoAdsButtonToggle(bool on) override { noAdsButtonShown = on; }
  bool HaveSkipIt(int price) const override { return tickets && (*tickets >= price || *tickets == -1); }
  float SkipItAmount() const override { return tickets ? static_cast<float>(*tickets) : 0.0f; }
  void DecreaseSkipIt(int amount) override {
    if (tickets) *tickets -= amount;
    ticketsChanged.Invoke();
  }
  void IncreaseSkipIt(int amount) override {
    tickets = tickets.value_or(0) + amount;
    ticketsChanged.Invoke();
  }
  engine::Connection ListenToSkipItChanges(std::function<void()> fn) override {
    return ticketsChanged.Connect(std::move(fn));
  }
  engine::Event<> ticketsChanged;

  // Binds this host in the world's scene context, creating the context when there is none.
  engine::di::SceneContext& BindIn(engine::World& world) {
    auto* context = world.FindObjectOfType<engine::di::SceneContext>(true);
    if (!context) context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
    context->container().Bind<IMonetisationHost>(this);
    return *context;
  }
};

}  // namespace testing_support
