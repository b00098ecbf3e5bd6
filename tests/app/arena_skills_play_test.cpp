// The real game binary through a Forest visit with its skills: the first pickup levels the hero
// up, the choice is re-rolled once with tickets and a skill taken; the second pickup (a
// dedicated one) offers its own list, one is taken, and the skills fight beside the sword. With
// chests in place of orbs the level-up comes when the chest's orb has risen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ForestVisit.h"

namespace {

using Visit = testing_support::ForestVisit;

void Prepare(Visit& v, bool chests = false) {
  const std::string chestsOn = chests ? "true" : "false";
  testing_support::PrepareForestVisit(v, R"({"skipItConfigArenaUpdate": {"arenaSkillReshuffleTicketCount": 3},
             "skillCollectItemConfig": {"isChestEnabled": )" + chestsOn + "}}");
}

void Play(Visit& v, double seconds) { testing_support::PlayForestVisit(v, seconds, "arena_forest_skills.json"); }

std::vector<const engine::services::LoggedEvent*> Named(const Visit& v, const std::string& name) {
  std::vector<const engine::services::LoggedEvent*> out;
  for (const auto& e : v.events)
    if (e.event == name) out.push_back(&e);
  return out;
}

template <class V>
V Param(const engine::services::LoggedEvent& e, const std::string& key) {
  for (const auto& p : e.params)
    if (p.key == key) return std::get<V>(p.value);
  ADD_FAILURE() << "no parameter " << key << " in " << e.event;
  return V{};
}

std::vector<std::string> Types(const nlohmann::json& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s["type"]);
  return out;
}

TEST(ArenaSkillsPlayTest, TheDedicatedPickupOffersItsListWhileTheBattleWaits) {
  Visit v;
  Prepare(v);
  Play(v, 36);
  const auto& a = v.report["arena"];
  ASSERT_TRUE(a.is_object()) << v.report.dump(2);
  EXPECT_TRUE(a["paused"].get<bool>());
  EXPECT_EQ(a["playerLevel"], 3);
  ASSERT_EQ(a["skills"].size(), 1u);
  EXPECT_EQ(a["skills"][0]["level"], 1);
  EXPECT_EQ(Types(a["skillOffer"]), (std::vector<std::string>{"ShortSwordSkill", "RotatingShieldSkill", "DamageOrbSkill"}));
  EXPECT_DOUBLE_EQ(v.report["currencies"]["Skip It"].get<double>(), 17) << "one re-roll for 3 tickets";
}

TEST(ArenaSkillsPlayTest, TwoLevelUpsTwoSkillsOpenedAndTheyFightBesideTheSword) {
  Visit v;
  Prepare(v);
  Play(v, 48);
  const auto& a = v.report["arena"];
  ASSERT_TRUE(a.is_object()) << v.report.dump(2);
  EXPECT_TRUE(a["skillOffer"].is_null());
  EXPECT_EQ(a["playerLevel"], 3);
  ASSERT_EQ(a["skills"].size(), 2u);
  EXPECT_EQ(a["skills"][1]["type"], "ShortSwordSkill");
  EXPECT_GE(a["enemiesKilled"].get<int>(), 1);
  const auto selected = Named(v, "skill_select_on_arena");
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(Param<std::string>(*selected[0], "skill_type"), a["skills"][0]["type"].get<std::string>());
  EXPECT_EQ(Param<long long>(*selected[1], "skill_level"), 1);
  EXPECT_TRUE(Named(v, "skill_chest_collected").empty()) << "orbs send nothing";
  EXPECT_DOUBLE_EQ(v.report["currencies"]["Skip It"].get<double>(), 17) << "the one re-roll, paid with tickets";
}

TEST(ArenaSkillsPlayTest, WithChestsTheLevelUpComesWhenTheChestsOrbHasRisen) {
  Visit v;
  Prepare(v, true);
  Play(v, 30);
  const auto& a = v.report["arena"];
  ASSERT_TRUE(a.is_object()) << v.report.dump(2);
  EXPECT_EQ(a["playerLevel"], 2);
  const auto chests = Named(v, "skill_chest_collected");
  ASSERT_EQ(chests.size(), 1u);
  EXPECT_EQ(Param<std::string>(*chests[0], "map_name"), "Whispering Woods");
  EXPECT_EQ(Param<long long>(*chests[0], "map_collect_index"), 1);
  EXPECT_GE(Param<long long>(*chests[0], "arena_elapsed_time"), 7);
}

}  // namespace
