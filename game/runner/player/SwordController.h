#pragma once
// The player's swords: the main hand (and the second one), and the collected swords on the
// ring of holders. Capacity is the merge board's unlocked ring cells; the hand swords do
// not count against it.
//
// Collection rule (CollectSingleSword):
//   1. below capacity: the first free holder in swordOrderIndex order
//   2. else the weakest held sword in that order (ties keep the earlier holder); a strictly
//      stronger new sword replaces it (dropped, its container destroyed 5 s later)
//   3. else refused: one capacity feedback at a time, the capacity carrier punches
// swordOrderIndex entries that name no holder are skipped, never read past the list.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/data/SwordAssets.h"
#include "game/runner/player/RunnerSeams.h"
#include "game/runner/player/SwordHolder.h"

class CollectableSword;
class PlayerController;
class PlayerSword;
class SwordBase;
class SwerveTouchController;
class LevelEndSword;
namespace Managers {
class LevelManager;
}

class SwordController : public engine::Component {
 public:
  // The merge ring's cell order: entry i is the holder index of the i-th ring cell.
  std::vector<int> swordOrderIndex{0, 1, 2, 3, 4, 5, 6, 7};
  static engine::Event<>& OnLevelEndSwordCollected();
  engine::Handle<PlayerController> playerController;
  engine::Handle<PlayerSword> playerSword;
  engine::Handle<engine::SceneObject> levelBarTargetPoint;
  engine::Handle<engine::SceneObject> swordCapacityCanvas;
  engine::Handle<engine::ui::Text> swordCapacityText;
  std::string swordCapacityFeedback = "SwordCapacityFeedback";  // template name
  engine::Handle<engine::SceneObject> swordCapacityFeedbackTarget;
  engine::Handle<engine::SceneObject> swordHolders;
  engine::Handle<engine::SceneObject> swordHoldersForDoubleSword;
  engine::Handle<engine::SceneObject> mainSwordHolder, secondSwordHolder;
  engine::Handle<engine::SceneObject> secondPlayerSwordIdleRef;
  engine::Handle<engine::SceneObject> mainSwordCustomTrail, doubledSwordCustomTrail;
  std::vector<engine::Handle<CollectableSword>> collectedSwordList;
  std::vector<engine::Handle<SwordHolder>> swordHolderList;
  std::vector<engine::Handle<SwordHolder>> swordHolderForDoubleSwordList;
  engine::Vec3 mainSwordHolderInitialRot{0}, secondSwordHolderInitialRot{0};
  engine::Handle<PlayerSword> secondSword;
  bool doubleSword = false;
  engine::Handle<engine::SceneObject> levelEndSwordCollectTarget;
  engine::Handle<Managers::LevelManager> levelManager;
  engine::Handle<SwerveTouchController> swerveTouchController;
  int totalDamage = 0;
  engine::Handle<engine::SceneObject> currentCapacityFeedback;
  const SwordmanData* swordmanData = nullptr;

  bool DoubleSword() const { return doubleSword; }
  // The merge board's unlocked ring cells; 0 without a merge board.
  int Capacity() const;
  int HeldCount() const;
  std::vector<int> HeldDamages() const;
  std::string CapacityText() const;

  void TakeCollectableSwords(const std::vector<CollectableSword*>& swords);
  void CollectSingleSword(CollectableSword& newSword);
  void SetSwordCapacityText(bool isAnimated);
  void SwordCapacityTextEnabled(bool status);
  void GenerateSwordCapacityFeedback();
  void DropCollectableSwords();
  void AllCustomTrailsToggle(bool isActive);
  void MainSwordCustomTrailToggle(bool isActive);
  void DoubleSwordCustomTrailToggle(bool isActive);
  void SetSwordHoldersPosition();
  void SetSwordHolderList();
  void SetInitials() {
    SetSwordHoldersPosition();
    SetSwordHolderList();
  }
  void SetMainSwordIdlePos();
  void SetMainSwordDefaultPos();
  void RotateMainSwordHolder();
  void LoadCurrentSword();
  void ClearCollectedSwords();
  void CalculateOrbitalOrbDamage();
  void AddCollectableSwordsAuraDamage();
  engine::SceneObject* GetTowerFloorCollectTarget() const { return levelBarTargetPoint.get(); }

  // Main sword, second sword and the level-end sword claim.
  void EnableDoubleSword();
  void DisableDoubleSword();
  void EnablePurchasedDoubleSword();
  void SetSwordHoldersPosAndRot(bool doubleSwordEnabled);
  void SetSecondSwordTransform(bool isIdle);
  void UpgradeRange(float gateValue);
  void CollectLevelEndSword(LevelEndSword& levelEndSword);
  bool IsFirstLevelEndSwordCollected() const;
  void PassToHubFromToolBarSave();
  float GetDamage() const;
  float GetRotateSpeed() const;
  const MainSwordData* GetMainSwordData() const;
  PlayerSword* GetPlayerSword() const;
  PlayerSword* GetSecondSword() const;
  void EvolveForTesting();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The holder at position i of the fill order, or null when the order names none.
  SwordHolder* HolderInOrder(std::size_t i) const;
  void PunchCapacity(engine::SceneObject* target);
  engine::Connection loaded_, afterLoaded_, started_;
};
