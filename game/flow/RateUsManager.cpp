/*
 * Ties the popup check to the level manager's after-load event while enabled, and runs the
 * two-step store review as a routine once the level counter matches. Awake has to find the level
 * manager before OnEnable, which otherwise connects nothing.
 */
#include "game/flow/RateUsManager.h"

#include "engine/store/KeyedStore.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/RemoteConfigData.h"

void RateUsManager::Awake() { levelManager = Managers::LevelManager::Find(); }

void RateUsManager::OnEnable() {
  // The connected() test keeps a repeated enable from adding a second handler.
  if (levelManager && !afterLevelLoadedSubscription_.connected())
    afterLevelLoadedSubscription_ = levelManager->OnAfterLevelLoaded.Connect([this] { RateUsPopup(); });
}

void RateUsManager::OnDisable() {
  afterLevelLoadedSubscription_.Disconnect();
}

void RateUsManager::RateUsPopup() {
  engine::KeyedStore* store = engine::KeyedStore::Default();
  // Without a store the flag is neither read nor written, and the level match alone decides.
  if (store && store->LoadBool(kRateUsAsked, false)) return;
  RemoteConfigData* remote = RemoteConfigData::I();
  if (!remote || !levelManager) return;
  if (remote->popupOptions.value.rateUsPopupLevel != levelManager->levelCounter) return;
  if (store) store->SaveBool(kRateUsAsked, true);
  StartRoutine(RequestReview());
}

engine::Routine RateUsManager::RequestReview() {
  reviewClient = std::make_unique<engine::services::StoreReviewClient>(world());
  auto request = reviewClient->RequestReviewFlow();
  auto requestDone = engine::WaitUntil{[request] { return request->isDone; }};
  co_await requestDone;
  // An error ends the routine before a token is stored, so nothing is launched.
  if (request->hasError()) co_return;
  reviewToken = request->token;
  auto launch = reviewClient->LaunchReviewFlow(*reviewToken);
  auto launchDone = engine::WaitUntil{[launch] { return launch->isDone; }};
  co_await launchDone;
  reviewToken.reset();
}
