/*
 * Runs the bundle offer pop-ups and the purchase buttons that belong to them. Showing a pop-up
 * animates it, records its items as shown, picks the variant that fits the ads state and, if it
 * smashes other views, hides its siblings a moment later. Those views wait in offersToBeSmashed
 * until a refusal or a granted Pack9 or Pack10 shows them again. Buttons prepare their price,
 * amounts and visible parts by kind, and GrantItem later reads those amounts and the active state
 * of some parts. Refusals and most grants end by asking OfferManager for the next offer.
 */
#include "game/monetisation/BundleOfferPopups.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopItemButtons.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPHelper.h"

namespace tween = engine::tween;
using Managers::UIState;

namespace {
bool AdsOff() { return SaveManager::LoadValue(Keys::NO_ADS_PURCHASED, false); }
PlaySceneType Scene() { return GameMonetisationHost::Shared().CurrentPlaySceneType(); }
constexpr const char* kSmash = "SmashOtherViews";
}  // namespace

// ---- the pop-up ----

void BundleOfferPopup::Awake() {
  // Animate() starts each fade from this colour with alpha 0, so it is read once, before any fade
  // has changed the image.
  if (auto* bg = backgroundImage.get()) bgInitColor = bg->color();
  RegisterMethod(kSmash, [this] { SmashOtherViews(); });
}

// Inactive buttons are included, so the records and checks below also cover the variant that
// SwapVariant has switched off.
std::vector<IAPButtonBase*> BundleOfferPopup::Items() const { return GetComponentsInChildren<IAPButtonBase>(true); }

void BundleOfferPopup::OnEnable() {
  BundleOfferView* v = view();
  if (Scene() != PlaySceneType::Runner)
    if (OfferManager* offers = OfferManager::Find()) offers->HideAllNonHubRelatedOffers();
  // Remembers where a refusal in the runner has to return. If the UI is already in OfferView, the
  // current state is the offer itself and going back to it would lead nowhere, so the previous
  // state is kept instead.
  if (dynamic_cast<BundleTicketOfferView*>(v))
    if (auto* ui = Managers::UIManager::Find())
      lastStateBeforeSkipItOffer = ui->currentState == UIState::OfferView ? ui->previousState : ui->currentState;
  Animate();
  SaveOffersAsShownWithType();
  SwapVariant();
  if (smashesOtherViews) {
    // The list belongs to one showing; entries left from an earlier one would be hidden and shown
    // again with the new ones.
    offersToBeSmashed.clear();
    SaveManager::SaveValue<bool>(Keys::IS_NO_ADS_IAP_BUNDLE_OFFER_SHOWN, true);
    // The siblings are hidden 0.075 seconds later. UnhideSmashedViews cancels this call if the
    // pop-up is answered sooner.
    Invoke(kSmash, 0.075f);
  }
  // The arena's ticket pop-up holds the revive countdown while it is open, so time does not run
  // out behind it; OnDisable starts it again if the revive panel is still shown. The hooks are
  // optional, so each is tested before its call.
  if (dynamic_cast<BundleTicketOfferViewArena*>(v) && reviveCountdown.isShown && reviveCountdown.isShown() &&
      reviveCountdown.disable)
    reviveCountdown.disable();
}

void BundleOfferPopup::OnDisable() {
  if (dynamic_cast<BundleTicketOfferViewArena*>(view()) && reviveCountdown.isShown && reviveCountdown.isShown() &&
      reviveCountdown.enable)
    reviveCountdown.enable();
}

void BundleOfferPopup::Animate() {
  if (auto* bg = backgroundImage.get()) {
    engine::Color c = bgInitColor;
    c.a = 0;
    bg->SetColor(c);
    bg->gameObject().SetActive(true);
    // Stops a fade-out still running from NoThanksButtonClicked. Its completion would switch off
    // the background and hide the pop-up that has just been reopened.
    tween::Kill(bg);
    tween::DOFade(*bg, 0.8f, initialDelay).SetUpdate(true).SetTarget(bg);
  }
  if (auto* c = content.get()) {
    engine::Transform& t = c->transform();
    t.SetLocalScale(engine::Vec3(0));
    c->SetActive(true);
    tween::Kill(&t);
    tween::Sequence s = tween::NewSequence();
    // The content waits for as long as the background fades, then grows from 0 to 1.02 in 0.4
    // seconds and settles at 0.9 in 0.32, so it rests 0.72 seconds after the wait.
    s.AppendInterval(initialDelay);
    s.Append(tween::DOScale(t, 1.02f, 0.4f));
    s.Append(tween::DOScale(t, 0.9f, 0.32f));
    s.SetUpdate(true).SetLink(c);
  }
}

