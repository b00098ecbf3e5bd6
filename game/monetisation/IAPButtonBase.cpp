/*
 * Carries a purchase from the click to the grant and keeps the button's pressable state in step
 * with it. OnClick records the store's request id and starts a timeout; the answer, matched by
 * that id, leads to GrantItem in the derived class. Two states are kept apart: purchasing_ covers
 * only the wait, while outstanding_ holds ids until they are answered. That split lets the button
 * recover without forgetting a request.
 */
#include "game/monetisation/IAPButtonBase.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "game/ui/TweenHelper.h"

using engine::services::AppStore;
using engine::services::PurchaseResult;

void IAPButtonBase::Awake() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    buttonIAP = button;
    engine::Handle<IAPButtonBase> self(this);
    Listen(button->onClick, [self] {
      if (auto* b = self.get()) b->OnClick();
    });
  }
  // The store's signal reaches every item button, so OnPurchaseAnswered has to pick out its own
  // requests.
  Listen(world().Service<AppStore>().onPurchaseResult,
         [this](PurchaseResult result, AppStore::RequestId request, const std::string&) {
           OnPurchaseAnswered(result, request);
         });
}

void IAPButtonBase::OnDisable() { StopWaiting(); }

std::string IAPButtonBase::ProductId() const {
  TarnwickIAPManager* iap = TarnwickIAPManager::Peek();
  return iap ? iap->GetItemId(iapItemType) : std::string();
}

bool IAPButtonBase::IsItemPurchasedBefore() const { return SaveManager::LoadValue(IAPItemTypeName(iapItemType), false); }

void IAPButtonBase::SetShopItemState(ShopItemState state) {
  if (state == ShopItemState::Purchased) {
    SaveManager::SaveValue<bool>(IAPItemTypeName(iapItemType), true);
    PurchasedButtonCoverToggle(true);
    DisableButtonPolish();
    return;
  }
  PurchasedButtonCoverToggle(false);
}

// Without a cover the method returns early, and the button's pressable state is left alone too.
void IAPButtonBase::PurchasedButtonCoverToggle(bool status) {
  engine::SceneObject* cover = purchasedButtonCover.get();
  if (!cover) return;
  cover->SetActive(status);
  if (!buttonIAP) buttonIAP = GetComponent<engine::ui::Button>();
  if (auto* button = buttonIAP.get()) button->SetInteractable(!status);
}

void IAPButtonBase::DisableButtonPolish() {
  if (!isButtonPolished) return;
  if (auto* shine = shineSlideImg.get()) {
    shine->SetActive(false);
    shine->transform().SetLocalScale({1, 1, 1});
  }
  engine::Log::Warning("DISABLED ICON " + gameObject().name());
}

void IAPButtonBase::UpdateItemPriceText() {
  // The g format drops trailing zeros: 9.99 gives "$9.99" with the default prefix, and 5.0 gives
  // "$5".
  if (auto* text = priceText.get()) text->SetText(pricePrefix + fmt::format("{:g}", itemPrice) + priceSuffix);
}

void IAPButtonBase::PunchScaleAnim() {
  if (auto* t = trToPunch.get()) TweenHelper::PunchTransformAnim(t->transform(), punchContentInitScale, punchPower, punchDuration);
}

void IAPButtonBase::OnBackToHubFromOffer() {
  if (GameMonetisationHost::Shared().CurrentPlaySceneType() != PlaySceneType::Hub) return;
  if (auto* ui = Managers::UIManager::Find()) ui->SetState(Managers::UIState::HubView);
}

void IAPButtonBase::OnClick() {
  PunchScaleAnim();
  // The punch above plays even when the click is ignored here, during a running purchase for
  // instance.
  if (purchasing_ || !gameObject().activeInHierarchy()) return;
  const std::string product = ProductId();
  if (product.empty()) {
    engine::Log::Warning("There is no item id for '" + IAPItemTypeName(iapItemType) + "' !");
    return;
  }
  purchasing_ = true;
  if (auto* button = buttonIAP.get()) button->SetInteractable(false);
  outstanding_.push_back(world().Service<AppStore>().Purchase(product));
  wait_ = StartRoutine(WaitForAnswer());
}

engine::Routine IAPButtonBase::WaitForAnswer() {
  co_await engine::WaitForSecondsRealtime{kPurchaseWaitSeconds};
  // Cleared first, so StopWaiting does not try to stop the very routine that is calling it.
  wait_ = {};
  StopWaiting();
}

// Leaves outstanding_ untouched. If the answer takes 12 s, the button is freed at 10 s, and at 12
// s the id is still found and the item granted.
void IAPButtonBase::StopWaiting() {
  if (wait_) StopRoutine(wait_);
  wait_ = {};
  // With no purchase under way the pressable state is not touched, so disabling an idle button
  // changes nothing.
  if (!purchasing_) return;
  purchasing_ = false;
  const engine::SceneObject* cover = purchasedButtonCover.get();
  // GrantItem may have raised the cover by now; a covered button must stay unpressable.
  if (auto* button = buttonIAP.get()) button->SetInteractable(!(cover && cover->activeSelf()));
}

void IAPButtonBase::OnPurchaseAnswered(PurchaseResult result, AppStore::RequestId request) {
  auto mine = std::find(outstanding_.begin(), outstanding_.end(), request);
  if (mine == outstanding_.end()) return;
  // Removed before the grant, so a repeated answer with the same id finds nothing and cannot grant
  // twice.
  outstanding_.erase(mine);
  if (result == PurchaseResult::Success) {
    engine::Log::Info("Purchase of '" + IAPItemTypeName(iapItemType) + "' succeeded");
    GrantItem();
    // Raised after GrantItem, so listeners see the state the grant has left.
    if (TarnwickIAPManager* iap = TarnwickIAPManager::Peek()) iap->onItemTaken.Invoke(iapItemType);
  } else {
    engine::Log::Warning("Purchase of '" + IAPItemTypeName(iapItemType) + "' ended " +
                         engine::services::PurchaseResultName(result) + ": nothing granted");
  }
  StopWaiting();
}
