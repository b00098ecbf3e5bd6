#pragma once
// The bundle pop-up trigger: a table of (item type, play scene, count) whose first entry
// matching the play scene and the new level number fires ShowIAPPopupEvent. The table is
// built on creation; on the first frame each bundle's remote threshold, when above 0,
// replaces that bundle's count.
//
// It also names the items in the store: every item type has an item id (the table below;
// the last entry of a type counts, a type without one has the empty id), the remote IAPConfig
// rows give each id its price and amount, and on the first frame every item with an id is
// registered with the store as a product (the repeatable ones as consumables, the others
// owned once, mirrored on their taken flag). The store's answer to that registration is
// kept (isStoreReady) and raised (onStoreReady) for the shop's entry buttons.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/foundation/IAPItemType.h"
#include "game/foundation/PlaySceneType.h"
#include "game/foundation/Singleton.h"

struct OfferPopupTriggerConfig {
  IAPItemType iapItemType = IAPItemType::Bundle1;
  PlaySceneType playSceneType = PlaySceneType::Runner;
  int count = 0;
  bool operator==(const OfferPopupTriggerConfig&) const = default;
};

class TarnwickIAPManager : public Singleton<TarnwickIAPManager>, public engine::di::Injectable {
 public:
  engine::di::SignalBus* signalBus = nullptr;
  std::vector<OfferPopupTriggerConfig> offerPopupTriggerConfig = {
      {IAPItemType::Bundle1, PlaySceneType::Hub, 30},   {IAPItemType::Bundle2, PlaySceneType::Hub, 8},
      {IAPItemType::Bundle3, PlaySceneType::Runner, 5}, {IAPItemType::Bundle4, PlaySceneType::Hub, 5},
      {IAPItemType::Bundle5, PlaySceneType::Hub, 12},   {IAPItemType::Bundle6, PlaySceneType::Runner, 10},
      {IAPItemType::Bundle7, PlaySceneType::Hub, 15},
  };

  // Item type -> item id, in the game's configuration.
  std::vector<std::pair<IAPItemType, std::string>> itemIds = DefaultItemIds();
  static std::vector<std::pair<IAPItemType, std::string>> DefaultItemIds();
  // The character cards are sold under their own ids (one per outfit card).
  std::vector<std::string> characterItemIds = {"com.tarnwick.character1", "com.tarnwick.character2",
                                               "com.tarnwick.character3"};

  // Raised once the store has answered the registration (true: the shop can sell).
  engine::Event<bool> onStoreReady;
  bool isStoreReady() const { return storeReady_; }
  bool storeAnswered() const { return storeAnswered_; }
  // Raised after an item was taken (its grant has run).
  engine::Event<IAPItemType> onItemTaken;

  std::string GetItemId(IAPItemType type) const;
  float GetBundleItemPriceFromRemoteWithItemType(IAPItemType type) const;
  bool IsBundleEnabledOnShop(IAPItemType type) const;
  float GetSkipItItemPriceFromRemoteWithItemType(IAPItemType type) const;
  int GetSkipItAmountFromRemoteWithItemType(IAPItemType type) const;
  float GetMoneyItemPriceFromRemoteWithItemType(IAPItemType type) const;
  int GetMoneyAmountFromRemoteWithItemType(IAPItemType type) const;
  float GetCoinItemPriceFromRemoteWithItemType(IAPItemType type) const;
  int GetCoinAmountFromRemoteWithItemType(IAPItemType type) const;
  float GetShopCharacterItemPriceFromRemoteWithItemType(IAPItemType type) const;
  // The character price by the card's own id.
  static float GetCharacterPriceById(const std::string& id);
  // Repeatable items: packs, the two best-seller bundles, the merge panel's sword.
  static bool IsConsumable(IAPItemType type);

  void SetBundleOfferPopupTriggerByRemoteConfig();
  // (true, its item type) for the first entry of that play scene and count; else (false, Bundle1).
  std::pair<bool, IAPItemType> ShouldShowBundleOffer(PlaySceneType playSceneType, int count) const;
  // Called by the game manager when it passes to the next runner level, with the level number.
  void FirePopupEvent(PlaySceneType playSceneType, int count);

  void Inject(engine::di::Injector& in) override;
  void Start() override;

 private:
  void RegisterProducts();
  bool storeReady_ = false;
  bool storeAnswered_ = false;
};
