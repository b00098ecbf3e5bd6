// Arena enemies in a stepped world: remote stats by kind and level, aggro and strike ranges,
// the strike from the attack clip, hits and death, the revive blast, the retreat of the boss
// fight, patrol and chase on the baked ground.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "ArenaEnemyFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/foundation/RemoteConfigParse.h"
#include "game/foundation/StatisticsManager.h"

namespace arena_enemy_test {
namespace {

// Builds one remote option: a kind's name and its level rows, written in the order level, health,
// damage, so the case tables below can list them inline.
EnemyOption Option(const std::string& type, std::vector<EnemyProperties> levels) { return {type, std::move(levels)}; }

// ---- remote stats ----

TEST_F(ArenaEnemyTest, RemoteStatsComeFromTheFirstOptionWhoseKindHasTheLevelElseTheAsset) {
  // The shipped values are what an enemy must end up with when no remote row fits, so the fallback
  // cases compare against them and not against fixed numbers.
  const EnemyConfigSO& asset = *FindEnemyConfig("Barbarian_Lv0");
  struct Case {
    const char* what;
    std::vector<EnemyOption> options;
    int health, damage;
    bool warned;
  };
  // Kind and level must match together. In the second case the Barbarian option holds just Lv1, so
  // the search goes on to the next Barbarian option and ends at 222 and 22. In the
  // letter-for-letter case "barbarian" fails on the kind and "lv0" on the level, which leaves the
  // asset's numbers and the warning.
  const std::vector<Case> cases = {
      {"first matching option wins",
       {Option("Barbarian", {{"Lv0", 111, 11}}), Option("Barbarian", {{"Lv0", 222, 22}})}, 111, 11, false},
      {"a kind without the level falls through",
       {Option("Barbarian", {{"Lv1", 999, 99}}), Option("Barbarian", {{"Lv0", 222, 22}})}, 222, 22, false},
      {"first level entry of the option",
       {Option("Barbarian", {{"Lv0", 7, 1}, {"Lv0", 8, 2}})}, 7, 1, false},
      {"other kinds are skipped", {Option("viking", {{"Lv0", 5, 5}}), Option("Barbarian", {{"Lv0", 6, 6}})}, 6, 6,
       false},
      {"names match letter for letter", {Option("barbarian", {{"Lv0", 5, 5}}), Option("Barbarian", {{"lv0", 5, 5}})},
       asset.health, asset.damage, true},
      {"no options", {}, asset.health, asset.damage, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The options go in before the spawn, so the new enemy cannot start with the previous case's
    // stats.
    remote->enemyRemoteConfig.value.enemyOptions = c.options;
    // A fresh capture per case keeps a warning logged for one case from counting in the next.
    engine::LogCapture log;
    ArenaEnemy& enemy = Spawn({0, 0, 0});
    Step();
    EXPECT_EQ(enemy.enemyHealth->GetMaxHealth(), static_cast<float>(c.health));
    EXPECT_EQ(enemy.enemyHealth->GetCurrentHealth(), static_cast<float>(c.health));
    EXPECT_EQ(enemy.damage, c.damage);
    EXPECT_EQ(log.Contains("Enemy Properties Is Null"), c.warned);
  }
}

TEST_F(ArenaEnemyTest, TheRemoteBlockTakesNoEnemyWithoutHealthNorANegativeStrike) {
  // The smallest row that passes: health 1 and damage 0. Together with the refused rows below,
  // which have health 0 and damage -3, it pins the limits from both sides.
  const char* good = R"({"enemyOptions":[{"enemyType":"viking","enemyProperties":[{"enemyLevel":"Lv2","health":1,"damage":0}]}]})";
  EnemyRemoteConfig block;
  std::string error;
  ASSERT_TRUE(ParseRemoteBlock(good, block, RemoteParseMode::Remote, error)) << error;
  EXPECT_EQ(block.enemyOptions.at(0).enemyProperties.at(0).enemyLevel, "Lv2");
  // Each row breaks a single rule and is otherwise valid, so a refusal can come from that rule
  // alone.
  for (const char* bad : {
           R"({"enemyOptions":[{"enemyType":"viking","enemyProperties":[{"enemyLevel":"Lv2","health":0,"damage":3}]}]})",
           R"({"enemyOptions":[{"enemyType":"viking","enemyProperties":[{"enemyLevel":"Lv2","health":10,"damage":-3}]}]})"}) {
    // The target already holds an entry, because a refused block must leave the earlier values in
    // place and not half overwrite them.
    EnemyRemoteConfig kept;
    kept.enemyOptions.push_back(Option("Barbarian", {{"Lv0", 50, 5}}));
    EXPECT_FALSE(ParseRemoteBlock(bad, kept, RemoteParseMode::Remote, error)) << bad;
    EXPECT_EQ(kept.enemyOptions.at(0).enemyType, "Barbarian");
  }
}

// ---- clips ----

TEST(EnemyClips, AnIndexOutsideTheListPicksAnyEntryAndAnEmptyListGivesNoClip) {
  // Three walking clips and two idle ones: the lists differ in length, so an index checked against
  // the wrong list would show.
  EnemyConfigSO c;
  for (const char* name : {"A", "B", "C"}) c.walkingAnims.push_back({{name, 1, true, {}}, 1});
  c.idleAnims = {{{"I0", 1, true, {}}, 1}, {{"I1", 1, true, {}}, 1}};
  EXPECT_EQ(c.GetWalkingAnim(0).walkingAnimClip.name, "A");
  EXPECT_EQ(c.GetWalkingAnim(2).walkingAnimClip.name, "C");
  EXPECT_EQ(c.GetIdleAnim(1).idleAnimClip.name, "I1");
  // -1 lies just below the list, 3 is the first index past its end, and 99 is far outside. All
  // three must reach the same pick from the whole list, not a clamp to the first or last entry.
  for (int index : {-1, 3, 99}) {
    std::set<std::string> seen;
    // Repeated draws stand in for a seeded random pick. If the three clips are equally likely, the
    // chance of missing one in 200 draws is about 3 x (2/3)^200, too small to upset a run.
    for (int i = 0; i < 200; ++i) seen.insert(c.GetWalkingAnim(index).walkingAnimClip.name);
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"})) << index;
  }
  std::set<std::string> idles;
  for (int i = 0; i < 100; ++i) idles.insert(c.GetIdleAnim(-5).idleAnimClip.name);
  EXPECT_EQ(idles, (std::set<std::string>{"I0", "I1"}));

  // With nothing to pick from, index 0 is outside the list as well, and the getters must answer
  // with a nameless clip and not read an entry.
  const EnemyConfigSO empty;
  for (int index : {-1, 0, 1}) {
    EXPECT_TRUE(empty.GetWalkingAnim(index).walkingAnimClip.name.empty());
    EXPECT_TRUE(empty.GetIdleAnim(index).idleAnimClip.name.empty());
  }
  EXPECT_TRUE(empty.GetRandomIdleAnim().idleAnimClip.name.empty());
}

TEST_F(ArenaEnemyTest, TheKindsClipsFillTheAnimatorsSlotsAndTheirSpeedsItsParameters) {
  ArenaEnemyPlacement p;
  p.enemyAsset = "viking_Lv3";
  // The random idle is turned off so that idleAnimIndex decides the clip; otherwise the exact set
  // compared below would vary from run to run.
  p.setRandomIdleAnim = false;
  p.idleAnimIndex = 1;
  p.walkingAnimIndex = 1;
  p.patrolSpeed = 2;
  ArenaEnemy& enemy = Spawn(p);
  Step();
  const EnemyConfigSO& asset = *enemy.EnemyConfig();
  std::set<std::string> clips;
  for (const engine::AnimationClip* clip : enemy.enemyAC->animationClips()) clips.insert(clip->name);
  // Comparing the whole set, not just looking for each name, also proves that no clip of the bare
  // controller is left in a slot.
  EXPECT_EQ(clips, (std::set<std::string>{asset.idleAnims[1].idleAnimClip.name,
                                          asset.walkingAnims[1].walkingAnimClip.name, asset.runAnimClip.name,
                                          asset.attackAnimClip.name}));
  // The parameter is the placement's patrol speed times the chosen clip's normalizer, so the legs
  // keep pace with the ground: here 2 times the normalizer of walking clip 1.
  EXPECT_FLOAT_EQ(enemy.enemyAC->GetFloat("enemyWalkingSpeedMultiplier"),
                  2 * asset.walkingAnims[1].walkingAnimSpeedNormalizer);
  EXPECT_FLOAT_EQ(enemy.enemyAC->GetFloat("enemyIdleAnimSpeedMultiplier"), asset.idleAnims[1].idleAnimSpeedMultiplier);
  EXPECT_FLOAT_EQ(enemy.enemyAC->GetFloat("enemyRunSpeedMultiplier"),
                  asset.initialMoveSpeed * asset.runAnimSpeedNormalizer);
  EXPECT_FLOAT_EQ(enemy.enemyAC->GetFloat("enemyAttackSpeedMultiplier"), asset.attackSpeed);
  // The asset's turning speed is scaled by 100 on its way to the agent. The revive test expects
  // the same factor when the freeze ends.
  EXPECT_FLOAT_EQ(enemy.enemyAgent->angularSpeed, asset.angularSpeed * 100);
  EXPECT_TRUE(enemy.weapon);
}

TEST_F(ArenaEnemyTest, AnAssetWithoutIdleOrWalkingClipsKeepsTheControllersOwn) {
  // A copy, so that clearing the lists does not change the config other tests get from
  // FindEnemyConfig.
  EnemyConfigSO bare = *FindEnemyConfig("skeleton_Lv0");
  bare.idleAnims.clear();
  bare.walkingAnims.clear();
  bare.isEnemyHaveWeapon = false;
  ArenaEnemy& enemy = Spawn({0, 0, 0}, "skeleton_Lv0");
  enemy.enemyConfig = &bare;
  // The config is swapped after the spawn, so the setup is run by hand to fill the animator from
  // the bare copy before the first step.
  enemy.SetInitials();
  Step();
  std::set<std::string> clips;
  for (const engine::AnimationClip* clip : enemy.enemyAC->animationClips()) clips.insert(clip->name);
  // Only the idle and walking slots are looked up, since the run and attack clips still come from
  // the asset.
  EXPECT_TRUE(clips.count("Idle"));
  EXPECT_TRUE(clips.count("Walking"));
}

// ---- aggro and the strike ----

TEST_F(ArenaEnemyTest, AggroAndStrikeRangesAreStrict) {
  // Spawned just to read the two distances of its kind, so the cases follow the data when it is
  // tuned.
  ArenaEnemy& probe = Spawn({0, 0, 0});
  const float aggro = probe.EnemyConfig()->attackEnabledDistance;
  const float hit = probe.EnemyConfig()->hitDistance;
  struct Case {
    float distance;
    bool aggro, canHit;
  };
  // Each limit is tried at the exact distance and 0.01 inside it. At exactly attackEnabledDistance
  // the enemy stays calm, and at exactly hitDistance it is provoked but cannot strike: both
  // comparisons are "less than".
  for (const Case& c : {Case{aggro, false, false}, Case{aggro - 0.01f, true, false}, Case{hit, true, false},
                        Case{hit - 0.01f, true, true}}) {
    SCOPED_TRACE(c.distance);
    // Each case needs a new enemy, because aggro once gained is kept and would spoil the first
    // case's expectation of a calm one.
    ArenaEnemy& enemy = Spawn({0, 0, 0});
    PlaceHero({c.distance, 0, 0});
    Step();
    EXPECT_EQ(enemy.attackEnabled, c.aggro);
    EXPECT_EQ(enemy.CanHit(), c.canHit);
    // The hero's hit counter runs on through the cases, so the check compares the difference made
    // by this one call.
    const int before = hero->hits;
    // Called directly instead of through the attack clip: the strike checks the range itself at
    // the moment it lands, which is what lets a hero step out of a swing.
    enemy.InflictDamage();
    EXPECT_EQ(hero->hits - before, c.canHit ? 1 : 0);
    world.Destroy(&enemy.gameObject());
    Step();
  }
}

TEST_F(ArenaEnemyTest, TheHeroBeforeTheBattleProvokesNoOne) {
  // Set before the spawn, so no step sees a fighting hero within range.
  hero->state = ArenaCharacterState::Idle;
  ArenaEnemy& enemy = Spawn({0, 0, 0});
  PlaceHero({1, 0, 0});
  StepSeconds(1);
  EXPECT_FALSE(enemy.attackEnabled);
  // The hero has not moved; the change of state alone is enough to provoke the enemy on the next
  // step.
  hero->state = ArenaCharacterState::Spinning;
  Step();
  EXPECT_TRUE(enemy.attackEnabled);
  PlaceHero({100, 0, 0});
  StepSeconds(0.5f);
  EXPECT_TRUE(enemy.attackEnabled);  // aggro is never lost
}

TEST_F(ArenaEnemyTest, OnTheFirstVisitAnEnemyThatWaitsForAHitIgnoresTheHeroNextToIt) {
  // The three visit signals are declared before the StatisticsManager is made, so they exist on
  // the bus by the time it starts.
  bus->DeclareSignal<sword::events::EnteredHubEvent>();
  bus->DeclareSignal<sword::events::EnteredArenaEvent>();
  bus->DeclareSignal<sword::events::EnteredRunnerEvent>();
  auto* stats = testing_support::MakeManager<StatisticsManager>(world, "StatisticsManager");
  struct Case {
    int enteredArenaCount;
    bool waitsForHit;
    bool aggroByDistance;
  };
  // An enemy is held back only when both parts agree: it waits for a hit and the visit count is
  // exactly 1. The row with count 0 shows that the test is for equality, not for "at most one
  // visit".
  for (const Case& c : {Case{1, true, false}, Case{2, true, true}, Case{1, false, true}, Case{0, true, true}}) {
    SCOPED_TRACE(testing::Message() << "visits " << c.enteredArenaCount << " waits " << c.waitsForHit);
    // The count is written straight into the manager, before the spawn, so no arena visit has to
    // be played through.
    stats->enteredArenaCount = c.enteredArenaCount;
    ArenaEnemyPlacement p;
    p.enemyAsset = "Barbarian_Lv0";
    p.startAttackingAfterTakeDamage = c.waitsForHit;
    ArenaEnemy& enemy = Spawn(p);
    PlaceHero({1, 0, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(enemy.attackEnabled, c.aggroByDistance);
    enemy.TakeDamage(1, false, 0, false);
    EXPECT_TRUE(enemy.attackEnabled);  // a hit always provokes
    world.Destroy(&enemy.gameObject());
    Step();
  }
}

TEST_F(ArenaEnemyTest, TheStrikeLandsAtTheAttackClipsEventAndTheSwingEndsBeforeTheChase) {
  // A damage of 9 from the remote block makes the strike's amount recognisable at the hero, and
  // shows that the stat reaches the blow.
  remote->enemyRemoteConfig.value.enemyOptions = {Option("Barbarian", {{"Lv0", 100, 9}})};
  ArenaEnemy& enemy = Spawn({0, 0, 0});
  PlaceHero({1, 0, 0});
  StepSeconds(0.2f);
  ASSERT_TRUE(enemy.attackEnabled);
  EXPECT_TRUE(enemy.enemyAC->GetBool("isHit"));
  EXPECT_TRUE(enemy.IsHitAnimPlaying());
  // The enemy's animator may rest up to 2 s at first (idle desync), then the swing plays.
  const engine::AnimationClip& attack = enemy.EnemyConfig()->attackAnimClip;
  // The loop gives up after 300 steps, so a strike that fails to come ends in the assertion below
  // and not in a hang.
  int frames = 0;
  while (hero->hits == 0 && frames++ < 60 * 5) Step();
  ASSERT_EQ(hero->hits, 1);
  EXPECT_EQ(hero->damageTaken, 9);
  EXPECT_EQ(enemy.enemyAC->GetCurrentClip(0)->name, attack.name);
  // Normalized time keeps growing as a clip repeats, so taking off its floor leaves the place
  // within the present round: 1.4 becomes 0.4. That must match the event's share of the clip, with
  // 0.05 to spare because the hit is noticed at the end of a step.
  EXPECT_NEAR(enemy.enemyAC->GetCurrentNormalizedTime(0) - std::floor(enemy.enemyAC->GetCurrentNormalizedTime(0)),
              attack.events[0].time / attack.length, 0.05f);
  // The hero steps out mid-swing: the enemy keeps turning until the clip's end clears the swing.
  PlaceHero({5, 0, 0});
  // Distance 5 is beyond the strike but still within the chase. The animator's flags turn to
  // running at once, while the swing itself counts as playing until its clip has run on.
  Step();
  EXPECT_TRUE(enemy.IsHitAnimPlaying());
  EXPECT_FALSE(enemy.enemyAC->GetBool("isHit"));
  EXPECT_TRUE(enemy.enemyAC->GetBool("isRun"));
  // The clip is already past its strike, so one more full length is sure to carry it over the end
  // of this swing.
  StepSeconds(attack.length);
  EXPECT_FALSE(enemy.IsHitAnimPlaying());
  EXPECT_FLOAT_EQ(enemy.enemyAgent->speed, enemy.EnemyConfig()->initialMoveSpeed);
  EXPECT_EQ(hero->hits, 1);  // out of reach at the next strike frame
}

// ---- hits and death ----

TEST_F(ArenaEnemyTest, AHitTakesHealthBleedsPushesAwayFromTheHeroAndPunchesTheModel) {
  ArenaEnemy& enemy = Spawn({0, 0, 0});
  // The hero stands on the -Z side, so a push away from it must show as a move towards +Z.
  PlaceHero({0, 0, -3});
  Step();
  const float full = enemy.enemyHealth->GetCurrentHealth();
  enemy.TakeDamage(5, true, 2, true);
  EXPECT_EQ(enemy.enemyHealth->GetCurrentHealth(), full - 5);
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Blood)->countActive(), 1);
  // 0.05 s falls in the middle of the scale punch; a second later the model must be back at its
  // starting scale, or repeated hits would slowly deform it.
  StepSeconds(0.05f);
  EXPECT_NE(enemy.enemyModel->transform().localScale(), enemy.enemyModelInitScale);
  StepSeconds(1);
  const EnemyConfigSO& asset = *enemy.EnemyConfig();
  // The push length is the asset's force times the 2 passed to TakeDamage. The enemy began at z 0
  // and the test bakes no ground to chase on, so its position is the push itself.
  EXPECT_NEAR(enemy.transform().position().z, asset.pushBackAnimForce * 2, 1e-3f);
  EXPECT_EQ(enemy.enemyModel->transform().localScale(), enemy.enemyModelInitScale);
  // 0.05 + 1 + 2.1 s makes 3.15 s since the hit, just past the 3 s life of the effect.
  StepSeconds(2.1f);
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Blood)->countActive(), 0);  // back after 3 s
  // One instance still exists although none is active: the effect was handed back to its pool for
  // reuse, not destroyed.
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Blood)->countAll(), 1);
}

