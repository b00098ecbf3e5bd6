#pragma once
// What the runner player asks of work that lives elsewhere: the hub's passes, the merge
// board's capacity, the level-end road, the best-score board, the start screen's
// double-sword button, the counted obstacles of the course and the companion controllers of
// the runner's progression. Each is an interface those parts implement on their components;
// the runner finds them in the scene (or in the injection container, or through the player)
// and does nothing when none is there.
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

struct AuraConfig;
enum class AuraType;
struct BattlefieldConfigSO;
struct ClothesConfig;

// The hub driver's passes between play scenes.
class IRunnerHub {
 public:
  virtual void PassToHub() = 0;
  virtual void PassToArena(const BattlefieldConfigSO* battlefieldConfigSO, bool isFirstTimeInArena) = 0;
  virtual void OnSessionBeganPassToHub() = 0;

 protected:
  ~IRunnerHub() = default;
};

// The merge board: the number of unlocked ring cells is the runner's sword capacity.
class IMergedSwordSource {
 public:
  virtual int GetUnlockedSlotCount() const = 0;

 protected:
  ~IMergedSwordSource() = default;
};

// A level-end hex or level-end enemy: touching a surviving one wins the level.
class ILevelEndTarget {
 public:
  virtual int GetLevelEndRowIndex() const = 0;
  // Hexes win over enemies when one object is both.
  virtual bool IsHex() const = 0;

 protected:
  ~ILevelEndTarget() = default;
};

// The best-score board along the level-end road.
class IHighScoreBoard {
 public:
  virtual void SetHighScoreMeasurePoints(engine::Transform& startPoint, engine::Transform& checkPoint) = 0;
  // Records and shows a new best score; true when there was one.
  virtual bool HighScoreCheck() = 0;

 protected:
  ~IHighScoreBoard() = default;
};

// Scales the level-end sword with the distance left at the finish line.
class ILevelEndSwordScaleNormalizer {
 public:
  virtual void SetDstOnLevelEnd() = 0;

 protected:
  ~ILevelEndSwordScaleNormalizer() = default;
};

// The start screen's double-sword rewarded button.
class IDoubleSwordButtonView {
 public:
  virtual void HideDoubleSwordButton() = 0;

 protected:
  ~IDoubleSwordButtonView() = default;
};

// An aura offer pop-up on screen: an aura of its type generated elsewhere closes it.
class IAuraOfferPopup {
 public:
  virtual AuraType OfferedAuraType() const = 0;
  virtual void CloseForGeneratedAura() = 0;

 protected:
  ~IAuraOfferPopup() = default;
};

// The level-end sword area's index of claimed swords.
class ILevelEndSwordIndex {
 public:
  virtual void IncreaseLevelEndSwordIndex() = 0;

 protected:
  ~ILevelEndSwordIndex() = default;
};

// The offer manager's claim notification: collectable swords re-read their level cap.
class IOfferClaimSource {
 public:
  virtual engine::Event<>& OfferClaimEvent() = 0;

 protected:
  ~IOfferClaimSource() = default;
};

// A conveyor's sword collector takes road swords as the player's body does.
class ISwordCollector {
 public:
  virtual ~ISwordCollector() = default;
};

// The rewarded button (ad or tickets) laid over a runner upgrade button; the upgrade manager
// asks each to take the ticket price text of its ticket look.
class IUpgradeRewardedButton {
 public:
  virtual void AssignSkipItPriceText() = 0;

 protected:
  ~IUpgradeRewardedButton() = default;
};

// A counted obstacle of the course: touching it lowers the outfit experience by its amount.
class ICountedObstacle {
 public:
  virtual float GetDevolveAmount() const = 0;

 protected:
  ~ICountedObstacle() = default;
};

// The player's companion controllers (game/runner/progression/), as the player's own code uses
// them; PlayerController hands them out (Upgrades(), Outfits(), Auras(), Orbs()).
class IPlayerUpgrades {
 public:
  virtual float GetRotateSpeed() const = 0;
  virtual float GetLengthUpgradeBoost() const = 0;

 protected:
  ~IPlayerUpgrades() = default;
};

class IPlayerOutfits {
 public:
  virtual const ClothesConfig* GetSavedIncludedInProgressClothData() const = 0;
  virtual void IncreaseTotalExp(float expValue) = 0;
  virtual engine::Event<>& EvolveEvent() = 0;

 protected:
  ~IPlayerOutfits() = default;
};

class IPlayerAuras {
 public:
  virtual const AuraConfig* GetDamageAuraConfig() const = 0;

 protected:
  ~IPlayerAuras() = default;
};

class IPlayerOrbs {
 public:
  virtual void SetOrbDamage(int orbDamageParam) = 0;
  virtual void OrbitDamageEnabledToggle(bool damageEnabledToggle) = 0;

 protected:
  ~IPlayerOrbs() = default;
};
