#pragma once
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
// The merge panel's views: the start screen's merge button, the panel itself, the sword offer
// item on every fifth level with its offer panel and take button, and the panel's buttons
// that act without payment.
#include <string>

#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ViewBase.h"
#include "game/merge/MergeSeams.h"

struct MergeItemSo;
class UICell;
class ItemSpawnManager;
class FillManager;
class RadialCellManager;
class MergeSystemUIManager;
class MergeSwordOfferPanelView;
class MergeSwordItemButton;
class MergePanelIapItemController;

// Hidden on level 1: the board means nothing before the first run.
// Every few seconds on the bare start screen its hammer strikes, to draw the eye; never over an
// offer pop-up.
class MergeButtonView : public ViewBase, public engine::di::Injectable {
 public:
  engine::Handle<engine::ParticleSystem> mergeButtonHammerVfx;
  IOfferDisplayState* offerManager = nullptr;  // from the container
  float hammerInterval = 3;                    // unscaled seconds between strikes
  void Inject(engine::di::Injector& in) override { in.OptionalField(offerManager); }

  // Plays the hammer only when no offer is showing and the interface state is Init.
  void PlayParticleConditionally();
  void OnEnable() override;

 private:
  engine::Routine HammerStrikes();
};

// Shown: the start screen's merge button hidden and the swordman's preview tools on.
class MergePanelView : public ViewBase {
 public:
  engine::Handle<MergeSwordOfferPanelView> mergeSwordOfferPanelView;
  engine::Handle<MergeSwordItemButton> mergeSwordItemButton;
  engine::Handle<engine::SceneObject> mergePanelButton;

  void ShowMergeSwordOfferPanel(MergePanelIapItemController* item);
  void OnEnable() override;
  void OnDisable() override;
};

// The offered sword on the grid: looks like an item, cannot be dragged, is never saved.
class MergePanelIapItemController : public engine::Component {
 public:
  engine::Handle<MergePanelView> mergePanelView;
  engine::Handle<ItemSpawnManager> itemSpawnManager;
  const MergeItemSo* itemSo = nullptr;
  engine::Handle<UICell> currentCell;
  engine::Handle<engine::ui::Image> icon, squareBackground, levelBackground;
  engine::Handle<engine::ui::Text> level;
  engine::Handle<UICell> previousCell;

  void SetCell(UICell* cell, float easeDuration);
  void IapItemOnClick();
  void BuyItem();
};

class MergeSwordOfferPanelView : public ViewBase {
 public:
  engine::Handle<engine::ui::Image> offeredSwordImg;
  engine::Handle<engine::ui::Text> headerText, swordLevelText, swordDamageText;
  engine::Handle<engine::SceneObject> mergePanelButtons;

  void SetPanelStats(MergePanelIapItemController* item);
  static int GetMinDamageBySwordLevelIndex(int swordLevel);
  void OnEnable() override;
  void OnDisable() override;
};

// The offer panel's take button: the least of a shop item button the offer needs (its price
// label, and the grant when the item is taken).
// The offer's take button: the sword is bought through the store like the shop's items. It
// stands down while the store answers; only a Success takes the sword (inside the answer, one
// commit; a late one still does, while the offered sword is there); anything else, or no
// answer within kPurchaseWaitSeconds, frees it again.
class MergeSwordItemButton : public engine::Component {
 public:
  static constexpr const char* kProductId = "com.tarnwick.mergeswordoffer";
  static constexpr float kPurchaseWaitSeconds = 10;
  engine::Handle<MergePanelIapItemController> spawnedMergePanelIapItem;
  engine::Handle<MergeSwordOfferPanelView> offerPanel;
  engine::Handle<engine::ui::Text> priceText;
  std::string pricePrefix = "$", priceSuffix;
  float price = 0;

  void SetIapItem(MergePanelIapItemController* item) { spawnedMergePanelIapItem = item; }
  void InitializeItemPrice();
  void UpdateItemPriceText();
  void LoadItemState() {}
  void GrantItem();
  // The click: buys the offered sword through the store.
  void OnClick();
  bool isPurchasing() const { return waiting_; }
  void Awake() override;
  void OnEnable() override { InitializeItemPrice(); }
  void OnDisable() override { StopWaiting(); }

 private:
  engine::Routine WaitForAnswer();
  void StopWaiting();
  std::vector<std::uint64_t> outstanding_;
  bool waiting_ = false;
  engine::RoutineId wait_{};
};

enum class ActionType { BuyCapacity = 0, BuySword = 1, AutoFill = 2, ShowPanel = 3 };

class ButtonController : public engine::Component {
 public:
  engine::Handle<ItemSpawnManager> itemSpawnManager;
  engine::Handle<FillManager> fillManager;
  engine::Handle<RadialCellManager> radialCellManager;
  engine::Handle<MergeSystemUIManager> mergeSystemUIManager;
  ActionType actionType = ActionType::ShowPanel;

  void OnClick();
};