TEST_F(ArenaEnemyTest, AnImmortalEnemyIgnoresHitsAltogether) {
  ArenaEnemy& enemy = Spawn({0, 0, 0});
  PlaceHero({0, 0, -3});
  Step();
  enemy.isImmortal = true;
  const float full = enemy.enemyHealth->GetCurrentHealth();
  // Three hits of 1000 would otherwise kill, so an enemy that merely lost less health would be
  // caught too.
  for (int i = 0; i < 3; ++i) enemy.TakeDamage(1000, true, 3, true);
  StepSeconds(1);
  EXPECT_EQ(enemy.enemyHealth->GetCurrentHealth(), full);
  EXPECT_FALSE(enemy.enemyHealth->isDead);
  // countAll is compared, not countActive, to show that no blood effect was even created.
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Blood)->countAll(), 0);
  EXPECT_EQ(enemy.transform().position(), engine::Vec3(0));
  EXPECT_EQ(enemy.enemyModel->transform().localScale(), enemy.enemyModelInitScale);
  EXPECT_EQ(battle.kills, 0);
}

TEST_F(ArenaEnemyTest, DeathCountsOnceSignalsAndLeavesTheRegistryAfterItsBursts) {
  ArenaEnemy& a = Spawn({0, 0, 0});
  ArenaEnemy& b = Spawn({4, 0, 0});
  Step();
  ASSERT_EQ(root->GetAllEnemiesList(), (std::vector<ArenaEnemyBase*>{&a, &b}));
  // The handle turns empty once the object is destroyed, so it can still be asked later. The
  // reference a must not be touched after the 0.2 s wait below.
  engine::Handle<ArenaEnemy> dying(&a);
  a.TakeDamage(10000, false, 0, false);
  a.TakeDamage(10000, false, 0, false);  // the dead take no second death
  EXPECT_EQ(battle.kills, 1);
  EXPECT_EQ(killSignals, 1);
  // Collider and animator go off in the same call as the death, so the body cannot be hit or
  // strike back while it waits to be removed.
  EXPECT_FALSE(a.enemyCollider->enabled());
  EXPECT_FALSE(a.enemyAC->enabled());
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Die)->countActive(), 1);
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Destroy)->countActive(), 1);
  EXPECT_GE(loot->ActiveCount(), 1);  // the experience row always drops
  // The living are counted down at once, although the dead enemy's object is only removed a moment
  // later.
  EXPECT_EQ(root->AliveEnemyCount(), 1);
  StepSeconds(0.2f);
  EXPECT_FALSE(dying);
  EXPECT_EQ(root->GetAllEnemiesList(), (std::vector<ArenaEnemyBase*>{&b}));
  // The burst effects belong to the pools and outlive the enemy, so their return is checked after
  // the enemy itself is gone.
  StepSeconds(3);
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Die)->countActive(), 0);
  EXPECT_EQ(particles->pool(ArenaEnemyEffect::Destroy)->countActive(), 0);
}

