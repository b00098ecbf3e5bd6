#pragma once
// A sword on the road or a rack: shows its damage and level, grows when the player's swords
// hit it (up to its cap's minimum damage), jumps onto a holder when taken, falls off when
// dropped. Also the merged swords of the merge board and the swords enemies drop.
//
// Levels: entry i of the remote collectableSwordMinDamages is the minimum damage of level i;
// the level is the highest one whose minimum is met, never above the cap. Every lookup in
// that list is checked: an entry the list does not have counts as no level.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/TargetContracts.h"
#include "game/data/SwordAssets.h"
#include "game/runner/player/RunnerSeams.h"
#include "game/runner/player/SwordBase.h"

class SwordHolder;

class CollectableSword : public SwordBase, public IDamageable, public engine::di::Injectable {
 public:
  int collectableSwordDamage = 1;
  int increaseCollectableSwordDamageValue = 1;
  engine::Handle<engine::SceneObject> swordObject;
  engine::Handle<engine::SceneObject> collectableSwordRef;
  engine::Handle<engine::SceneObject> damageFeedbackTarget;
  engine::Handle<engine::SceneObject> swordHitParticleTarget;
  float hitRotateValue = 15;
  const CollectableSwordContainerData* collectibleSwordContainerData = nullptr;
  bool isHammerSword = false;
  engine::Handle<engine::SceneObject> swordDamageCanvas;
  engine::Handle<engine::SceneObject> swordDamageBarPanel, swordIncreaseValuePanel, swordDamageIndicator;
  engine::Handle<engine::SceneObject> levelCanvas;
  engine::Handle<engine::ui::Image> swordDamageFillBar;
  engine::Handle<engine::ui::Text> swordDamageText, swordIncreaseDamageText, levelText;
  bool directCollect = true;
  bool isMergedSword = false;
  int maxDamage = 300;
  engine::Handle<engine::BoxCollider> swordCollider;
  engine::Vec3 swordColliderCollectCenter{0, 0.9f, 0};
  engine::Vec3 swordColliderCollectSize{0.5f, 1.8f, 0.5f};
  bool isCollected = false;
  bool isLeftHit = false;
  engine::Handle<engine::SceneObject> collectableSwordMesh;
  std::vector<CollectableSwordData> collectableSwordDataList;
  const CollectableSwordData* currentCollectableSwordData = nullptr;
  const CollectableSwordData* nextCollectableSwordData = nullptr;
  int level = 0;
  int maxLevel = 3;
  bool isAuraDamageActive = false;
  bool isLevelUp = false;
  bool canDamage = false;
  // The offer manager's claim notification (injected; none without offers).
  IOfferClaimSource* offerManager = nullptr;

  // The sword's container: what holders and racks parent, move and destroy.
  engine::SceneObject* Container() const;

  void SetMaxLevel();
  void GenerateCollectableSword();
  void GenerateCollectableSwordWithLevel(int oneBasedLevel);
  void GenerateSwordByCustomValue(int damageAmount);
  void TakeDamage(int damageAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override;
  void CollectSword(SwordHolder& swordHolder, bool isReplace);
  void Drop();
  void StopSwordFalling();
  void MoveToSwordArea(engine::Transform& swordTarget, bool isAnimated);
  void AddAuraDamage();
  void IsCollected(bool status);
  void SetIncreaseDamageText();
  void SetSwordDamageBar(bool isAnimated);
  void FillDamageBar(bool isAnimated);
  void SetLevelText();
  void SwordDamageTextPunchAnim(float animTime);
  void SwordDamageTextEnabled(bool status);
  void SwordLevelTextEnabled(bool status);
  void CloseDamageCanvas();

  // The minimum damage of a level; nullopt where the remote list has no such entry.
  static std::optional<int> MinDamageOf(int levelIndex);

  void Inject(engine::di::Injector& in) override { in.OptionalField(offerManager); }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SetLevelData(int index);
  int ListCount() const { return static_cast<int>(collectableSwordDataList.size()); }
  void EnsureDataList();
  engine::Connection offerSubscription_;
};
