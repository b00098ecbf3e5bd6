/*
 * Turns the player's spin speed, damage and sword length into bar fills measured against their
 * maximums, and shows the name of the outfit worn. Awake finds the sources and subscribes to them.
 * A level load then sets the bars at once, while upgrades and outfit changes slide them through
 * TweenBar. The length bar also depends on the sum that Start gathers from the upgrade table, and
 * reads 0 until that sum exists.
 */
#include "game/runner/progression/SwordManStatsView.h"

#include "engine/tween/Tweens.h"
#include "game/flow/LevelManager.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/PlayerUpgradeController.h"
#include "game/runner/progression/UpgradeManager.h"

namespace tween = engine::tween;

// Handles assigned beforehand are kept, and only the empty ones are looked up. A source that isn't
// found by now gets no subscription, since nothing here tries again later.
void SwordManStatsView::Awake() {
  if (!playerController) playerController = PlayerController::Find();
  if (!levelManager) levelManager = Managers::LevelManager::Find();
  if (!upgradeManager) upgradeManager = UpgradeManager::Find();
  if (!clothesController) clothesController = ClothesController::Find();
  if (auto* lm = levelManager.get()) afterLoaded_ = lm->OnAfterLevelLoaded.Connect([this] { LoadDefaultBarStats(); });
  if (auto* upgrades = upgradeManager.get())
    upgraded_ = upgrades->onUpgrade.Connect([this](std::string id) { UpdateStatsBars(id); });
  if (auto* clothes = clothesController.get()) evolve_ = clothes->onEvolve.Connect([this] { UpdateEvolveStats(); });
}

void SwordManStatsView::Start() { TotalLengthWithIncrementalUpgrade(); }

// The callbacks capture a raw this, so the connections must end before the view does.
void SwordManStatsView::OnDestroy() {
  afterLoaded_.Disconnect();
  upgraded_.Disconnect();
  evolve_.Disconnect();
}

// Adds onto the field without clearing it, so it must run once per view: amounts of 0.1, 0.2 and
// 0.3 give 0.6, and a second call would make it 1.2 and halve the length bar.
void SwordManStatsView::TotalLengthWithIncrementalUpgrade() {
  UpgradeManager* upgrades = upgradeManager.get();
  const IncrementalUpgrade* length = upgrades ? upgrades->GetIncrementalUpgradeByID("LENGTH") : nullptr;
  if (!length || !length->upgradeSO) return;
  for (const FloatUpgradeInfo& info : length->upgradeSO->upgradeListFloat)
    totalLengthForIncUpgrade += info.addUpgradeAmount;
}

// A missing player, upgrade controller or data asset, or a maximum of 0, gives an empty bar
// instead of a division by zero. The two ratios below follow the same rule.
float SwordManStatsView::SpinRatio() const {
  const PlayerController* player = playerController.get();
  const PlayerUpgradeController* up = player ? player->GetPlayerUpgradeController() : nullptr;
  const float max = swordmanData ? swordmanData->maxSwordmanRotateSpeed : 0.0f;
  return up && max > 0 ? up->GetRotateSpeed() / max : 0.0f;
}

float SwordManStatsView::DamageRatio() const {
  const PlayerController* player = playerController.get();
  const SwordController* swords = player ? player->GetSwordController() : nullptr;
  const float max = swordmanData ? static_cast<float>(swordmanData->maxDamage) : 0.0f;
  return swords && max > 0 ? swords->GetDamage() / max : 0.0f;
}

// With a table sum of 0.6 the whole bar stands for 1.8, so a current length of 0.9 fills half of
// it.
float SwordManStatsView::LengthRatio() const {
  const PlayerController* player = playerController.get();
  const PlayerUpgradeController* up = player ? player->GetPlayerUpgradeController() : nullptr;
  const float whole = totalLengthForIncUpgrade * 3;
  return up && whole > 0 ? up->GetCurrentLenght() / whole : 0.0f;
}

void SwordManStatsView::ShowClothName() {
  const ClothesController* clothes = clothesController.get();
  const ClothesConfig* cloth = clothes ? clothes->GetCurrentClothData() : nullptr;
  if (auto* t = levelText.get(); t && cloth) t->SetText(cloth->clothName);
}

void SwordManStatsView::LoadDefaultBarStats() {
  ShowClothName();
  if (auto* bar = rotateSpeedBar.get()) bar->SetFillAmount(SpinRatio());
  if (auto* bar = damageBar.get()) bar->SetFillAmount(DamageRatio());
  if (auto* bar = lenghtBar.get()) bar->SetFillAmount(LengthRatio());
}

// The running tween is completed first, so the new slide starts from the last target and two
// tweens never drive one bar.
void SwordManStatsView::TweenBar(engine::ui::Image* bar, float to) {
  if (!bar) return;
  tween::Complete(bar);
  tween::DOFillAmount(*bar, to, 0.3f);
}

void SwordManStatsView::UpdateStatsBars(const std::string& upgradeID) {
  if (upgradeID == "LENGTH")
    TweenBar(lenghtBar.get(), LengthRatio());
  else if (upgradeID == "EVOLVE")
    UpdateEvolveStats();
  else if (upgradeID == "ROTATE SPEED")
    TweenBar(rotateSpeedBar.get(), SpinRatio());
}

// Reached both from the outfit event and from the "EVOLVE" upgrade. If both arrive for one change,
// the second call just finishes the first slides and aims at freshly read values.
void SwordManStatsView::UpdateEvolveStats() {
  TweenBar(damageBar.get(), DamageRatio());
  TweenBar(rotateSpeedBar.get(), SpinRatio());
  ShowClothName();
}