// ---- revive blast, freeze and retreat ----

TEST_F(ArenaEnemyTest, TheReviveBlastReachesEnemiesAtExactlyItsRadiusAndFreezesThem) {
  const float r = 6;
  // With a radius of 6 the three stand at 4, at exactly 6 and at 6.01 from the hero. Unlike the
  // aggro and strike ranges, this limit includes the distance itself.
  ArenaEnemy& inside = Spawn({r - 2, 0, 0});
  ArenaEnemy& edge = Spawn({0, 0, r});
  ArenaEnemy& outside = Spawn({0, 0, -(r + 0.01f)});
  PlaceHero({0, 0, 0});
  Step();
  root->PushBackEnemiesForRevive(r);
  EXPECT_TRUE(inside.IsFrozen());
  EXPECT_TRUE(edge.IsFrozen());
  EXPECT_FALSE(outside.IsFrozen());
  EXPECT_TRUE(edge.isPaused);
  // Freezing sets both the agent's speed and the attack clip's speed to zero, so the enemy neither
  // walks nor finishes a swing it had begun.
  EXPECT_EQ(edge.enemyAgent->speed, 0);
  EXPECT_EQ(edge.enemyAC->GetFloat("enemyAttackSpeedMultiplier"), 0);
  EXPECT_TRUE(edge.stunnedParticle->isPlaying());
  StepSeconds(1);
  const EnemyConfigSO& asset = *edge.EnemyConfig();
  // The edge enemy started at z 6 and is pushed outwards from the hero at the origin, by the usual
  // force times the multiplier kept for the revive.
  EXPECT_NEAR(edge.transform().position().z, r + asset.pushBackAnimForce * asset.pushBackAnimForceMultiplierForRevive,
              1e-3f);
  EXPECT_NEAR(outside.transform().position().z, -(r + 0.01f), 1e-5f);
  // The second already spent waiting counts towards the freeze, so this ends about a second after
  // it should have worn off.
  StepSeconds(asset.freezeTimeForRevive);
  EXPECT_FALSE(edge.IsFrozen());
  EXPECT_FALSE(edge.isPaused);
  EXPECT_FLOAT_EQ(edge.enemyAgent->speed, asset.initialMoveSpeed);
  EXPECT_FLOAT_EQ(edge.enemyAgent->angularSpeed, asset.angularSpeed * 100);
  EXPECT_FLOAT_EQ(edge.enemyAC->GetFloat("enemyAttackSpeedMultiplier"), asset.attackSpeed);
}

