#pragma once
// The grants every taken item is made of: ads off, the double sword owned, an outfit, and
// coins, money or tickets credited at once with a flight of icons to the shop's counter and
// that counter counting up once the icons have arrived. Also the remote switches and prices
// of bundle items. The grants keep no state of their own: what they give is saved by the
// managers that own it, inside the purchase's one commit.
#include "engine/core/Transform.h"
#include "game/foundation/IAPItemType.h"
#include "game/foundation/Singleton.h"

struct ClothesConfig;
class IAPButtonBase;
namespace engine {
class SceneObject;
}

class TarnwickIAPHelper : public Singleton<TarnwickIAPHelper> {
 public:
  void PurchaseNoAdsIAP();
  void PurchaseDoubleSwordIAP();
  void PurchaseCharacterIAP(const ClothesConfig& config);
  // The outfit level itself (a card's or a bundle's outfit).
  void PurchaseCharacterLevel(int clothLevel);
  void PurchaseCoinIAP(int amount, int iconCount, engine::Transform& startPoint);
  void PurchaseMoneyIAP(int amount, int iconCount, engine::Transform& startPoint);
  void PurchaseSkipItIAP(int amount, int iconCount, engine::Transform& startPoint);

  void SetActiveBundleItemFromRemote(IAPItemType type, engine::SceneObject& item);
  void InitializeBundleItemPriceFromRemote(IAPItemType type, IAPButtonBase& button);
  void InitializeCharacterPriceFromRemote(IAPItemType type, IAPButtonBase& button);

  void UpdateShopCoinCurrencyTextWithDelay();
  void UpdateShopMoneyCurrencyTextWithDelay();
  void UpdateShopSkipItCurrencyTextWithDelay();

  void Awake() override;
};
