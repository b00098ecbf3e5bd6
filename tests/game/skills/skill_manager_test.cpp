// The skill manager: the skills a map allows, the three draws of an offer and their pools,
// dedicated pickups, opening and upgrading, the reset at a battle's end; the arena level's
// level-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SkillManagerFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "game/skills/ArenaSkillSystem.h"
#include "game/skills/OrbitSkills.h"
#include "game/skills/SkillAssets.h"
#include "game/skills/SkillCollectController.h"

using namespace skills_test;
using namespace SkillSystem;
using T = SkillType;
using C = SkillCategory;

namespace {

// Drives the skill manager and the arena level directly, with fake skills whose category, top
// level and current level each test sets through Add. A level of -1 means not owned, 0 is just
// opened, and a skill whose level equals its top can no longer be upgraded. GetCombinedSkillList
// composes an offer and leaves it in selectedSkills, OpenOrUpgradeSkill applies a choice, and
// ResetSkills returns everything to not owned. Draws are random, so the tests either shrink the
// pools until one result is possible or repeat over many seeds.
class SkillManagerTest : public SkillManagerWorld {};

TEST_F(SkillManagerTest, CreateSkillsMakesTheFlaggedTemplatesOfTheMapsFirstConfigAndDropsThePreviousOnes) {
  // Static, so that the lambda below can use it without a capture and still keep the plain
  // signature. A deque, because each skill keeps a pointer to its record and emplace_back on a
  // deque leaves earlier elements where they are.
  static std::deque<SkillSoBase> so;
  for (const char* name : {"TestSkillA", "TestSkillB", "TestSkillC"})
    engine::Templates::Register(name, [](engine::World& w, engine::SceneObject* parent, const nlohmann::json&) {
      // Built under another name on purpose: the checks below expect the template's name, so
      // creation has to rename the object.
      auto* skill = w.CreateObject("Built", parent)->AddComponent<FakeSkill>();
      skill->data = &so.emplace_back();
      return &skill->gameObject();
    });
  SkillContainer container;
  // Names pair with flags by index: TestSkillA with bomb (0), TestSkillB with boomerang (1),
  // TestSkillC with dagger (2).
  container.skillList = {"TestSkillA", "TestSkillB", "TestSkillC"};
  MapSkillConfig forest, laterForest, island;
  forest.arenaType = laterForest.arenaType = ArenaType::Forest;
  forest.bomb = forest.dagger = true;  // flags 0 and 2
  // A second Forest entry with a different flag. If it were merged in or preferred, TestSkillB
  // would turn up in the Forest's list.
  laterForest.boomerang = true;
  island.arenaType = ArenaType::Island;
  island.boomerang = true;
  container.mapSkillConfigs = {forest, laterForest, island};
  manager->skillContainer = &container;
  // Away from the origin, so that a skill left at the world's zero would fail the position check.
  manager->transform().SetPosition({3, 0, 7});

  BattlefieldConfigSO field;
  field.arenaType = ArenaType::Forest;
  manager->CreateSkills(field);
  ASSERT_EQ(manager->allSkillList.size(), 2u);
  EXPECT_EQ(manager->allSkillList[0]->name(), "TestSkillA");
  EXPECT_EQ(manager->allSkillList[1]->name(), "TestSkillC");
  EXPECT_EQ(manager->allSkillList[1]->transform().parent(), &manager->transform());
  EXPECT_EQ(manager->allSkillList[1]->transform().position(), engine::Vec3(3, 0, 7));
  EXPECT_EQ(manager->allSkillScriptList.size(), 2u);
  EXPECT_EQ(manager->allSkillScriptList[0]->skillLevel, -1);

  field.arenaType = ArenaType::Island;
  manager->CreateSkills(field);
  // The children are counted after a frame, so that objects whose removal waits for the frame's
  // end are gone as well.
  Step();
  ASSERT_EQ(manager->allSkillList.size(), 1u);
  EXPECT_EQ(manager->allSkillList[0]->name(), "TestSkillB");
  EXPECT_EQ(manager->gameObject().children().size(), 1u) << "the Forest's skills are gone";

  engine::LogCapture log;
  // No entry exists for Mountain. The Island's skill must still be dropped, leaving an empty list
  // and a log line.
  field.arenaType = ArenaType::Mountain;
  manager->CreateSkills(field);
  EXPECT_TRUE(manager->allSkillList.empty());
  EXPECT_TRUE(log.Contains("no map skill config"));
}

// Pools of one skill each make the draws certain.
TEST_F(SkillManagerTest, NewSkillsOfACategoryAreOfferedWhileAtMostFourOfItAreOwned) {
  // With four owned, all at level 1 of 1, the unowned CompanionSkill is the one possible offer.
  // The fifth, ForceFieldSkill, fills the category, so CompanionSkill is shut out too.
  for (int owned : {4, 5}) {
    SCOPED_TRACE(owned);
    Fresh();
    const T skills[] = {T::DaggerSkill, T::BombSkill, T::BoomerangSkill, T::FallingSwordSkill, T::ForceFieldSkill};
    for (int i = 0; i < owned; ++i) Add(skills[i], C::Skill, 1, 1);  // at their top: not upgradable
    Add(T::DamageOrbSkill, C::EntityWithSkill, 2);                    // never new in a general offer
    Add(T::CompanionSkill, C::Skill, 2);
    const auto offer = manager->GetCombinedSkillList(nullptr);
    if (owned == 4)
      EXPECT_EQ(Types(offer), std::vector<T>{T::CompanionSkill});
    else
      EXPECT_TRUE(offer.empty()) << "five owned: only upgrades of them, and none is left";
    EXPECT_EQ(manager->selectedSkills.size(), offer.size());
  }
}

TEST_F(SkillManagerTest, AnUpgradableRegenerationKeepsLifeStealOutOfTheNewOnesAndTheReverse) {
  struct Case {
    T owned;
    int level;  // of 1 level at most
    T other;
    bool otherOffered;
  };
  // Level 0 of 1 can still be upgraded and blocks the other skill; level 1 of 1 is at its top and
  // lets it in.
  const Case cases[] = {{T::HpRegenPowerUp, 0, T::HpLifeStealPowerUp, false},
                        {T::HpLifeStealPowerUp, 0, T::HpRegenPowerUp, false},
                        {T::HpRegenPowerUp, 1, T::HpLifeStealPowerUp, true},
                        {T::HpLifeStealPowerUp, 1, T::HpRegenPowerUp, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.owned) * 10 + c.level);
    Fresh();
    Add(c.owned, C::Utility, 1, c.level);
    Add(c.other, C::Utility, 1);
    // Twenty seeds keep a lucky draw from hiding a wrong pool. At most two skills are available
    // here, so an allowed one has to appear in every offer, exactly once.
    for (int seed = 0; seed < 20; ++seed) {
      engine::Random::Seed(static_cast<std::uint32_t>(seed));
      const auto types = Types(manager->GetCombinedSkillList(nullptr));
      EXPECT_EQ(std::count(types.begin(), types.end(), c.other) == 1, c.otherOffered);
    }
  }
}

