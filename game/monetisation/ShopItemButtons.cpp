/*
 * Runs the shop's purchase buttons from display to delivery. Enabling a button fills in its texts
 * and price, then sets its purchased state from saved values where the button has one. GrantItem
 * delivers the goods through the IAP helper, or for arena swords through the hub's upgrade button.
 * A ticket pack or bundle opened inside an offer also closes that offer there and asks
 * OfferManager for the next one. The bundles share one class, which takes amounts, grant steps and
 * the visibility rule from a static table indexed by BundleMember.
 */
#include "game/monetisation/ShopItemButtons.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/ClothesConfig.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/AbbrevationUtility.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/ArenaSwordData.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/ArenaSwordUpgradeButton.h"
#include "game/monetisation/BundleOfferPopups.h"
#include "game/monetisation/MonetisationHost.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPHelper.h"
#include "game/monetisation/TarnwickIAPManager.h"

namespace {

// Both lookups can come back null, so callers test the pointer and fall back to the values they
// already hold.
TarnwickIAPHelper* Helper() { return TarnwickIAPHelper::Find(); }
TarnwickIAPManager* Iap() { return TarnwickIAPManager::Find(); }
bool AdsOff() { return SaveManager::LoadValue(Keys::NO_ADS_PURCHASED, false); }
// The save key is the item type's name, and a key that was never written reads as not taken.
bool Taken(IAPItemType type) { return SaveManager::LoadValue(IAPItemTypeName(type), false); }

// Text slots are optional: an unassigned or destroyed text is skipped, so one button class can
// serve cards with different layouts.
void Write(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->SetText(value);
}

}  // namespace

std::string ShopAmountText(const std::string& prefix, int amount) { return prefix + AbbrevationUtility::DotFormatNumber(amount); }

// ---- packs ----

ShopPackButtonIAP::ShopPackButtonIAP(ShopPackKind k) : kind(k), amountOnPurchase(k == ShopPackKind::SkipIt ? 5 : 5000) {}

// The amount is settled before its text is written. Without an IAP manager the constructor's
// amount stays: 5 for tickets, 5000 for coins or money. GrantItem later credits this same field,
// so the number shown is the number delivered.
void ShopPackButtonIAP::OnEnable() {
  if (TarnwickIAPManager* iap = Iap()) {
    amountOnPurchase = kind == ShopPackKind::Coin    ? iap->GetCoinAmountFromRemoteWithItemType(iapItemType)
                       : kind == ShopPackKind::Money ? iap->GetMoneyAmountFromRemoteWithItemType(iapItemType)
                                                     : iap->GetSkipItAmountFromRemoteWithItemType(iapItemType);
  }
  Write(amountText, ShopAmountText(kind == ShopPackKind::Money ? "$" : "x", amountOnPurchase));
  InitializeItemPrice();
  if (kind == ShopPackKind::SkipIt) LoadItemState();
}

// Without an IAP manager itemPrice keeps its earlier value, and the text is still refreshed from
// it.
void ShopPackButtonIAP::InitializeItemPrice() {
  if (TarnwickIAPManager* iap = Iap())
    itemPrice = kind == ShopPackKind::Coin    ? iap->GetCoinItemPriceFromRemoteWithItemType(iapItemType)
                : kind == ShopPackKind::Money ? iap->GetMoneyItemPriceFromRemoteWithItemType(iapItemType)
                                              : iap->GetSkipItItemPriceFromRemoteWithItemType(iapItemType);
  UpdateItemPriceText();
}

void ShopPackButtonIAP::LoadItemState() {
  // Coin and money packs have no purchased state here, so loading never closes them and they can
  // be bought again.
  if (kind != ShopPackKind::SkipIt) return;
  SetShopItemState(IsItemPurchasedBefore() ? ShopItemState::Purchased : ShopItemState::NotPurchased);
}

