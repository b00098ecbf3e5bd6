#pragma once
// The base of every item the player can take in the shop or in a bundle pop-up: its item
// type (which names its taken flag), its price label, the cover shown once it is taken, the
// punch of a click, and the purchase through the store.
//
// A click buys: the button stands down while the store answers, a Success calls GrantItem
// (inside the store's answer, so the whole grant is one commit of the save), and a refusal,
// a cancel, a failure or an answer that never comes (after kPurchaseWaitSeconds of real time)
// leaves the button pressable again and grants nothing. A Success that arrives after the
// wait still grants: the player paid for it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/services/AppStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/IAPItemType.h"

enum class ShopItemState { NotPurchased = 0, Purchased = 1 };

class IAPButtonBase : public engine::Component {
 public:
  static constexpr float kPurchaseWaitSeconds = 10;

  IAPItemType iapItemType = IAPItemType::Random;
  engine::Handle<engine::ui::Text> priceText;
  std::string pricePrefix = "$";
  std::string priceSuffix;
  float itemPrice = 9.99f;
  engine::Handle<engine::SceneObject> purchasedButtonCover;
  bool isButtonPolished = false;
  engine::Handle<engine::SceneObject> shineSlideImg;
  engine::Handle<engine::ui::Button> buttonIAP;  // taken on creation
  engine::Handle<engine::SceneObject> trToPunch;  // its transform is punched
  float punchPower = 0.1f;
  float punchDuration = 0.25f;
  engine::Vec3 punchContentInitScale{1, 1, 1};
  bool isOfferButton = false;

  virtual void InitializeItemPrice() = 0;
  virtual void LoadItemState() = 0;
  virtual void GrantItem() = 0;
  virtual void OnBackToHubFromOffer();

  // The store's product this item is sold as (by default the item id of its type).
  virtual std::string ProductId() const;

  bool IsItemPurchasedBefore() const;
  void SetShopItemState(ShopItemState state);
  void PurchasedButtonCoverToggle(bool status);
  void DisableButtonPolish();
  void UpdateItemPriceText();
  float GetItemPrice() const { return itemPrice; }
  void PunchScaleAnim();

  // The click: punch, then buy through the store.
  void OnClick();
  bool isPurchasing() const { return purchasing_; }

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine WaitForAnswer();
  void OnPurchaseAnswered(engine::services::PurchaseResult result, engine::services::AppStore::RequestId request);
  // Pressable again (unless the cover is up), whatever the store still has to say.
  void StopWaiting();

  bool purchasing_ = false;
  std::vector<engine::services::AppStore::RequestId> outstanding_;  // answered or not, still honoured
  engine::RoutineId wait_{};
};
