/*
 * Hooks the next-level offers onto the game manager's event in Awake and unhooks them on destroy,
 * through a handle that reads null if the manager went first.
 */
#include "game/monetisation/NextLevelOffers.h"

#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPManager.h"

void NextLevelOffers::Awake() {
  Managers::GameManager* gm = Managers::GameManager::I();
  if (!gm) return;
  gameManager_ = gm;
  subscription_ = gm->onPassedToNextLevel.Add([gm] {
    ShopManager::I()->AutoShowShop();
    TarnwickIAPManager::I()->FirePopupEvent(gm->GetPlaySceneType(), gm->LevelNumber());
  });
}

void NextLevelOffers::OnDestroy() {
  if (auto* gm = gameManager_.get()) gm->onPassedToNextLevel.Remove(subscription_);
  subscription_ = 0;
}
