#pragma once
// A block tower beside the road: floors stacked bottom first, each of one material with its
// own health and bar. Every quarter of a floor's bar knocked off throws two pieces (what
// exceeds the quarter is dropped), a floor whose health runs out bursts into two more and
// hides; every piece flies to the evolution bar point and adds 1/floorCount of the floor
// kind's experience. The saved block level lifts every slot's floor kind; claiming any
// offer rebuilds the whole tower.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "game/combat/HitReport.h"
#include "game/combat/TargetContracts.h"
#include "game/data/CourseAssets.h"
#include "game/runner/player/RunnerSeams.h"

class Health;
class PlayerController;
class SwordSkillDamageEffect;
class TowerFloor;

struct TowerFloorProperty {
  // Sets the slot's base tower level.
  const TowerFloorData* towerFloorData = nullptr;
};

class TowerGenerator : public engine::Component, public engine::di::Injectable {
 public:
  float floorHeightDistance = 1.2f;
  engine::Handle<engine::SceneObject> floors;
  std::vector<TowerFloorProperty> towerFloorPropertyList;
  std::vector<engine::Handle<TowerFloor>> generatedFloors;
  std::vector<const TowerFloorData*> towerFloorDatas;
  int blockLevel = 0;
  IOfferClaimSource* offerManager = nullptr;

  void GenerateTowerFloors();
  void ClearFloors();
  void RemoveFromList(TowerFloor& floor);
  engine::Vec3 GetSpawnPos() const;
  static int ArgumentOutOfControl(int value, int count) { return value < count ? value : count - 1; }

  void Inject(engine::di::Injector& in) override { in.OptionalField(offerManager); }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Connection offerSubscription_;
};

class TowerFloor : public engine::Component {
 public:
  const TowerFloorData* towerFloorData = nullptr;
  engine::Handle<engine::SceneObject> towerFloorMesh;
  engine::Handle<engine::SceneObject> swordHitParticleTarget;
  engine::Handle<engine::BoxCollider> floorCollider;
  float demolishPower = 1;
  float collectDelay = 0.6f;
  float collectTime = 0.5f;
  float towerFloorPartScaleNormalizer = 1;
  std::string extractedFloorPartPrefab = "TowerFloorPart";
  float floorPartScaleMultiplier = 0.1f;
  engine::Handle<Health> healthSystem;
  int health = 0;
  float takenDamageAmount = 0;
  int floorCount = 9;
  engine::Handle<PlayerController> playerController;
  engine::Handle<TowerGenerator> towerGenerator;

  void TakeDamage(int damageAmount);
  void Demolish();
  void CreateExtraFloorPartBeforeDemolish(float delayTime);
  void ExplodeFloorPart(engine::SceneObject& floorPart);
  void ExtractAPartFromFloorToBar(engine::SceneObject& floorPart);
  static engine::Vec3 GetRandomForce();
  void HitAnim();
  void SpawnHitParticle();
  void DisableThisTowerPart();
  void SetTowerFloorHealth(int value);
  void SetHealthSystem();
  int GetHealth() const { return health; }

  void Awake() override;
  void Start() override;
};

class FloorDamageDetector : public engine::Component,
                            public IDamageable,
                            public ISwordSkillDamageable,
                            public combat::HitReporter {
 public:
  engine::Handle<TowerFloor> towerFloor;
  engine::Handle<SwordSkillDamageEffect> swordSkillDamageEffect;
  const SwordSkillConfig* swordSkillConfig = nullptr;

  void TakeDamage(int damageAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override;
  void SetSwordSkillDamageEffect(const SwordSkillConfig* config) override;
};
