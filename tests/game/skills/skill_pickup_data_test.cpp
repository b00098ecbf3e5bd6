// The shipped battlefields' level-up pickups: one on every skill map point, each with that
// point's id (so its path marker goes with it), and a dedicated list only of skills the map
// makes (a type the map lacks would leave the pickup with no offer at all).
#include <gtest/gtest.h>

#include <set>

#include "game/arena/BattlefieldLayout.h"
#include "game/skills/SkillAssets.h"
#include "game/skills/SkillCollectController.h"
#include "game/skills/SkillManager.h"

namespace {

using namespace SkillSystem;

TEST(SkillPickupDataTest, EverySkillPointHasItsPickupAndEveryDedicatedListFitsItsMap) {
  const SkillContainer& container = SkillDataLibrary::Shipped().skillContainer();
  for (const BattlefieldLayout& layout : ShippedBattlefieldLayouts()) {
    SCOPED_TRACE(layout.file);
    std::set<int> points, pickups;
    for (const auto& p : layout.mapPoints)
      if (p.mapPointType == MapPointType::skill) points.insert(p.skillPointID);
    const MapSkillConfig* map = nullptr;
    for (const MapSkillConfig& c : container.mapSkillConfigs)
      if (c.arenaType == layout.arenaType && !map) map = &c;
    ASSERT_NE(map, nullptr);
    const std::vector<int> flags = map->ReturnBoolenList();
    std::set<SkillType> made;
    for (std::size_t i = 0; i < flags.size(); ++i)
      if (flags[i] == 1) made.insert(SkillTypeOfListIndex(i));
    for (const auto& piece : layout.placed) {
      if (piece.templateName != SkillCollectController::kTemplateName) continue;
      pickups.insert(piece.fields.value("skillCollectID", -1));
      for (const auto& t : piece.fields.value("skillTypes", nlohmann::json::array())) {
        auto type = EnumFromName<SkillType>(t.get<std::string>());
        ASSERT_TRUE(type) << t;
        EXPECT_TRUE(made.count(*type)) << t << " is not made on this map";
      }
    }
    EXPECT_EQ(pickups, points);
  }
}

}  // namespace
