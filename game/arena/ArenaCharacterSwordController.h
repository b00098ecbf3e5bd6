#pragma once
// The hero's swords: built from the equipped arena sword whenever the hero is switched on
// (a second one too when the double sword is owned, saved "doubleSwordPurchased"), destroyed
// when it is switched off. Poses the two holders for standing and spinning by copying the
// pose references' local position and Euler angles (the main holder's spinning pose depends on
// whether the double sword is active), drops the swords when the hero dies and takes them back
// on a revive and at the end of the visit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"

class ArenaCharacterController;
class ArenaPlayerSword;
class ArenaSwordProgressionManager;
struct ArenaSwordData;

class ArenaCharacterSwordController : public engine::Component, public engine::di::Injectable {
 public:
  ArenaSwordProgressionManager* arenaSwordProgressionManager = nullptr;  // from the container
  engine::Handle<ArenaCharacterController> arenaCharacterController;
  engine::Handle<engine::SceneObject> mainSwordHolder;
  engine::Handle<engine::SceneObject> secondSwordHolder;
  engine::Handle<engine::SceneObject> mainSwordInitialTr;
  engine::Handle<engine::SceneObject> secondSwordInitialTr;
  engine::Handle<engine::SceneObject> mainSwordHolderIdleRef;
  engine::Handle<engine::SceneObject> secondSwordHolderIdleRef;
  engine::Handle<engine::SceneObject> mainSwordHolderSpinningRefSingle;
  engine::Handle<engine::SceneObject> mainSwordHolderSpinningRefDouble;
  engine::Handle<engine::SceneObject> secondSwordSpinningRef;
  engine::Handle<engine::SceneObject> mainSwordCustomTrail;
  engine::Handle<engine::SceneObject> secondSwordCustomTrail;
  engine::Handle<engine::Collider> swordDropCollider;
  bool isDoubleSwordActive = false;
  engine::Handle<ArenaPlayerSword> currentMainSword;
  engine::Handle<ArenaPlayerSword> currentSecondSword;
  const ArenaSwordData* currentArenaSwordConfig = nullptr;

  void GenerateArenaSword();
  void GenerateMainArenaSword();
  void GenerateSecondArenaSword();
  ArenaPlayerSword* GenerateSword(const ArenaSwordData& data, engine::SceneObject& parent);
  void SecondSwordEnabled();
  void SecondSwordDisabled();
  void SetMainSwordIdlePosAndRot();
  void SetSecondSwordIdlePosAndRot();
  void SetSwordHoldersIdlePosAndRot();
  void SetMainSwordSpinningPosAndRot();
  void SetSecondSwordSpinningPosAndRot();
  void SetSwordHoldersSpinningPosAndRot();
  void SwordCustomTrailEnabled(bool status);
  void DropSwords();
  void ReCollectSwords();
  bool IsDoubleSwordActive() const { return isDoubleSwordActive; }
  void SetCurrentArenaSwordConfig(const ArenaSwordData* data) { currentArenaSwordConfig = data; }

  void Inject(engine::di::Injector& in) override;
  void OnEnable() override;
  void OnDisable() override;
};
