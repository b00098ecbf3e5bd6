/*
 * Maps item types to store product ids, and those ids to remote config rows that supply prices,
 * amounts and switches. Start first puts the remote popup counts into the offer table, then
 * registers the products and passes the store's answer on through onStoreReady. The getters read
 * the config afresh on each call, whereas registered prices and popup counts are those found when
 * their step ran. FirePopupEvent looks up the offer table and announces a due bundle on the signal
 * bus.
 */
#include "game/monetisation/TarnwickIAPManager.h"

#include <array>
#include <cctype>

#include "engine/core/World.h"
#include "engine/services/AppStore.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/RemoteConfigData.h"

namespace {
// Bundle1 to Bundle7, in table order; -1 for every other item.
int BundleIndex(IAPItemType type) {
  // The position in this list is also the index into the thresholds array of
  // SetBundleOfferPopupTriggerByRemoteConfig, so the two orders have to change together.
  constexpr std::array bundles = {IAPItemType::Bundle1, IAPItemType::Bundle2, IAPItemType::Bundle3,
                                  IAPItemType::Bundle4, IAPItemType::Bundle5, IAPItemType::Bundle6,
                                  IAPItemType::Bundle7};
  for (std::size_t i = 0; i < bundles.size(); ++i)
    if (bundles[i] == type) return static_cast<int>(i);
  return -1;
}
}  // namespace

void TarnwickIAPManager::Inject(engine::di::Injector& in) { in.Field(signalBus); }

namespace {
// Null means that no remote data exists yet. Callers turn that into their own default: 0 for
// prices and amounts, true for the bundle switch.
const IAPConfig* Config() {
  RemoteConfigData* remote = RemoteConfigData::Peek();
  return remote ? &remote->IAPConfig.value : nullptr;
}

// The last row whose name (read by `name`) is the id; null when none.
template <class Row, class Name>
const Row* LastRow(const std::vector<Row>& rows, const std::string& id, Name name) {
  // The scan does not stop at a match, so a later duplicate overrides an earlier one. The result
  // points into the caller's vector and is valid only while that vector is unchanged.
  const Row* found = nullptr;
  for (const Row& row : rows)
    if (name(row) == id) found = &row;
  return found;
}

// A title for the store's card: "Bundle1" -> "Bundle 1", "SkipItPack2" -> "Ticket Pack 2".
std::string Title(IAPItemType type) {
  std::string name = IAPItemTypeName(type);
  if (name.rfind("SkipIt", 0) == 0) name.replace(0, 6, "Ticket");
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_') {
      out += " ";
      continue;
    }
    // A capital or the first digit of a number starts a word: "Bundle10" gives "Bundle 10", since
    // the 0 follows a digit. "Bundle1_WithoutNoAds" gives "Bundle 1 Without No Ads"; the check on
    // the last character written prevents a second space after the underscore. The casts are
    // needed because these functions are undefined for negative char values.
    const bool startsWord = i > 0 && (std::isupper(static_cast<unsigned char>(c)) ||
                                      (std::isdigit(static_cast<unsigned char>(c)) &&
                                       !std::isdigit(static_cast<unsigned char>(name[i - 1]))));
    if (startsWord && out.back() != ' ') out += ' ';
    out += c;
  }
  return out;
}
}  // namespace

std::vector<std::pair<IAPItemType, std::string>> TarnwickIAPManager::DefaultItemIds() {
  std::vector<std::pair<IAPItemType, std::string>> ids;
  auto add = [&](IAPItemType type, const std::string& id) { ids.emplace_back(type, "com.tarnwick." + id); };
  // "Bundle1" -> "bundle1", "Bundle1_WithoutNoAds" -> "bundle1_withoutnoads".
  for (int t = 0; t <= static_cast<int>(IAPItemType::Bundle10); ++t) {
    std::string id = IAPItemTypeName(static_cast<IAPItemType>(t));
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    add(static_cast<IAPItemType>(t), id);
  }
  // Adding i - 1 to the first pack relies on the three packs of a kind having consecutive enum
  // values: i = 2 reaches SkipItPack2 and pairs it with "skipitpack2".
  for (int i = 1; i <= 3; ++i) {
    add(static_cast<IAPItemType>(static_cast<int>(IAPItemType::SkipItPack1) + i - 1), "skipitpack" + std::to_string(i));
    add(static_cast<IAPItemType>(static_cast<int>(IAPItemType::MoneyPack1) + i - 1), "moneypack" + std::to_string(i));
    add(static_cast<IAPItemType>(static_cast<int>(IAPItemType::CoinPack1) + i - 1), "coinpack" + std::to_string(i));
  }
  add(IAPItemType::MergeSwordOffer, "mergeswordoffer");
  return ids;
}

