#pragma once
// The shop's part of the game scene: the shop canvas (above the runner's and the hub's) with
// its counters, tabs and pages and every item button, the grants and the icon flight, and
// the wiring of its two entry buttons (the start panel's ShopButton and the hub's
// HubShopButton), which stay not pressable, spinner shown, until the store has answered
// that it is ready.
//
// Clickable names: ShopCloseButton; the tabs BundleTab, SkipItTab, CharacterTab, MoneyTab;
// per item "<item type>Button" (SkipItPack1Button, MoneyPack2Button, CoinPack3Button,
// Bundle1Button, Bundle1_WithoutNoAdsButton...) and CharacterCard1Button to
// CharacterCard3Button.
#include "game/foundation/GamePart.h"

class OfferManager;
class ShopManager;
class TarnwickIAPManager;

void InstallShop(GamePart& scene, ShopManager* shop, TarnwickIAPManager* iap);
// The bundle offer pop-ups (BundleOneOfferView...BundleTenOfferView, the ticket pop-ups of the
// runner and of the arena), handed to the offer manager. Clickable: "<Pop-up>NoThanksButton"
// (BundleOneOfferNoThanksButton...), "Bundle<N>OfferButton", "Bundle<N>_WithoutNoAdsOfferButton",
// "TicketOfferSkipItPack<N>Button", "ArenaTicketOfferSkipItPack<N>Button".
void InstallBundleOfferPopups(GamePart& scene, ShopManager* shop, OfferManager* offers);
// The hub's side buttons that reopen a bundle seen before ("HubSideOffer...Button").
void InstallHubSideOffers(GamePart& scene, TarnwickIAPManager* iap);