TEST_F(ArenaEnemyTest, TheBossFightSendsEnemiesBackToTheLineZeroAndRemovesThemAfterFiveSeconds) {
  struct Case {
    engine::Vec3 fieldAt;
  };
  // The second field stands at (10, 0, 500), which shows that the line is zero in the field's own
  // space and not in the world's.
  for (const Case& c : {Case{{0, 0, 0}}, Case{{10, 0, 500}}}) {
    SCOPED_TRACE(c.fieldAt.z);
    field->transform().SetPosition(c.fieldAt);
    ArenaEnemy& enemy = Spawn({2, 0, -3});
    engine::Handle<ArenaEnemy> handle(&enemy);
    // One unit behind the enemy, in world coordinates, whereas Spawn takes its position relative
    // to the field. The enemy must be provoked first, so that the retreat is seen to override a
    // chase.
    PlaceHero(c.fieldAt + engine::Vec3(2, 0, -4));
    Step();
    ASSERT_TRUE(enemy.attackEnabled);
    // Both counters run on through the cases, so their values are kept here to show that a retreat
    // adds neither a kill nor a signal.
    const int kills = battle.kills;
    const int signals = killSignals;
    battle.bossFight = true;
    root->MoveToInitialPosForAllEnemies();
    EXPECT_FALSE(enemy.enemyAgent->enabled());
    EXPECT_TRUE(enemy.enemyAC->GetBool("isRun"));
    EXPECT_FALSE(enemy.enemyAC->GetBool("isHit"));
    StepSeconds(2);
    // Only Z changes: the enemy goes from -3 to 0 and keeps its X of 2, rather than returning to
    // the point where it was spawned.
    EXPECT_EQ(enemy.transform().position(), c.fieldAt + engine::Vec3(2, 0, 0));
    // 2 + 2.9 s is just short of the five seconds and the enemy still exists; the next 0.2 s takes
    // it to 5.1 s and it is gone.
    StepSeconds(2.9f);
    EXPECT_TRUE(handle);
    StepSeconds(0.2f);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(root->GetAllEnemiesList().empty());
    EXPECT_EQ(battle.kills, kills);
    EXPECT_EQ(killSignals, signals);
    // Leaving is not dying: no death effect was created and no loot dropped, so the hero gains
    // nothing from enemies sent away.
    EXPECT_EQ(particles->pool(ArenaEnemyEffect::Die)->countAll(), 0);
    EXPECT_EQ(loot->ActiveCount(), 0);
    // Cleared so that the next enemy meets the hero outside a boss fight and can be provoked
    // again.
    battle.bossFight = false;
  }
}

