/*
 * Keeps a running damage sum fed by hit reports and pushes it to the UI. Each level load reads the
 * stored best and zeroes the sum; SaveBestDamage writes the sum back if it is higher, so it has to
 * run before the next load.
 */
#include "game/runner/player/ComboManager.h"

#include "engine/core/World.h"
#include "game/combat/HitReport.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/PlayerController.h"

void ComboManager::Start() {
  levelManager = Managers::LevelManager::Find();
  if (auto* lm = levelManager.get()) afterLoaded_ = lm->OnAfterLevelLoaded.Connect([this] { SetHighScoreText(); });
}

void ComboManager::OnDestroy() {
  afterLoaded_.Disconnect();
}

void ComboManager::OnEnable() {
  if (signalBus)
    hits_ = signalBus->Connect<combat::HitReport>([this](const combat::HitReport& r) { IncreaseTotalDamage(r.amount); });
}

// The level-loaded connection stays up while disabled; only the hit reports stop.
void ComboManager::OnDisable() { hits_.Disconnect(); }

void ComboManager::IncreaseTotalDamage(int damageValue) {
  if (auto* player = PlayerController::I(); player && player->GetState() == PlayerState::Won) return;
  totalDamage += damageValue;
  auto* ui = Managers::UIManager::I();
  if (!ui) return;
  ui->SetTotalDamage(totalDamage);
  // bestDamage itself stays unchanged here. With a best of 500, a hit of 30 on 480 shows 510; an
  // exact 500 shows nothing new.
  if (bestDamage < totalDamage) ui->SetHighScoreText(totalDamage);
}

void ComboManager::SetHighScoreText() {
  auto* ui = Managers::UIManager::I();
  engine::KeyedStore* store = engine::KeyedStore::Default();
  if (store && store->HasKey(Keys::BEST_DAMAGE)) {
    bestDamage = SaveManager::LoadValue<int>(Keys::BEST_DAMAGE, 0);
    if (ui) ui->SetHighScoreText(bestDamage);
  } else if (ui) {
    // With no stored best, the total is shown before it is zeroed below.
    ui->SetHighScoreText(totalDamage);
  }
  totalDamage = 0;
  if (ui) ui->SetTotalDamage(0);
}

void ComboManager::SaveBestDamage() {
  if (SaveManager::LoadValue<int>(Keys::BEST_DAMAGE, 0) < totalDamage)
    SaveManager::SaveValue<int>(Keys::BEST_DAMAGE, totalDamage);
}