TEST_F(SkillManagerTest, TheThreeChoicesAreDistinctAndEachDrawsFromItsCategory) {
  Add(T::DaggerSkill, C::Skill, 5, 0);
  Add(T::BombSkill, C::Skill, 5);
  Add(T::BoomerangSkill, C::Skill, 5);
  Add(T::HpPowerUp, C::Utility, 4, 2);
  Add(T::DamagePowerUp, C::Utility, 4);
  Add(T::ShortSwordSkill, C::EntityWithSkill, 4, 1);  // owned: in the third pool
  std::set<T> thirds;
  for (int seed = 0; seed < 60; ++seed) {
    engine::Random::Seed(static_cast<std::uint32_t>(seed));
    const auto offer = manager->GetCombinedSkillList(nullptr);
    // An assert, because the three entries are indexed right after it.
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(offer[0]->GetSkillSoBase()->skillCategory, C::Skill);
    EXPECT_EQ(offer[1]->GetSkillSoBase()->skillCategory, C::Utility);
    EXPECT_NE(offer[2], offer[0]);
    EXPECT_NE(offer[2], offer[1]);
    // The third choice varies with the seed, so its types are gathered over all 60 draws, and one
    // appearance of the sword is enough.
    thirds.insert(offer[2]->GetSkillSoBase()->skillType);
  }
  EXPECT_TRUE(thirds.count(T::ShortSwordSkill)) << "an owned entity skill is offered while upgradable";
}

