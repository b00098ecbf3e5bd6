#pragma once
// The bundle offer pop-ups: one per numbered bundle (BundleOneOfferView...BundleTenOfferView)
// and the ticket pop-ups (BundleTicketOfferView for the runner and the hub,
// BundleTicketOfferViewArena), each with its item buttons and a refusal ("...NoThanksButton").
//
// Their shared behaviour is BundleOfferPopup, on the pop-up's object:
// 1. when enabled: in the hub or the arena the offers that are not bundles step aside; the
//    background fades in to 0.8 and the content scales in (1.02, then 0.9) on unscaled time;
//    every item inside, inactive variants included, is marked shown before
//    ("<item>_isIapOfferShownBefore"); with ads off the variant without ads-off is shown;
// 2. the refusal fades the background out, hides the pop-up, puts the interface back (hub:
//    HubView; arena: the previous state; runner: the state the ticket pop-up was opened from,
//    Init for the others) and lets the next queued offer show;
// 3. the two ads-off pop-ups (nine and ten) hide every other active view beside them 0.075 s
//    after they open and show them again on their unhide: after an ads-off grant and after a
//    refusal alike, so a refused pop-up leaves the screen as it was;
// 4. the arena's ticket pop-up stops the revive countdown while it is open (the seam below).
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/flow/UIManager.h"
#include "game/monetisation/IAPButtonBase.h"
#include "game/monetisation/OfferViewBase.h"

class BundleOfferPopup : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> backgroundImage;
  engine::Handle<engine::SceneObject> content;
  float initialDelay = 0.5f;
  engine::Color bgInitColor{0, 0, 0, 0.8f};
  bool isWithNoAdsItem = false;
  engine::Handle<engine::SceneObject> withNoAdsItem, withoutNoAdsItem;
  // The ads-off pop-ups: the views hidden while it is open.
  bool smashesOtherViews = false;
  std::vector<engine::Handle<ViewBase>> offersToBeSmashed;
  // The ticket pop-up of the runner and the hub: the state it was opened from.
  Managers::UIState lastStateBeforeSkipItOffer = Managers::UIState::Init;
  // Seam for the arena's revive panel (wired by the scene that has both): while the arena's
  // ticket pop-up is open, the revive countdown does not run.
  struct ReviveCountdown {
    std::function<bool()> isShown;
    std::function<void()> disable;
    std::function<void()> enable;
  };
  ReviveCountdown reviveCountdown;

  BundleOfferView* view() const { return GetComponent<BundleOfferView>(); }
  std::vector<IAPButtonBase*> Items() const;
  void SaveOffersAsShownWithType();
  bool IsBundleOfferShownBefore() const;
  bool IsPurchasedBefore() const;
  void NoThanksButtonClicked();
  void SmashOtherViews();
  // The unhide: shows the remembered views again, in order, and forgets them.
  void UnhideSmashedViews();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Animate();
  void SwapVariant();
};

// The numbered pop-ups: the offer manager finds them by number and by the items inside.
template <int N>
class NumberedBundleOfferView : public BundleOfferView {
 public:
  int BundleNumber() const override { return N; }
  std::vector<IAPItemType> OfferItemTypes() const override {
    std::vector<IAPItemType> types;
    for (IAPButtonBase* b : GetComponentsInChildren<IAPButtonBase>(true)) types.push_back(b->iapItemType);
    return types;
  }
};
class BundleOneOfferView : public NumberedBundleOfferView<1> {};
class BundleTwoOfferView : public NumberedBundleOfferView<2> {};
class BundleThreeOfferView : public NumberedBundleOfferView<3> {};
class BundleFourOfferView : public NumberedBundleOfferView<4> {};
class BundleFiveOfferView : public NumberedBundleOfferView<5> {};
class BundleSixOfferView : public NumberedBundleOfferView<6> {};
class BundleSevenOfferView : public NumberedBundleOfferView<7> {};
class BundleEightOfferView : public NumberedBundleOfferView<8> {};
class BundleNineOfferView : public NumberedBundleOfferView<9> {
 public:
  // Ads-off taken: the hidden views come back.
  void BundleTwoNoAdsOnClick();
};
class BundleTenOfferView : public NumberedBundleOfferView<10> {
 public:
  void BundleTenNoAdsOnClick();
  void BundleTenNoThanksOnClick();
};

// The item buttons that live only in pop-ups. Their money and tickets are credited at once,
// without a flight.
enum class OfferBundleKind { NoAds, Starter3, StarterWithoutNoAds, Pack4, Pack5, Pack8, Pack9, Pack10 };

class OfferBundleButton : public IAPButtonBase {
 public:
  explicit OfferBundleButton(OfferBundleKind kind);
  const OfferBundleKind kind;
  int skipItAmountOnPurchase = 5;
  int moneyAmountOnPurchase = 5000;
  engine::Handle<engine::ui::Text> skipItAmountText, moneyAmountText;
  engine::Handle<engine::SceneObject> noAdsItem, skipItItem;

  void InitializeItemPrice() override;
  void LoadItemState() override;
  void GrantItem() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Next(ViewBase* popup);
};

#define TARNWICK_OFFER_BUTTON(Name, Kind)                          \
  class Name : public OfferBundleButton {                          \
   public:                                                         \
    Name() : OfferBundleButton(OfferBundleKind::Kind) {}           \
  };
TARNWICK_OFFER_BUTTON(NoAdsIAPButton, NoAds)
TARNWICK_OFFER_BUTTON(OfferBundleItemButton_3, Starter3)
TARNWICK_OFFER_BUTTON(StarterPackWithoutNoadsButton, StarterWithoutNoAds)
TARNWICK_OFFER_BUTTON(OfferBundleItemButton_4, Pack4)
TARNWICK_OFFER_BUTTON(OfferBundleItemButton_5, Pack5)
TARNWICK_OFFER_BUTTON(OfferBundleItemButton_8, Pack8)
TARNWICK_OFFER_BUTTON(OfferBundleItemButton_9, Pack9)
TARNWICK_OFFER_BUTTON(OfferBundleItemButton_10, Pack10)
#undef TARNWICK_OFFER_BUTTON
