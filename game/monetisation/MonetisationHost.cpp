/*
 * Answers the monetisation code's questions about the game by passing them to the managers in flow
 * and UI. Managers are looked up on every call and not kept, so a scene change leaves no stale
 * pointer here. When one is absent, queries return a fixed default and commands do nothing.
 */
#include "game/monetisation/MonetisationHost.h"

#include <memory>
#include <utility>

#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/flow/UIManager.h"
#include "game/foundation/ViewManager.h"
#include "game/ui/PanelViews.h"

using CurrencySystem::CurrencyManager;

// Created on the first call and shared by all callers after that.
GameMonetisationHost& GameMonetisationHost::Shared() {
  static GameMonetisationHost host;
  return host;
}

int GameMonetisationHost::LevelCounter() const {
  auto* lm = Managers::LevelManager::Find();
  return lm ? lm->levelCounter : 0;
}

PlaySceneType GameMonetisationHost::CurrentPlaySceneType() const {
  auto* gm = Managers::GameManager::Find();
  return gm ? gm->GetPlaySceneType() : PlaySceneType::Runner;
}

bool GameMonetisationHost::IsUIStateInit() const {
  auto* ui = Managers::UIManager::Find();
  // A missing UI manager counts as Init, so the answer is true then.
  return !ui || ui->currentState == Managers::UIState::Init;
}

void GameMonetisationHost::SetUIStateOfferView() {
  if (auto* ui = Managers::UIManager::Find()) ui->SetState(Managers::UIState::OfferView);
}

void GameMonetisationHost::GamePanelNoAdsButtonToggle(bool status) {
  if (auto* views = ViewManager::Find())
    if (auto* panel = views->GetView<GamePanelView>()) panel->GamePanelNoAdsButtonToggle(status);
}

bool GameMonetisationHost::HaveSkipIt(int skipItPrice) const {
  auto* currencies = CurrencyManager::Find();
  // Without a currency manager the answer is false for any price, even 0.
  return currencies && currencies->HaveSkipIt(skipItPrice);
}

float GameMonetisationHost::SkipItAmount() const {
  auto* currencies = CurrencyManager::Find();
  return currencies ? currencies->GetCurrentSkipItAmount() : 0.0f;
}

void GameMonetisationHost::DecreaseSkipIt(int amount) {
  if (auto* currencies = CurrencyManager::Find()) currencies->DecreaseSkipIt(static_cast<float>(amount));
}

void GameMonetisationHost::IncreaseSkipIt(int amount) {
  if (auto* currencies = CurrencyManager::Find()) currencies->IncreaseSkipIt(static_cast<float>(amount));
}

// Goes through the game manager to its level list; if either is missing the id is 0.
int GameMonetisationHost::OriginalLevelID() const {
  auto* gm = Managers::GameManager::Find();
  auto* levels = gm ? gm->lmSoMode.get() : nullptr;
  return levels ? levels->GetOriginalLevelID() : 0;
}

// The callback takes no amount, so a listener reads the new balance through SkipItAmount. With no
// currency manager the connection is empty, and one created later is not picked up.
engine::Connection GameMonetisationHost::ListenToSkipItChanges(std::function<void()> fn) {
  auto* currencies = CurrencyManager::Find();
  if (!currencies) return {};
  auto both = std::make_shared<std::pair<engine::Connection, engine::Connection>>(
      currencies->onSkipItPurchased.Connect(fn), currencies->onSkipItDecreased.Connect(fn));
  // One connection stands for two: the shared pair lives as long as this lambda, and disconnecting
  // cuts both the purchase and the decrease signal.
  return engine::Connection([both] {
    both->first.Disconnect();
    both->second.Disconnect();
  });
}
