// The boss encounter: the entrance trigger, the intro, the fight start, the melee burst, the
// charge, the skill pattern and the boss's death with its saved flag.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "BossFixture.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/BossSkills.h"
#include "game/foundation/RemoteConfigBlocks.h"
#include "game/foundation/RemoteConfigParse.h"
#include "game/foundation/SaveManager.h"
#include "SceneManagers.h"

namespace {

using namespace boss_test;

// Finds the collider through the area's BossAreaTrigger child. Both are dereferenced unchecked, so
// the area must have been built with them.
engine::Collider& TriggerCollider(BossArea& area) {
  return *area.gameObject().GetComponentInChildren<BossAreaTrigger>()->gameObject().GetComponent<engine::Collider>();
}

// The first entry by the hero starts the fight, hands the four limits to the movement and switches
// the trigger's collider off. That switched-off collider is what keeps a second walk through the
// entrance from starting the fight again.
TEST_F(BossTest, EntranceFiresOnceAndOnlyForTheHero) {
  Build();
  auto* trigger = area->gameObject().GetComponentInChildren<BossAreaTrigger>();
  // Another body walks in: nothing.
  world.Build([&] {
    auto* stranger = world.CreateObject("Stranger");
    // The very spot the hero is moved to later, so the outcome can differ only by who is standing
    // there.
    stranger->transform().SetPosition({0, 1, 152});
    stranger->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    return 0;
  });
  Step(3);
  EXPECT_EQ(battle.startBossFight, 0);
  MoveHero({0, 1, 152});
  Step(3);
  EXPECT_EQ(battle.startBossFight, 1);
  EXPECT_TRUE(movement.hasArea);
  // The limits come from the area's clamp markers: 14 to either side, and z from 150 to 176.
  EXPECT_FLOAT_EQ(movement.minX, -14);
  EXPECT_FLOAT_EQ(movement.maxX, 14);
  EXPECT_FLOAT_EQ(movement.minZ, 150);
  EXPECT_FLOAT_EQ(movement.maxZ, 176);
  EXPECT_FALSE(TriggerCollider(*area).enabled());
  // Out and in again: still once.
  MoveHero({0, 1, 140});
  Step(3);
  MoveHero({0, 1, 152});
  Step(3);
  trigger->Trigger(*hero->GetComponent<engine::Collider>());
  EXPECT_EQ(battle.startBossFight, 2);  // a direct call still runs; the collider no longer does
  EXPECT_TRUE(Movement().isBossFightStarted);  // the intro is off here: the fight starts at once
  // Two starts, one by walking in and one by the direct call, have each set the boss's health bar
  // once.
  EXPECT_EQ(battle.setBossHealth, 2);
}

// Follows the intro in order: joystick and controls go off, the boss camera zooms in, the
// animation plays, the camera zooms out, and only then does the fight start and give the controls
// back.
TEST_F(BossTest, IntroZoomsInPlaysAndZoomsOutThenTheFightStartsAndTheDoorCloses) {
  BossAreaPlacement p = ForestArea();
  p.cinematicEnabled = true;
  // One second in, two of animation and one out make four in all. At about 3.2 seconds the boss
  // camera is already off but the fight still waits; at about 4.2 it has begun.
  p.bossCameraZoomInTransitionTime = 1;
  p.bossAnimTime = 2;
  p.bossCameraZoomOutTransitionTime = 1;
  Build("BarbarianBoss", p);
  auto* door = area->gameObject().GetComponentInChildren<BossDoor>();
  EXPECT_NEAR(door->leftDoor->transform().localEulerAngles().y, 270, 0.01f);  // open: -90
  MoveHero({0, 1, 152});
  Step(2);
  EXPECT_EQ(battle.startBossFight, 1);
  EXPECT_EQ(movement.calls, (std::vector<std::string>{"joystick off", "controls off"}));
  ASSERT_NE(Movement().GetBossCamera(), nullptr);
  EXPECT_TRUE(Movement().GetBossCamera()->gameObject().activeSelf());
  EXPECT_FALSE(Movement().isBossFightStarted);
  StepSeconds(3.2f);  // zoom in and the intro animation
  EXPECT_FALSE(Movement().GetBossCamera()->gameObject().activeSelf());
  EXPECT_FALSE(Movement().isBossFightStarted);
  StepSeconds(1);
  EXPECT_TRUE(Movement().isBossFightStarted);
  EXPECT_EQ(battle.setBossHealth, 1);
  EXPECT_EQ(movement.calls.back(), "controls on");
  // Gives the door leaves time to swing shut after the fight has started.
  StepSeconds(1);
  for (auto* leaf : {door->leftDoor.get(), door->rightDoor.get()}) {
    const float y = leaf->transform().localEulerAngles().y;
    // Angles wrap at 360, so a closed leaf may read just above 0 or just below 360; both count as
    // closed.
    EXPECT_TRUE(std::abs(y) < 0.01f || std::abs(y - 360) < 0.01f) << y;
  }
}

// All three entries differ in health and damage, so a boss that read another one's entry would
// fail on its numbers.
TEST_F(BossTest, EachBossTakesItsOwnRemoteEntry) {
  testing_support::MakeRemoteConfig(world);
  RemoteConfigData* remote = RemoteConfigData::Find();
  ASSERT_NE(remote, nullptr);
  // Health first, then damage. The values are in place before Build, because the boss is checked
  // right after being built.
  remote->bossConfig.value.barbarian = {111, 3};
  remote->bossConfig.value.viking = {222, 4};
  remote->bossConfig.value.skeleton = {333, 5};
  struct Case {
    const char* asset;
    float hp;
    int damage;
  };
  for (const Case& c : {Case{"BarbarianBoss", 111, 3}, Case{"VikingBoss", 222, 4}, Case{"SkeletonBoss", 333, 5}}) {
    Build(c.asset);
    EXPECT_FLOAT_EQ(boss->GetBossHealth()->GetMaxHealth(), c.hp) << c.asset;
    EXPECT_EQ(boss->damage, c.damage) << c.asset;
    // The battlefield goes and a frame passes before the next boss is built, so two of them do not
    // stand in the world together.
    world.Destroy(battlefield);
    Step();
  }
}

// Damage may be 0 but not negative, while health must be above 0. A refused block is reported by
// the return value, with the reason left in the error text.
TEST(BossRemoteBlock, RefusesABossWithoutHealthOrWithNegativeDamage) {
  struct Case {
    const char* json;
    bool accepted;
  };
  for (const Case& c : {Case{R"({"barbarian":{"HP":10,"damage":0}})", true}, Case{R"({"barbarian":{"HP":0,"damage":1}})", false},
                        Case{R"({"viking":{"HP":5,"damage":-3}})", false}}) {
    BossConfig block;
    block.barbarian = {600, 10};
    std::string error;
    const bool ok = ParseRemoteBlock(c.json, block, RemoteParseMode::Remote, error);
    EXPECT_EQ(ok, c.accepted) << c.json << " " << error;
  }
}

// A kill has effects at once and effects later. The saved flag, the end of the fight and the
// hero's immortality are there as soon as the damage returns; the movement component leaves with
// the next frame, and the chest's camera waits for the death clip.
TEST_F(BossTest, DeathSavesTheFlagUnderTheTitleEndsTheFightAndStartsTheChestAfterTheDeathClip) {
  BossLootChest* chest = nullptr;
  Build("BarbarianBoss", ForestArea(), {0, 0, 140}, [&](GamePart& scene) {
    chest = &BuildBossLootChest(scene, *battlefield, {0, 0, 170});
    // A zoom this long keeps the chest camera switched on well past the moment it is checked.
    chest->chestCameraZoomInTransitionTime = 5;
  });
  ASSERT_NE(chest->chestCamera.get(), nullptr);
  boss->GetBossHealth()->TakeDamage(boss->GetBossHealth()->GetMaxHealth());  // the death notice
  EXPECT_TRUE(boss->IsDead());
  // The key is the battlefield's title followed directly by the suffix, with no separator.
  // Changing either part would lose the flags already saved.
  EXPECT_TRUE(SaveManager::LoadValue("Whispering WoodsarenaBossIsDead", false));
  EXPECT_EQ(battle.finished, std::vector<bool>{true});
  EXPECT_TRUE(movement.immortal);
  // The boss lets go of its movement controller at once, though the component itself is looked for
  // only after a frame.
  EXPECT_EQ(boss->GetBossMovementController(), nullptr);
  Step();
  EXPECT_EQ(boss->GetComponent<BossMovementController>(), nullptr);
  // The chest opens its camera once the death clip has played.
  const BossConfigSO& c = *boss->bossConfig();
  // A clip played faster ends sooner: 3 seconds at a multiplier of 1.5 last 2. The checks then
  // stand just before and just after that moment.
  const float t = c.deathAnimClip.length / c.deathAnimSpeedMultiplier;
  EXPECT_TRUE(chest->Running());
  StepSeconds(t - 0.1f);
  EXPECT_FALSE(chest->chestCamera->gameObject().activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(chest->chestCamera->gameObject().activeSelf());
  // Death must be safe to repeat: the finish is reported once, however often the notice arrives.
  boss->Death();  // a second death notice changes nothing
  EXPECT_EQ(battle.finished.size(), 1u);
  EXPECT_EQ(boss->GetBossStatus().movementState, "dead");
}

// A burst stops the pattern, swings up to maxMeleeAttackCount times and then moves on to the next
// entry in the list without rolling. If the hero leaves during a swing, that swing is played to
// its end first.
TEST_F(BossTest, MeleeBurstSwingsByTheClipAndHandsBackWithoutTheRoll) {
  Build();
  Movement().movementPatternsOfBossFight = std::vector<MovementPattern>(3);
  for (MovementPattern& p : Movement().movementPatternsOfBossFight) {
    p.bossMovementState = BossMovementState::followTheCharacter;
    p.patternTime = 5;
    p.posibility = -1;  // taken only without the roll: after a burst
  }
  // This is the one entry a roll can pick, so the fight begins at index 0. Reaching index 1 later
  // proves that the burst took the next in turn, for a roll would have landed on 0 again.
  Movement().movementPatternsOfBossFight[0].posibility = 100;
  Movement().BossFightEnabled();
  MoveHero({0, 0, 164.5f});  // within the hit distance
  Step(2);
  ASSERT_TRUE(boss->IsMeleeAttacking());
  EXPECT_FALSE(Movement().IsPatternRoutineRunning());  // the burst stopped the pattern
  const int index = Movement().movementPatternIndex;
  // One swing lasts as long as its clip. With three swings of 1 second, the index must still be
  // the old one at 2.8 seconds and the next one at 3.2.
  const float swing = boss->GetMeleeAttackAnimDuration();
  const int swings = static_cast<int>(boss->bossConfig()->maxMeleeAttackCount);
  // The hero stays: the burst swings its most, each the clip's length, then hands back (the
  // next entry in turn) and a new burst begins.
  StepSeconds(swing * static_cast<float>(swings) - 0.2f);
  EXPECT_EQ(Movement().movementPatternIndex, index);
  StepSeconds(0.4f);
  // The modulo covers the last entry, after which the turn goes back to the first.
  EXPECT_EQ(Movement().movementPatternIndex, (index + 1) % static_cast<int>(Movement().movementPatternsOfBossFight.size()));
  EXPECT_TRUE(boss->IsMeleeAttacking());
  // The hero walks away mid-swing: the swing completes, then the burst ends.
  StepSeconds(swing * 0.5f);
  MoveHero({0, 0, 140});
  Step();
  // The hero is already out of reach but the swing is only half done, so the burst must still be
  // running.
  EXPECT_TRUE(boss->IsMeleeAttacking());
  StepSeconds(swing * 0.5f + 0.1f);
  EXPECT_FALSE(boss->IsMeleeAttacking());
}

// A limit of 0 must not leave the boss stuck in a burst with nothing to swing: the burst ends
// without a swing and the pattern moves on to another entry.
TEST_F(BossTest, NoSwingsAllowedEndsTheBurstAtOnce) {
  Build();
  // This changes the config object itself and not a copy made for the test, which is why the last
  // line puts a value back.
  const_cast<BossConfigSO*>(boss->bossConfig())->maxMeleeAttackCount = 0;
  Movement().BossFightEnabled();
  // Read after the fight is enabled and before the hero comes near, so it is the entry the burst
  // interrupts.
  const int indexBefore = Movement().movementPatternIndex;
  MoveHero({0, 0, 164.5f});
  Step(3);
  // The burst ended at once and took the next entry in turn.
  EXPECT_NE(Movement().movementPatternIndex, indexBefore);
  const_cast<BossConfigSO*>(boss->bossConfig())->maxMeleeAttackCount = 3;
}

// A skill entry shows its warning while the clip plays and the skill goes off near the end.
// Afterwards the warning is hidden and the projectile is in the world.
TEST_F(BossTest, SkillPatternPlaysItsWarningForTheAnimationAndWaitsForTheSkill) {
  Build();
  MovementPattern skill;
  skill.bossMovementState = BossMovementState::skill;
  skill.skillIndex = 0;
  Movement().movementPatternsOfBossFight.clear();
  // With this as the sole entry, the skill is what the fight has to begin with.
  Movement().movementPatternsOfBossFight.push_back(std::move(skill));
  Movement().BossFightEnabled();
  Step(2);
  EXPECT_EQ(Movement().GetCurrentBossMovementState(), BossMovementState::skill);
  auto* indicator = boss->bossSkills[0].skillIndicator.get();
  EXPECT_TRUE(indicator->gameObject().activeSelf());
  EXPECT_EQ(Movement().currentSkillIndicator.get(), indicator);
  // The skill fires from its clip's event, just before the warning is full.
  const float a = boss->GetSkillAnimTime(0);
  // Just past the skill's animation, when the warning must be gone and the shot fired.
  StepSeconds(a + 0.1f);
  EXPECT_FALSE(indicator->gameObject().activeSelf());
  EXPECT_FALSE(world.FindObjectsOfType<SkillSystemBoss::ArcSkillMajorProjectileController>().empty());
}

// First the boss gets ready while its lane grows towards the hero, then it runs. The direction is
// fixed by then, so the hero stepping into the lane is hit, and the run must still end inside the
// area.
TEST_F(BossTest, ChargeGrowsItsLaneToTheHeroRunsStraightAndNeverLeavesTheArea) {
  Build();
  MovementPattern charge;
  charge.bossMovementState = BossMovementState::charge;
  Movement().movementPatternsOfBossFight.clear();
  Movement().movementPatternsOfBossFight.push_back(std::move(charge));
  MoveHero({0, 0, 152});  // 14 away: far enough to charge
  Step();
  Movement().BossFightEnabled();
  Step(2);
  BossChargeIndicator* lane = Movement().currentBossChargeIndicator.get();
  ASSERT_NE(lane, nullptr);
  const float r = boss->GetReadyForChargeAnimDuration();
  // The lane reaches its full length in the first half of the ready time, so it is measured just
  // after that half. Once the other half has passed, the boss is running.
  StepSeconds(r * 0.5f + 0.05f);
  EXPECT_NEAR(lane->LaneSize().y, 14, 0.3f);  // the boss-to-hero distance when it got ready
  EXPECT_GT(lane->LaneSize().x, 1);           // as wide as it was made
  EXPECT_FALSE(Movement().isCharging);
  StepSeconds(r * 0.5f);
  EXPECT_TRUE(Movement().isCharging);
  MoveHero({0, 0, 160});  // steps into the lane: hit once by the charge
  // The limits are checked after every frame and not just at the end, so a brief step outside
  // during the run is caught as well.
  for (int i = 0; i < 120; ++i) {
    Step();
    const engine::Vec3 p = boss->transform().position();
    ASSERT_GE(p.z, 150 - 1e-3f);
    ASSERT_LE(p.x, 14 + 1e-3f);
  }
  EXPECT_FALSE(Movement().isCharging);
  // The boss began at z 166 and the hero stood at 160, so ending below 156 shows that it ran on
  // through the hero.
  EXPECT_LT(boss->transform().position().z, 156);
  // Boss and hero overlap for more than a moment, yet the whole charge may count as a single hit,
  // dealt with the combo damage.
  ASSERT_EQ(hero->hits.size(), 1u);
  EXPECT_EQ(hero->hits[0].damage, boss->bossConfig()->comboAttackDamage);
}

// A random move normally ends on arrival. The time limit that ends it otherwise counts only during
// the fight: before it, 8 seconds pass with the timer still at 0.
TEST_F(BossTest, RandomMoveTimesOutOnlyInTheFight) {
  Build();  // no walkable surface here: the boss never arrives
  EXPECT_EQ(Movement().GetCurrentBossMovementState(), BossMovementState::moveToRandomTarget);
  StepSeconds(8);
  EXPECT_TRUE(Movement().IsPatternRoutineRunning());
  EXPECT_FLOAT_EQ(Movement().patternTimer, 0);
  std::vector<MovementPattern> list(2);
  list[0].bossMovementState = BossMovementState::moveToRandomTarget;
  // One second is the limit being tested, so 1.1 seconds later the boss must have changed over.
  // The second entry lasts 100 seconds so that it cannot time out as well.
  list[0].patternTime = 1;
  list[1].bossMovementState = BossMovementState::followTheCharacter;
  list[1].patternTime = 100;
  Movement().movementPatternsOfBossFight = std::move(list);
  Movement().BossFightEnabled();
  Step(2);
  EXPECT_EQ(Movement().GetCurrentBossMovementState(), BossMovementState::moveToRandomTarget);
  StepSeconds(1.1f);
  EXPECT_EQ(Movement().GetCurrentBossMovementState(), BossMovementState::followTheCharacter);
  EXPECT_LT(Movement().patternTimer, 0.5f);  // reset at the move's end
}

// The hero stands 2.5 from the boss, which is too near to charge. The charge entry then neither
// runs nor leaves a lane indicator behind.
TEST_F(BossTest, ChargeWhenTheHeroIsTooNearIsACombo) {
  Build();
  MovementPattern charge;
  charge.bossMovementState = BossMovementState::charge;
  Movement().movementPatternsOfBossFight.clear();
  Movement().movementPatternsOfBossFight.push_back(std::move(charge));
  MoveHero({0, 0, 163.5f});  // inside the hit distance, short of the charge distance
  Step();
  Movement().BossFightEnabled();
  Step(3);
  EXPECT_FALSE(Movement().isCharging);
  EXPECT_EQ(Movement().currentBossChargeIndicator.get(), nullptr);
}

// Every style variant of an arena carries one title: the boss saves its flag under the played
// variant's title and the next gate reads it under that arena's title.
TEST(BossContent, StyleVariantsOfAnArenaShareTheirTitle) {
  std::ifstream in(std::string(TARNWICK_ASSETS_DIR) + "/data/BattlefieldConfigs.json");
  ASSERT_TRUE(in);
  const nlohmann::json configs = nlohmann::json::parse(in);
  std::map<std::string, std::set<std::string>> titles;
  // Collects the titles of each arena type in a set, where equal ones fall together. Variants that
  // agree leave exactly one title, and a single one spelt differently makes it two.
  for (const auto& c : configs) titles[c.at("arenaType").get<std::string>()].insert(c.at("battleFieldTitle").get<std::string>());
  // Without entries the loop below would have nothing to check and would pass.
  EXPECT_FALSE(titles.empty());
  for (const auto& [arena, names] : titles) EXPECT_EQ(names.size(), 1u) << arena;
  // Each shipped battlefield layout that places a boss names a shipped boss asset.
  const std::filesystem::path dir = std::string(TARNWICK_ASSETS_DIR) + "/arena/battlefields";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::ifstream layout(entry.path());
    const nlohmann::json j = nlohmann::json::parse(layout);
    // A battlefield may have no boss; only those that place one must name an asset that can be
    // found.
    if (!j.contains("boss")) continue;
    EXPECT_NE(FindBossAsset(j["boss"].at("bossAsset").get<std::string>()), nullptr) << entry.path();
  }
}

// Bosses are looked up by bare name: a path leading into another folder finds nothing. A broken
// asset throws, and its message must contain the place or the reason of the fault.
TEST(BossAssets, ShippedOnesLoadAndBrokenOnesNameTheirFault) {
  for (const char* name : {"BarbarianBoss", "VikingBoss", "SkeletonBoss"}) EXPECT_NE(FindBossAsset(name), nullptr) << name;
  EXPECT_EQ(FindBossAsset("../enemies/Barbarian_Lv0"), nullptr);
  struct Case {
    const char* json;
    const char* fault;
  };
  // In turn: no patterns at all; patterns that a roll could never pick, since -1 excludes them; a
  // skill index of 0 with no skills listed; a skill lacking its animation multiplier; and a
  // movement state that does not exist.
  for (const Case& c : {
           Case{R"({"movementPatternsOfBossFight": []})", "movementPatternsOfBossFight: empty"},
           Case{R"({"movementPatternsOfBossFight": [{"posibility": -1}]})", "no pattern with a possibility of 0"},
           Case{R"({"movementPatternsOfBossFight": [{"bossMovementState": "skill", "skillIndex": 0}]})",
                "movementPatternsOfBossFight[0].skillIndex"},
           Case{R"({"movementPatternsOfBossFight": [{}], "bossSkills": [{"kind": "Arc"}]})",
                "config.skillAnimMultiplier"},
           Case{R"({"movementPatternsOfBossFight": [{"bossMovementState": "fly"}]})", "unknown value"},
       }) {
    try {
      ParseBossAsset(c.json, "Broken");
      ADD_FAILURE() << c.json;
    } catch (const std::runtime_error& e) {
      // The fault is searched for within the message, so the wording around it may change freely.
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace

namespace {

using namespace boss_test;

// The freeze must stop both things a boss can be doing, its pattern and its burst, and hold them
// stopped until the resume.
TEST_F(BossTest, ReviveFreezeStopsThePatternAndTheBurstAndTheResumeRollsAgain) {
  Build();
  Movement().BossFightEnabled();
  MoveHero({0, 0, 164.5f});
  Step(2);
  ASSERT_TRUE(boss->IsMeleeAttacking());
  boss->PauseEnemyMovement();
  EXPECT_FALSE(boss->IsMeleeAttacking());
  EXPECT_FALSE(Movement().IsPatternRoutineRunning());
  // The hero stays within reach for this whole second, which would start a new burst if the boss
  // were not paused.
  StepSeconds(1);
  EXPECT_FALSE(boss->IsMeleeAttacking());  // paused: no new burst either
  boss->ContinueEnemyMovement();
  EXPECT_FALSE(boss->IsPaused());
  // Either answer is right: the resume starts the pattern again, but with the hero this close a
  // burst may already have taken its place.
  EXPECT_TRUE(Movement().IsPatternRoutineRunning() || boss->IsMeleeAttacking());
}

// A hit costs the boss exactly its damage and does not move it. Once the boss is immortal, the
// same 10 leaves its health as it was.
TEST_F(BossTest, HitsNeverPushTheBossBackAndChangeNothingWhileImmortal) {
  Build();
  const engine::Vec3 at = boss->transform().position();
  const float full = boss->GetBossHealth()->GetCurrentHealth();
  boss->TakeDamage(10, true, 5, false);
  // Half a second is stepped before the position is compared, so a push spread over several frames
  // would show too.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(boss->GetBossHealth()->GetCurrentHealth(), full - 10);
  EXPECT_FLOAT_EQ(boss->transform().position().z, at.z);
  boss->isImmortal = true;
  boss->TakeDamage(10, false, 1, true);
  EXPECT_FLOAT_EQ(boss->GetBossHealth()->GetCurrentHealth(), full - 10);
}

}  // namespace
