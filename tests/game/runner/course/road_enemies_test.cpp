// Road enemies: the shield's break, shrink and shatter at health 1, the skill bonus of the
// sword-and-shield fighter, the drops at death and the spinning ring.
#include "RunnerFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/course/CourseDebris.h"
#include "game/runner/course/CourseTemplates.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/course/Enemy.h"

namespace {

using testing_support::RunnerTest;

// The fixture spawns one enemy at a time from the road enemy template, with the test's JSON fields
// choosing its type, health, sword damage, ring or patrol. Tests then hit it directly through
// TakeDamage and step the world's clock, so no swordman has to run up to it. Results are read from
// three sides: the enemy's own fields, the hit reports counted by the runner's combo texts, and
// the objects left in the world after the death.
class RoadEnemyTest : public RunnerTest {
 protected:
  Enemy* MakeEnemy(nlohmann::json fields) {
    auto* obj = engine::Templates::Instantiate(world, course_templates::kRoadEnemy, nullptr, fields);
    // The enemy stands at x 30, well to the side, which is what lets DroppedSwords tell its drop
    // from other swords by position alone.
    obj->transform().SetPosition({30, 0, 30});
    Step();
    return obj->GetComponentInChildren<Enemy>(true);
  }
  // Counts the swords lying beyond x 29, one metre short of where MakeEnemy puts the enemy. A test
  // that moves the enemy has to move this limit too.
  int DroppedSwords() {
    int n = 0;
    for (auto* s : world.FindObjectsOfType<CollectableSword>(true))
      if (s->transform().position().x > 29) ++n;
    return n;
  }
};

// Health 4 gives one hit for each stage: 4 to 3 breaks the shield, 3 to 2 shrinks the pieces, 2 to
// 1 shatters them and 1 to 0 kills.
TEST_F(RoadEnemyTest, TheShieldBreaksShrinksAndShattersAtHealthOneThenTheEnemyDrops) {
  Enemy* enemy = MakeEnemy({{"enemyType", "SwordAndShield"}, {"health", 4}, {"swordDamage", 7}});
  engine::SceneObject* parts = enemy->shieldParts.get();
  // The pieces are collected before the first hit, because the shatter empties the parent's child
  // list. Handles are used since they turn false once a piece is destroyed, which the end of the
  // test relies on.
  std::vector<engine::Handle<engine::SceneObject>> pieces;
  for (auto& c : parts->children()) pieces.emplace_back(c.get());
  enemy->TakeDamage(1);
  StepSeconds(0.1f);
  EXPECT_FALSE(enemy->shieldMesh->activeSelf());
  EXPECT_TRUE(parts->activeSelf());
  EXPECT_FLOAT_EQ(pieces[0]->transform().localScale().x, 1.0f);  // the first hit leaves them whole
  enemy->TakeDamage(1);
  StepSeconds(0.1f);
  EXPECT_LT(pieces[0]->transform().localScale().x, 1.0f);
  enemy->TakeDamage(1);  // health 1: shatter
  EXPECT_TRUE(enemy->shieldShattered);
  EXPECT_TRUE(parts->children().empty());
  // The pieces outlive the shatter as loose debris: on their own layer, with bodies that physics
  // now moves.
  for (auto& p : pieces) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->layer(), course_debris::kDebrisLayer);
    EXPECT_FALSE(p->GetComponent<engine::Rigidbody>()->isKinematic());
  }
  EXPECT_EQ(runner.comboTexts->hitCount, 3);
  enemy->TakeDamage(1);
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(runner.comboTexts->hitCount, 3);  // the killing hit is not reported
  EXPECT_EQ(DroppedSwords(), 1);
  // Just over five seconds later both the debris and the dead enemy must be gone.
  StepSeconds(5.1f);
  for (auto& p : pieces) EXPECT_FALSE(p);
  EXPECT_EQ(world.FindObjectOfType<Enemy>(true), nullptr);
}

// With four pieces and a limit of 3, a single hit already reaches the limit; a count kept per hit
// would stand at 1 here. The second hit must not push it past 3.
TEST_F(RoadEnemyTest, ThePieceCountRisesOncePerPieceUpToTheLimit) {
  Enemy* enemy = MakeEnemy({{"health", 20}, {"shieldPieces", 4}, {"hitCountForScaleDown", 3}});
  enemy->TakeDamage(1);
  EXPECT_EQ(enemy->currentHitCountForScaleDown, 3);
  enemy->TakeDamage(1);
  EXPECT_EQ(enemy->currentHitCountForScaleDown, 3);
}

// Damage 10 takes health from 4 past 1 in one go, so the shatter stage is skipped. The sword still
// drops, and exactly once.
TEST_F(RoadEnemyTest, AnOverkillDiesAtOnceWithoutShatterOrReport) {
  Enemy* enemy = MakeEnemy({{"health", 4}});
  enemy->TakeDamage(10);
  EXPECT_TRUE(enemy->isDead);
  EXPECT_FALSE(enemy->shieldShattered);
  EXPECT_EQ(runner.comboTexts->hitCount, 0);
  EXPECT_EQ(DroppedSwords(), 1);
}