// Coin and money packs are finished once credited. A ticket pack goes on after the credit, because
// it may sit inside an offer that has to be closed.
void ShopPackButtonIAP::GrantItem() {
  TarnwickIAPHelper* helper = Helper();
  if (!helper) return;
  switch (kind) {
    case ShopPackKind::Coin:
      helper->PurchaseCoinIAP(amountOnPurchase, animatedIconCount, transform());
      return;
    case ShopPackKind::Money:
      helper->PurchaseMoneyIAP(amountOnPurchase, animatedIconCount, transform());
      return;
    case ShopPackKind::SkipIt:
      break;
  }
  helper->PurchaseSkipItIAP(amountOnPurchase, animatedIconCount, transform());
  if (!isOfferButton) return;
  // Taken inside a ticket offer: back to where the offer was opened from, and the next offer.
  OnBackToHubFromOffer();
  auto* ui = Managers::UIManager::Find();
  const PlaySceneType scene = GameMonetisationHost::Shared().CurrentPlaySceneType();
  // The popup is looked up on the same object as the enclosing ticket offer view. A button outside
  // such a view gets null here and uses the plain step back below.
  auto* ticketOffer = GetComponentInParent<BundleTicketOfferView>(true);
  auto* popup = ticketOffer ? ticketOffer->GetComponent<BundleOfferPopup>() : nullptr;
  if (ui && scene == PlaySceneType::Arena) ui->BackToPrevState();
  // In the runner the popup remembers which state was showing before the ticket offer, so that
  // exact state is restored. The arena always steps back to the previous one.
  if (ui && scene == PlaySceneType::Runner) {
    if (popup)
      ui->SetState(popup->lastStateBeforeSkipItOffer);
    else
      ui->BackToPrevState();
  }
  // The ticket offer is hidden before the next offer is requested, so the request doesn't run with
  // the old view still up.
  if (auto* views = ViewManager::Find())
    if (auto* runnerOffer = views->GetView<BundleTicketOfferView>()) runnerOffer->Hide();
  if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
}

// ---- character cards ----

void ShopCharacterButtonIAP::Awake() {
  IAPButtonBase::Awake();
  // The name must match the string passed to Invoke in LoadItemState, since the delayed check is
  // found by that name.
  RegisterMethod("CheckPurchasedStateWithDelay", [this] { CheckPurchasedStateWithDelay(); });
}

void ShopCharacterButtonIAP::OnEnable() {
  SetIAPButtonFromClothesConfig();
  InitializeItemPrice();
  LoadItemState();
}

// Fills the card from its outfit. Without a config it only logs, with the parent's name to locate
// the card in the scene, and leaves the texts as they were.
void ShopCharacterButtonIAP::SetIAPButtonFromClothesConfig() {
  if (!clothesConfig) {
    engine::SceneObject* parent = gameObject().parent();
    engine::Log::Warning("Clothes data config is null on'" + (parent ? parent->name() : std::string()) + "' !");
    return;
  }
  const ClothesConfig& c = *clothesConfig;
  Write(characterHeaderText, c.clothName);
  if (auto* icon = characterIcon.get()) {
    if (c.stickmanFullLenghtSprite.empty())
      engine::Log::Warning("Missing sprite on '" + c.name + "'");
    else
      icon->SetSprite(c.stickmanFullLenghtSprite);
  }
  // All stat lines are hidden first, so a line from an earlier fill can't remain when the current
  // outfit lacks that stat.
  for (const auto& t : characterStatTexts)
    if (auto* text = t.get()) text->gameObject().SetActive(false);
  // Each stat owns a fixed slot. With damage 0 and rotate speed 1.5, slot 0 stays hidden and slot
  // 1 shows "+1.5 Rotate Speed"; nothing moves up. A card with fewer slots than stats drops the
  // extra lines.
  auto line = [&](std::size_t i, const std::string& value) {
    if (i >= characterStatTexts.size()) return;
    if (auto* text = characterStatTexts[i].get()) {
      text->gameObject().SetActive(true);
      text->SetText(value);
    }
  };
  if (c.initialDamage > 0) line(0, "+" + std::to_string(c.initialDamage) + " Damage");
  // The general format drops trailing zeros, so 2.0 prints as "+2" and 2.5 as "+2.5".
  if (c.initialRotateSpeed > 0) line(1, "+" + fmt::format("{:g}", c.initialRotateSpeed) + " Rotate Speed");
  if (c.lenght > 0) line(2, "+" + fmt::format("{:g}", c.lenght) + " Length");
  line(3, "Year :" + std::to_string(c.year));
}

