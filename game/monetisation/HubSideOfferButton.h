#pragma once
// A side button of the hub that reopens a bundle offer seen before. It is shown once its
// bundle's pop-up has been shown, while the ads-off rule lets it, and after its item was
// taken only when the item can be bought again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/foundation/IAPItemType.h"

class HubSideOfferButton : public engine::Component {
 public:
  IAPItemType iapItemType = IAPItemType::Bundle1;
  IAPItemType secondCheckIapItemType = IAPItemType::Bundle1;
  bool isConsumable = false;
  bool ignoreNoAdsChecks = false;
  bool isIncludeNoAds = false;
  engine::Handle<engine::ui::Button> sideOfferButton;  // the first among its children, taken on creation

  // Opens the bundle's pop-up at once (the button's click).
  void SideOfferButtonOnClick();
  // Shows or hides this button's object.
  void LoadButtonState();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Connection clickListener_;
};
