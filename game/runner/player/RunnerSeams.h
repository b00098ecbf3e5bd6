#pragma once
// What the runner player asks of work that lives elsewhere: the hub's passes, the merge
// board's capacity, the level-end road, the best-score board and the start screen's
// double-sword button. Each is an interface those parts implement on their components;
// the runner finds them in the scene (or in the injection container) and does nothing
// when none is there.
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

struct BattlefieldConfigSO;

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