void ShopCharacterButtonIAP::InitializeItemPrice() {
  itemPrice = TarnwickIAPManager::GetCharacterPriceById(characterItemId);
  UpdateItemPriceText();
}

// Level 0 stands in for a missing outfit, which a saved level of 0 already reaches.
int ShopCharacterButtonIAP::GetCharacterLevel() const { return clothesConfig ? clothesConfig->clothLevel : 0; }

// Ownership is a threshold on one saved level, not a flag per card: with level 3 saved, the cards
// of levels 1 to 3 count as purchased and level 4 is still for sale.
bool ShopCharacterButtonIAP::IsCharacterPurchasedBefore() const {
  return SaveManager::LoadValue(Keys::SWORDMAN_LEVEL, 0) >= GetCharacterLevel();
}

// The state is set at once, while the overlay follows 0.15 seconds later through
// CheckPurchasedStateWithDelay.
void ShopCharacterButtonIAP::LoadItemState() {
  SetShopItemState(IsCharacterPurchasedBefore() ? ShopItemState::Purchased : ShopItemState::NotPurchased);
  // An inactive card cannot wait; it loads its state again when it is shown.
  if (gameObject().activeInHierarchy()) Invoke("CheckPurchasedStateWithDelay", 0.15f);
}

// Compares for equality where the purchased test uses "at least", so the overlay goes only to the
// card at the saved level. With level 3 saved, cards 1 and 2 are purchased but get no overlay
// here.
void ShopCharacterButtonIAP::CheckPurchasedStateWithDelay() {
  if (SaveManager::LoadValue(Keys::SWORDMAN_LEVEL, 0) != GetCharacterLevel()) return;
  if (auto* overlay = purchasedButtonOverlay.get()) overlay->SetActive(true);
}

// Updates the open cards without waiting for a reload. Taking a level 4 card marks levels 1 to 3
// purchased and removes their overlays, leaving the overlay on this card; cards of the same or a
// higher level are not touched.
void ShopCharacterButtonIAP::OnItemPurchased() {
  SetShopItemState(ShopItemState::Purchased);
  if (auto* overlay = purchasedButtonOverlay.get()) overlay->SetActive(true);
  for (ShopCharacterButtonIAP* card : world().FindObjectsOfType<ShopCharacterButtonIAP>(true)) {
    if (card == this || card->GetCharacterLevel() >= GetCharacterLevel()) continue;
    card->SetShopItemState(ShopItemState::Purchased);
    if (auto* overlay = card->purchasedButtonOverlay.get()) overlay->SetActive(false);
  }
}

void ShopCharacterButtonIAP::GrantItem() {
  // Since taking a card wears its outfit, a card already reached must stop here, or it would put a
  // lower outfit over a better one.
  if (IsCharacterPurchasedBefore()) return;
  // The card's state is read from the worn outfit: a card that did not change it would be
  // open again at the next load. Taking it wears it, as a bundle's outfit does.
  if (clothesConfig)
    if (TarnwickIAPHelper* helper = Helper()) helper->PurchaseCharacterIAP(*clothesConfig);
  OnItemPurchased();
}

// ---- bundles ----

namespace {

// One step of a bundle's delivery. Coins and Money run the same code, and the currency is chosen
// by CreditsMoney from the row's amount field, not by which of the two is listed. OfferReturnNoHub
// closes the offer like OfferReturn but skips OnBackToHubFromOffer.
enum class Grant { AdsOff, Sword, Outfit, Coins, Money, Tickets, OfferReturn, OfferReturnNoHub, DoubleSword, MarkTaken };
// What saved purchases do to a card. None leaves it alone, HiddenWhenAdsOff can only hide it, and
// the two variant rules can only show it; VariantWithHub also needs at least one hub visit.
enum class Visibility { None, HiddenWhenAdsOff, VariantWithHub, Variant };
// Additional view work for a member's offer, done between hiding the offer and requesting the
// next.
enum class OfferExtra { None, HideDoubleSword, UnhideSmashed };

}  // namespace