TEST_F(SkillManagerTest, ADedicatedPickupOffersItsListAtAnyLevelAndAReRollIsAGeneralOffer) {
  Add(T::ShortSwordSkill, C::EntityWithSkill, 1, 1);  // at its top
  Add(T::RotatingShieldSkill, C::EntityWithSkill, 2);
  Add(T::DaggerSkill, C::Skill, 2);
  auto* pickup = world.CreateObject("Pickup")->AddComponent<SkillCollectController>();
  pickup->isDedicatedSkills = true;
  pickup->skillTypes = {T::RotatingShieldSkill, T::ShortSwordSkill};
  // The result follows the pickup's own order and skips the usual filters: the shield is an
  // unowned entity skill and the sword is at its top. The general offer below rejects both and
  // keeps only the dagger.
  EXPECT_EQ(Types(manager->GetCombinedSkillList(pickup)), (std::vector<T>{T::RotatingShieldSkill, T::ShortSwordSkill}));
  EXPECT_EQ(Types(manager->GetCombinedSkillList(nullptr)), std::vector<T>{T::DaggerSkill});

  engine::LogCapture log;
  // One listed type without a skill empties the whole offer, although the ShortSwordSkill beside
  // it exists.
  pickup->skillTypes = {T::ShortSwordSkill, T::CompanionSkill};  // not on this map
  EXPECT_TRUE(manager->GetCombinedSkillList(pickup).empty());
  EXPECT_TRUE(manager->selectedSkills.empty());
  EXPECT_TRUE(log.Contains("CompanionSkill already active."));
}

TEST_F(SkillManagerTest, OpeningUpgradingAndTheTopLevelAndAMissingType) {
  FakeSkill* dagger = Add(T::DaggerSkill, C::Skill, 1);
  // Switched off first, to show that opening a skill also activates the manager's object.
  manager->gameObject().SetActive(false);
  manager->OpenOrUpgradeSkill(T::DaggerSkill);
  EXPECT_TRUE(manager->gameObject().activeSelf());
  EXPECT_EQ(dagger->skillLevel, 0);
  ASSERT_EQ(manager->GetActiveSkillList().size(), 1u);
  // The top is 1, so this second call, from 0 to 1, is the last that can change the level.
  manager->OpenOrUpgradeSkill(T::DaggerSkill);
  EXPECT_EQ(dagger->skillLevel, 1);
  EXPECT_EQ(manager->skillLevels.at(0).second, 1);

  engine::LogCapture log;
  manager->OpenOrUpgradeSkill(T::DaggerSkill);
  EXPECT_EQ(dagger->skillLevel, 1);
  EXPECT_TRUE(log.Contains("Skill is already max level."));
  // BombSkill was never added, so there is nothing to open: the call logs, and the active list
  // keeps its single entry.
  manager->OpenOrUpgradeSkill(T::BombSkill);
  EXPECT_TRUE(log.Contains("All skills are active."));
  EXPECT_EQ(manager->GetActiveSkillList().size(), 1u);

  manager->ResetSkills();
  EXPECT_EQ(dagger->skillLevel, -1);
  EXPECT_TRUE(manager->activeSkillList.empty() && manager->skillLevels.empty() && manager->selectedSkills.empty());
}

