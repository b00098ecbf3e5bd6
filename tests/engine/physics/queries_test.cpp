/*
 * Casts rays and overlap volumes at a fixed row of four shapes and checks which colliders come
 * back, in what order and with what hit data. The fixture rebuilds the row before each test, and
 * helpers reduce results to name lists, so one comparison covers both membership and order. A
 * parameterised suite puts the same mask and trigger setting through a ray, a box and a sphere.
 * Later tests move or disable objects and query again without a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Physics.h"
#include "support/MathExpect.h"
#include "support/PhysicsFixture.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vec3;
using testing_support::ExpectNear;
using testing_support::PhysicsTest;

std::vector<std::string> Names(const std::vector<engine::Collider*>& found) {
  std::vector<std::string> out;
  for (auto* c : found) out.push_back(c->name());
  return out;
}

// Along +X from the origin: a wall at 5, a trigger at 10, a ball on layer 8 at 15, a capsule at 20.
class Queries : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Wall", {5, 0, 0}, {1, 4, 4});
    Box("Zone", {10, 0, 0}, {2, 2, 2}, true);
    // Ball alone goes on layer 8, which is what lets the mask cases pick it out or leave it out.
    Sphere("Ball", {15, 0, 0}, 1)->gameObject().SetLayer(8);
    Place("Pole", {20, 0, 0})->AddComponent<engine::CapsuleCollider>();
  }
  std::vector<std::string> RayNames(Vec3 origin, int mask = Physics::kDefaultRaycastLayers,
                                    QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal) {
    std::vector<std::string> out;
    for (auto& h : Physics::RaycastAll(origin, {1, 0, 0}, 100, mask, q)) out.push_back(h.collider->name());
    return out;
  }
};

TEST_F(Queries, RaycastFindsTheNearestWithPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, &hit));  // the direction need not be unit length
  EXPECT_EQ(hit.collider->name(), "Wall");
  // Wall is 1 wide and centred at 5, so its near face is at 4.5; the reach of 4.4 below stops just
  // short of it.
  ExpectNear(hit.point, {4.5f, 0, 0});
  ExpectNear(hit.normal, {-1, 0, 0});
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, &hit, 4.4f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
  // A zero direction gives no ray to follow and must report a miss.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));

  ASSERT_TRUE(Physics::Raycast({15, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider->name(), "Ball");
  ExpectNear(hit.normal, {0, 1, 0});
  // The default capsule tops out at y = 1, so a ray from y = 5 travels 4. Its side is at 19.5,
  // which is 2.5 from x = 17.
  ASSERT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, &hit));  // onto the capsule's top cap
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  ASSERT_TRUE(Physics::Raycast({17, 0.2f, 0}, {1, 0, 0}, &hit));  // onto its side
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}

TEST_F(Queries, RaycastAllIsSortedByDistanceAndSkipsWhatItStartsIn) {
  EXPECT_EQ(RayNames({0, 0, 0}), (std::vector<std::string>{"Wall", "Zone", "Ball", "Pole"}));
  EXPECT_EQ(RayNames({5, 0, 0}), (std::vector<std::string>{"Zone", "Ball", "Pole"}));  // starts in the wall
}

struct MaskCase {
  const char* name;
  int mask;
  // UseGlobal defers to globalHitsTriggers, while Ignore and Collide override it; those two cases
  // set the global to the opposite value to prove it.
  QueryTriggerInteraction q;
  bool globalHitsTriggers;
  std::vector<std::string> expected;
};

class QueryMasks : public Queries, public testing::WithParamInterface<MaskCase> {};

TEST_P(QueryMasks, LayersAndTriggersFilterEveryQuery) {
  const MaskCase& c = GetParam();
  Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
  EXPECT_EQ(RayNames({0, 0, 0}, c.mask, c.q), c.expected) << "ray";
  // The box takes half extents, so it spans x from 2.5 to 22.5, and the sphere spans 4 to 21; both
  // reach all four shapes. Creation order matches distance order, so one expected list serves the
  // sorted ray and the overlaps alike.
  EXPECT_EQ(Names(Physics::OverlapBox({12.5f, 0, 0}, {10, 3, 3}, engine::Identity(), c.mask, c.q)), c.expected)
      << "box";
  EXPECT_EQ(Names(Physics::OverlapSphere({12.5f, 0, 0}, 8.5f, c.mask, c.q)), c.expected) << "sphere";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueryMasks,
    testing::Values(MaskCase{"Everything", Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, true,
                             {"Wall", "Zone", "Ball", "Pole"}},
                    MaskCase{"GlobalSkipsTriggers", Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, false,
                             {"Wall", "Ball", "Pole"}},
                    MaskCase{"IgnoreTriggers", Physics::kAllLayers, QueryTriggerInteraction::Ignore, true,
                             {"Wall", "Ball", "Pole"}},
                    MaskCase{"CollideWithTriggers", Physics::kAllLayers, QueryTriggerInteraction::Collide, false,
                             {"Wall", "Zone", "Ball", "Pole"}},
                    MaskCase{"OnlyLayer8", 1 << 8, QueryTriggerInteraction::UseGlobal, true, {"Ball"}},
                    MaskCase{"AllButLayer8", ~(1 << 8), QueryTriggerInteraction::UseGlobal, true,
                             {"Wall", "Zone", "Pole"}}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(Queries, OverlapsUseExactShapesAndOrientation) {
  // A thin box turned across the X axis falls between the wall and the zone; along X it reaches both.
  EXPECT_EQ(Names(Physics::OverlapBox({7.5f, 0, 0}, {2.2f, 0.1f, 0.1f}, engine::Euler(0, 90, 0))),
            (std::vector<std::string>{}));
  // With half extent 2.2 the box spans 5.3 to 9.7, past the wall's far face at 5.5 and the zone's
  // near face at 9. Turned, it covers only 7.4 to 7.6.
  EXPECT_EQ(Names(Physics::OverlapBox({7.5f, 0, 0}, {2.2f, 0.1f, 0.1f})), (std::vector<std::string>{"Wall", "Zone"}));
  // The centre is about 2.12 from the ball's centre, so 1.12 from its surface: 0.6 falls short
  // although the bounds overlap, and 1.2 reaches.
  EXPECT_EQ(Names(Physics::OverlapSphere({13.5f, 1.5f, 0}, 0.6f)), (std::vector<std::string>{}));  // off the ball
  EXPECT_EQ(Names(Physics::OverlapSphere({13.5f, 1.5f, 0}, 1.2f)), (std::vector<std::string>{"Ball"}));
}

TEST_F(Queries, SeeTransformsAsTheyAreAndOnlyEnabledColliders) {
  engine::SceneObject* wall = world.Find("Wall");
  wall->transform().SetPosition({5, 10, 0});  // no step in between
  EXPECT_EQ(RayNames({0, 0, 0}), (std::vector<std::string>{"Zone", "Ball", "Pole"}));
  world.Find("Zone")->GetComponent<engine::Collider>()->SetEnabled(false);
  world.Find("Pole")->SetActive(false);
  EXPECT_EQ(RayNames({0, 0, 0}), (std::vector<std::string>{"Ball"}));
  Box("New", {2, 0, 0});
  EXPECT_EQ(RayNames({0, 0, 0}), (std::vector<std::string>{"New", "Ball"}));
}

TEST_F(Queries, ColliderBoundsAndClosestPoint) {
  auto* box = Box("Turned", {0, 0, -10}, {2, 2, 2});
  box->transform().SetEulerAngles({0, 45, 0});
  box->transform().SetLocalScale({1, 2, 1});
  engine::Bounds b = box->bounds();
  // Turning a square of half side 1 by 45 degrees makes it reach sqrt(2) along X and Z, while the
  // Y scale doubles the half height to 2.
  ExpectNear(b.min, {-std::sqrt(2.0f), -2, -10 - std::sqrt(2.0f)});
  ExpectNear(b.max, {std::sqrt(2.0f), 2, -10 + std::sqrt(2.0f)});
  ExpectNear(box->ClosestPoint({0, 5, -10}), {0, 2, -10});
  ExpectNear(box->ClosestPoint({0, 0.5f, -10}), {0, 0.5f, -10});  // inside: itself
  auto* ball = world.Find("Ball")->GetComponent<engine::Collider>();
  ExpectNear(ball->ClosestPoint({15, 0, 4}), {15, 0, 1});
}

}  // namespace
