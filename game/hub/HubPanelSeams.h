#pragma once
// What the hub's panels and the hub's own pieces ask of each other, as interfaces bound in
// the scene's container. Each side takes them by injection and does without them when
// nothing is bound.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

enum class HubCharacterAnimState { NormalIdle = 0, HoldingSwordIdle = 1 };

// The hub character as the panels use it.
class IHubCharacterPanelHooks {
 public:
  virtual void TriggerWinAnim() = 0;
  virtual void SetAnimationState(HubCharacterAnimState state) = 0;
  virtual void PreviewModeEnabled(bool enabled) = 0;
  virtual void PlayUpgradeParticle() = 0;
  virtual engine::SceneObject* SwordHolderOnBack() = 0;
  virtual engine::SceneObject* BlackSmithSwordHolder() = 0;

 protected:
  ~IHubCharacterPanelHooks() = default;
};

// The blacksmith area's arrow: checked again when the blacksmith panel is hidden.
class IArenaSwordHighlights {
 public:
  virtual void CheckArenaSwordHighlightStatusOnHub() = 0;

 protected:
  ~IArenaSwordHighlights() = default;
};

// The equipped arena sword as the hub reads it (the arena pass's first-entry report, the
// highlight handler, the headless report).
class IArenaSwordState {
 public:
  virtual int GetEquippedSwordArenaDamage() const = 0;
  virtual std::string GetCurrentArenaSwordID() const = 0;
  // Whether any blacksmith row says its level-end sword should be highlighted in the hub.
  virtual bool AnyLevelEndSwordShouldHighlightOnHub() const = 0;

 protected:
  ~IArenaSwordState() = default;
};

// The hero's stat upgrades as the hub reads them (the hero-upgrade arrow, the report).
class IHubStatUpgrades {
 public:
  virtual engine::Event<>& OnHubUpgrade() = 0;
  // (hubUpgradeID, current level index) of each stat, in panel order.
  virtual std::vector<std::pair<std::string, int>> StatLevels() const = 0;

 protected:
  ~IHubStatUpgrades() = default;
};
