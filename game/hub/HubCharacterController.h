#pragma once
// The hub side of the hub character:
// - remembers the area it stands in (its CollidableObject's last trigger volume, cleared on
//   leaving) and fires that area when the player lets go of the joystick;
// - the jump into an arena gate's portal, which ends in the arena pass: at most once per
//   enabling of the character;
// - the upgrade particle, the 3D preview tools and the sword holders the panels use;
// - HubCharacterClothController shows the outfit model of the saved outfit, in the hub only.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/foundation/CollidableObject.h"
#include "game/hub/HubPanelSeams.h"

class HubManager;
class ClothesController;
class Clothes;
struct ClothesConfig;
struct BattlefieldConfigSO;
namespace TarnwickPackages::NavMeshBasedCharacterControl {
class NavMeshBasedCharacterController;
}

// The layer of the hub character's collider: the charging pads charge only for it.
struct HubLayers {
  static constexpr const char* HUB_CHARACTER_COL = "HubCharacterCol";
  static constexpr int kHubCharacterCol = 12;
  static void Register();
};

class HubCharacterController : public engine::Component, public IHubCharacterPanelHooks {
 public:
  engine::Handle<TarnwickPackages::NavMeshBasedCharacterControl::NavMeshBasedCharacterController>
      navMeshBasedCharacterController;
  engine::Handle<HubManager> hubManager;
  engine::Handle<engine::ParticleSystem> upgradeParticle;
  engine::Handle<engine::SceneObject> threeDimPreviewTools;
  engine::Handle<engine::SceneObject> charModel;
  engine::Handle<engine::Animator> charAC;
  float lookAtToJumpTargetTime = 0.25f;
  float lookAtToJumpTargetDelay = 0.3f;
  float jumpPower = 3;
  float jumpTime = 0.6f;
  float jumpDelay = 0;
  float passToArenaDelay = 0.5f;
  engine::Vec3 charModelInitialPos{0};
  engine::Vec3 currentJumpTarget{0};
  engine::RoutineId jumpToPortalRoutine = 0;
  engine::Handle<CollidableObject> colDetector;
  engine::Handle<engine::SceneObject> swordHolderOnBack;
  engine::Handle<engine::SceneObject> blackSmithSwordHolder;

  void OnCharacterPointerUp();
  void StartJumpToPortalRoutine(engine::Transform* jumpTarget, const BattlefieldConfigSO* battlefieldConfig);
  void CharacterCollisionToggle(bool enabled);
  void ResetCharacterCollisionDetection();
  void PlayStepSound();
  void OnUpgraded();
  void PreviewModeEnabled(bool enabled) override;

  // The panels' hooks.
  void TriggerWinAnim() override;
  void SetAnimationState(HubCharacterAnimState state) override;
  void PlayUpgradeParticle() override { OnUpgraded(); }
  engine::SceneObject* SwordHolderOnBack() override { return swordHolderOnBack.get(); }
  engine::SceneObject* BlackSmithSwordHolder() override { return blackSmithSwordHolder.get(); }

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine JumpToPortal(engine::Vec3 target, const BattlefieldConfigSO* battlefieldConfig);
  void JumpToTarget();
};

class HubCharacterClothController : public engine::Component {
 public:
  engine::Handle<HubManager> hubManager;
  engine::Handle<ClothesController> clothesController;
  engine::Handle<engine::SceneObject> characterModel;
  std::vector<engine::Handle<Clothes>> allClothes;
  const ClothesConfig* savedClothesConfig = nullptr;
  bool customClothEnabled = false;
  int customClothLevel = 0;

  void SetClothWithSwordManLevel();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Id evolveSubscription_ = 0;
};

class ExtractTreeCollidersFromTerrain;
namespace engine::nav {
class NavMeshSurface;
}

// Bakes the hub's walkable surface when enabled: through the tree extractor when it has one
// (temporary obstacles made, bake, removed), else the first surface found in the scene.
class SelfBakerNavMeshSurface : public engine::Component {
 public:
  bool isSurfaceTerrain = true;  // the game never reads it
  engine::Handle<engine::nav::NavMeshSurface> navMeshSurface;
  engine::Handle<ExtractTreeCollidersFromTerrain> extractTreeCollidersFromTerrain;

  void OnEnable() override;
  void OnDisable() override;
};

// On the character's model, beside its animator: the walk's step events reach the character.
class HubStepRelay : public engine::Component {
 public:
  engine::Handle<HubCharacterController> character;
  void Awake() override;
};