// ---- the registry ----

TEST_F(ArenaEnemyTest, TheRegistryListsItsActiveEnemiesInHierarchyOrderThenTheBossOnce) {
  ArenaEnemy& first = Spawn({0, 0, 0});
  ArenaEnemy& hidden = Spawn({3, 0, 0});
  ArenaEnemy& boss = Spawn({6, 0, 0}, "viking_Lv5");
  hidden.gameObject().SetActive(false);
  // The boss is also spawned like the others, so it is reachable both as a listed enemy and
  // through this field, and must still appear once.
  root->boss = &boss;
  Step();
  EXPECT_EQ(root->GetAllEnemiesList(), (std::vector<ArenaEnemyBase*>{&first, &boss}));
  EXPECT_EQ(root->GetBoss(), &boss);
  ArenaEnemy& late = Spawn({9, 0, 0});
  // No step is taken after this spawn, so the list is built from the present hierarchy. The
  // newcomer comes after the boss, which shows that a boss already among the enemies keeps its
  // place.
  EXPECT_EQ(root->GetAllEnemiesList().back(), &late);
  EXPECT_EQ(root->AliveEnemyCount(), 3);
}

// ---- on the navigation crowd ----

TEST_F(ArenaEnemyTest, AProvokedEnemyChasesTheHeroOnTheCrowdAndStopsInStrikeRange) {
  // The ground is baked before the spawn, so the agent finds a navigation mesh to stand on when it
  // starts.
  BakeGround();
  ArenaEnemy& enemy = Spawn({0, 0, 0});
  PlaceHero({0, 0, 8});
  StepSeconds(0.3f);
  ASSERT_TRUE(enemy.attackEnabled);
  ASSERT_TRUE(enemy.enemyAgent->isOnNavMesh());
  StepSeconds(4);
  const float distance = enemy.CalculateDistanceToPlayer();
  EXPECT_LT(distance, enemy.EnemyConfig()->hitDistance);
  EXPECT_TRUE(enemy.isStopped);
  EXPECT_EQ(enemy.enemyAgent->speed, 0);
  // A forward Z above 0.9 means the enemy faces within about 26 degrees of +Z, where the hero
  // stands.
  EXPECT_GT(enemy.transform().forward().z, 0.9f);  // turned to the hero
  EXPECT_GE(hero->hits, 1);
}

