// The road and belt builders' places, widening and level-end offset; speed strips; the sword
// conveyor from the first touch to the rack; and the rack handing its swords over for good.
#include "RunnerFixture.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CourseObjectTemplates.h"
#include "game/runner/course/RoadConveyor.h"
#include "game/runner/player/SwordArea.h"

namespace {

using testing_support::RunnerTest;

class ConveyorTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    runner_templates::Register();
    MinDamages() = {1, 5, 10, 20, 35, 55, 80, 110, 150, 200, 260, 330, 400, 500, 600};
  }
  // A level holding a road builder and a belt 6 to its left (built in one scope, as levels are).
  engine::SceneObject* Level(nlohmann::json roadFields, bool withBelt = true) {
    // The road and belt are created inside one Build call, so that the parts of a level are all
    // there when they look for each other. The Finish object comes first because a road can name
    // it as its endObject.
    return world.Build([&] {
      auto* level = world.CreateObject("Level");
      world.CreateObject("Finish", level);
      engine::Templates::Instantiate(world, course_templates::kRoadGenerator, level, roadFields);
      if (withBelt) {
        auto* belt = engine::Templates::Instantiate(world, course_templates::kSwordConveyor, level, {{"beltCount", 2}});
        belt->transform().SetPosition({-6, 0, 0});
      }
      return level;
    });
  }
  // Puts an object outside any level and does not step, so a test can add listeners or read
  // handles before the first touch.
  engine::SceneObject* Place(const char* name, nlohmann::json fields, engine::Vec3 at) {
    auto* obj = engine::Templates::Instantiate(world, name, nullptr, fields);
    obj->transform().SetPosition(at);
    return obj;
  }
  static std::vector<float> SegmentZ(const RoadGenerator& road) {
    std::vector<float> out;
    for (auto& s : road.generatedRoads) out.push_back(s->transform().localPosition().z);
    return out;
  }
};

TEST_F(ConveyorTest, EmptyPlacesAreLeftOnlyWhileInUseAndTheEndObjectGoesBeyondTheLastPlace) {
  struct Case {
    const char* name;
    bool useEmpty;
    std::vector<float> z;
  };
  // Five places 60 apart run from 0 to 240. Leaving out index 1 drops the 60 and does not close
  // the gap, so the later segments keep their places.
  for (const Case& c : std::vector<Case>{{"in use", true, {0, 120, 180, 240}}, {"not in use", false, {0, 60, 120, 180, 240}}}) {
    SCOPED_TRACE(c.name);
    auto* level = Level({{"roadCount", 5}, {"dstBetweenRoadParts", 60}, {"useEmptySegments", c.useEmpty},
                         {"emptyRoadIndexes", {1}}, {"endObject", "Finish"}}, false);
    auto* road = level->GetComponentInChildren<RoadGenerator>();
    EXPECT_EQ(SegmentZ(*road), c.z);
    // The same in both cases: the end object stands 37.5 beyond the last place at 240, whether or
    // not an earlier one is empty.
    EXPECT_NEAR(level->transform().Find("Finish")->position().z, 277.5f, 1e-3f);
    world.Destroy(level);
    Step();
  }
}

TEST_F(ConveyorTest, AWiderRoadWidensEverySegmentAndMovesTheBeltTowardNegativeX) {
  auto* level = Level({{"roadCount", 2}, {"useWiderRoads", true}, {"widthOffSet", 0.2f}});
  auto* road = level->GetComponentInChildren<RoadGenerator>();
  auto* belt = level->GetComponentInChildren<ConveyorGenerator>();
  for (auto& s : road->generatedRoads) EXPECT_NEAR(s->transform().localScale().x, 1.2f, 1e-5f);
  EXPECT_EQ(belt->generatedRoads.size(), 2u);
  // The belt starts at -6 and is pushed 3.45 further out, to -9.45. If a rebuild measured from the
  // moved position the shift would add up, giving -12.9 after the second GenerateRoads.
  EXPECT_NEAR(belt->transform().position().x, -6 - 3.45f, 1e-3f);
  auto* conveyor = level->GetComponentInChildren<Conveyor>();
  EXPECT_NEAR(conveyor->conveyorCenterRefTr->transform().position().x, -6 - 3.45f, 1e-3f);
  road->GenerateRoads();  // a rebuild keeps the first centre
  EXPECT_NEAR(belt->transform().position().x, -6 - 3.45f, 1e-3f);
}

TEST_F(ConveyorTest, ASlowStripFacesBackwardsAndSlowsThePlayerOnlyWhileHeIsOnIt) {
  MovementController* mover = runner.mover;
  auto* strip = Place(course_templates::kSpeedStrip, {{"addSpeedAmount", -3}}, {0, 0, 0});
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(strip->transform().rotation(), engine::Euler(0, 180, 0))), 1.0f, 1e-5f);
  Step(2);
  EXPECT_EQ(mover->movementSpeed, mover->decidedMovementSpeed - 3);
  // Moving the strip away stands in for the player leaving it; the speed must return exactly to
  // the decided one.
  strip->transform().SetPosition({0, 0, 50});
  Step(2);
  EXPECT_EQ(mover->movementSpeed, mover->decidedMovementSpeed);
}