TEST_F(SkillManagerTest, TheFakeListHoldsEveryContainerSkillButTheOffered) {
  SkillContainer container = SkillDataLibrary::Shipped().skillContainer();
  manager->skillContainer = &container;
  FakeSkill* dagger = Add(T::DaggerSkill, C::Skill, 1);
  // The offer is set by hand, because GetFakeSkillList leaves out whatever selectedSkills holds.
  manager->selectedSkills = {dagger};
  const auto fakes = manager->GetFakeSkillList();
  EXPECT_EQ(fakes.size(), container.skillList.size() - 1);
  EXPECT_TRUE(std::none_of(fakes.begin(), fakes.end(), [](const SkillSoBase* s) { return s->skillType == T::DaggerSkill; }));
  EXPECT_EQ(fakes.front()->skillType, T::BombSkill) << "in the container's order";
}

TEST_F(SkillManagerTest, LevelUpsRaiseThePanelsLevelAndResetBringsItBack) {
  // Two entries against three level-ups, so the last one runs past the table's end.
  PlayerXpContainer table{{3, 5}};
  level->playerXpContainer = &table;
  // Three presses take the dagger from -1 to 2, below its top of 3, so there is something to offer
  // each time.
  Add(T::DaggerSkill, C::Skill, 3);
  engine::LogCapture log;
  for (int expected : {2, 3, 4}) {
    level->LevelUp(nullptr);
    // The panel counts from 1 and the level from 0: after the first level-up the level is 1 and
    // the text is "2".
    EXPECT_EQ(panel->levelText->text(), std::to_string(expected));
    panel->OnButtonClick(0);
  }
  EXPECT_EQ(level->GetCurrentLevel(), 3) << "not capped by the table";
  EXPECT_TRUE(log.Contains("Max Level Reached"));
  level->Reset();
  EXPECT_EQ(level->GetCurrentLevel(), 0);
  EXPECT_EQ(panel->levelText->text(), "1");
  // Back to the table's first entry, for the step and for the running total alike.
  EXPECT_EQ(level->nextLevelXp, 3);
  EXPECT_EQ(level->nextLevelTotalXp, 3);
}

// The arena's flow through the contract: the manager's object with the hero, the level display
// with the battle, the revive's bubble when the map has that skill, everything back at the end.
TEST_F(SkillManagerTest, TheArenaDrivesTheSkillsThroughItsContract) {
  IArenaSkillSystem* skills = context->container().TryResolve<IArenaSkillSystem>();
  ASSERT_NE(skills, nullptr);
  skills->SkillManagerEnabled(false);
  EXPECT_FALSE(manager->gameObject().activeSelf());
  skills->SkillManagerEnabled(true);
  skills->ShowSkillPanel();
  EXPECT_TRUE(panel->levelDisplay->activeSelf());
  skills->OpenReviveImmunity(2);  // no bubble skill on this map: nothing happens

  // Placed under the manager without being opened, so the revive call is what has to raise the
  // bubble.
  engine::SceneObject* obj = engine::Templates::Instantiate(world, "ImmunityBubbleSkill", &manager->gameObject());
  auto* bubble = obj->GetComponent<ImmunityBubbleSkill>();
  Step();
  skills->OpenReviveImmunity(2);
  EXPECT_TRUE(bubble->immunityBubble) << "opened though the skill is not owned";

  // Gives the reset something to undo: an owned skill, a raised arena level and a panel text past
  // "1".
  FakeSkill* dagger = Add(T::DaggerSkill, C::Skill, 3, 1);
  level->LevelUp(nullptr);
  panel->OnButtonClick(0);
  skills->ResetSkills();
  EXPECT_EQ(dagger->skillLevel, -1);
  EXPECT_EQ(level->GetCurrentLevel(), 0);
  EXPECT_EQ(panel->levelText->text(), "1");
  EXPECT_FALSE(panel->levelDisplay->activeSelf()) << "the level display belongs to the battle";
}

}  // namespace