void BundleOfferPopup::SwapVariant() {
  engine::SceneObject* without = withoutNoAdsItem.get();
  engine::SceneObject* with = withNoAdsItem.get();
  // Pop-ups without a second variant stay as they are. Otherwise one variant shows at a time: with
  // ads already off, the one that does not sell their removal.
  if (!without || !isWithNoAdsItem) return;
  const bool adsOff = AdsOff();
  if (with) with->SetActive(!adsOff);
  without->SetActive(adsOff);
}

void BundleOfferPopup::SaveOffersAsShownWithType() {
  // The key is built from the item type, not the button. NoAds and Pack9 buttons are both Bundle9,
  // so showing either marks the other as shown too.
  for (IAPButtonBase* item : Items())
    SaveManager::SaveValue<bool>(IAPItemTypeName(item->iapItemType) + Keys::IS_IAP_OFFER_SHOWN_BEFORE, true);
}

bool BundleOfferPopup::IsBundleOfferShownBefore() const {
  for (IAPButtonBase* item : Items())
    if (SaveManager::LoadValue(IAPItemTypeName(item->iapItemType) + Keys::IS_IAP_OFFER_SHOWN_BEFORE, false)) return true;
  return false;
}

bool BundleOfferPopup::IsPurchasedBefore() const {
  // One bought item is enough for the whole pop-up to count as purchased.
  for (IAPButtonBase* item : Items())
    if (item->IsItemPurchasedBefore()) return true;
  return false;
}

void BundleOfferPopup::SmashOtherViews() {
  engine::SceneObject* parent = gameObject().parent();
  if (!parent) return;
  for (const auto& child : parent->children()) {
    // Only siblings visible right now are taken, so a view that was already hidden is not shown by
    // the later restore.
    if (child.get() == &gameObject() || !child->activeInHierarchy()) continue;
    auto* v = child->GetComponent<ViewBase>();
    if (!v || !v->enabled()) continue;
    const bool listed = std::any_of(offersToBeSmashed.begin(), offersToBeSmashed.end(),
                                    [v](const engine::Handle<ViewBase>& h) { return h.get() == v; });
    if (!listed) offersToBeSmashed.emplace_back(v);
  }
  // Hiding starts after the walk over the children is done, so whatever Hide() does to them cannot
  // disturb that loop. A view destroyed in between gives a null handle and is skipped.
  for (const auto& h : offersToBeSmashed)
    if (ViewBase* v = h.get()) v->Hide();
}

void BundleOfferPopup::UnhideSmashedViews() {
  // Must come first: if the pop-up is answered within the 0.075 seconds, the pending call would
  // hide the views after this restore.
  CancelInvoke(kSmash);
  if (offersToBeSmashed.empty()) return;
  for (const auto& h : offersToBeSmashed)
    if (ViewBase* v = h.get()) v->Show();
  // An empty list makes a second call do nothing, which matters because several click handlers and
  // GrantItem all end up here.
  offersToBeSmashed.clear();
}

void BundleOfferPopup::NoThanksButtonClicked() {
  BundleOfferView* v = view();
  if (auto* bg = backgroundImage.get()) {
    // The fade outlives this call, so its completion goes through handles in case the image or the
    // pop-up is destroyed first.
    engine::Handle<engine::ui::Image> handle(bg);
    engine::Handle<BundleOfferView> popup(v);
    tween::Kill(bg);
    tween::DOFade(*bg, 0, initialDelay * 0.5f).SetUpdate(true).SetTarget(bg).OnComplete([handle, popup] {
      if (auto* b = handle.get()) b->gameObject().SetActive(false);
      if (auto* p = popup.get()) p->Hide();
    });
  }
  // The ads-off pop-ups give back what they hid: a refused pop-up leaves the screen as it was.
  if (smashesOtherViews) UnhideSmashedViews();
  if (v) v->Hide();
  auto* ui = Managers::UIManager::Find();
  switch (Scene()) {
    case PlaySceneType::Hub:
      if (v) v->SetToHubStateIfCan();
      break;
    case PlaySceneType::Arena:
      if (ui) ui->BackToPrevState();
      break;
    case PlaySceneType::Runner:
      // A ticket pop-up can interrupt any runner state, so it returns to the one OnEnable saved;
      // other pop-ups go back to Init.
      if (ui) ui->SetState(dynamic_cast<BundleTicketOfferView*>(v) ? lastStateBeforeSkipItOffer : UIState::Init);
      break;
  }
  // Comes after the state change, because the next pop-up's OnEnable may record the current state
  // as its own way back, and a later SetState would override what that pop-up set.
  if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
}

