#include "game/runner/player/ComboManager.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/DamageFeedback.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/ui/TextFeedback.h"

void ComboManager::Start() {
  waitForSeconds = textConfig ? textConfig->comboResetTime : 0.0f;
  levelManager = Managers::LevelManager::Find();
  if (auto* lm = levelManager.get()) afterLoaded_ = lm->OnAfterLevelLoaded.Add([this] { SetHighScoreText(); });
}

void ComboManager::OnDestroy() {
  if (auto* lm = levelManager.get()) lm->OnAfterLevelLoaded.Remove(afterLoaded_);
}

void ComboManager::OnEnable() {
  takeDamage_ = OnTakeDamage.Add([this](int d, engine::Vec3 p, engine::Color c, bool combo, bool dot) {
    IncreaseHitCount(d, p, c, combo, dot);
  });
  hit_ = onHit.Add([this](int d) { IncreaseTotalDamage(d); });
}

void ComboManager::OnDisable() {
  OnTakeDamage.Remove(takeDamage_);
  onHit.Remove(hit_);
  takeDamage_ = hit_ = 0;
}

void ComboManager::IncreaseHitCount(int damageValue, engine::Vec3 spawnPos, engine::Color color, bool combo,
                                    bool isDamageOverTime) {
  IncreaseTotalDamage(damageValue);
  SpawnDamageFeedback(static_cast<float>(damageValue), spawnPos, color, isDamageOverTime);
  if (!combo) return;
  hitCount += 1;
  StartComboResetRoutine();
  SpawnDamageText();
}

void ComboManager::IncreaseTotalDamage(int damageValue) {
  if (auto* player = PlayerController::I(); player && player->GetState() == PlayerState::Won) return;
  totalDamage += damageValue;
  auto* ui = Managers::UIManager::I();
  if (!ui) return;
  ui->SetTotalDamage(totalDamage);
  if (bestDamage < totalDamage) ui->SetHighScoreText(totalDamage);
}

void ComboManager::SpawnDamageFeedback(float damageValue, engine::Vec3 spawnPos, engine::Color color,
                                       bool isDamageOverTime) {
  if (damageFeedback.empty()) return;
  engine::SceneObject* obj = engine::Templates::Instantiate(world(), damageFeedback, spawnPos, engine::Identity());
  auto* number = obj ? obj->GetComponent<DamageFeedback>() : nullptr;
  if (!number) return;
  if (isDamageOverTime) {
    number->SpawnWithDamageOverTime(damageValue, color);
    return;
  }
  number->Spawn(damageValue, &MovementController::I()->transform(), color);
}

void ComboManager::SpawnDamageText() {
  if (!textConfig) return;
  for (const IndicatorText& entry : textConfig->indicatorTexts) {
    if (entry.hitAmount != hitCount) continue;
    engine::SceneObject* obj =
        engine::Templates::Instantiate(world(), textFeedback, transform().position(), transform().rotation());
    if (auto* text = obj ? obj->GetComponent<TextFeedback>() : nullptr)
      text->ApplyFeedbackFromCanvas(entry.text, entry.color, entry.spawnSize, entry.punchAmount, entry.spawnOffset);
    return;
  }
}

void ComboManager::StartComboResetRoutine() {
  StopComboResetRoutine();
  comboResetRoutine = StartRoutine(ComboResetRoutine());
}

void ComboManager::StopComboResetRoutine() {
  if (comboResetRoutine) StopRoutine(comboResetRoutine);
  comboResetRoutine = 0;
}

engine::Routine ComboManager::ComboResetRoutine() {
  co_await engine::WaitForSeconds{waitForSeconds};
  hitCount = 0;
  comboResetRoutine = 0;
}

void ComboManager::SetHighScoreText() {
  auto* ui = Managers::UIManager::I();
  engine::KeyedStore* store = engine::KeyedStore::Default();
  if (store && store->HasKey(Keys::BEST_DAMAGE)) {
    bestDamage = SaveManager::LoadValue<int>(Keys::BEST_DAMAGE, 0);
    if (ui) ui->SetHighScoreText(bestDamage);
  } else if (ui) {
    ui->SetHighScoreText(totalDamage);
  }
  totalDamage = 0;
  if (ui) ui->SetTotalDamage(0);
}

void ComboManager::SaveBestDamage() {
  if (SaveManager::LoadValue<int>(Keys::BEST_DAMAGE, 0) < totalDamage)
    SaveManager::SaveValue<int>(Keys::BEST_DAMAGE, totalDamage);
}