// Everything that differs between bundle members. The amounts are pointers to config fields rather
// than values, so a row can be built once and still give the current remote number each time a
// button is enabled.
struct ShopBundleItemButton::Row {
  IAPItemType type;
  int IAPConfig::*coinsOrMoney;  // null: none
  int coinsOrMoneyDefault;
  int IAPConfig::*tickets;  // null: none
  int ticketsDefault;
  std::vector<Grant> grants;
  Visibility visibility;
  // For a variant without ads-off, the full bundle whose purchase keeps the variant from being
  // shown. The other rows name their own type, and their rules don't read it.
  IAPItemType twin;
  bool hasSword;
  OfferExtra extra;
};

// Looks up by position without a bounds check, so each enum value needs a row at its own index.
const ShopBundleItemButton::Row& ShopBundleItemButton::RowOf(BundleMember member) {
  using G = Grant;
  using V = Visibility;
  using T = IAPItemType;
  using C = IAPConfig;
  // Rows must follow the order of BundleMember: B3 has value 4, and Bundle3 is the fifth row.
  // Inserting a row in the middle without the matching enum value would give every later member
  // its neighbour's goods. The order inside grants matters too, because GrantItem runs it from
  // left to right.
  static const std::vector<Row> rows = {
      {T::Bundle1, &C::bundlePremiumPackCoinAmount, 100000, &C::bundlePremiumPackSkipItAmount, 30,
       {G::AdsOff, G::Sword, G::Outfit, G::Coins, G::Tickets, G::OfferReturn, G::MarkTaken}, V::HiddenWhenAdsOff,
       T::Bundle1, true, OfferExtra::None},
      {T::Bundle1_WithoutNoAds, &C::bundlePremiumPackCoinAmount, 100000, &C::bundlePremiumPackSkipItAmount, 30,
       {G::Sword, G::Outfit, G::Coins, G::Tickets, G::OfferReturn, G::MarkTaken}, V::VariantWithHub, T::Bundle1, true,
       OfferExtra::None},
      {T::Bundle2, &C::bundleStarterPackMoneyAmount, 5000, &C::bundleStarterPackSkipItAmount, 5,
       {G::AdsOff, G::Sword, G::OfferReturn, G::Money, G::Tickets, G::MarkTaken}, V::HiddenWhenAdsOff, T::Bundle2,
       true, OfferExtra::None},
      {T::Bundle2_WithoutNoAds, &C::bundleStarterPackMoneyAmount, 5000, &C::bundleStarterPackSkipItAmount, 5,
       {G::Sword, G::OfferReturn, G::Money, G::Tickets, G::MarkTaken}, V::VariantWithHub, T::Bundle2, true,
       OfferExtra::None},
      {T::Bundle3, &C::bundleBestSellerRunnerPackMoneyAmount, 10000, &C::bundleBestSellerRunnerPackSkipItAmount, 20,
       {G::Tickets, G::Money, G::OfferReturnNoHub}, V::None, T::Bundle3, false, OfferExtra::None},
      {T::Bundle4, &C::bundleBestSellerIdlePackCoinAmount, 10000, &C::bundleBestSellerIdlePackSkipItAmount, 20,
       {G::Coins, G::Tickets, G::OfferReturn}, V::None, T::Bundle4, false, OfferExtra::None},
      {T::Bundle5, &C::bundleLimitedHeroPackCoinAmount, 40000, &C::bundleLimitedHeroPackSkipItAmount, 10,
       {G::AdsOff, G::Outfit, G::Coins, G::Tickets, G::OfferReturn, G::MarkTaken}, V::HiddenWhenAdsOff, T::Bundle5,
       false, OfferExtra::None},
      {T::Bundle5_WithoutNoAds, &C::bundleLimitedHeroPackCoinAmount, 40000, &C::bundleLimitedHeroPackSkipItAmount, 10,
       {G::Outfit, G::Coins, G::Tickets, G::OfferReturn, G::MarkTaken}, V::VariantWithHub, T::Bundle5, false,
       OfferExtra::None},
      {T::Bundle6, nullptr, 0, &C::bundleHeroPackSkipItAmount, 6,
       {G::AdsOff, G::Outfit, G::Tickets, G::OfferReturn, G::MarkTaken}, V::HiddenWhenAdsOff, T::Bundle6, false,
       OfferExtra::None},
      {T::Bundle6_WithoutNoAds, nullptr, 0, &C::bundleHeroPackSkipItAmount, 6,
       {G::Outfit, G::Tickets, G::OfferReturn, G::MarkTaken}, V::Variant, T::Bundle6, false, OfferExtra::None},
      {T::Bundle7, nullptr, 0, &C::bundleSwordPackSkipItAmount, 10,
       {G::AdsOff, G::Sword, G::OfferReturn, G::Tickets, G::MarkTaken}, V::HiddenWhenAdsOff, T::Bundle7, true,
       OfferExtra::None},
      {T::Bundle7_WithoutNoAds, nullptr, 0, &C::bundleSwordPackSkipItAmount, 10,
       {G::Sword, G::OfferReturn, G::Tickets, G::MarkTaken}, V::VariantWithHub, T::Bundle7, true, OfferExtra::None},
      {T::Bundle8, nullptr, 0, nullptr, 0, {G::DoubleSword, G::MarkTaken, G::OfferReturn}, V::None, T::Bundle8, false,
       OfferExtra::HideDoubleSword},
      {T::Bundle9, nullptr, 0, nullptr, 0, {G::AdsOff, G::MarkTaken, G::OfferReturn}, V::HiddenWhenAdsOff, T::Bundle9,
       false, OfferExtra::None},
      {T::Bundle10, nullptr, 0, &C::bundleNoAdsWithTicketSkipItAmount, 10,
       {G::AdsOff, G::Tickets, G::OfferReturn, G::MarkTaken}, V::HiddenWhenAdsOff, T::Bundle10, false,
       OfferExtra::UnhideSmashed},
  };
  return rows[static_cast<std::size_t>(member)];
}

