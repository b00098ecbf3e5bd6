/*
 * Runs the hub character's area interaction, its portal jump, its outfit and the bake of the
 * surface it walks on. Releasing the pointer takes the object last recorded by the collision
 * detector, looks for an interaction area on it or above it, and fires that area. The portal jump
 * is a routine that turns the character, throws its model at the target and then asks the hub
 * manager for the arena. Its stored id also serves as the busy flag, which enabling the character
 * clears. The outfit component follows the evolve event and shows the models whose config matches
 * the chosen outfit.
 */
#include "game/hub/HubCharacterController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/GameManager.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubManager.h"
#include "game/hub/NavMeshBasedCharacterController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/ui/ExtractTreeCollidersFromTerrain.h"
#include "engine/nav/NavMeshSurface.h"

void HubLayers::Register() { engine::LayerMask::SetLayerName(kHubCharacterCol, HUB_CHARACTER_COL); }

// ---- HubCharacterController ----

void HubCharacterController::Awake() {
  colDetector = GetComponent<CollidableObject>();
  if (threeDimPreviewTools) threeDimPreviewTools->SetActive(false);
  // The jump tween moves the model and not the character, so the model's resting place is kept
  // here for OnEnable to restore.
  if (charModel) charModelInitialPos = charModel->transform().localPosition();
}

// Undoes what a finished jump leaves behind: the model goes back to its resting place, and a zero
// routine id lets StartJumpToPortalRoutine run again.
void HubCharacterController::OnEnable() {
  ResetCharacterCollisionDetection();
  CharacterCollisionToggle(true);
  if (charModel) charModel->transform().SetLocalPosition(charModelInitialPos);
  jumpToPortalRoutine = 0;
}

void HubCharacterController::ResetCharacterCollisionDetection() {
  if (colDetector) colDetector->CollidedObject = nullptr;
}

