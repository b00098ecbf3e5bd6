/*
 * Builds, poses, drops and takes back the hero's one or two swords. Enabling creates the main
 * sword first and remembers its data, from which the second sword is then built, so both always
 * share one configuration when generated together. The double-sword flag decides which spinning
 * pose the main holder takes and whether the second trail may show. Turning the second sword on or
 * off also tells the hero's animation and raises an event for the skills. Disabling destroys both
 * swords, so the next enable starts afresh.
 */
#include "game/arena/ArenaCharacterSwordController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaContracts.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/ArenaPlayerSword.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/ArenaSwordProgressionManager.h"

namespace {
// Copies local values, so the holder matches the reference in the world only if their parents
// share the same pose. If either is absent the holder stays where it is.
void CopyPose(const engine::Handle<engine::SceneObject>& holder, const engine::Handle<engine::SceneObject>& ref) {
  if (!holder || !ref) return;
  holder->transform().SetLocalPosition(ref->transform().localPosition());
  holder->transform().SetLocalRotation(ref->transform().localRotation());
}

// The layer belongs to a single object, so the whole tree is walked; otherwise child parts of a
// sword template would keep their own layers.
void SetLayerDeep(engine::SceneObject& o, int layer) {
  o.SetLayer(layer);
  for (const auto& child : o.children()) SetLayerDeep(*child, layer);
}
}  // namespace

void ArenaCharacterSwordController::Inject(engine::di::Injector& in) { in.OptionalField(arenaSwordProgressionManager); }

void ArenaCharacterSwordController::OnEnable() {
  // The callback is static and can be called from anywhere, so it holds a handle rather than a raw
  // pointer and answers false once this component is gone.
  SkillSystem::EventManager::IsDoubleSwordActive = [self = engine::Handle<ArenaCharacterSwordController>(this)] {
    return self && self->IsDoubleSwordActive();
  };
  GenerateArenaSword();
  if (swordDropCollider) swordDropCollider->SetEnabled(false);
}

void ArenaCharacterSwordController::OnDisable() {
  SkillSystem::EventManager::IsDoubleSwordActive = nullptr;
  if (currentMainSword) world().Destroy(&currentMainSword->gameObject());
  currentMainSword = nullptr;
  // Also clears the double-sword flag; if it stayed set, SecondSwordEnabled would return early on
  // the next enable and build nothing.
  SecondSwordDisabled();
}

void ArenaCharacterSwordController::GenerateArenaSword() {
  // The main sword comes first because it sets currentArenaSwordConfig, which the second sword is
  // built from.
  GenerateMainArenaSword();
  if (SaveManager::LoadValue<bool>("doubleSwordPurchased", false)) SecondSwordEnabled();
}

void ArenaCharacterSwordController::GenerateMainArenaSword() {
  const ArenaSwordData* data =
      arenaSwordProgressionManager ? arenaSwordProgressionManager->GetCurrentArenaSwordData() : nullptr;
  // Checked before anything is destroyed, so a missing configuration or mount leaves the present
  // sword in the hand.
  if (!data || !mainSwordInitialTr) return;
  currentArenaSwordConfig = data;
  if (currentMainSword) world().Destroy(&currentMainSword->gameObject());
  currentMainSword = GenerateSword(*data, *mainSwordInitialTr);
}

void ArenaCharacterSwordController::GenerateSecondArenaSword() {
  // Unlike the main sword, the old second sword goes first, so a missing configuration or mount
  // leaves none.
  if (currentSecondSword) world().Destroy(&currentSecondSword->gameObject());
  currentSecondSword = nullptr;
  if (!currentArenaSwordConfig || !secondSwordInitialTr) return;
  currentSecondSword = GenerateSword(*currentArenaSwordConfig, *secondSwordInitialTr);
}

ArenaPlayerSword* ArenaCharacterSwordController::GenerateSword(const ArenaSwordData& data, engine::SceneObject& parent) {
  return world().Build([&]() -> ArenaPlayerSword* {
    engine::SceneObject* obj = engine::Templates::Has(data.swordPrefab)
                                   ? engine::Templates::Instantiate(world(), data.swordPrefab, &parent)
                                   : world().CreateObject(data.arenaSwordId, &parent);
    obj->transform().SetLocalPosition(engine::Vec3(0));
    obj->transform().SetLocalRotation(engine::Identity());
    obj->transform().SetLocalScale(engine::Vec3(1));
    SetLayerDeep(*obj, ArenaLayers::kArenaSword);
    // The blade runs along the sword's +Y from its guard.
    const float length = std::max(0.4f, data.initialLenght);
    // The trigger box starts 0.16 above the object's origin whatever the length, and ends at
    // length + 0.46. A length of 1 gives height 1.3 centred at 0.81, so it spans 0.16 to 1.46.
    auto* collider = obj->AddComponent<engine::BoxCollider>();
    collider->SetSize({0.3f, length + 0.3f, 0.3f});
    collider->SetCenter({0, 0.31f + length / 2, 0});
    collider->SetIsTrigger(true);
    auto* rb = obj->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body follows the hand instead of being moved by forces.
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* sword = obj->AddComponent<ArenaPlayerSword>();
    // The sword keeps a pointer to the data, which must therefore outlive it.
    sword->arenaSwordData = &data;
    sword->rb = rb;
    sword->swordCollider = collider;
    return sword;
  });
}

