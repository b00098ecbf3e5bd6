// Upgrade gates and bamboo: values and caps, the mysterious reveal, breakable parts and
// their debris, the bamboo stacks and the offer claims that reload both.
#include "RunnerFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/foundation/Health.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/course/CountObstacleBase.h"
#include "game/runner/course/CourseDebris.h"
#include "game/runner/course/CourseTemplates.h"
#include "game/runner/course/GateObstacle.h"
#include "game/runner/course/IncrementalGate.h"
#include "game/runner/course/PatrolObject.h"
#include "game/runner/player/MainSword.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/progression/PlayerCompanions.h"

namespace {

using testing_support::RunnerTest;

// Checks upgrade gates from the first hit to the pass, by calling TakeDamage and the trigger
// handler directly and then reading the gate's label, its parts and the player's sword. The gates
// of a test share one config of caps and one stand-alone offer source, whose event is raised by
// hand once new levels have been saved. Bamboo stacks are hit themselves and pass their gain on to
// the gate. Time moves only when a test steps the world, which matters wherever debris, growth or
// delayed removal is measured.
class FakeOffers : public engine::Component, public IOfferClaimSource {
 public:
  engine::Event<> claim;
  engine::Event<>& OfferClaimEvent() override { return claim; }
};

class GateTest : public RunnerTest {
 protected:
  IncrementalGateConfig config;
  FakeOffers* offers = nullptr;

  void SetUp() override {
    RunnerTest::SetUp();
    offers = world.CreateObject("Offers")->AddComponent<FakeOffers>();
    // One entry per gate level, so level 0 caps at 100 and level 3 at 300.
    for (int cap : {100, 150, 200, 300}) config.gateStructs.push_back({cap, {0, 0, 1, 1}, {0, 0, 1, 0.5f}});
  }
  IncrementalGate* MakeGate(nlohmann::json fields, engine::Vec3 at = {30, 0, 30}) {
    auto* obj = engine::Templates::Instantiate(world, course_templates::kIncrementalGate, nullptr, fields);
    obj->transform().SetPosition(at);
    auto* gate = obj->GetComponentInChildren<IncrementalGate>(true);
    // Set before the Step, so the gate already has its caps when its first frame runs.
    gate->gateConfig = &config;
    Step();
    return gate;
  }
  void PassGate(IncrementalGate* gate) {
    // Hands the player's collider straight to the handler, so a pass happens at once and does not
    // depend on where the player or the gate stands.
    gate->OnTriggerEnter(*player().gameObject().GetComponentInChildren<engine::Collider>(true));
  }
  std::string ValueLabel(IncrementalGate* gate) { return gate->gateValueText->text(); }
  // The main sword's scale once its 0.3 s growth has run.
  float Length() {
    // Reading the length moves the world on by 0.35 s, so a call after PassGate also uses up part
    // of the gate's removal delay and of the debris lifetime.
    StepSeconds(0.35f);
    return player().GetSwordController()->playerSword->mainSword->transform().localScale().x;
  }
};

TEST_F(GateTest, HitsRaiseTheValueUpToTheCapAndTheFirstOverflowReportsOnce) {
  struct Case {
    int start;
    std::vector<int> hits;
    std::vector<std::string> labels;
    std::vector<bool> marker;
    std::size_t events;
  };
  // The first row goes 95 + 5 = 100 without the marker, then 3 more overflows and shows it; the
  // last 2 overflows again but adds no second event. The second row crosses zero: -20 + 15 = -5,
  // then + 10 = 5, and the sign in the label follows.
  const Case cases[] = {
      {95, {5, 3, 2}, {"+100", "+100", "+100"}, {false, true, true}, 1},  // reaching the cap is no overflow
      {-20, {15, 10}, {"-5", "+5"}, {false, false}, 0},
      {0, {40, 60}, {"+40", "+100"}, {false, false}, 0},
  };
  for (const Case& c : cases) {
    // Without this, the event of the first row would be counted again in the later rows.
    engine::services::EventLog::Default().ClearMemory();
    IncrementalGate* gate = MakeGate({{"value", c.start}});
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
      gate->TakeDamage(c.hits[i]);
      EXPECT_EQ(ValueLabel(gate), c.labels[i]) << c.start << " hit " << i;
      EXPECT_EQ(gate->maxText->activeSelf(), c.marker[i]) << c.start << " hit " << i;
    }
    const auto events = Events("gate_data");
    ASSERT_EQ(events.size(), c.events) << c.start;
    if (!events.empty()) {
      EXPECT_EQ(Param(events[0], "placement"), "gate_maxed");
      EXPECT_EQ(Param(events[0], "gate_level"), "0");
    }
  }
}