std::string TarnwickIAPManager::GetItemId(IAPItemType type) const {
  // If a type is listed twice, the last entry wins. An unlisted type gives an empty id, which
  // RegisterProducts takes as a sign to leave the item out.
  std::string id;
  for (const auto& [t, entry] : itemIds)
    if (t == type) id = entry;
  return id;
}

float TarnwickIAPManager::GetBundleItemPriceFromRemoteWithItemType(IAPItemType type) const {
  const IAPConfig* c = Config();
  if (!c) return 0;
  const std::string id = GetItemId(type);
  for (const BundleItemConfig& row : c->bundleItemConfigs)  // the first row counts here
    if (row.bundleItemName == id) return row.price;
  return 0;
}

bool TarnwickIAPManager::IsBundleEnabledOnShop(IAPItemType type) const {
  // A bundle is hidden only by a row that says so; a missing config or a missing row leaves it
  // enabled.
  const IAPConfig* c = Config();
  if (!c) return true;
  const auto* row = LastRow(c->bundleItemConfigs, GetItemId(type), [](const BundleItemConfig& r) { return r.bundleItemName; });
  return row ? row->isEnabled : true;
}

// Defines one getter per use. A macro is used because both the row list and the field names differ
// between the configs. The result 0 can mean no config, no matching row or a row that holds 0, and
// callers cannot tell these apart.
#define TARNWICK_ROW_GETTER(Function, rows, nameField, valueField, Type)                                    \
  Type TarnwickIAPManager::Function(IAPItemType type) const {                                              \
    const IAPConfig* c = Config();                                                                        \
    if (!c) return 0;                                                                                     \
    const auto* row = LastRow(c->rows, GetItemId(type), [](const auto& r) { return r.nameField; });     \
    return row ? row->valueField : 0;                                                                     \
  }
TARNWICK_ROW_GETTER(GetSkipItItemPriceFromRemoteWithItemType, skipItItemConfigs, skipItItemName, price, float)
TARNWICK_ROW_GETTER(GetSkipItAmountFromRemoteWithItemType, skipItItemConfigs, skipItItemName, amount, int)
TARNWICK_ROW_GETTER(GetMoneyItemPriceFromRemoteWithItemType, moneyItemConfigs, moneyItemName, price, float)
TARNWICK_ROW_GETTER(GetMoneyAmountFromRemoteWithItemType, moneyItemConfigs, moneyItemName, amount, int)
TARNWICK_ROW_GETTER(GetCoinItemPriceFromRemoteWithItemType, coinItemConfigs, coinItemName, price, float)
TARNWICK_ROW_GETTER(GetCoinAmountFromRemoteWithItemType, coinItemConfigs, coinItemName, amount, int)
TARNWICK_ROW_GETTER(GetShopCharacterItemPriceFromRemoteWithItemType, characterItemConfigs, characterItemName, price,
                    float)
#undef TARNWICK_ROW_GETTER

float TarnwickIAPManager::GetCharacterPriceById(const std::string& id) {
  // Takes the product id directly, since the outfits in characterItemIds are registered by id and
  // not through an item type.
  const IAPConfig* c = Config();
  if (!c) return 0;
  const auto* row = LastRow(c->characterItemConfigs, id, [](const CharacterItemConfig& r) { return r.characterItemName; });
  return row ? row->price : 0;
}

bool TarnwickIAPManager::IsConsumable(IAPItemType type) {
  // The range test covers the ticket, money and coin packs only while their enum values lie
  // between SkipItPack1 and CoinPack3. A new item placed in between becomes consumable too; one
  // placed elsewhere is non-consumable unless it is named here.
  const int t = static_cast<int>(type);
  return type == IAPItemType::Bundle3 || type == IAPItemType::Bundle4 || type == IAPItemType::Random ||
         type == IAPItemType::MergeSwordOffer ||
         (t >= static_cast<int>(IAPItemType::SkipItPack1) && t <= static_cast<int>(IAPItemType::CoinPack3));
}

void TarnwickIAPManager::Start() {
  SetBundleOfferPopupTriggerByRemoteConfig();
  RegisterProducts();
}