TEST_F(RoadEnemyTest, OnlyTheShieldFighterTakesTheSkillBonusAndColour) {
  SwordSkillConfig fire;
  fire.swordSkillType = SwordSkillType::Firing;
  fire.bonusSkillDamage = 5;
  fire.damageFeedbackColor = {1, 0.5f, 0, 1};
  fire.damageEffectTime = 3;
  fire.damagePeriod = 1;
  struct Case {
    const char* type;
    int expectedHealth;
  };
  for (const Case& c : {Case{"SwordAndShield", 100 - 2 - 5}, Case{"Spear", 98}, Case{"Spinning", 98}}) {
    Enemy* enemy = MakeEnemy({{"enemyType", c.type}, {"health", 100}});
    std::vector<engine::Color> colours;
    // The listener writes into a list that ends with this pass of the loop, so it is disconnected
    // right after the one hit.
    engine::Connection hits = ListenHits([&](const combat::HitReport& r) { colours.push_back(r.color); });
    enemy->SetSwordSkillDamageEffect(&fire);
    enemy->TakeDamage(2);
    hits.Disconnect();
    EXPECT_EQ(enemy->health, c.expectedHealth) << c.type;
    // The bonus belongs to the same report as the sword's damage: one hit, one colour.
    ASSERT_EQ(colours.size(), 1u);
    // Checks both directions: the shield fighter must report the skill's colour, and the other two
    // must not.
    EXPECT_EQ(colours[0] == fire.damageFeedbackColor, std::string(c.type) == "SwordAndShield") << c.type;
  }
}

TEST_F(RoadEnemyTest, TheRingTurnsAtItsSpeedAndFallsThenRestsWhenTheEnemyDies) {
  Enemy* enemy = MakeEnemy({{"enemyType", "Spinning"}, {"health", 3}, {"rotateSpeed", 1.0f}, {"ringLevels", {0, 1}}});
  SpinningEnemySwordController* ring = enemy->spinningEnemySwordController.get();
  ASSERT_EQ(ring->swordHolderList.size(), 2u);
  EXPECT_FALSE(ring->swordHolderList[0]->children().size() < 2u);  // socket + sword model
  engine::Transform& rotator = ring->rotator->transform();
  const float before = rotator.eulerAngles().y;
  StepSeconds(0.5f);
  float turned = rotator.eulerAngles().y - before;
  // The angle wraps at 360, so a turn from 340 to 30 reads as -310 and becomes 50. One correction
  // is enough, as half a second covers far less than a full turn.
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 50, 6);  // 100 degrees a second at speed 1
  enemy->TakeDamage(5);
  auto* body = ring->swordHolders->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // The falling ring is moved by physics at first; after about three seconds its body is kinematic
  // again and stays put.
  EXPECT_FALSE(body->isKinematic());
  StepSeconds(3.1f);
  EXPECT_TRUE(body->isKinematic());
}

}  // namespace

namespace {

TEST_F(RoadEnemyTest, TheCarriedSwordIsTheHighestStoredLevelTheDropReaches) {
  // The level is the highest index whose minimum the damage reaches, capped by the stored level 2.
  // Damage 40 reaches 30, index 2; 100 reaches 60, index 3, but is capped to 2; 29 stops at 10,
  // index 1. Damage 0 reaches none and gives -1, with no sword mesh.
  MinDamages() = {1, 10, 30, 60};
  SaveManager::SaveValue<int>(Keys::COLLECTABLE_SWORD_LEVEL, 2);
  const std::pair<int, int> cases[] = {{40, 2}, {100, 2}, {10, 1}, {29, 1}, {1, 0}, {0, -1}};
  for (auto [damage, level] : cases) {
    Enemy* enemy = MakeEnemy({{"swordDamage", damage}});
    EXPECT_EQ(enemy->enemySword->currentLevel, level) << damage;
    EXPECT_EQ(static_cast<bool>(enemy->enemySword->collectableSwordMesh), level >= 0) << damage;
  }
}

}  // namespace

namespace {

// The begin marker is 2 m away at 4 m/s, so the first leg ends at half a second and the enemy then
// turns back toward the end marker.
TEST_F(RoadEnemyTest, APatrollingEnemyWalksItsLoopAndStopsWhenItDies) {
  Enemy* enemy = MakeEnemy({{"enemyType", "Spear"}, {"health", 5},
                            {"patrol", {{"loop", true}, {"speed", 4}, {"begin", {-2, 0, 0}}, {"end", {2, 0, 0}}}}});
  EXPECT_NEAR(enemy->transform().localEulerAngles().y, 0, 1e-3f);  // a walking spear fighter faces the road
  StepSeconds(0.5f);  // first leg: toward the begin marker
  EXPECT_NEAR(enemy->transform().localPosition().x, -2, 0.1f);
  StepSeconds(0.6f);
  EXPECT_GT(enemy->transform().localPosition().x, -2);
  enemy->TakeDamage(5);
  // The position is taken right after the killing hit. Another half second of walking would cover
  // 2 m, so an equal x proves the patrol stopped.
  const float x = enemy->transform().localPosition().x;
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(enemy->transform().localPosition().x, x);
}

}  // namespace
