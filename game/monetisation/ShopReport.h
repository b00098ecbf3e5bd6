#pragma once
// The `shop` object of the headless report: `open` (the shop on screen), `tab` (the selected
// tab's name, null without a shop) and `taken` (the names of the items whose taken flag is
// stored, in item order). At quit it is taken before the save closes (SnapshotShopReport),
// and the report then gives that snapshot.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

void SnapshotShopReport(engine::World& world);
void FillShopReport(engine::World& world, nlohmann::json& report);
// A new game scene forgets the last launch's snapshot.
void ForgetShopReportSnapshot();