TEST_F(GateTest, ANegativeGateShowsNegativeColoursAndLowersTheLengthWhenPassed) {
  IncrementalGate* gate = MakeGate({{"value", -20}, {"gateType", "Range"}});
  EXPECT_EQ(gate->gateAreaSprite->color, gate->areaNegativeColor);
  const float before = Length();
  PassGate(gate);
  // A Range gate changes the sword's scale by 0.1 for each point of value, so -20 takes 2 off.
  EXPECT_FLOAT_EQ(Length() - before, -20 * 0.1f);
  Step();
  EXPECT_EQ(world.FindObjectOfType<IncrementalGate>(true), nullptr);  // removed at once
}

TEST_F(GateTest, AMysteriousGateRevealsOnTheSixthHitAndGivesNothingWhenPassedHidden) {
  struct Case {
    int hits;
    bool revealed;
    float lengthGain;
  };
  // Four hits leave the kind hidden, so passing gives nothing. Six reveal it with the value still
  // at 10; the one further hit of 2 makes it 12, and 12 * 0.1 gives the 1.2.
  for (const Case& c : {Case{4, false, 0}, Case{6, true, 1.2f}}) {
    IncrementalGate* gate = MakeGate({{"gateType", "Mysterious"}, {"mysteriousGateType", "Range"}, {"value", 10}});
    EXPECT_TRUE(gate->questionMark->activeSelf());
    EXPECT_EQ(gate->gateTitleText->text(), "");
    for (int i = 0; i < c.hits; ++i) gate->TakeDamage(2);
    EXPECT_EQ(gate->isGateMysterious, !c.revealed);
    EXPECT_EQ(ValueLabel(gate), "+10");  // the reveal hit does not count
    if (c.revealed) {
      EXPECT_EQ(gate->gateTitleText->text(), "RANGE");
      EXPECT_FALSE(gate->questionMark->activeSelf());
      gate->TakeDamage(2);
    }
    const float before = Length();
    PassGate(gate);
    EXPECT_NEAR(Length() - before, c.lengthGain, 1e-4f) << c.hits;
    // With the 0.35 s already spent in Length, this is 2.1 s after the pass. The gate must be gone
    // by then, hidden or revealed.
    StepSeconds(1.75f);
    EXPECT_EQ(world.FindObjectOfType<IncrementalGate>(true), nullptr);
  }
}

TEST_F(GateTest, TitlesSplitTheKindNameAndATimeGateGivesTheDoubleSword) {
  // The title is split at the inner capital of the kind's name.
  EXPECT_EQ(MakeGate({{"gateType", "FireRate"}})->gateTitleText->text(), "FIRE RATE");
  IncrementalGate* gate = MakeGate({{"gateType", "Time"}});
  EXPECT_EQ(gate->gateTitleText->text(), "TIME");
  PassGate(gate);
  EXPECT_TRUE(swords().DoubleSword());
}