void HubCharacterController::CharacterCollisionToggle(bool enabled) {
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void HubCharacterController::OnCharacterPointerUp() {
  engine::Log::Warning("OnCharacterPointerUp");
  engine::SceneObject* touched = colDetector ? colDetector->CollidedObject.get() : nullptr;
  if (!touched) return;
  // The recorded object may be a collider below the area, so the parents are searched first and
  // the object itself is the fallback. With no area found, the release does nothing.
  HubInteractionAreaBase* area = touched->GetComponentInParent<HubInteractionAreaBase>(true);
  if (!area) area = touched->GetComponent<HubInteractionAreaBase>();
  if (!area) return;
  area->OnInteracted(gameObject());
  engine::Log::Warning("Interacted area: " + area->gameObject().name());
}

void HubCharacterController::StartJumpToPortalRoutine(engine::Transform* jumpTarget,
                                                      const BattlefieldConfigSO* battlefieldConfig) {
  // The id is not cleared when the routine ends, so further calls are ignored until the next
  // OnEnable.
  if (jumpToPortalRoutine) return;
  // The position is copied, so the routine does not need the target transform during its waits. A
  // null target means the character's own position. The battlefield config stays a pointer that is
  // used after both waits, so it must live that long.
  const engine::Vec3 target = jumpTarget ? jumpTarget->position() : transform().position();
  jumpToPortalRoutine = StartRoutine(JumpToPortal(target, battlefieldConfig));
}

engine::Routine HubCharacterController::JumpToPortal(engine::Vec3 target,
                                                     const BattlefieldConfigSO* battlefieldConfig) {
  currentJumpTarget = target;
  if (navMeshBasedCharacterController) navMeshBasedCharacterController->VariableJoystickDisabled();
  engine::tween::Kill(&transform());
  const engine::Vec3 here = transform().position();
  // The look target takes the character's own height, which keeps the turn level: for a target at
  // (4, 2, 6) and a character at height 0 it looks at (4, 0, 6).
  engine::tween::DOLookAt(transform(), {target.x, here.y, target.z}, lookAtToJumpTargetTime)
      .SetEase(engine::tween::Ease::Linear);
  co_await engine::WaitForSeconds{lookAtToJumpTargetDelay};
  JumpToTarget();
  // Counted from the start of the jump, not from its end. With the defaults the jump starts at
  // about 0.3 s and the arena pass follows at about 0.8 s, while the 0.6 s jump tween would end at
  // 0.9 s.
  co_await engine::WaitForSeconds{passToArenaDelay};
  if (hubManager) hubManager->PassToArena(battlefieldConfig, PassToArenaConfig{false});
}

void HubCharacterController::JumpToTarget() {
  if (!charModel) return;
  engine::Transform& model = charModel->transform();
  engine::tween::Kill(&model);
  if (charAC) charAC->SetTrigger("jump");
  engine::tween::DOJump(model, currentJumpTarget, jumpPower, 1, jumpTime).SetDelay(jumpDelay);
}

void HubCharacterController::PlayStepSound() {
  if (SFXManager* sfx = SFXManager::I()) sfx->PlaySound(SoundType::FootStepHub, gameObject().GetInstanceID());
}

void HubCharacterController::OnUpgraded() {
  if (upgradeParticle) upgradeParticle->Play();
}

void HubCharacterController::PreviewModeEnabled(bool enabled) {
  if (threeDimPreviewTools) threeDimPreviewTools->SetActive(enabled);
}

void HubCharacterController::TriggerWinAnim() {
  if (navMeshBasedCharacterController) navMeshBasedCharacterController->TriggerWinAnim();
}

void HubCharacterController::SetAnimationState(HubCharacterAnimState state) {
  if (navMeshBasedCharacterController) navMeshBasedCharacterController->SetAnimationState(state);
}

// ---- HubCharacterClothController ----

void HubCharacterClothController::Awake() {
  // Rebuilds the list from the model's direct children that have the name part and a Clothes
  // component, each outfit once. Child order matters, because customClothLevel is an index into
  // this list.
  allClothes.clear();
  if (characterModel)
    for (const auto& child : characterModel->children()) {
      if (child->name().find("SM_Character") == std::string::npos) continue;
      Clothes* outfit = child->GetComponent<Clothes>();
      if (!outfit) continue;
      bool listed = false;
      for (const auto& c : allClothes) listed = listed || c.get() == outfit;
      if (!listed) allClothes.emplace_back(outfit);
    }
  if (clothesController)
    evolveSubscription_ = clothesController->onEvolve.Add([this] { SetClothWithSwordManLevel(); });
}

// The evolve listener captures this component, so it has to be removed before the component goes
// away.
void HubCharacterClothController::OnDestroy() {
  if (clothesController && evolveSubscription_) clothesController->onEvolve.Remove(evolveSubscription_);
  evolveSubscription_ = 0;
}

void HubCharacterClothController::OnEnable() { SetClothWithSwordManLevel(); }

void HubCharacterClothController::SetClothWithSwordManLevel() {
  Managers::GameManager* gm = Managers::GameManager::Peek();
  if (!gm || !gm->IsOnPlayScene(PlaySceneType::Hub)) return;
  const ClothesConfig* outfit = nullptr;
  ClothesController* clothes = hubManager ? hubManager->clothesController.get() : nullptr;
  // The custom level is used when it is switched on or when the hub manager gives no clothes
  // controller. With three outfits the valid levels are 0 to 2; outside that range the models stay
  // as they are.
  if (customClothEnabled || !clothes) {
    if (customClothLevel < 0 || customClothLevel >= static_cast<int>(allClothes.size())) return;
    Clothes* custom = allClothes[static_cast<std::size_t>(customClothLevel)].get();
    outfit = custom ? custom->config : nullptr;
  } else {
    outfit = clothes->GetSavedClothData();
  }
  savedClothesConfig = outfit;
  // Configs are compared by address, so two models sharing one config are shown or hidden
  // together.
  for (const auto& c : allClothes)
    if (Clothes* model = c.get()) model->gameObject().SetActive(model->config == outfit);
}

// ---- SelfBakerNavMeshSurface ----

void SelfBakerNavMeshSurface::OnEnable() {
  if (navMeshSurface && extractTreeCollidersFromTerrain) {
    extractTreeCollidersFromTerrain->ExtractBakeDelete();
    return;
  }
  engine::nav::NavMeshSurface* surface =
      navMeshSurface ? navMeshSurface.get() : world().FindObjectOfType<engine::nav::NavMeshSurface>(true);
  if (surface) surface->BuildNavMesh();
}

void SelfBakerNavMeshSurface::OnDisable() {
  // An assigned surface keeps its data on disable; only a surface that had to be searched for has
  // it removed.
  if (navMeshSurface) return;
  if (auto* surface = world().FindObjectOfType<engine::nav::NavMeshSurface>(true)) surface->RemoveData();
}

void HubStepRelay::Awake() {
  // The step event must use exactly this name to arrive here. The character handle is read at each
  // step, so it may be set after Awake.
  RegisterMethod("PlayStepSound", [this] {
    if (character) character->PlayStepSound();
  });
}