void BundleNineOfferView::BundleTwoNoAdsOnClick() {
  if (auto* p = GetComponent<BundleOfferPopup>()) p->UnhideSmashedViews();
}

void BundleTenOfferView::BundleTenNoAdsOnClick() {
  if (auto* p = GetComponent<BundleOfferPopup>()) p->UnhideSmashedViews();
}

void BundleTenOfferView::BundleTenNoThanksOnClick() {
  if (auto* p = GetComponent<BundleOfferPopup>()) p->UnhideSmashedViews();
}

// ---- the offer-only bundle buttons ----

OfferBundleButton::OfferBundleButton(OfferBundleKind k) : kind(k) {
  isOfferButton = true;
  // Several kinds share one item type, so whatever is stored by type, such as the shown-before
  // record, is common to them: NoAds with Pack9, and Starter3 with StarterWithoutNoAds.
  switch (k) {
    case OfferBundleKind::NoAds:
    case OfferBundleKind::Pack9:
      iapItemType = IAPItemType::Bundle9;
      break;
    case OfferBundleKind::Starter3:
    case OfferBundleKind::StarterWithoutNoAds:
      iapItemType = IAPItemType::Bundle3;
      break;
    case OfferBundleKind::Pack4:
      iapItemType = IAPItemType::Bundle4;
      break;
    case OfferBundleKind::Pack5:
      iapItemType = IAPItemType::Bundle5;
      break;
    case OfferBundleKind::Pack8:
      iapItemType = IAPItemType::Bundle8;
      break;
    case OfferBundleKind::Pack10:
      iapItemType = IAPItemType::Bundle10;
      break;
  }
}

void OfferBundleButton::OnEnable() {
  const bool amounts = kind == OfferBundleKind::Starter3 || kind == OfferBundleKind::StarterWithoutNoAds ||
                       kind == OfferBundleKind::Pack4;
  if (kind == OfferBundleKind::NoAds) {
    InitializeItemPrice();
    if (auto* parent = gameObject().parent())
      if (auto* helper = TarnwickIAPHelper::Find()) helper->SetActiveBundleItemFromRemote(iapItemType, *parent);
    // Runs after the remote setting, which acts on the same parent object; in the other order a
    // card hidden as already owned could be switched on again.
    LoadItemState();
    return;
  }
  // Pack5, Pack8, Pack9 and Pack10 show no amounts and only get their price here.
  if (!amounts) {
    InitializeItemPrice();
    return;
  }
  if (auto* parent = gameObject().parent())
    if (auto* helper = TarnwickIAPHelper::Find()) helper->SetActiveBundleItemFromRemote(iapItemType, *parent);
  // Pack4 takes the starter pack's amounts too. Without remote data the fields keep their present
  // values, and GrantItem pays from these same fields, so the texts and the payment agree.
  if (auto* remote = RemoteConfigData::Peek()) {
    skipItAmountOnPurchase = remote->IAPConfig.value.bundleStarterPackSkipItAmount;
    moneyAmountOnPurchase = remote->IAPConfig.value.bundleStarterPackMoneyAmount;
  }
  if (auto* t = skipItAmountText.get()) t->SetText(ShopAmountText("x", skipItAmountOnPurchase));
  if (auto* t = moneyAmountText.get()) t->SetText(ShopAmountText("x", moneyAmountOnPurchase));
  LoadItemState();
  InitializeItemPrice();
}

void OfferBundleButton::OnDisable() {
  IAPButtonBase::OnDisable();
  // LoadItemState can switch this card's parent off, so the bundle tab's scroll size is worked out
  // again when the button goes.
  if (kind == OfferBundleKind::NoAds)
    if (ShopManager* shop = ShopManager::Find()) shop->SetBundleTabScrollSize();
}

void OfferBundleButton::InitializeItemPrice() {
  if (auto* helper = TarnwickIAPHelper::Find())
    helper->InitializeBundleItemPriceFromRemote(iapItemType, *this);
  else
    UpdateItemPriceText();
}