TEST_F(GateTest, ABreakableGateShedsAPartEveryThirdHitAsDebrisThenTakesValueHits) {
  IncrementalGate* gate = MakeGate({{"value", 0}, {"breakable", true}, {"breakableParts", 6}});
  ASSERT_EQ(gate->totalGateBreakableParts, 6);
  engine::SceneObject* firstGone = nullptr;
  // Six parts at three hits each take exactly 18 hits to shed.
  for (int hit = 1; hit <= 18; ++hit) {
    // Raw pointers are noted before the hit, so that the part that left can be found by comparing
    // them with the gate's list afterwards.
    std::vector<engine::SceneObject*> before;
    for (auto& p : gate->gateBreakableParts) before.push_back(p.get());
    gate->TakeDamage(1);
    // Whole-number division: hits 1 and 2 give 0, hit 3 gives 1, hit 17 gives 5. The gate's health
    // follows the parts left, so after hit 3 it is 100 * 5 / 6, about 83.3.
    const std::size_t left = 6 - static_cast<std::size_t>(hit / 3);
    ASSERT_EQ(gate->gateBreakableParts.size(), left) << hit;
    EXPECT_NEAR(gate->health->GetCurrentHealth(), 100.0f * static_cast<float>(left) / 6, 1e-3f);
    if (hit == 3)
      for (auto* p : before)
        if (std::none_of(gate->gateBreakableParts.begin(), gate->gateBreakableParts.end(),
                         [p](auto& h) { return h.get() == p; }))
          firstGone = p;
  }
  EXPECT_EQ(ValueLabel(gate), "+0");
  EXPECT_FALSE(gate->isGateBreakable);
  // None of the 18 part-breaking hits changed the value, so this first value hit counts from 0.
  gate->TakeDamage(4);
  EXPECT_EQ(ValueLabel(gate), "+4");
  // The first part flew as a dynamic body on the debris layer, free of the gate.
  engine::Handle<engine::SceneObject> debris(firstGone);
  // The world has not been stepped since the gate was made, so the timed removal of the debris
  // cannot have happened yet.
  ASSERT_TRUE(debris);
  EXPECT_EQ(debris->parent(), nullptr);
  EXPECT_EQ(debris->layer(), course_debris::kDebrisLayer);
  EXPECT_FALSE(debris->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST_F(GateTest, ABreakableGatePassedEarlyThrowsAllItsPartsGivesNothingAndTheDebrisIsGoneIn2Seconds) {
  IncrementalGate* gate = MakeGate({{"value", 30}, {"breakable", true}, {"gateType", "Range"}});
  // Copied before the pass, because the gate empties its own list when it throws the parts; the
  // handles turn false once the debris is destroyed.
  std::vector<engine::Handle<engine::SceneObject>> parts = gate->gateBreakableParts;
  const float before = Length();
  PassGate(gate);
  EXPECT_FLOAT_EQ(Length(), before);
  EXPECT_TRUE(gate->gateBreakableParts.empty());
  StepSeconds(2.05f);
  for (auto& p : parts) EXPECT_FALSE(p) << "debris outlived 1.5 s + 0.5 s";
  EXPECT_EQ(world.FindObjectOfType<IncrementalGate>(true), nullptr);
}

TEST_F(GateTest, BambooCutsOnePieceAHitAndRaisesTheGatePastItsCapWithoutTheMarker) {
  IncrementalGate* gate =
      MakeGate({{"value", 98}, {"bamboo", {{"row", 1}, {"column", 1}, {"height", 4}, {"health", 10}}}});
  Step();
  auto* area = world.FindObjectOfType<GateObstacleArea>();
  ASSERT_NE(area, nullptr);
  // One row by one column by four pieces high.
  EXPECT_EQ(area->totalBambooCount, 4);
  GateObstacle* stack = area->obstacles.front().get();
  ASSERT_EQ(stack->obstacleParts.size(), 4u);
  gate->TakeDamage(50);  // a bamboo gate takes no direct hits
  EXPECT_EQ(ValueLabel(gate), "+98");
  // The raw pointer cannot tell whether the stack still exists after its last cut; the handle can.
  engine::Handle<GateObstacle> alive(stack);
  for (int hit = 1; hit <= 4; ++hit) {
    // 25 is more than twice the stack's health of 10, yet each hit still cuts only one piece: the
    // surplus does not carry over to the next.
    stack->TakeDamage(25);
    EXPECT_EQ(ValueLabel(gate), "+" + std::to_string(98 + hit)) << hit;  // level 0 adds 1
    if (hit < 4) {
      EXPECT_EQ(stack->obstacleParts.size(), static_cast<std::size_t>(4 - hit));
    }
  }
  EXPECT_EQ(gate->gateValue, 102);  // past the cap of 100
  EXPECT_FALSE(gate->maxText->activeSelf());
  Step();
  EXPECT_FALSE(alive);  // the last piece took the stack with it
}

TEST_F(GateTest, AStackNeedsItsHealthAfterTheFirstCut) {
  MakeGate({{"value", 0}, {"bamboo", {{"row", 1}, {"column", 1}, {"height", 3}, {"health", 10}}}});
  Step();
  GateObstacle* stack = world.FindObjectOfType<GateObstacle>();
  // Any damage makes the first cut, so 1 leaves two pieces with the full health of 10 ahead. Then
  // 4 leaves 6 and cuts nothing, 6 uses it up and cuts, 9 leaves 1, and the final 1 cuts the last
  // piece.
  const std::pair<int, std::size_t> steps[] = {{1, 2}, {4, 2}, {6, 1}, {9, 1}, {1, 0}};
  for (auto [damage, left] : steps) {
    stack->TakeDamage(damage);
    EXPECT_EQ(stack->obstacleParts.size(), left) << damage;
  }
}

TEST_F(GateTest, OfferClaimsRebuildTheBambooAndRaiseTheCap) {
  IncrementalGate* gate =
      MakeGate({{"value", 0}, {"bamboo", {{"row", 2}, {"column", 1}, {"height", 3}, {"health", 10}}}});
  Step();
  GateObstacle* stack = world.FindObjectOfType<GateObstacle>();
  stack->TakeDamage(5);
  ASSERT_EQ(stack->obstacleParts.size(), 2u);
  // Both levels are saved before the claim is raised, since the claim is what makes the gate and
  // the stacks take them up.
  SaveManager::SaveValue<int>(Keys::BAMBOO_LEVEL, 2);
  SaveManager::SaveValue<int>(Keys::GATE_CAPACITY, 3);
  offers->claim.Invoke();
  Step();
  // Every stack is back to its full height of three, the one cut above included, and ends in a top
  // piece again.
  for (auto& h : world.FindObjectOfType<GateObstacleArea>()->obstacles) {
    ASSERT_EQ(h->obstacleParts.size(), 3u);
    EXPECT_EQ(h->obstacleParts.back()->name(), "BambooTop");
  }
  EXPECT_EQ(gate->gateLevel, 3);
  EXPECT_EQ(gate->MaxValue(), 300);
  stack->TakeDamage(10);  // the health left from before the rebuild
  // The 1 comes from the cut made at level 0 before the claim: the rebuild restores the pieces but
  // keeps the value the gate has gained.
  EXPECT_EQ(gate->gateValue, 1 + 3);  // level 2 pieces add 3
}

// The gate and its bamboo keep a raw pointer to the offer source; gone first, it must never be
// reached again when the pieces leave the run.
TEST_F(GateTest, PiecesOutlivingTheOfferSourceLeaveTheRunWithoutTouchingIt) {
  IncrementalGate* gate =
      MakeGate({{"value", 0}, {"bamboo", {{"row", 2}, {"column", 1}, {"height", 3}, {"health", 10}}}});
  Step();
  // FakeOffers has two bases, so the cast picks the interface part, which is the pointer the gate
  // holds. Checking it first proves the gate did find this source; otherwise the rest of the test
  // would show nothing.
  ASSERT_EQ(gate->offerManager, static_cast<IOfferClaimSource*>(offers));
  // The order matters: the source must be gone, with a Step in between, before the gate's whole
  // tree is destroyed and its bamboo goes with it.
  world.Destroy(&offers->gameObject());
  Step();
  world.Destroy(gate->gameObject().root());
  Step();
  EXPECT_EQ(world.FindObjectOfType<GateObstacle>(), nullptr);
  EXPECT_EQ(world.FindObjectOfType<IncrementalGate>(), nullptr);
}

}  // namespace

namespace {

TEST_F(GateTest, AuraAndOrbGatesAreSwitchedOffOnceTheLevelLoopHasStarted) {
  auto* levels = world.CreateObject("Levels")->AddComponent<Managers::LevelManagerSOMode>();
  levels->allLevels.resize(2);
  // With two levels, a counter of 2 still keeps every kind, while 3 is past the end and switches
  // off Aura and OrbitalOrb but not Range. The counter is set before each gate is made.
  for (const auto& [counter, kept] : {std::pair{2, true}, std::pair{3, false}}) {
    levels->levelCounter = counter;
    for (const char* kind : {"Aura", "OrbitalOrb", "Range"}) {
      IncrementalGate* gate = MakeGate({{"gateType", kind}});
      const bool expected = kept || std::string(kind) == "Range";
      EXPECT_EQ(gate->gameObject().activeInHierarchy(), expected) << kind << " at " << counter;
      world.Destroy(gate->rootObj.get());
      Step();
    }
  }
}

}  // namespace

namespace {

TEST_F(GateTest, DebrisFallingThroughGatesEnemiesAndPatrolTriggersChangesNothing) {
  IncrementalGate* gate = MakeGate({{"value", 7}}, {60, 0, 60});
  auto* enemyRoot = engine::Templates::Instantiate(world, course_templates::kRoadEnemy, nullptr, {{"health", 5}});
  enemyRoot->transform().SetPosition({60, 0, 60.5f});
  auto* goblinRoot = engine::Templates::Instantiate(world, course_templates::kPatrolGoblin, nullptr,
                                                    {{"patrol", {{"triggerDistance", 0}}}});
  goblinRoot->transform().SetPosition({60, 0, 60});
  Step();
  auto* enemy = enemyRoot->GetComponentInChildren<CountObstacleBase>(true);
  auto* trigger = goblinRoot->GetComponentInChildren<PatrolTrigger>(true);
  // Six pieces start 4 up, at x 59.5 to 60.5 and z 60.2, and are thrown downwards so that they
  // fall between the gate at z 60 and the enemy at z 60.5.
  for (int i = 0; i < 6; ++i) {
    auto* piece = world.CreateObject("Piece");
    piece->transform().SetPosition({59.5f + 0.2f * static_cast<float>(i), 4, 60.2f});
    course_debris::Throw(*piece, {0, -5, 0}, course_debris::RandomTorque(-10, 10), 1.5f, 0);
  }
  StepSeconds(1.0f);
  EXPECT_EQ(gate->gateValue, 7);
  EXPECT_FALSE(gate->IsPassed());
  EXPECT_EQ(enemy->health, 5);
  // A collider that is still enabled is taken as the sign that the patrol has not been set off.
  EXPECT_TRUE(trigger->GetComponent<engine::Collider>()->enabled());
  // Nor can it ever meet the swordman or his held swords.
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(course_debris::kDebrisLayer, RunnerLayers::Player()));
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(course_debris::kDebrisLayer, RunnerLayers::CollectedSword()));
}

}  // namespace