TEST_F(ConveyorTest, ATouchedSwordJumpsOntoTheBeltOnceRidesItAndIsFiledInTheRack) {
  auto* level = Level({{"roadCount", 2}});
  auto* rack = level->GetComponentInChildren<SwordArea>();
  auto* conveyor = level->GetComponentInChildren<Conveyor>();  // the sword finds it by itself
  Step();
  engine::SceneObject* container = Place(course_templates::kConveyorSword, {{"damage", 4}}, {0, 0, 0});
  auto* element = container->GetComponentInChildren<TransportableElement>();
  int landed = 0, delivered = 0;
  // Both listeners are added before the next frame, because the sword already lies at the player's
  // body and the touch comes at once.
  element->onTransportationStart.AddListener([&] { ++landed; });
  element->onTransportationFinished.AddListener([&] { ++delivered; });
  Step(2);  // the body touches it
  EXPECT_TRUE(element->isTransportationStarted);
  element->CanCollect();  // a second touch while it jumps does nothing
  StepSeconds(1.05f);
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(conveyor->conveyorElements.size(), 1u);
  EXPECT_NEAR(container->transform().position().x, -6, 1e-3f);
  // Read after the landing, so that only the ride is measured: 0.5 s at 10 a second is 5, with 0.2
  // allowed for frame rounding.
  const float z = container->transform().position().z;
  StepSeconds(0.5f);
  EXPECT_NEAR(container->transform().position().z, z + 5, 0.2f) << "10 a second along the belt";
  StepSeconds(3);  // past the end machine (30 from the start)
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(conveyor->conveyorElements.empty());
  ASSERT_EQ(rack->collectableSwordList.size(), 1u);
  // The sword hangs two levels below swordTargets, with one of the rack's places between them.
  EXPECT_EQ(container->parent()->parent(), rack->swordTargets.get());
  EXPECT_EQ(conveyor->conveyorMat.floatArrays[Conveyor::kScrollSpeedProperty], (std::vector<float>{-50}));
}

TEST_F(ConveyorTest, AWorthlessSwordShrinksAwayInACollectorAndStaysPutUnderTheBody) {
  Level({{"roadCount", 2}});
  Place(course_templates::kSwordCollector, {}, {0, 0, 40});
  // The handle is to the object of the element itself, which is what the collector destroys.
  engine::Handle<engine::SceneObject> caught = &Place(course_templates::kConveyorSword, {{"damage", 0}}, {0, 0, 40})
                                                   ->GetComponentInChildren<TransportableElement>()->gameObject();
  auto* touched = Place(course_templates::kConveyorSword, {{"damage", 0}}, {0, 0, 0})
                      ->GetComponentInChildren<TransportableElement>();
  StepSeconds(1);
  EXPECT_FALSE(caught) << "shrunk and destroyed";
  EXPECT_FALSE(touched->isTransportationStarted);
  // Full scale shows that the body's touch did not start the shrinking that the collector causes.
  EXPECT_EQ(touched->transform().localScale(), engine::Vec3(1));
  for (auto* belt : world.FindObjectsOfType<Conveyor>()) EXPECT_TRUE(belt->conveyorElements.empty());
}

TEST_F(ConveyorTest, SwordsThePlayerTookFromTheRackAreNeverReplacedByALaterDelivery) {
  board->unlocked = 3;
  auto* level = Level({{"roadCount", 2}});
  auto* rack = level->GetComponentInChildren<SwordArea>();
  Step();
  // Files a sword straight into the rack without the belt ride. The container is first placed far
  // from the player and the rack is given the sword's parent, not the sword itself.
  auto deliver = [&](int damage) {
    engine::SceneObject* c = Place(course_templates::kConveyorSword, {{"damage", damage}}, {20, 0, -40});
    Step();
    rack->AddSwordToSwordArea(*c->GetComponentInChildren<CollectableSword>()->gameObject().parent());
  };
  for (int d : {6, 7, 8}) deliver(d);
  StepSeconds(0.6f);
  // The player's body reaches the rack and takes it whole.
  rack->transform().SetPosition(runner.player->transform().position());
  Step(2);
  ASSERT_EQ(swords().HeldDamages().size(), 3u);
  rack->transform().SetPosition({20, 0, 80});  // out of the held swords' reach
  // Damages 2, 3 and 4 take the free places; 5 finds none and pushes out 2, the oldest, leaving 3,
  // 4 and 5. Had the rack still counted the swords it handed over, the pushed out ones would be
  // those in the player's hands.
  for (int d : {2, 3, 4, 5}) deliver(d);  // fills the three places, then replaces the oldest on the rack
  StepSeconds(0.6f);
  std::vector<int> held = swords().HeldDamages();
  // Sorted because the order in which the swords are held does not matter here. The rack's list
  // below is compared unsorted, so its order from oldest to newest is checked too.
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, (std::vector<int>{6, 7, 8})) << "no held sword was destroyed";
  std::vector<int> onRack;
  for (auto* s : rack->GetCollectableSwordList()) onRack.push_back(s->swordDamage);
  EXPECT_EQ(onRack, (std::vector<int>{3, 4, 5}));
}

}  // namespace
