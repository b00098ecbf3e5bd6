#pragma once
// The shop's two views: the runner's entry button and the shop panel itself.
//
// ShopButtonView: starts not pressable with its spinner shown; SetButtonInteractable(true)
// (once the store is ready) is its only way out. Shown only while the remote IAPConfig
// allows the shop, and hidden on the very first level and while a run is being played.
//
// ShopPanelView: when enabled it reports "Shop_Opened", refreshes the counters, punches in
// and sizes the bundle page to the bundle items shown; when disabled in the hub it gives
// the hub canvas back.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ViewBase.h"

class HubManager;

class ShopButtonView : public ViewBase {
 public:
  engine::Handle<engine::ui::Button> shopButton;
  engine::Handle<engine::SceneObject> shopLoadingSpinner;

  void SetButtonInteractable(bool interactable);
  void SetShopEnabledFromRemote();

  void Awake() override;
  void OnEnable() override;
};

class ShopPanelView : public ViewBase {
 public:
  engine::Handle<HubManager> hubManager;
  engine::Handle<engine::ui::RectTransform> bundleVerticalLayoutGroup;
  std::vector<engine::Handle<engine::ui::RectTransform>> bundleTabScrollSizeRefs;
  float setScrollPageDuration = 0.15f;
  float defaultBundleScrollRectY = -1266.849f;
  engine::Handle<engine::ui::RectTransform> bundleTabScrollRect;
  engine::Vec3 initScale{1, 1, 1};

  int GetEnabledBundleItemCount() const;
  void SetBundleScrollPageSizeOnItemsUpdated(bool isAnimating);
  void SyncScrollPageToAnother(engine::ui::RectTransform& source, engine::ui::RectTransform& target, float delay,
                               bool isAnimating);
  void OnLevelLoaded();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
