// The block tower: pieces thrown per quarter of a floor's bar and at its burst, each worth
// 1/9 of the floor's experience on arrival at the evolution bar; floor kinds lifted by the
// saved block level; a claimed offer rebuilds the tower.
#include "RunnerFixture.h"
#include "game/foundation/Health.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/course/BlockTower.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CourseObjectTemplates.h"
#include "game/runner/course/CoursePartPool.h"

namespace {

using testing_support::RunnerTest;

// Plays the source of offer claims. A tower given this component as its offerManager listens
// through OfferClaimEvent, so invoking claim is all a test needs to imitate a claimed offer.
class FakeOffers : public engine::Component, public IOfferClaimSource {
 public:
  engine::Event<> claim;
  engine::Event<>& OfferClaimEvent() override { return claim; }
};

class BlockTowerTest : public RunnerTest {
 protected:
  // The config is written before any tower exists, so the floors of kind 0 start with 100 health.
  // With a floorCount of 9 a piece is worth 9 / 9 = 1, which lets experience be compared directly
  // with a number of pieces.
  void SetUp() override {
    RunnerTest::SetUp();
    runner_templates::Register();
    // A wood floor of 100 whose pieces are worth 1 each (9 / floorCount).
    RemoteConfigData::I()->breakableBlockConfig.value.Wood = {100, 9};
  }
  // Callers step twice before they read generatedFloors. Whatever shapes the floors, such as
  // towerFloorDatas or the saved block level, is set ahead of those steps.
  TowerGenerator* Tower(nlohmann::json fields, engine::Vec3 at = {-3.6f, 0, 30}) {
    auto* obj = engine::Templates::Instantiate(world, course_templates::kBlockTower, nullptr, fields);
    obj->transform().SetPosition(at);
    return obj->GetComponent<TowerGenerator>();
  }
  // A running total that is not reset between cases, so tests compare differences.
  float Exp() { return player().GetClothesController()->totalExp; }
  static int Pieces() { return CoursePartPool::I()->CountActive(course_templates::kTowerFloorPart); }
};

TEST_F(BlockTowerTest, PiecesComeTwoPerQuarterOfTheBarAndTwoAtTheBurstEachWorthANinth) {
  struct Case {
    const char* name;
    std::vector<int> hits;
    int pieces;
    bool burst;
  };
  // A quarter of the bar is 25. Four hits of 25 give 4 x 2 pieces and 2 more at the burst, 10 in
  // all. A single 100 counts as one quarter, so 2 + 2 = 4. After a 30 the spare 5 is forgotten, so
  // the following 20 stays short of the next quarter and the total is 2, not 4.
  const std::vector<Case> cases = {
      {"four quarters", {25, 25, 25, 25}, 10, true},
      {"one blow of the whole bar", {100}, 4, true},
      {"what exceeds a quarter is dropped", {30, 20}, 2, false},
      {"thirties", {30, 30, 30, 30}, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TowerGenerator* tower = Tower({{"floors", {0}}});
    Step(2);
    ASSERT_EQ(tower->generatedFloors.size(), 1u);
    // Kept as a pointer because a burst takes the floor out of generatedFloors, while its object
    // is only switched off and is still read below.
    TowerFloor* floor = tower->generatedFloors[0].get();
    ASSERT_EQ(floor->GetHealth(), 100);
    auto* detector = floor->GetComponent<FloorDamageDetector>();
    const float before = Exp();
    for (int h : c.hits) detector->TakeDamage(h);
    // Counted before any frame passes, so this is the number thrown, with none yet collected.
    EXPECT_EQ(Pieces(), c.pieces);
    EXPECT_EQ(floor->gameObject().activeSelf(), !c.burst);
    EXPECT_EQ(tower->generatedFloors.size(), c.burst ? 0u : 1u);
    StepSeconds(2);  // delay, flight and shrink are over
    EXPECT_NEAR(Exp() - before, static_cast<float>(c.pieces), 1e-4f);
    EXPECT_EQ(Pieces(), 0) << "every piece went back to the pool";
    world.Destroy(&tower->gameObject());
    Step(2);
  }
}

TEST_F(BlockTowerTest, APieceRidesTheBarPointAndPaysOnlyOnArrival) {
  TowerGenerator* tower = Tower({{"floors", {0}}});
  Step(2);
  const float before = Exp();
  tower->generatedFloors[0]->GetComponent<FloorDamageDetector>()->TakeDamage(25);
  StepSeconds(0.3f);  // still thrown, before its collect delay
  EXPECT_EQ(Exp(), before);
  // Now 0.8 s after the hit: the collect delay is over but the flight is not.
  StepSeconds(0.5f);
  engine::SceneObject* bar = swords().GetTowerFloorCollectTarget();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->children().empty()) << "a piece in flight belongs to the bar point";
  StepSeconds(1);
  EXPECT_NEAR(Exp() - before, 2, 1e-4f);
}

TEST_F(BlockTowerTest, TheBlockLevelLiftsEverySlotUpToTheLastKind) {
  SaveManager::SaveValue<int>(Keys::BLOCK_LEVEL, 2);
  TowerGenerator* tower = Tower({{"floors", {0, 1, 2}}});
  tower->towerFloorDatas.resize(4);  // four kinds: levels 0 to 3
  Step(2);
  ASSERT_EQ(tower->generatedFloors.size(), 3u);
  std::vector<int> levels;
  for (auto& f : tower->generatedFloors) levels.push_back(f->towerFloorData->towerLevel);
  // Each slot's kind is raised by the saved level 2 and capped at the last kind, 3: 0 + 2 = 2, 1 +
  // 2 = 3, and 2 + 2 = 4 becomes 3.
  EXPECT_EQ(levels, (std::vector<int>{2, 3, 3}));
  EXPECT_NEAR(tower->generatedFloors[1]->transform().localPosition().y, tower->floorHeightDistance, 1e-4f);
}

TEST_F(BlockTowerTest, AnyClaimedOfferRebuildsTheTowerRestoringChoppedFloors) {
  auto* offers = world.CreateObject("Offers")->AddComponent<FakeOffers>();
  TowerGenerator* tower = Tower({{"floors", {0, 0}}});
  tower->offerManager = offers;
  tower->gameObject().SetActive(false);  // listens from its next enable
  tower->gameObject().SetActive(true);
  Step(2);
  tower->generatedFloors[0]->GetComponent<FloorDamageDetector>()->TakeDamage(100);
  // The first blow has already removed its floor from the list, so index 0 is now the other floor,
  // left with 60 health. The rebuild must therefore both bring back a lost floor and refill a
  // damaged one.
  tower->generatedFloors[0]->GetComponent<FloorDamageDetector>()->TakeDamage(40);
  ASSERT_EQ(tower->generatedFloors.size(), 1u);
  offers->claim.Invoke();
  Step(2);
  ASSERT_EQ(tower->generatedFloors.size(), 2u);
  for (auto& f : tower->generatedFloors) {
    EXPECT_EQ(f->GetHealth(), 100);
    EXPECT_TRUE(f->gameObject().activeSelf());
  }
  EXPECT_EQ(tower->floors->children().size(), 2u) << "the old floors are gone";
}

TEST_F(BlockTowerTest, ASkillAddsItsBonusAndColourAndOnlyTheFirstSkillCounts) {
  TowerGenerator* tower = Tower({{"floors", {0}}});
  Step(2);
  auto* detector = tower->generatedFloors[0]->GetComponent<FloorDamageDetector>();
  std::vector<std::tuple<int, engine::Color, bool, bool>> reports;
  engine::Connection hits =
      ListenHits([&](const combat::HitReport& r) { reports.emplace_back(r.amount, r.color, r.combo, r.overTime); });
  SwordSkillConfig fire, ice;
  fire.swordSkillType = SwordSkillType::Firing;
  fire.bonusSkillDamage = 3;
  fire.damageFeedbackColor = {1, 0.5f, 0, 1};
  ice.swordSkillType = SwordSkillType::Freezing;
  detector->TakeDamage(5);
  // A null skill is ignored and does not use up the place of the first skill, so fire still takes
  // effect after it.
  detector->SetSwordSkillDamageEffect(nullptr);
  detector->SetSwordSkillDamageEffect(&fire);
  detector->SetSwordSkillDamageEffect(&ice);
  detector->TakeDamage(5);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(std::get<0>(reports[0]), 5);
  EXPECT_FALSE(std::get<3>(reports[0]));
  EXPECT_EQ(std::get<0>(reports[1]), 8);
  EXPECT_EQ(std::get<1>(reports[1]).g, 0.5f);
  EXPECT_TRUE(std::get<2>(reports[1]));
  EXPECT_TRUE(std::get<3>(reports[1]));
  // The bonus costs health as well as showing in the report: 5 for the plain hit and 5 + 3 = 8
  // with fire make 13.
  EXPECT_EQ(tower->generatedFloors[0]->GetHealth(), 100 - 13);
  // The number shows 2 toward the road and 3.5 up from the tower standing left of it.
  const engine::Vec3 at = detector->GetDamageFeedbackPos();
  EXPECT_NEAR(at.x, -1.6f, 1e-4f);
  EXPECT_NEAR(at.y, 3.5f, 1e-4f);
}

}  // namespace
