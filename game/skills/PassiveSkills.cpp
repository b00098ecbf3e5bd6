/*
 * Turns the passive skills' percentages into effects on the hero's Health or on a central manager.
 * Most of these skills share one path: Initialize and UpgradeSkill call the base first and then
 * hand currentPowerUpPercentage to SetValue, while ResetSkill calls the base and then undoes the
 * effect. Regeneration and life steal also count time in OnFrame, the first to heal and the second
 * to limit how often its effect shows. A missing hero, manager or effect object just skips the
 * step that needs it.
 */
#include "game/skills/PassiveSkills.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/foundation/Health.h"
#include "game/skills/CentralCritChanceManager.h"
#include "game/skills/CentralDamageManager.h"
#include "game/skills/CentralStatManagers.h"

namespace SkillSystem {

// Looked up on each call and not stored; null when no hero was injected, so callers test the
// result.
Health* HeroHealthSkill::HeroHealth() const { return hero ? &hero->HeroHealth() : nullptr; }

// Health ------------------------------------------------------------------------------------

void HpUpgradeSkill::Initialize() {
  SkillScript::Initialize();
  // Read after the base call, so the value handed on is the one the base leaves.
  SetValue(currentPowerUpPercentage);
}

void HpUpgradeSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SetValue(currentPowerUpPercentage);
}

void HpUpgradeSkill::ResetSkill() {
  // The base reset opens once more, so the health has grown by the base percentage again.
  SkillScript::ResetSkill();
  // Has to follow the base reset, so that the refill covers the health that reset has just added.
  if (Health* health = HeroHealth()) health->ResetHealth(true);
}

// Growth compounds, since each call multiplies the health already reached: opening at 10 and
// upgrading to 20 takes 100 to 110 and then to 132, not 120.
void HpUpgradeSkill::SetValue(int value) {
  if (Health* health = HeroHealth()) health->IncreaseMaxHealth(value);
}

// Managers ----------------------------------------------------------------------------------

void MovementUpgradeSkill::Initialize() {
  SkillScript::Initialize();
  SetValue(currentPowerUpPercentage);
}
void MovementUpgradeSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SetValue(currentPowerUpPercentage);
}
void MovementUpgradeSkill::ResetSkill() {
  SkillScript::ResetSkill();
  // Zero goes in last because the base reset opens the skill again, and that hands the percentage
  // back to the manager.
  SetValue(0);
}
void MovementUpgradeSkill::SetValue(int value) {
  if (manager) manager->SetPowerUpPercentage(value);
}

void DamageUpgradeSkill::Initialize() {
  SkillScript::Initialize();
  SetValue(currentPowerUpPercentage);
}
void DamageUpgradeSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SetValue(currentPowerUpPercentage);
}
void DamageUpgradeSkill::ResetSkill() {
  SkillScript::ResetSkill();
  SetValue(0);
}
// Writes the manager's field directly, where the movement, speed and area skills go through a
// setter.
void DamageUpgradeSkill::SetValue(int value) {
  if (manager) manager->currentPowerUpPercentage = value;
}

void SkillSpeedUpgradeSkill::Initialize() {
  SkillScript::Initialize();
  SetValue(currentPowerUpPercentage);
}
void SkillSpeedUpgradeSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SetValue(currentPowerUpPercentage);
}
void SkillSpeedUpgradeSkill::ResetSkill() {
  SkillScript::ResetSkill();
  SetValue(0);
}
void SkillSpeedUpgradeSkill::SetValue(int value) {
  if (manager) manager->SetPowerUpPercentage(value);
}

void SkillAreaUpgradeSkill::Initialize() {
  SkillScript::Initialize();
  SetValue(currentPowerUpPercentage);
}
void SkillAreaUpgradeSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SetValue(currentPowerUpPercentage);
}
void SkillAreaUpgradeSkill::ResetSkill() {
  SkillScript::ResetSkill();
  SetValue(0);
}
void SkillAreaUpgradeSkill::SetValue(int value) {
  if (manager) manager->SetPowerUpPercentage(value);
}

void CriticalChanceUpgradeSkill::Initialize() {
  SkillScript::Initialize();
  SetValue(currentPowerUpPercentage);
}
void CriticalChanceUpgradeSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SetValue(currentPowerUpPercentage);
}
void CriticalChanceUpgradeSkill::ResetSkill() {
  SkillScript::ResetSkill();
  // Called for its effect on the manager, as the result is dropped: the chance falls back to the
  // hub boosts instead of to zero.
  if (manager) manager->GetCurrentHubCritBoostValue();
}
void CriticalChanceUpgradeSkill::SetValue(int value) {
  if (manager) manager->SetPowerUpPercentage(value);
}

// Regeneration ------------------------------------------------------------------------------

void HpRegenUpgradeSkill::OnFrame() {
  // While the skill is disabled the timer stands still and keeps its value.
  if (!isEnable) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime < currentCooldown) return;
  Execute();
  // Restarts from zero, so time beyond the cooldown is dropped and one long frame gives a single
  // heal.
  tempTime = 0;
}

void HpRegenUpgradeSkill::Execute() {
  if (Health* health = HeroHealth()) health->Heal(currentDamage);
  if (engine::SceneObject* fx = effect.get()) {
    // Switching off first makes the effect restart, as activating an object that is already active
    // changes nothing.
    fx->SetActive(false);
    fx->SetActive(true);
  }
}

void HpRegenUpgradeSkill::ResetSkill() {
  SkillScript::ResetSkill();
  if (engine::SceneObject* fx = effect.get()) fx->SetActive(false);
}

// Life steal --------------------------------------------------------------------------------

void HpLifeStealUpgradeSkill::Initialize() {
  SkillScript::Initialize();
  // A fresh wait each opening: the effect never shows sooner than vfxCooldown after it.
  tempTime = 0;
  canShowVfx = false;
  // Passes the skill itself along with the percentage; SetValue later changes the percentage
  // alone.
  if (manager) manager->SetPowerUpPercentage(currentPowerUpPercentage, this);
}
void HpLifeStealUpgradeSkill::UpgradeSkill() {
  SkillScript::UpgradeSkill();
  SetValue(currentPowerUpPercentage);
}
void HpLifeStealUpgradeSkill::ResetSkill() {
  SkillScript::ResetSkill();
  SetValue(0);
  if (engine::SceneObject* fx = effect.get()) fx->SetActive(false);
}
void HpLifeStealUpgradeSkill::SetValue(int value) {
  if (manager) manager->currentPowerUpPercentage = value;
}

// Counts only while the effect is not ready. With vfxCooldown 1, a steal 3 s after opening shows
// at once, and the next can show from 4 s on.
void HpLifeStealUpgradeSkill::OnFrame() {
  if (!isEnable || canShowVfx) return;
  tempTime += engine::Time::deltaTime();
  if (tempTime < vfxCooldown) return;
  tempTime = 0;
  canShowVfx = true;
}

void HpLifeStealUpgradeSkill::ShowVfx() {
  // A steal during the wait is ignored, not queued for later.
  if (!canShowVfx) return;
  canShowVfx = false;
  if (engine::SceneObject* fx = effect.get()) {
    fx->SetActive(false);
    fx->SetActive(true);
  }
}

}  // namespace SkillSystem
