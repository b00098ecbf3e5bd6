#pragma once
// The panel's two stepped purchases for Dollars: a level 1 sword in the grid, and one more
// unlocked ring cell. A purchase level has steps paid one by one; paying its last step
// completes the purchase and the next level begins. Completed purchases per runner level are
// capped: the counter and the level of the last completed purchase are written by the
// purchase itself (the spawner, the ring's unlock) and reset here at the first step of a
// later level.
//
// The purchase levels are read at every step and drawing (CurrentBuyProgress), so a block
// fetched after the panel was built is the one the player pays.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/BuyProgressSo.h"
#include "game/merge/MergeItemSave.h"

class ItemSpawnManager;
class GridCellManager;
class RadialCellManager;

struct ProgressSave {
  int level = 0;
  int currentProgress = 0;
  bool operator==(const ProgressSave&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProgressSave, level, currentProgress)

class BuyControllerBase : public engine::Component {
 public:
  const BuyProgressSo* buyProgressSo = nullptr;  // the built-in block
  engine::Handle<ItemSpawnManager> itemSpawnManager;
  engine::Handle<engine::ui::Text> valueText;
  engine::Handle<engine::SceneObject> progressGroup, progressBackground;
  std::string passiveSprite = "PipPassive", activeSprite = "PipActive";
  engine::Color passiveColor{0.45f, 0.47f, 0.56f, 1}, activeColor{1, 0.84f, 0.2f, 1};
  std::vector<engine::Handle<engine::ui::Image>> progressImages;
  int levelIndex = 0;
  int currentProgress = 0;
  std::string saveKey;
  ProgressSave progressSave;
  int hardCapProgress = 0;
  int lastBuyLevel = 0;

  void IncreaseProgress();
  void SetProgress();
  void CheckButton();
  // The buy button: the first button among the controller's children.
  engine::ui::Button* BuyButton() const;
  int CurrentPrice() const;
  ProgressClass CurrentEntry() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual std::vector<ProgressClass> ProgressList(const BuyProgressSo& so) const = 0;
  virtual ProgressClass InfiniteProgress(const BuyProgressSo& so) const = 0;
  virtual int HardCap(const BuyProgressSo& so) const = 0;
  virtual const char* HardCapKey() const = 0;
  virtual const char* LastBuyLevelKey() const = 0;
  // False, after the kind's own reaction, when there is nothing to buy into.
  virtual bool TargetExists() = 0;
  virtual void CompletePurchase() = 0;

 private:
  BuyProgressSo Block() const;
  void PaintPips(bool passiveOnly);
  engine::Connection currencyListener_;
};

class ItemBuyController : public BuyControllerBase {
 public:
  engine::Handle<GridCellManager> gridCellManager;
  ItemBuyController() { saveKey = "swordBuyProgress"; }

 protected:
  std::vector<ProgressClass> ProgressList(const BuyProgressSo& so) const override { return so.itemProgressList; }
  ProgressClass InfiniteProgress(const BuyProgressSo& so) const override { return so.itemInfiniteProgress; }
  int HardCap(const BuyProgressSo& so) const override { return so.swordBuyHardCap; }
  const char* HardCapKey() const override { return "swordBuyHardCapProgress"; }
  const char* LastBuyLevelKey() const override { return "lastSwordBuyLevel"; }
  bool TargetExists() override;
  void CompletePurchase() override;
};

class CapacityBuyController : public BuyControllerBase {
 public:
  engine::Handle<RadialCellManager> radialCellManager;
  CapacityBuyController() { saveKey = "capacityBuyProgress"; }

 protected:
  std::vector<ProgressClass> ProgressList(const BuyProgressSo& so) const override {
    return so.capacityProgressList;
  }
  ProgressClass InfiniteProgress(const BuyProgressSo& so) const override { return so.capacityInfiniteProgress; }
  int HardCap(const BuyProgressSo& so) const override { return so.capacityBuyHardCap; }
  const char* HardCapKey() const override { return "capacityBuyHardCapProgress"; }
  const char* LastBuyLevelKey() const override { return "lastCapacityBuyLevel"; }
  bool TargetExists() override;
  void CompletePurchase() override;
};