// Switching off the parent removes the whole card; switching off noAdsItem or skipItItem hides
// just that part. GrantItem reads some of these active flags, so a change here also changes what a
// purchase gives.
void OfferBundleButton::LoadItemState() {
  const bool limitless = SaveManager::LoadValue(Keys::IS_LIMITLESS_SKIP_IT_PURCHASED, false);
  engine::SceneObject* parent = gameObject().parent();
  switch (kind) {
    case OfferBundleKind::NoAds:
      SetShopItemState(IsItemPurchasedBefore() ? ShopItemState::Purchased : ShopItemState::NotPurchased);
      // Tests the ads-off flag, not this item's purchase, so the card goes even when another
      // product removed the ads.
      if (AdsOff() && parent) parent->SetActive(false);
      return;
    case OfferBundleKind::Starter3: {
      if (auto* n = noAdsItem.get()) n->SetActive(!AdsOff());
      const SaveManager* save = SaveManager::Find();
      if (auto* s = skipItItem.get()) s->SetActive(!(save && save->isLimitlessSkipItPurchased));
      // With limitless tickets owned, the Starter3 card disappears, while StarterWithoutNoAds
      // below stays and only drops its ticket part.
      if (limitless && parent) parent->SetActive(false);
      return;
    }
    case OfferBundleKind::StarterWithoutNoAds:
      if (auto* n = noAdsItem.get()) n->SetActive(!AdsOff());
      if (auto* s = skipItItem.get()) s->SetActive(!limitless);
      return;
    case OfferBundleKind::Pack4:
      if (auto* s = skipItItem.get()) s->SetActive(!limitless);
      return;
    case OfferBundleKind::Pack5: {
      const SaveManager* save = SaveManager::Find();
      // Owning any one of these three is enough to withdraw Pack5.
      if (parent && (AdsOff() || (save && save->isDoubleSwordPurchased) || limitless)) parent->SetActive(false);
      return;
    }
    case OfferBundleKind::Pack8:
    case OfferBundleKind::Pack9:
    case OfferBundleKind::Pack10:
      return;
  }
}

// A button outside a pop-up passes null, and then there is nothing to hide.
void OfferBundleButton::Next(ViewBase* popup) {
  if (popup) popup->Hide();
}

// The goods are given first, then the item is marked purchased, the pop-up closes and the next
// offer is asked for. NoAds stops after the marking, since it closes no pop-up.
void OfferBundleButton::GrantItem() {
  TarnwickIAPHelper* helper = TarnwickIAPHelper::Find();
  auto* currencies = CurrencySystem::CurrencyManager::Find();
  auto* views = ViewManager::Find();
  auto popupOf = [&]() -> ViewBase* { return GetComponentInParent<BundleOfferView>(true); };
  switch (kind) {
    case OfferBundleKind::NoAds:
      if (helper) helper->PurchaseNoAdsIAP();
      SetShopItemState(ShopItemState::Purchased);
      break;
    case OfferBundleKind::Starter3:
    case OfferBundleKind::StarterWithoutNoAds:
    case OfferBundleKind::Pack4: {
      // activeSelf reads the part's own flag as LoadItemState set it, whatever its parents do.
      // With ads already off the part is inactive, so a Starter3 purchase then gives money and
      // tickets without a second no-ads grant.
      const bool noAdsPart = kind != OfferBundleKind::Pack4 && noAdsItem && noAdsItem->activeSelf();
      if (noAdsPart && helper) helper->PurchaseNoAdsIAP();
      if (currencies) currencies->IncreaseMoney(static_cast<float>(moneyAmountOnPurchase), false);
      // Pack4 gives tickets only while its ticket part is active, so an owner of limitless tickets
      // gets just the money.
      const bool tickets = kind != OfferBundleKind::Pack4 || (skipItItem && skipItItem->activeSelf());
      if (tickets && currencies) currencies->IncreaseSkipIt(static_cast<float>(skipItAmountOnPurchase));
      SetShopItemState(ShopItemState::Purchased);
      Next(popupOf());
      if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
      break;
    }
    case OfferBundleKind::Pack5:
    case OfferBundleKind::Pack8:
      // Pack5 is ads off plus the double sword, Pack8 the sword alone.
      if (kind == OfferBundleKind::Pack5 && helper) helper->PurchaseNoAdsIAP();
      if (helper) helper->PurchaseDoubleSwordIAP();
      SetShopItemState(ShopItemState::Purchased);
      Next(popupOf());
      // The sword is owned now, so the separate button for it is taken off the screen.
      if (views)
        if (auto* button = views->GetView<DoubleSwordButtonView>()) button->Hide();
      if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
      break;
    case OfferBundleKind::Pack9:
    case OfferBundleKind::Pack10: {
      if (helper) helper->PurchaseNoAdsIAP();
      SetShopItemState(ShopItemState::Purchased);
      ViewBase* popup = popupOf();
      Next(popup);
      // A purchase does not pass through NoThanksButtonClicked, so the views this pop-up hid have
      // to be given back here, before the next offer can open over them.
      if (popup)
        if (auto* p = popup->GetComponent<BundleOfferPopup>()) p->UnhideSmashedViews();
      if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
      break;
    }
  }
  // Runs for every kind, because one purchase can change what other cards of the bundle tab should
  // show.
  if (ShopManager* shop = ShopManager::Find()) shop->LoadItemStatesOnTabElements(ShopTabType::Bundle);
}
