#pragma once
// What the blacksmith and hero upgrade panels ask of the rest of the hub and of the offers,
// as interfaces: the hub character, the area highlights and the bundle offers bind their
// components in the scene's container (Container::BindAs); the panels take them by injection
// and do without them when nothing is bound (a test scene, a hub without its character).
#include "engine/core/SceneObject.h"
#include "game/foundation/IAPItemType.h"

enum class HubCharacterAnimState { NormalIdle = 0, HoldingSwordIdle = 1 };

// An editor-only marker of hub and arena components; the game never reads it.
enum class ComponentStatus { Edit = 0, Development = 1 };

// The hub character as the panels use it: its poses, its feedback and its two sword holders.
class IHubCharacterPanelHooks {
 public:
  virtual void TriggerWinAnim() = 0;
  virtual void SetAnimationState(HubCharacterAnimState state) = 0;
  // The 3D preview tools shown while a panel is open.
  virtual void PreviewModeEnabled(bool enabled) = 0;
  virtual void PlayUpgradeParticle() = 0;
  // Empty objects on the character (its back, its hand) that the equipped sword's model goes under.
  virtual engine::SceneObject* SwordHolderOnBack() = 0;
  virtual engine::SceneObject* BlackSmithSwordHolder() = 0;

 protected:
  ~IHubCharacterPanelHooks() = default;
};

// The hub's area highlights: the blacksmith area is marked while a level-end sword waits.
class IArenaSwordHighlights {
 public:
  virtual void CheckArenaSwordHighlightStatusOnHub() = 0;

 protected:
  ~IArenaSwordHighlights() = default;
};

// The offers: a bundle's pop-up opened at once (a blacksmith row's redirect button).
class IBundleOfferOpener {
 public:
  virtual void ShowBundleOfferDirectly(IAPItemType itemType) = 0;

 protected:
  ~IBundleOfferOpener() = default;
};