IAPItemType ShopBundleItemButton::TypeOf(BundleMember m) { return RowOf(m).type; }

// Money is recognised by comparing the row's field pointer with the two money fields, which covers
// B2, B2_1 and B3. A new money bundle reading another field must be added here, or GrantCurrency
// credits its amount as coins.
bool ShopBundleItemButton::CreditsMoney(BundleMember m) {
  const Row& row = RowOf(m);
  return row.coinsOrMoney == &IAPConfig::bundleStarterPackMoneyAmount ||
         row.coinsOrMoney == &IAPConfig::bundleBestSellerRunnerPackMoneyAmount;
}

// A row with an amount field that isn't a money field counts as coins; a null field means neither.
bool ShopBundleItemButton::CreditsCoins(BundleMember m) { return RowOf(m).coinsOrMoney && !CreditsMoney(m); }

bool ShopBundleItemButton::CreditsTickets(BundleMember m) { return RowOf(m).tickets != nullptr; }

// The product type comes from the table, so a subclass only has to name its member.
ShopBundleItemButton::ShopBundleItemButton(BundleMember m) : member(m) {
  iapItemType = RowOf(m).type;
  if (m == BundleMember::B10) animatedSkipItIconCount = 10;
}

// The sword button is looked up first because LoadItemState, at the end, takes the card's sword
// picture from it.
void ShopBundleItemButton::OnEnable() {
  const Row& row = RowOf(member);
  if (row.hasSword) SetArenaSwordData();
  InitializeItemPrice();
  // Stays null when no remote data is available, and the row's defaults then apply: B2 shows 5000
  // money and 5 tickets.
  const IAPConfig* config = RemoteConfigData::Peek() ? &RemoteConfigData::Peek()->IAPConfig.value : nullptr;
  // A member without one of the currencies keeps the field's initial value. That value may be
  // written to a text, but it isn't credited, since its row lists no such grant.
  auto amounts = [&] {
    if (row.coinsOrMoney) coinAmountOnPurchase = config ? config->*row.coinsOrMoney : row.coinsOrMoneyDefault;
    if (row.tickets) skipItAmountOnPurchase = config ? config->*row.tickets : row.ticketsDefault;
    Write(coinAmountText, ShopAmountText("x", coinAmountOnPurchase));
    Write(coinAmountShadowText, ShopAmountText("x", coinAmountOnPurchase));
    Write(skipItAmountText, ShopAmountText("x", skipItAmountOnPurchase));
    Write(skipItAmountShadowText, ShopAmountText("x", skipItAmountOnPurchase));
  };
  // B10 fills its amounts before the helper call below and the other members after it, so the
  // lambda runs exactly once for each.
  if (member == BundleMember::B10) amounts();
  if (engine::SceneObject* parent = gameObject().parent())
    if (TarnwickIAPHelper* helper = Helper()) helper->SetActiveBundleItemFromRemote(iapItemType, *parent);
  if (member != BundleMember::B10) amounts();
  // Comes last so that the card's own visibility rule is applied after the helper's call.
  LoadItemState();
}