void TarnwickIAPManager::RegisterProducts() {
  using engine::services::Product;
  using engine::services::ProductType;
  std::vector<Product> products;
  for (int t = 0; t <= static_cast<int>(IAPItemType::MergeSwordOffer); ++t) {
    const auto type = static_cast<IAPItemType>(t);
    const std::string id = GetItemId(type);
    if (id.empty()) continue;
    const bool consumable = IsConsumable(type);
    // The price tables are tried in turn, and 0 means "not found, try the next". A coin pack, for
    // example, gets 0 from the bundle, ticket and money rows and takes its price from the coin
    // rows. An item found in none is registered at 0.
    float price = GetBundleItemPriceFromRemoteWithItemType(type);
    if (price == 0) price = GetSkipItItemPriceFromRemoteWithItemType(type);
    if (price == 0) price = GetMoneyItemPriceFromRemoteWithItemType(type);
    if (price == 0) price = GetCoinItemPriceFromRemoteWithItemType(type);
    // The merge offer has its price in another config, which replaces whatever the chain above
    // found, even when the new value is 0.
    if (type == IAPItemType::MergeSwordOffer)
      if (RemoteConfigData* remote = RemoteConfigData::Peek()) price = remote->mergePanelConfig.value.mergeSwordItemPrice;
    products.push_back({id, consumable ? ProductType::Consumable : ProductType::NonConsumable, Title(type), price,
                        consumable ? "" : IAPItemTypeName(type)});
  }
  // Outfits have ids but no item type here, so they are added separately. Titles count from 1:
  // index 0 becomes "Hero Outfit 1".
  for (std::size_t i = 0; i < characterItemIds.size(); ++i)
    products.push_back({characterItemIds[i], ProductType::Consumable, "Hero Outfit " + std::to_string(i + 1),
                        GetCharacterPriceById(characterItemIds[i]), ""});
  auto& store = world().Service<engine::services::AppStore>();
  // Listening comes before Initialize so that an answer given during that call is not missed. Both
  // flags are set before onStoreReady is raised, so its listeners already see the new state; two
  // flags are needed to tell "no answer yet" from "answered with a failure".
  Listen(store.onInitialized, [this](bool ok) {
    storeAnswered_ = true;
    storeReady_ = ok;
    onStoreReady.Invoke(ok);
  });
  store.Initialize(products);
}

void TarnwickIAPManager::SetBundleOfferPopupTriggerByRemoteConfig() {
  // Without remote data the offer table keeps the counts it already has.
  RemoteConfigData* remote = RemoteConfigData::I();
  if (!remote) return;
  const IAPConfig& config = remote->IAPConfig.value;
  const std::array<int, 7> thresholds = {config.bundlePremiumPackOfferThreshold,
                                         config.bundleStarterPackOfferThreshold,
                                         config.bundleBestSellerRunnerPackOfferThreshold,
                                         config.bundleBestSellerIdlePackOfferThreshold,
                                         config.bundleLimitedHeroPackOfferThreshold,
                                         config.bundleHeroPackOfferThreshold,
                                         config.bundleSwordPackOfferThreshold};
  // Each bundle's remote count goes to that bundle's fixed place in the table.
  for (std::size_t i = 0; i < offerPopupTriggerConfig.size(); ++i) {
    const OfferPopupTriggerConfig entry = offerPopupTriggerConfig[i];
    // For Bundle3 the index is 2, so thresholds[2] is written to slot 2 along with the entry's
    // item and scene. A remote count of 0 or less changes nothing, and an item that is not one of
    // the seven bundles gives -1 and is passed over.
    const int bundle = BundleIndex(entry.iapItemType);
    if (bundle < 0 || bundle >= static_cast<int>(offerPopupTriggerConfig.size())) continue;
    if (thresholds[bundle] > 0)
      offerPopupTriggerConfig[bundle] = {entry.iapItemType, entry.playSceneType, thresholds[bundle]};
  }
}

std::pair<bool, IAPItemType> TarnwickIAPManager::ShouldShowBundleOffer(PlaySceneType playSceneType,
                                                                       int count) const {
  // The count has to match exactly: an entry with count 3 is due at 3, not at 2 or 4. If two
  // entries match the same scene and count, the earlier one in the table wins.
  for (const OfferPopupTriggerConfig& entry : offerPopupTriggerConfig)
    if (entry.count == count && entry.playSceneType == playSceneType) return {true, entry.iapItemType};
  // Bundle1 only fills the pair here; the item is meaningful only when the first value is true,
  // which FirePopupEvent checks.
  return {false, IAPItemType::Bundle1};
}

void TarnwickIAPManager::FirePopupEvent(PlaySceneType playSceneType, int count) {
  auto [show, itemType] = ShouldShowBundleOffer(playSceneType, count);
  // A due offer is announced only when a signal bus has been injected; without one the call does
  // nothing.
  if (show && signalBus) signalBus->Fire(sword::events::ShowIAPPopupEvent{itemType});
}
