/*
 * Restores the level counters and two stored purchase flags when the object wakes, and writes the
 * counters back when the application quits. The other save methods store their values at the
 * moment they are called. The unlimited-ticket flag is not set at wake: LoadSkipItCurrencyStatus
 * has to be called for it, once the ticket amount is available.
 */
#include "game/foundation/SaveManager.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/foundation/Keys.h"

void SaveManager::Awake() {
  world().DontDestroyOnLoad(&gameObject());
  LoadOnAwake();
  isNoAdsPurchased = LoadValue(Keys::NO_ADS_PURCHASED, false);
  isDoubleSwordPurchased = LoadValue(Keys::DOUBLE_SWORD_PURCHASED, false);
}

void SaveManager::OnApplicationQuit() { SaveOnExit(); }

ILevelValues* SaveManager::levelValues() const {
  // Null when get() gives null or the component does not implement ILevelValues; loading and
  // saving then do nothing.
  return dynamic_cast<ILevelValues*>(levelManagerSOMode.get());
}

void SaveManager::LoadOnAwake() {
  if (ILevelValues* values = levelValues()) values->LoadValues();
}

void SaveManager::SaveOnExit() {
  if (ILevelValues* values = levelValues()) values->SaveValues();
}

void SaveManager::SaveSwordManData(float exp, int level) {
  Batch batch;
  SaveValue(Keys::EXP_POINT, exp);
  SaveValue(Keys::SWORDMAN_LEVEL, level);
}

void SaveManager::SaveWatchedInterCount() {
  SaveValue(Keys::WATCHED_INTER_COUNT_SAVE_KEY, watchedInterCount);
}

void SaveManager::SaveWatchedRewardedCount() {
  SaveValue(Keys::WATCHED_REWARDED_COUNT_SAVE_KEY, watchedRewardedCount);
}

void SaveManager::SaveNoAdsPurchase(bool isPurchased) {
  isNoAdsPurchased = isPurchased;
  SaveValue(Keys::NO_ADS_PURCHASED, isPurchased);
}

void SaveManager::LoadSkipItCurrencyStatus() {
  float amount = skipItAmount ? skipItAmount->CurrentSkipItAmount() : 0.0f;
  // Truncation as an integer cast would do, without its undefined result for NaN or huge amounts.
  isLimitlessSkipItPurchased = std::isfinite(amount) && std::trunc(amount) == -1.0f;
}
