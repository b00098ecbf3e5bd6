/*
 * Hands out what a purchase gives and fills in remote prices and switches for the shop's items.
 * The currency grants share one path: the balance is credited first, then Fly sends icons to the
 * shop's counter and schedules a named method that refreshes it. Awake registers those names, so
 * it has to run before the first currency grant. Managers, shop and player are looked up at the
 * moment of use, and each step allows for one being absent.
 */
#include "game/monetisation/TarnwickIAPHelper.h"

#include "engine/core/Log.h"
#include "game/data/ClothesConfig.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/IAPButtonBase.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/ShopCurrencyAnimationHandler.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/ClothesController.h"

namespace {
// These names are the link between Awake, which registers a method under each, and Fly, which
// invokes by name. Using the constants in both places keeps the two in step.
constexpr const char* kCoinRefresh = "UpdateShopCoinCurrencyTextWithDelay";
constexpr const char* kMoneyRefresh = "UpdateShopMoneyCurrencyTextWithDelay";
constexpr const char* kSkipItRefresh = "UpdateShopSkipItCurrencyTextWithDelay";

CurrencySystem::CurrencyManager* Currencies() { return CurrencySystem::CurrencyManager::Find(); }

// The flight to one of the shop's icons, then the named counter refresh once it has landed.
void Fly(TarnwickIAPHelper& helper, engine::Transform& startPoint, engine::SceneObject* target, int iconCount,
         const char* refresh) {
  // The wait is 3 when there is no flight handler; otherwise the handler's own delay replaces it.
  // The refresh is scheduled even without a target icon, so the counter catches up with the
  // balance when no icons fly.
  float delay = 3;
  if (auto* flight = ShopCurrencyAnimationHandler::Find()) {
    if (target) flight->ClaimCurrencyGroupAnimation(startPoint, target->transform(), {1, 1, 1}, iconCount);
    delay = flight->GetUpdateCurrencyDelayTime();
  }
  helper.Invoke(refresh, delay);
}
}  // namespace

void TarnwickIAPHelper::Awake() {
  RegisterMethod(kCoinRefresh, [this] { UpdateShopCoinCurrencyTextWithDelay(); });
  RegisterMethod(kMoneyRefresh, [this] { UpdateShopMoneyCurrencyTextWithDelay(); });
  RegisterMethod(kSkipItRefresh, [this] { UpdateShopSkipItCurrencyTextWithDelay(); });
}

void TarnwickIAPHelper::PurchaseNoAdsIAP() {
  if (auto* ads = AdIntegration::AdManager::Find()) ads->OnNoAdsPurchased();
  // The flag is set both in the live save object and in the store: code that reads the object sees
  // the change at once, and the stored value lasts beyond this session.
  if (auto* save = SaveManager::Find()) save->isNoAdsPurchased = true;
  SaveManager::SaveValue<bool>(Keys::NO_ADS_PURCHASED, true);
  if (auto* ui = Managers::UIManager::Find()) ui->SetNoAdsButton();
}

void TarnwickIAPHelper::PurchaseDoubleSwordIAP() {
  if (auto* save = SaveManager::Find()) save->isDoubleSwordPurchased = true;
  SaveManager::SaveValue<bool>(Keys::DOUBLE_SWORD_PURCHASED, true);
  // Outside the runner the saved flag is the whole grant. In the runner the current player also
  // gets the second sword now, and the button view for it is hidden.
  if (GameMonetisationHost::Shared().CurrentPlaySceneType() != PlaySceneType::Runner) return;
  if (auto* player = PlayerController::Find())
    if (auto* swords = player->swordController.get()) swords->EnableDoubleSword();
  if (auto* views = ViewManager::Find())
    if (auto* button = views->GetView<DoubleSwordButtonView>()) button->Hide();
}

void TarnwickIAPHelper::PurchaseCharacterIAP(const ClothesConfig& config) { PurchaseCharacterLevel(config.clothLevel); }

