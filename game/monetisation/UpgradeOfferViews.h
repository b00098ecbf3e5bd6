#pragma once
// The six upgrade offer pop-ups of the runner's start screen. Each shows a dark background
// that fades in and a content panel that pops in after initialDelay, and is claimed by its
// reward button (an ad or tickets) or refused:
// - four level offers raise a stored course level by one (bamboo "bambooLevel", block
//   "blockLevel", collectable sword "collectableSwordLevel", gate capacity "gateCapacity"),
//   showing the level's picture now and after the claim;
// - the swordman offer gives one whole outfit level;
// - the double sword offer gives the second sword for this run only.
// A claim stores what it changes in one commit, hides the pop-up, returns the start screen
// and lets the offer manager show the next queued offer. A refusal does the same without the
// reward; the background's fade-out after it only deactivates the background, so it never
// hides an offer that the queue has shown meanwhile.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/OfferViewBase.h"

struct OfferSpriteConfig;
struct SkinConfig;

class UpgradeOfferPopupView : public OfferViewBase {
 public:
  engine::Handle<engine::ui::Image> backgroundImage;
  engine::Handle<engine::SceneObject> content;
  float initialDelay = 0.5f;
  engine::Color bgInitColor{0, 0, 0, 1};

  // Shows the pop-up, fills it, fades the background in and pops the panel in.
  void Show() override;
  virtual void ClaimButton() = 0;
  void NoThanksButtonClicked();
  void ShowBackground();
  void HideBackground();

  void Awake() override;
  void OnEnable() override;

 protected:
  virtual void FillContent() {}
  // After a claim or a refusal: hidden, the start screen back, the next queued offer.
  void CloseAndShowNext();
  int LevelNumber() const;

 private:
  void Present();
  bool showing_ = false;
};

// What the four level offers share: the pictures and level texts of the stored level now and
// after the claim, and the claim itself.
class LevelUpgradeOfferView : public UpgradeOfferPopupView {
 public:
  const OfferSpriteConfig* config = nullptr;
  engine::Handle<engine::ui::Image> currentLevelImage;
  engine::Handle<engine::ui::Image> nextLevelImage;
  engine::Handle<engine::ui::Text> currentLevelText;
  engine::Handle<engine::ui::Text> nextLevelText;

  // Stores the claim at this level and the level + 1 (one commit), then the course reloads.
  void ClaimButton() override;
  void SetImages();
  virtual void SetTexts();
  // The stored level this offer raises, and the prefix of its claimed flag.
  virtual const char* LevelKey() const = 0;
  virtual const char* ClaimedKey() const = 0;

 protected:
  void FillContent() override;
};

class BambooUpgradeOfferView : public LevelUpgradeOfferView {
 public:
  engine::Handle<engine::ui::Text> currentValue, newValue;
  void SetTexts() override;
  const char* LevelKey() const override { return "bambooLevel"; }
  const char* ClaimedKey() const override { return "isBambooOfferClaimedLevel"; }
};

class BlockUpgradeOfferView : public LevelUpgradeOfferView {
 public:
  engine::Handle<engine::ui::Text> currentEvolveRate, offeredEvolveRate, currentBlockName, newBlockName;
  void SetTexts() override;
  const char* LevelKey() const override { return "blockLevel"; }
  const char* ClaimedKey() const override { return "isBlockOfferClaimedLevel"; }
};

class CollectableSwordCountUpgradeOfferView : public LevelUpgradeOfferView {
 public:
  engine::Handle<engine::ui::Text> currentDamageText, newDamageText;
  void SetTexts() override;
  const char* LevelKey() const override { return "collectableSwordLevel"; }
  const char* ClaimedKey() const override { return "isCollectableSwordOfferClaimedLevel"; }
};

class GateCapacityOfferView : public LevelUpgradeOfferView {
 public:
  engine::Handle<engine::ui::Text> currentCapacityText, currentCapacityTextOnGate, newCapacityText,
      newCapacityTextOnGate;
  void SetTexts() override;
  const char* LevelKey() const override { return "gateCapacity"; }
  const char* ClaimedKey() const override { return "isGateCapacityOfferClaimedLevel"; }
};

// One whole outfit level; at the outfit cap it closes without a reward.
class StickmanUpgradeOfferView : public UpgradeOfferPopupView {
 public:
  const SkinConfig* skinConfig = nullptr;
  engine::Handle<engine::ui::Image> characterImage;
  engine::Handle<engine::ui::Text> currentSpeedText, newSpeedText, currentDamageText, newDamageText, yearText,
      nameText;

  void ClaimButton() override;
  void SetCharacterImageAndTexts();

 protected:
  void FillContent() override { SetCharacterImageAndTexts(); }
};

// The second sword for this run; nothing is stored.
class DoubleSwordOfferView : public UpgradeOfferPopupView {
 public:
  void ClaimButton() override;
};