TEST_F(ArenaEnemyTest, APatrolGoesToTheEndMarkerFirstThenBackAndGivesWayToTheChase) {
  BakeGround();
  // An idle hero provokes nobody, so the patrol cannot turn into a chase before the test wants it
  // to.
  hero->state = ArenaCharacterState::Idle;
  ArenaEnemyPlacement p;
  p.enemyAsset = "skeleton_Lv1";
  p.position = {0, 0, 0};
  p.isPatrolable = true;
  p.patrolBegin = {-4, 0, 0};
  p.patrolEnd = {4, 0, 0};
  p.patrolSpeed = 2;
  p.patrolLoopStepDelay = 0.5f;
  ArenaEnemy& enemy = Spawn(p);
  PlaceHero({0, 0, 20});
  StepSeconds(0.5f);
  EXPECT_TRUE(enemy.IsPatrolling());
  EXPECT_GT(enemy.transform().position().x, 0.1f);
  EXPECT_FLOAT_EQ(enemy.enemyAgent->speed, 2);
  EXPECT_TRUE(enemy.enemyAC->GetBool("isWalking"));
  // Four units at speed 2 take about two seconds, so the enemy is at the end marker by now, near
  // enough for the 0.15 tolerance.
  StepSeconds(2.2f);
  EXPECT_NEAR(enemy.transform().position().x, 4, 0.15f);
  EXPECT_FALSE(enemy.patrolBeginTr->activeSelf());
  StepSeconds(2.5f);
  EXPECT_LT(enemy.transform().position().x, 3);  // on its way back
  hero->state = ArenaCharacterState::Spinning;
  // Placed relative to wherever the patrol has got to, so the distance is 5 whatever the timing of
  // the walk.
  PlaceHero(enemy.transform().position() + engine::Vec3(0, 0, 5));
  StepSeconds(3);
  EXPECT_TRUE(enemy.attackEnabled);
  EXPECT_FALSE(enemy.enemyAC->GetBool("isWalking"));
  EXPECT_LT(enemy.CalculateDistanceToPlayer(), enemy.EnemyConfig()->hitDistance);
}

