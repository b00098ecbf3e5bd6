#pragma once
// One row of the blacksmith panel: one arena sword, to unlock with coins, upgrade with coins
// (or with the rewarded button while the coins are short), equip, or, for a level-end sword,
// claim once the runner has reached it. Its display follows ArenaSwordButtonState and is
// worked out again on every LoadButtonState (enable, panel shown, each purchase, each coin or
// ticket change). A purchase that changes several saved values is one commit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/IAPItemType.h"
#include "game/hub/ArenaSwordData.h"
#include "game/hub/HubPanelSeams.h"

class ArenaSwordProgressionManager;
class BlackSmithPanelView;
class ArenaSwordSelectionButton;
class ArenaSwordRedirectToIAPButton;
namespace CurrencySystem {
class CurrencyManager;
}

// The offers: a bundle's pop-up opened at once (the offers' installer binds it).
class IBundleOfferOpener {
 public:
  virtual void ShowBundleOfferDirectly(IAPItemType itemType) = 0;

 protected:
  ~IBundleOfferOpener() = default;
};

enum class ArenaSwordButtonState {
  Locked = 0,
  Unlocked = 1,
  LockedLevelEndSword = 2,
  ClaimableLevelEndSword = 3,
  UnlockedLevelEndSword = 4,
  MaxedOut = 5
};

// The claim cover's animation: its shine breathes while the cover waits for the player.
class CoverShine : public engine::Component {
 public:
  float period = 1.2f;  // seconds of one breath, unscaled
  void Update() override;

 private:
  float t_ = 0;
};

// A sword drawn without art: blade, guard and grip in the sword's colours, or all dark while locked.
class ArenaSwordPicture : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> blade, guard, grip;
  void Show(const ArenaSwordData& data, bool silhouette);
};

class ArenaSwordUpgradeButton : public engine::Component, public engine::di::Injectable {
 public:
  // From the container.
  IArenaSwordHighlights* areaHighlightHandler = nullptr;
  IHubCharacterPanelHooks* hubCharacterController = nullptr;
  ArenaSwordProgressionManager* arenaSwordProgressionManager = nullptr;
  CurrencySystem::CurrencyManager* currencyManager = nullptr;

  float isMaxedOutStatScale = 1.25f;
  float isMaxedOutStatLocalPosX = 0;
  engine::Handle<engine::ui::Text> priceText, unlockPriceText, swordNameHeaderText;
  engine::Handle<engine::ui::Text> damagePrevStatText, damageNextStatText;
  engine::Handle<engine::ui::Text> rotSpeedPrevStatText, rotSpeedNextStatText;
  engine::Handle<engine::ui::Text> lenghtPrevStatText, lenghtNextStatText;
  engine::Handle<engine::ui::Button> upgButton;
  engine::Handle<engine::ui::Image> arenaSwordImage;
  engine::Handle<ArenaSwordPicture> arenaSwordPicture;
  engine::Handle<engine::SceneObject> upgButtonObj;
  engine::Handle<engine::SceneObject> rewardedUpgButtonObj;
  engine::Handle<engine::SceneObject> maxedOutDisableCover;
  engine::Handle<engine::SceneObject> newSwordHighlighter;
  // Over a level-end row: a text child, and the shine at child index 1.
  engine::Handle<engine::ui::Button> levelEndSwordCoverButton;
  engine::Handle<engine::SceneObject> punchScaleTransform;
  std::vector<engine::Handle<engine::SceneObject>> prevStatObjects;
  std::vector<engine::Handle<engine::SceneObject>> nextStatObjects;
  engine::Handle<ArenaSwordSelectionButton> selectionButton;
  engine::Handle<engine::ui::Button> unlockButton;
  engine::Handle<engine::ui::Text> unlockInfoText;
  engine::Handle<engine::SceneObject> unlockedIncrementalStats;
  engine::Handle<BlackSmithPanelView> blackSmithPanelView;
  engine::Handle<ArenaSwordRedirectToIAPButton> redirectToIAPButton;

  const ArenaSwordData* arenaSwordData = nullptr;
  bool isMaxedOut = false;
  bool isLockedButton = true;
  bool isLevelEndSwordButton = false;
  int levelEndSwordIndex = 0;
  bool markAsClaimedBefore = false;
  bool canAffordPrice = true;  // only a developer tool writes it
  engine::Vec3 initScale{1};
  ArenaSwordButtonState buttonState = ArenaSwordButtonState::Locked;  // the last state set

  void SetInitials();
  void RemoveListeners();
  void LoadButtonState();
  void SetButtonState(ArenaSwordButtonState state);
  void OnClick();
  void UnlockButtonOnClick();
  void LevelEndSwordClaimButtonOnClick();
  void UpgradeIncrementalWithCoin();
  void UpgradeIncrementalWithoutCoin();
  void UnlockArenaSwordItem();
  void UnlockAndEquipSword();
  void EquipTheSwordIfPossible();
  bool IsLocked() const;
  bool CanAffordTheUnlock() const;
  bool CanAffordTheUpgrade() const;
  bool IsLevelEndSwordShouldHighlightOnHub() const;

  void Inject(engine::di::Injector& in) override;
  void OnEnable() override;

 private:
  void ApplyClaimedRule();
  bool IsClaimedBefore() const;
  void CheckAffordableState();
  void CheckLevelEndButtonStates();
  void LoadArenaSwordStats();
  void SetMaxedLayout();
  void OnSwordUpgradedOrUnlocked();
  void SetCoverShine(bool on);
  void Celebrate();
  float Coins() const;
  bool initialsSet_ = false;
  engine::Event<>::Id upgClick_ = 0, unlockClick_ = 0, coverClick_ = 0;
};

// The equip button of a row: its check mark is shown while the row's sword is equipped.
class ArenaSwordSelectionButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> selectionButton;
  engine::Handle<engine::SceneObject> checkMark;
  engine::Handle<ArenaSwordUpgradeButton> arenaSwordUpgradeButton;
  engine::Handle<BlackSmithPanelView> blackSmithPanelView;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Id click_ = 0;
};

// A row button that opens the bundle holding the sword, shown while neither of its two
// bundles has been taken.
class ArenaSwordRedirectToIAPButton : public engine::Component, public engine::di::Injectable {
 public:
  IBundleOfferOpener* offers = nullptr;  // from the container
  IAPItemType iapItemType = IAPItemType::Bundle1;
  IAPItemType iapItemTypeWithNoAds = IAPItemType::Bundle1_WithoutNoAds;
  std::string overrideString;
  engine::Handle<engine::ui::Text> textToOverride;
  engine::Handle<engine::ui::Button> button;

  void LoadButtonState();
  void Inject(engine::di::Injector& in) override { in.OptionalField(offers); }
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Id click_ = 0;
};
