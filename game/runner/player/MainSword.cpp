/*
 * Computes the hand sword's damage from its data, outfit, skill and aura, and manages its scale,
 * model and skill object. The sum is made at Start and again when the outfit's evolve event fires;
 * code that changes the skill config has to call SetSwordDamage itself. The player supplies
 * outfits, upgrades and auras, and a missing one adds nothing.
 */
#include "game/runner/player/MainSword.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/combat/TargetContracts.h"
#include "game/data/ClothesConfig.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"

namespace tween = engine::tween;

void MainSword::Awake() {
  if (!playerController) playerController = PlayerController::I();
}

void MainSword::Start() {
  SetSwordDamage();
  PlayerController* player = playerController.get();
  if (auto* clothes = player ? player->Outfits() : nullptr)
    evolveSubscription_ = clothes->EvolveEvent().Connect([this] { SetSwordDamage(); });
}

void MainSword::OnDisable() {
  evolveSubscription_.Disconnect();
}

// Rebuilds the sum from zero, so repeated calls do not pile up. Level 10, outfit 5 and skill 3
// give 18; with a damage aura on, aura parts of 2 and 1 make it 21.
void MainSword::SetSwordDamage() {
  PlayerController* player = playerController.get();
  IPlayerOutfits* clothes = player ? player->Outfits() : nullptr;
  const ClothesConfig* cloth = clothes ? clothes->GetSavedIncludedInProgressClothData() : nullptr;
  IPlayerAuras* auras = player ? player->Auras() : nullptr;
  int damage = mainSwordData ? mainSwordData->initialDamage : 0;
  if (cloth) damage += cloth->initialDamage;
  if (swordSkillConfig) damage += swordSkillConfig->skillDamage;
  if (auras && auras->GetDamageAuraConfig())
    damage += (mainSwordData ? mainSwordData->auraDamage : 0) + (cloth ? cloth->auraDamage : 0);
  swordDamage = damage;
  // Runs after swordDamage is stored, so that a calculation reading it gets the new value.
  if (auto* swords = player ? player->GetSwordController() : nullptr) swords->CalculateOrbitalOrbDamage();
}

// Adds the boost to the current scale on all three axes: scale 1 with boost 0.2 becomes 1.2, and a
// second call would make it 1.4.
void MainSword::LoadSwordLenght() {
  PlayerController* player = playerController.get();
  const IPlayerUpgrades* upgrades = player ? player->Upgrades() : nullptr;
  const float b = upgrades ? upgrades->GetLengthUpgradeBoost() : 0.0f;
  transform().SetLocalScale(transform().localScale() + engine::Vec3(b));
}

void MainSword::SetSwordLenght(float rangeValue) {
  const engine::Vec3 scale = transform().localScale();
  tween::Complete(&transform());
  tween::DOScale(transform(), scale + engine::Vec3(rangeValue), 0.3f);
}

// Toggles the model object, not this component's own object. Hiding also destroys the skill
// object, and showing does not bring it back; GenerateSwordSkill does.
void MainSword::MainSwordObjectEnabled(bool status) {
  if (!status)
    if (auto* skill = swordSkillObject.get()) {
      world().Destroy(skill);
      swordSkillObject = nullptr;
    }
  if (auto* model = mainSwordObject.get(); model && model->activeSelf() != status) model->SetActive(status);
}

void MainSword::GenerateSwordSkill() {
  if (!swordSkillConfig || swordSkillConfig->swordSkillObject.empty()) return;
  engine::SceneObject* parent = swordSkillTarget ? swordSkillTarget.get() : &gameObject();
  swordSkillObject = engine::Templates::Instantiate(world(), swordSkillConfig->swordSkillObject, parent);
}

void MainSword::OnTriggerEnter(engine::Collider& other) {
  // The skill goes to the target before the base class handles the contact. The config may be null
  // here.
  if (auto* skillTarget = other.gameObject().GetComponent<ISwordSkillDamageable>())
    skillTarget->SetSwordSkillDamageEffect(swordSkillConfig);
  SwordBase::OnTriggerEnter(other);
}