// ---- data ----

TEST(ArenaEnemyData, EveryShippedEnemyReadsAndStrikesBeforeItsSwingEnds) {
  LoadAllEnemyConfigs();
  std::set<std::string> weapons;
  // Walks every pairing of kind and level, so a new entry in either enum needs its config files as
  // well.
  for (std::string_view type : EnumTable<EnemyType>::names)
    for (std::string_view level : EnumTable<EnemyLevel>::names) {
      const std::string name = std::string(type) + "_" + std::string(level);
      SCOPED_TRACE(name);
      const EnemyConfigSO* c = FindEnemyConfig(name);
      ASSERT_TRUE(c);
      EXPECT_EQ(EnumName(c->enemyType), type);
      EXPECT_EQ(EnumName(c->enemyLevel), level);
      // An assertion and not an expectation, because the lines below index both events.
      ASSERT_EQ(c->attackAnimClip.events.size(), 2u);
      EXPECT_EQ(c->attackAnimClip.events[0].functionName, "InflictDamage");
      EXPECT_EQ(c->attackAnimClip.events[1].functionName, "HitAnimEnabled");
      // The strike must come before the swing is declared over, and both within the clip; an event
      // set past the clip's length would not be reached.
      EXPECT_LT(c->attackAnimClip.events[0].time, c->attackAnimClip.events[1].time);
      EXPECT_LE(c->attackAnimClip.events[1].time, c->attackAnimClip.length);
      EXPECT_FALSE(c->idleAnims.empty());
      EXPECT_FALSE(c->walkingAnims.empty());
      EXPECT_TRUE(c->isEnemyHaveLoot);
      ASSERT_FALSE(c->enemyLootList.empty());
      for (const EnemyLoot& row : c->enemyLootList) EXPECT_TRUE(row.lootConfig);
      weapons.insert(c->weapon);
    }
  EXPECT_EQ(weapons.size(), 3u);
  EXPECT_EQ(FindEnemyConfig("nobody"), nullptr);
  EXPECT_EQ(FindEnemyConfig("../remote/bossConfig"), nullptr);
}