void TarnwickIAPHelper::PurchaseCharacterLevel(int clothLevel) {
  // With a controller present the change is left entirely to it; the level is written directly
  // only on the fallback path below.
  if (auto* clothes = ClothesController::Find()) {
    clothes->EvolveToCurrentSwordManWithLevel(clothLevel);
    return;
  }
  // No swordman in this scene: the saved level is what the next runner wears.
  SaveManager::SaveValue<int>(Keys::SWORDMAN_LEVEL, clothLevel);
}

void TarnwickIAPHelper::PurchaseCoinIAP(int amount, int iconCount, engine::Transform& startPoint) {
  // The credit does not wait for the icons: the flight and the delayed refresh only display a
  // balance that has already changed. The money and ticket grants keep the same order.
  if (auto* c = Currencies()) c->IncreaseCoin(static_cast<float>(amount));
  ShopManager* shop = ShopManager::Find();
  Fly(*this, startPoint, shop ? shop->shopCoinCurrencyIcon.get() : nullptr, iconCount, kCoinRefresh);
}

void TarnwickIAPHelper::PurchaseMoneyIAP(int amount, int iconCount, engine::Transform& startPoint) {
  if (auto* c = Currencies()) c->IncreaseMoney(static_cast<float>(amount), false);
  ShopManager* shop = ShopManager::Find();
  Fly(*this, startPoint, shop ? shop->shopMoneyCurrencyIcon.get() : nullptr, iconCount, kMoneyRefresh);
}

void TarnwickIAPHelper::PurchaseSkipItIAP(int amount, int iconCount, engine::Transform& startPoint) {
  if (auto* c = Currencies()) c->IncreaseSkipIt(static_cast<float>(amount));
  ShopManager* shop = ShopManager::Find();
  Fly(*this, startPoint, shop ? shop->skipItCurrencyIcon.get() : nullptr, iconCount, kSkipItRefresh);
}

void TarnwickIAPHelper::SetActiveBundleItemFromRemote(IAPItemType type, engine::SceneObject& item) {
  TarnwickIAPManager* iap = TarnwickIAPManager::Find();
  // Without the manager the item is shown, in line with IsBundleEnabledOnShop, which also answers
  // true when it has no config or row.
  item.SetActive(!iap || iap->IsBundleEnabledOnShop(type));
}

void TarnwickIAPHelper::InitializeBundleItemPriceFromRemote(IAPItemType type, IAPButtonBase& button) {
  // With a manager the button's price is overwritten even by 0, the answer for a missing row.
  // Without one the button keeps the price it had, and the text is redrawn either way.
  if (TarnwickIAPManager* iap = TarnwickIAPManager::Find()) button.itemPrice = iap->GetBundleItemPriceFromRemoteWithItemType(type);
  button.UpdateItemPriceText();
}

void TarnwickIAPHelper::InitializeCharacterPriceFromRemote(IAPItemType type, IAPButtonBase& button) {
  if (TarnwickIAPManager* iap = TarnwickIAPManager::Find())
    button.itemPrice = iap->GetShopCharacterItemPriceFromRemoteWithItemType(type);
  button.UpdateItemPriceText();
}

void TarnwickIAPHelper::UpdateShopCoinCurrencyTextWithDelay() {
  // The shop is looked up again because it may have gone during the delay. True asks for the
  // animated update, whereas the panel's own refresh on opening passes false.
  if (auto* shop = ShopManager::Find()) shop->UpdateShopCurrencyCoin(true);
}

void TarnwickIAPHelper::UpdateShopMoneyCurrencyTextWithDelay() {
  if (auto* shop = ShopManager::Find()) shop->UpdateShopCurrencyDollar(true);
}

void TarnwickIAPHelper::UpdateShopSkipItCurrencyTextWithDelay() {
  if (auto* shop = ShopManager::Find()) shop->UpdateShopCurrencySkipIt(true);
}