void ArenaCharacterSwordController::SecondSwordEnabled() {
  if (isDoubleSwordActive) return;
  // Set before the pose and trail steps below, since SetMainSwordSpinningPosAndRot reads it to
  // choose the double reference.
  isDoubleSwordActive = true;
  GenerateSecondArenaSword();
  ArenaCharacterController* hero = arenaCharacterController.get();
  if (hero) hero->DoubleSwordSpinningAnimEnabled(true);
  // When the sword is gained in mid-spin, the spinning state is already entered, so its trail and
  // holder pose are brought up to date here.
  if (hero && hero->GetCurrentCharacterState() == ArenaCharacterState::Spinning) {
    if (secondSwordCustomTrail) secondSwordCustomTrail->SetActive(true);
    SetMainSwordSpinningPosAndRot();
  }
  SkillSystem::EventManager::SecondSwordEnabled.Invoke();
}

void ArenaCharacterSwordController::SecondSwordDisabled() {
  // Done ahead of the early return, so the trail is hidden even when no second sword was active.
  if (secondSwordCustomTrail) secondSwordCustomTrail->SetActive(false);
  if (!isDoubleSwordActive) return;
  isDoubleSwordActive = false;
  if (arenaCharacterController) arenaCharacterController->DoubleSwordSpinningAnimEnabled(false);
  if (currentSecondSword) world().Destroy(&currentSecondSword->gameObject());
  currentSecondSword = nullptr;
  SkillSystem::EventManager::SecondSwordDisabled.Invoke();
}

void ArenaCharacterSwordController::SetMainSwordIdlePosAndRot() { CopyPose(mainSwordHolder, mainSwordHolderIdleRef); }
void ArenaCharacterSwordController::SetSecondSwordIdlePosAndRot() {
  CopyPose(secondSwordHolder, secondSwordHolderIdleRef);
}
void ArenaCharacterSwordController::SetSwordHoldersIdlePosAndRot() {
  SetMainSwordIdlePosAndRot();
  SetSecondSwordIdlePosAndRot();
}
void ArenaCharacterSwordController::SetMainSwordSpinningPosAndRot() {
  CopyPose(mainSwordHolder, isDoubleSwordActive ? mainSwordHolderSpinningRefDouble : mainSwordHolderSpinningRefSingle);
}
void ArenaCharacterSwordController::SetSecondSwordSpinningPosAndRot() {
  CopyPose(secondSwordHolder, secondSwordSpinningRef);
}
void ArenaCharacterSwordController::SetSwordHoldersSpinningPosAndRot() {
  SetMainSwordSpinningPosAndRot();
  SetSecondSwordSpinningPosAndRot();
}

void ArenaCharacterSwordController::SwordCustomTrailEnabled(bool status) {
  if (mainSwordCustomTrail) mainSwordCustomTrail->SetActive(status);
  // Asking for trails with a single sword hides the second one instead of leaving it as it was.
  if (secondSwordCustomTrail) secondSwordCustomTrail->SetActive(status && isDoubleSwordActive);
}

void ArenaCharacterSwordController::DropSwords() {
  SwordCustomTrailEnabled(false);
  if (swordDropCollider) swordDropCollider->SetEnabled(true);
  if (currentMainSword) currentMainSword->Drop();
  if (isDoubleSwordActive && currentSecondSword) currentSecondSword->Drop();
}

// Undoes DropSwords except for the trails, which stay off until they are switched on separately.
void ArenaCharacterSwordController::ReCollectSwords() {
  if (swordDropCollider) swordDropCollider->SetEnabled(false);
  if (currentMainSword && mainSwordInitialTr) currentMainSword->ReCollect(mainSwordInitialTr->transform());
  if (isDoubleSwordActive && currentSecondSword && secondSwordInitialTr)
    currentSecondSword->ReCollect(secondSwordInitialTr->transform());
}