TEST(ArenaEnemyData, AnEnemyFileNamesTheFieldItCannotRead) {
  struct Case {
    const char* json;
    const char* field;
  };
  // One case for each way a file can fail: a wrong type, an unknown enum name, an unknown key, an
  // unknown loot name, a value out of range and an unknown key deep inside a list. Nested faults
  // must give the whole path, with the index.
  for (const Case& c : {Case{R"({"health": "lots"})", "health"}, Case{R"({"enemyType": "orc"})", "enemyType"},
                        Case{R"({"speed": 3})", "speed"},
                        Case{R"({"enemyLootList": [{"lootConfig": "Gold"}]})", "enemyLootList[0].lootConfig"},
                        Case{R"({"attackAnimClip": {"name": "A", "length": 0}})", "attackAnimClip.length"},
                        Case{R"({"idleAnims": [{"idleAnimClip": {"name": "I"}, "bogus": 1}]})", "idleAnims[0].bogus"}}) {
    try {
      ParseEnemyConfig(c.json, "Test.json");
      // Reached only when the parser did not throw, so a file that is wrongly accepted fails the
      // test.
      ADD_FAILURE() << c.json;
    } catch (const std::runtime_error& e) {
      // The quotes are part of the search, so a message naming just 'length' does not pass for
      // 'attackAnimClip.length'.
      EXPECT_NE(std::string(e.what()).find(std::string("'") + c.field + "'"), std::string::npos) << e.what();
    }
  }
}

TEST(ArenaEnemyPlacements, APlacementNamesTheFieldThatIsWrong) {
  const auto ok = ReadArenaEnemyPlacement(nlohmann::json::parse(
      R"({"enemyAsset":"viking_Lv2","position":[1,0,2],"yawDegrees":90,"isPatrolable":true,"patrolBegin":[0,0,0],
          "patrolEnd":[3,0,0],"walkingAnimIndex":-1,"setRandomIdleAnim":false,"patrolSpeed":2.5})"));
  EXPECT_EQ(ok.enemyAsset, "viking_Lv2");
  EXPECT_EQ(ok.position, engine::Vec3(1, 0, 2));
  EXPECT_EQ(ok.patrolEnd, engine::Vec3(3, 0, 0));
  EXPECT_EQ(ok.walkingAnimIndex, -1);
  EXPECT_FALSE(ok.setRandomIdleAnim);
  EXPECT_FLOAT_EQ(ok.patrolSpeed, 2.5f);
  // The JSON above leaves this key out, so 1 is the default; the other values are read from the
  // text.
  EXPECT_FLOAT_EQ(ok.patrolLoopStepDelay, 1);
  struct Case {
    const char* json;
    const char* field;
  };
  // The last case shows a rule between fields: patrolBegin may be left out, as the rows above do,
  // until isPatrolable is true.
  for (const Case& c : {Case{R"({"position":[0,0,0]})", "enemyAsset"},
                        Case{R"({"enemyAsset":"viking_Lv2"})", "position"},
                        Case{R"({"enemyAsset":"viking_Lv2","position":[0,0]})", "position"},
                        Case{R"({"enemyAsset":"viking_Lv2","position":[0,0,0],"speed":1})", "speed"},
                        Case{R"({"enemyAsset":"viking_Lv2","position":[0,0,0],"idleAnimIndex":1.5})", "idleAnimIndex"},
                        Case{R"({"enemyAsset":"viking_Lv2","position":[0,0,0],"isPatrolable":true,"patrolEnd":[1,0,0]})",
                             "patrolBegin"}}) {
    try {
      ReadArenaEnemyPlacement(nlohmann::json::parse(c.json));
      ADD_FAILURE() << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("'") + c.field + "'"), std::string::npos) << e.what();
    }
  }
}

TEST_F(ArenaEnemyTest, TheThreeKindsAreBuiltToDifferentShapesAndColours) {
  auto signature = [](ArenaEnemy& e) {
    // A multiset ignores the order of the model's parts but still counts equal ones, so two kinds
    // differ only if their parts, meshes or colours do.
    std::multiset<std::string> parts;
    for (auto* r : e.enemyModel->GetComponentsInChildren<engine::MeshRenderer>())
      parts.insert(r->gameObject().name() + ":" + std::to_string(static_cast<int>(r->mesh)) + ":" +
                   std::to_string(r->color.r) + std::to_string(r->color.g) + std::to_string(r->color.b));
    return parts;
  };
  ArenaEnemy& barbarian = Spawn({0, 0, 0}, "Barbarian_Lv0");
  ArenaEnemy& viking = Spawn({3, 0, 0}, "viking_Lv0");
  ArenaEnemy& skeleton = Spawn({6, 0, 0}, "skeleton_Lv0");
  EXPECT_NE(signature(barbarian), signature(viking));
  EXPECT_NE(signature(viking), signature(skeleton));
  EXPECT_NE(signature(barbarian), signature(skeleton));
  for (ArenaEnemy* e : {&barbarian, &viking, &skeleton}) {
    EXPECT_EQ(e->gameObject().layer(), kArenaEnemyLayer);
    EXPECT_EQ(e->enemyModel->layer(), kArenaEnemyLayer);
  }
  // An unknown asset name stops the spawn with an exception instead of producing an enemy without
  // a config.
  EXPECT_THROW(Spawn({0, 0, 0}, "dragon_Lv9"), std::runtime_error);
}

}  // namespace
}  // namespace arena_enemy_test
