// The shipped skill data: every skill's asset of its own class, the container in flag order,
// a record per map, and the reader's errors naming the field.
#include <gtest/gtest.h>

#include "game/data/AssetLibrary.h"
#include "game/skills/SkillAssets.h"

using namespace SkillSystem;

// Exercises the skill data from two sides: the library that ships with the game and the parser
// that reads a single record. The shipped half looks each SkillType up in
// SkillDataLibrary::Shipped() and then checks that the container's name list and the per-map
// flags, which are joined only by position, have the same length. The parser half hands
// ParseSkillSo small JSON texts and compares either the typed object it returns or the field and
// wording of the AssetError it throws.
TEST(SkillAssets, EverySkillShipsItsOwnDataClassAndTheContainersAreComplete) {
  const SkillDataLibrary& lib = SkillDataLibrary::Shipped();
  for (int i = 0; i < EnumCount<SkillType>(); ++i) {
    const auto type = static_cast<SkillType>(i);
    const SkillSoBase* so = lib.Find(type);
    ASSERT_NE(so, nullptr) << EnumName(type);
    // The record repeats its own key. If the two differed, a lookup by type would return data that
    // calls itself another skill.
    EXPECT_EQ(so->skillType, type);
    EXPECT_FALSE(so->displayName.empty());
  }
  // The cast gives null for a missing record and for one of the wrong class, so one check covers
  // both.
  EXPECT_NE(dynamic_cast<const ForceFieldSkillSo*>(lib.Find(SkillType::ForceFieldSkill)), nullptr);
  EXPECT_NE(dynamic_cast<const CompanionSkillSo*>(lib.Find(SkillType::CompanionSkill)), nullptr);
  EXPECT_NE(dynamic_cast<const HpLifeStealUpgradeSkillSo*>(lib.Find(SkillType::HpLifeStealPowerUp)), nullptr);
  EXPECT_FALSE(dynamic_cast<const CompanionSkillSo*>(lib.Find(SkillType::CompanionSkill))->companionPrefab.empty());

  const SkillContainer& c = lib.skillContainer();
  // The same 18 is the length of the flag vector expected in the next test; a new skill has to
  // change both.
  ASSERT_EQ(c.skillList.size(), 18u);
  EXPECT_EQ(c.skillList.front(), "BombSkill");
  EXPECT_EQ(c.skillList.back(), "MovementUpgradeSkill");
  for (ArenaType map : {ArenaType::Forest, ArenaType::Mountain, ArenaType::Island}) {
    const MapSkillConfig* m = c.FindMapSkillConfig(map);
    ASSERT_NE(m, nullptr) << EnumName(map);
    // Flag i decides whether skillList[i] is made, so a list of another length would shift or lose
    // skills.
    EXPECT_EQ(m->ReturnBoolenList().size(), c.skillList.size());
  }
  EXPECT_FALSE(lib.playerXpContainer().playerXpList.empty());
  for (SkillVfxType t : {SkillVfxType::OrbExplosion, SkillVfxType::BombExplosion}) {
    bool found = false;
    for (const VfxClass& v : lib.vfxContainer().vfxList) found = found || v.type == t;
    EXPECT_TRUE(found) << EnumName(t);
  }
}

TEST(SkillAssets, TheFlagListFollowsTheDeclaredOrder) {
  MapSkillConfig m;
  m.bomb = true;
  m.companion = true;
  m.movementUpgrade = true;
  // The ones stand at 0, 7 and 17. Index 0 is BombSkill and 17 is MovementUpgradeSkill, the front
  // and back of the shipped skillList.
  const std::vector<int> expected{1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(m.ReturnBoolenList(), expected);
  SkillContainer empty;
  EXPECT_EQ(empty.FindMapSkillConfig(ArenaType::Island), nullptr);
}

TEST(SkillAssets, ReadingErrorsNameTheField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // In order: a required field left out, an unknown enum name, a field the dagger's class does not
  // have, a fraction where a whole number is due, and a bad value deep in nested lists, whose path
  // carries the indexes.
  for (const Case& c : {
           Case{R"({"displayName": "x"})", "skillType"},
           Case{R"({"skillType": "Laser"})", "skillType"},
           Case{R"({"skillType": "DaggerSkill", "shieldPrefab": "x"})", "shieldPrefab"},
           Case{R"({"skillType": "BombSkill", "damage": 1.5})", "damage"},
           Case{R"({"skillType": "BombSkill", "skillUpgradePropertyConfigs": [{"levelConfig":
                [{"skillUpgradeProperty": "Speed"}]}]})",
                "skillUpgradePropertyConfigs[0].levelConfig[0].skillUpgradeProperty"},
       }) {
    try {
      ParseSkillSo(c.json, "Test.json");
      ADD_FAILURE() << c.json;
    } catch (const AssetError& e) {
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
  auto so = ParseSkillSo(R"({"skillType": "ShortSwordSkill", "shortSwordPrefab": "S", "cooldown": 2})", "T.json");
  ASSERT_NE(dynamic_cast<ShortSwordSkillSo*>(so.get()), nullptr);
  EXPECT_EQ(dynamic_cast<ShortSwordSkillSo*>(so.get())->shortSwordPrefab, "S");
  EXPECT_FLOAT_EQ(so->cooldown, 2);
  // prefabScale is not in the JSON, so this is the default an omitted field keeps.
  EXPECT_EQ(so->prefabScale, (engine::Vec3{1, 1, 1}));
}

// Each problem worded as the skills' reader always has.
TEST(SkillAssets, TheProblemsKeepTheirWords) {
  struct Case {
    const char* json;
    const char* message;
  };
  // 18446744073709551615 is 2^64 - 1, still a valid JSON integer, so the error has to come from
  // the range check. The last text is cut off after a comma, and its null message marks it as
  // broken JSON.
  for (const Case& c : {
           Case{R"({"skillType": "BombSkill", "displayName": 3})", "T.json: field 'displayName' expected a text"},
           Case{R"({"skillType": "BombSkill", "iconPositionOffset": [1]})",
                "T.json: field 'iconPositionOffset' expected [x, y, z]"},
           Case{R"({"skillType": "BombSkill", "skillUpgradePropertyConfigs": [{"levelConfig":
                [{"skillUpgradeProperty": "Speed"}]}]})",
                "T.json: field 'skillUpgradePropertyConfigs[0].levelConfig[0].skillUpgradeProperty' has no value "
                "named \"Speed\""},
           Case{R"({"skillType": "BombSkill", "skillUpgradePropertyConfigs": [{"levelConfig":
                [{"skillUpgradeProperty": 2}]}]})",
                "T.json: field 'skillUpgradePropertyConfigs[0].levelConfig[0].skillUpgradeProperty' expected a name"},
           Case{R"({"skillType": "BombSkill", "damage": 18446744073709551615})", "T.json: field 'damage' is out of range"},
           Case{R"({"skillType": "BombSkill", "cooldown": true})", "T.json: field 'cooldown' expected a number"},
           Case{R"({"skillType": "BombSkill",)", nullptr},
       }) {
    try {
      ParseSkillSo(c.json, "T.json");
      ADD_FAILURE() << c.json;
    } catch (const AssetError& e) {
      // For broken JSON only the start of the message is compared, because the rest is the JSON
      // library's own wording; rfind with position 0 matches at the beginning or not at all.
      if (c.message)
        EXPECT_EQ(std::string(e.what()), c.message) << c.json;
      else
        EXPECT_EQ(std::string(e.what()).rfind("T.json: is not valid JSON: ", 0), 0u) << e.what();
    }
  }
}