// A card that disappears changes the length of the bundle page, so the page is measured again.
void ShopBundleItemButton::OnDisable() {
  IAPButtonBase::OnDisable();
  if (ShopManager* shop = ShopManager::Find()) shop->SetBundleTabScrollSize();
}

// The helper is given the button itself to put the price on. Without a helper only the text is
// refreshed, from the price already held.
void ShopBundleItemButton::InitializeItemPrice() {
  if (TarnwickIAPHelper* helper = Helper())
    helper->InitializeBundleItemPriceFromRemote(iapItemType, *this);
  else
    UpdateItemPriceText();
}

// The double sword has its own saved flag, so B8 also closes when that flag is set without the
// bundle having been bought.
bool ShopBundleItemButton::IsTaken() const {
  if (member == BundleMember::B8)
    return IsItemPurchasedBefore() || SaveManager::LoadValue(Keys::DOUBLE_SWORD_PURCHASED, false);
  return IsItemPurchasedBefore();
}

// ShopManager calls this too, possibly before the sword button has been found; the picture then
// simply stays as it is.
void ShopBundleItemButton::LoadItemState() {
  if (RowOf(member).hasSword)
    if (auto* image = arenaSwordImg.get())
      if (const ArenaSwordUpgradeButton* row = arenaSwordUpgradeButton.get(); row && row->arenaSwordData)
        image->SetSprite(row->arenaSwordData->arenaSwordSprite);
  SetShopItemState(IsTaken() ? ShopItemState::Purchased : ShopItemState::NotPurchased);
  SetBundleItemActiveConditionally();
}

// Works in one direction per rule and never restores the opposite state. With ads off, Bundle1 not
// taken and one hub visit, B1 hides its card and B1_1 shows its own. If Bundle1 was what turned
// ads off, its twin check keeps B1_1 from being shown.
void ShopBundleItemButton::SetBundleItemActiveConditionally() {
  const Row& row = RowOf(member);
  engine::SceneObject* card = bundleObject.get();
  if (!card) return;
  const bool adsOff = AdsOff();
  switch (row.visibility) {
    case Visibility::None:
      return;
    case Visibility::HiddenWhenAdsOff:
      if (adsOff) card->SetActive(false);
      return;
    case Visibility::VariantWithHub: {
      StatisticsManager* stats = StatisticsManager::Find();
      // A missing statistics manager counts as no hub visit, so the variant isn't shown.
      if (adsOff && !Taken(row.twin) && stats && stats->enteredHubCount > 0) card->SetActive(true);
      return;
    }
    case Visibility::Variant:
      if (adsOff && !Taken(row.twin)) card->SetActive(true);
      return;
  }
}

// A button that was already found is kept, which avoids searching the world on each enable.
void ShopBundleItemButton::SetArenaSwordData() {
  if (!arenaSwordUpgradeButton) TryToSetArenaSwordButton();
}

// Finds the hub's upgrade button carrying this bundle's sword id. The manager is cached after the
// first search, and when nothing matches, the handle keeps its earlier value.
void ShopBundleItemButton::TryToSetArenaSwordButton() {
  if (!arenaSwordProgressionManager) {
    auto managers = world().FindObjectsOfType<ArenaSwordProgressionManager>(true);
    if (!managers.empty()) arenaSwordProgressionManager = managers.front();
  }
  if (arenaSwordId.empty()) {
    engine::Log::Warning("There is no assigned arenaSwordData for this IAP button !");
    return;
  }
  if (!arenaSwordProgressionManager) return;
  for (const auto& handle : arenaSwordProgressionManager->allArenaSwordUpgradeButtons)
    if (ArenaSwordUpgradeButton* row = handle.get(); row && row->arenaSwordData && row->arenaSwordData->arenaSwordId == arenaSwordId) {
      // The first match wins, so sword ids are expected to be unique among the hub's buttons.
      arenaSwordUpgradeButton = row;
      return;
    }
}

