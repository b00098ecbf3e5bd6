/*
 * Builds the report's shop object either live, from the shop and the stored flags, or from one
 * process-wide snapshot. SnapshotShopReport fills that snapshot, FillShopReport prefers it while
 * it is set, and ForgetShopReportSnapshot clears it so that reading goes live again.
 */
#include "game/monetisation/ShopReport.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/World.h"
#include "engine/store/KeyedStore.h"
#include "game/foundation/SaveManager.h"
#include "game/monetisation/ShopManager.h"

namespace {
std::optional<nlohmann::json>& Snapshot() {
  static std::optional<nlohmann::json> snapshot;
  return snapshot;
}

nlohmann::json Live() {
  nlohmann::json shop = {{"open", false}, {"tab", nullptr}, {"taken", nlohmann::json::array()}};
  if (ShopManager* manager = ShopManager::Find()) {
    shop["open"] = manager->IsShopOpen();
    if (ShopTabHandler* tab = manager->SelectedTab()) shop["tab"] = std::string(EnumTable<ShopTabType>::names[static_cast<std::size_t>(tab->tabType)]);
  }
  // Without a default store the list stays empty. The loop follows the enum's values, which is
  // what gives the list its item order.
  if (engine::KeyedStore::Default())
    for (int t = 0; t <= static_cast<int>(IAPItemType::MergeSwordOffer); ++t) {
      const std::string name = IAPItemTypeName(static_cast<IAPItemType>(t));
      if (SaveManager::LoadValue(name, false)) shop["taken"].push_back(name);
    }
  return shop;
}
}  // namespace

void SnapshotShopReport(engine::World&) { Snapshot() = Live(); }

void ForgetShopReportSnapshot() { Snapshot().reset(); }

void FillShopReport(engine::World&, nlohmann::json& report) { report["shop"] = Snapshot() ? *Snapshot() : Live(); }
