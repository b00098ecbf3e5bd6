#pragma once
// The shop's item buttons:
// - the packs (coins, money, tickets): an amount and a price from the remote IAPConfig rows
//   of their item id, credited with a flight of icons to the shop's counter;
// - the character cards: an outfit for sale, taken once the saved outfit level reaches it;
//   taking one wears that outfit (so the card stays taken at the next load);
// - the bundles ShopBundleItemButton_1 to _10 and the variants without ads-off: one class
//   driven by the family table (what each member reads, grants, marks and shows).
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/IAPButtonBase.h"

struct ClothesConfig;
struct IAPConfig;
class ArenaSwordProgressionManager;
class ArenaSwordUpgradeButton;

// "x12.000"-style amounts: the prefix and the amount with group separators.
std::string ShopAmountText(const std::string& prefix, int amount);

enum class ShopPackKind { Coin, Money, SkipIt };

// ShopCoinButtonIAP, ShopMoneyButtonIAP and ShopSkipItButtonIAP.
class ShopPackButtonIAP : public IAPButtonBase {
 public:
  explicit ShopPackButtonIAP(ShopPackKind kind);
  const ShopPackKind kind;
  int amountOnPurchase = 0;  // 5000 coins or money, 5 tickets until the remote row is read
  engine::Handle<engine::ui::Text> amountText;
  int animatedIconCount = 10;

  void InitializeItemPrice() override;
  void LoadItemState() override;
  void GrantItem() override;
  void OnEnable() override;
};

class ShopCoinButtonIAP : public ShopPackButtonIAP {
 public:
  ShopCoinButtonIAP() : ShopPackButtonIAP(ShopPackKind::Coin) {}
};
class ShopMoneyButtonIAP : public ShopPackButtonIAP {
 public:
  ShopMoneyButtonIAP() : ShopPackButtonIAP(ShopPackKind::Money) {}
};
class ShopSkipItButtonIAP : public ShopPackButtonIAP {
 public:
  ShopSkipItButtonIAP() : ShopPackButtonIAP(ShopPackKind::SkipIt) {}
};

class ShopCharacterButtonIAP : public IAPButtonBase {
 public:
  engine::Handle<engine::ui::Image> characterIcon;
  engine::Handle<engine::ui::Text> characterHeaderText;
  std::vector<engine::Handle<engine::ui::Text>> characterStatTexts;  // damage, rotate speed, length, year
  const ClothesConfig* clothesConfig = nullptr;
  engine::Handle<engine::SceneObject> purchasedButtonOverlay;
  std::string characterItemId;  // the card's product and price row

  std::string ProductId() const override { return characterItemId; }
  void SetIAPButtonFromClothesConfig();
  bool IsCharacterPurchasedBefore() const;
  void CheckPurchasedStateWithDelay();
  int GetCharacterLevel() const;
  void OnItemPurchased();

  void InitializeItemPrice() override;
  void LoadItemState() override;
  void GrantItem() override;
  void Awake() override;
  void OnEnable() override;
};

// The members of the bundle family.
enum class BundleMember { B1, B1_1, B2, B2_1, B3, B4, B5, B5_1, B6, B6_1, B7, B7_1, B8, B9, B10 };

class ShopBundleItemButton : public IAPButtonBase {
 public:
  struct Row;
  explicit ShopBundleItemButton(BundleMember member);
  const BundleMember member;
  static const Row& RowOf(BundleMember member);
  static IAPItemType TypeOf(BundleMember member);
  // What the member credits: coins, money or neither, and tickets.
  static bool CreditsCoins(BundleMember member);
  static bool CreditsMoney(BundleMember member);
  static bool CreditsTickets(BundleMember member);

  ArenaSwordProgressionManager* arenaSwordProgressionManager = nullptr;
  int skipItAmountOnPurchase = 5;
  int coinAmountOnPurchase = 5000;  // coins or money, as the member holds
  engine::Handle<engine::ui::Text> skipItAmountText, skipItAmountShadowText;
  engine::Handle<engine::ui::Text> coinAmountText, coinAmountShadowText;
  int animatedSkipItIconCount = 20;
  int animatedCoinIconCount = 20;
  engine::Handle<engine::ui::Image> arenaSwordImg;
  std::string arenaSwordId;  // the scene's sword for the members with one
  engine::Handle<ArenaSwordUpgradeButton> arenaSwordUpgradeButton;
  engine::Handle<engine::SceneObject> bundleObject;
  const ClothesConfig* charToPurchase = nullptr;

  void SetArenaSwordData();
  void TryToSetArenaSwordButton();
  void SetBundleItemActiveConditionally();

  void InitializeItemPrice() override;
  void LoadItemState() override;
  void GrantItem() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GrantSword();
  void GrantCurrency(bool tickets);
  void OfferReturn(bool backToHub);
  bool IsTaken() const;
};

// One class name per member.
#define TARNWICK_BUNDLE_MEMBER(Name, Member)                               \
  class Name : public ShopBundleItemButton {                             \
   public:                                                               \
    Name() : ShopBundleItemButton(BundleMember::Member) {}               \
  };
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_1, B1)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_1_1, B1_1)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_2, B2)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_2_1, B2_1)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_3, B3)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_4, B4)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_5, B5)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_5_1, B5_1)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_6, B6)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_6_1, B6_1)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_7, B7)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_7_1, B7_1)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_8, B8)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_9, B9)
TARNWICK_BUNDLE_MEMBER(ShopBundleItemButton_10, B10)
#undef TARNWICK_BUNDLE_MEMBER