void ShopBundleItemButton::GrantSword() {
  // Searches again at purchase time, as the hub's buttons may not have existed when the card was
  // enabled.
  TryToSetArenaSwordButton();
  if (ArenaSwordUpgradeButton* row = arenaSwordUpgradeButton.get()) {
    engine::Log::Warning("Arena sword is unlocked: '" + arenaSwordId + "'");
    row->UnlockAndEquipSword();
    return;
  }
  engine::Log::Warning(std::string("Arena sword upgrade button not assigned yet! If hub is main scene, assign all the "
                                   "sword buttons") +
                       (member == BundleMember::B1 ? "" : "."));
}

// Credits the amounts last set by OnEnable, so the delivery matches the card.
void ShopBundleItemButton::GrantCurrency(bool tickets) {
  TarnwickIAPHelper* helper = Helper();
  if (!helper) return;
  // The icons start from the card of the amount (ShopBundleItemButton_10: from the button).
  auto start = [&](const engine::Handle<engine::ui::Text>& text) -> engine::Transform& {
    // Uses the parent of the amount text, and falls back to the button when the text is unassigned
    // or has no parent.
    if (member != BundleMember::B10)
      if (auto* t = text.get())
        if (engine::SceneObject* p = t->gameObject().parent()) return p->transform();
    return transform();
  };
  if (tickets) {
    helper->PurchaseSkipItIAP(skipItAmountOnPurchase, animatedSkipItIconCount, start(skipItAmountText));
    return;
  }
  if (CreditsMoney(member))
    helper->PurchaseMoneyIAP(coinAmountOnPurchase, animatedCoinIconCount, start(coinAmountText));
  else
    helper->PurchaseCoinIAP(coinAmountOnPurchase, animatedCoinIconCount, start(coinAmountText));
}

// Only a button inside an offer has something to close, so a card in the shop itself stops at the
// first test.
void ShopBundleItemButton::OfferReturn(bool backToHub) {
  if (!isOfferButton) return;
  if (backToHub) OnBackToHubFromOffer();
  if (auto* popup = GetComponentInParent<BundleOfferView>(true)) popup->Hide();
  switch (RowOf(member).extra) {
    case OfferExtra::HideDoubleSword:
      if (auto* views = ViewManager::Find())
        if (auto* button = views->GetView<DoubleSwordButtonView>()) button->Hide();
      break;
    case OfferExtra::UnhideSmashed:
      if (auto* popup = GetComponentInParent<BundleOfferPopup>(true)) popup->UnhideSmashedViews();
      break;
    case OfferExtra::None:
      break;
  }
  // Requested last, once this offer and its additional views have been dealt with.
  if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
}

// Delivers the row's steps in order. For B2 that is ads off, sword, closing the offer, money,
// tickets and finally marking it taken.
void ShopBundleItemButton::GrantItem() {
  TarnwickIAPHelper* helper = Helper();
  for (Grant g : RowOf(member).grants) {
    switch (g) {
      case Grant::AdsOff:
        if (helper) helper->PurchaseNoAdsIAP();
        break;
      case Grant::Sword:
        GrantSword();
        break;
      case Grant::Outfit:
        if (helper && charToPurchase) helper->PurchaseCharacterIAP(*charToPurchase);
        break;
      case Grant::Coins:
      case Grant::Money:
        GrantCurrency(false);
        break;
      case Grant::Tickets:
        GrantCurrency(true);
        break;
      case Grant::OfferReturn:
      case Grant::OfferReturnNoHub:
        OfferReturn(g == Grant::OfferReturn);
        break;
      case Grant::DoubleSword:
        if (helper) helper->PurchaseDoubleSwordIAP();
        break;
      case Grant::MarkTaken:
        SetShopItemState(ShopItemState::Purchased);
        // Reloading the whole tab lets other cards apply their rules again, such as those that
        // read the ads-off flag. Wherever a row has both steps, AdsOff comes before MarkTaken.
        if (ShopManager* shop = ShopManager::Find()) shop->LoadItemStatesOnTabElements(ShopTabType::Bundle);
        break;
    }
  }
}
