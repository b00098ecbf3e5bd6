#include <gtest/gtest.h>

#include <vector>

#include "NavFixture.h"
#include "engine/physics/Collider.h"
#include "support/MathExpect.h"

namespace {

using engine::Vec3;
using engine::nav::CalculatePath;
using engine::nav::SamplePosition;

class NavMeshSurfaceTest : public testing_support::NavTest {
 protected:
  float PathLength(Vec3 from, Vec3 to) {
    std::vector<Vec3> corners;
    if (!CalculatePath(world, from, to, &corners)) return -1;
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += engine::Distance(corners[i - 1], corners[i]);
    return length;
  }
};

TEST_F(NavMeshSurfaceTest, NothingWalkableBakesNothingAndQueriesFail) {
  surface->BuildNavMesh();
  EXPECT_FALSE(surface->IsBaked());
  EXPECT_EQ(surface->bakeCount(), 1);
  Vec3 hit{7};
  EXPECT_FALSE(SamplePosition(world, {0, 0, 0}, 5, &hit));
  std::vector<Vec3> corners{Vec3(1)};
  EXPECT_FALSE(CalculatePath(world, {0, 0, 0}, {1, 0, 0}, &corners));
  EXPECT_TRUE(corners.empty());
  auto* agent = AddAgent({0, 0, 0});
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({1, 0, 0}));
}

TEST_F(NavMeshSurfaceTest, FloorIsSampledAtItsHeightAndMarkersAreCutOutWiderByTheRadius) {
  AddGround(20, 20, {0, 0.37f, 0});
  AddBlock({0, 0.37f, 0}, {2, 2, 2});
  surface->BuildNavMesh();
  ASSERT_TRUE(surface->IsBaked());
  Vec3 hit;
  ASSERT_TRUE(SamplePosition(world, {5, 1, 5}, 1, &hit));
  EXPECT_NEAR(hit.x, 5, 1e-3f);
  EXPECT_NEAR(hit.y, 0.37f, 0.02f);
  EXPECT_NEAR(hit.z, 5, 1e-3f);
  // Inside the block: the nearest floor is past its side plus the agent's radius.
  ASSERT_TRUE(SamplePosition(world, {0.5f, 0.37f, 0}, 3, &hit));
  EXPECT_GE(hit.x, 1 + surface->agentRadius - 0.21f);
  EXPECT_LT(hit.x, 1 + surface->agentRadius + 0.3f);
  EXPECT_NEAR(hit.y, 0.37f, 0.02f);  // the block's top is no island of floor
  EXPECT_FALSE(SamplePosition(world, {0.5f, 0.37f, 0}, 0.5f, &hit));  // not that near
  EXPECT_FALSE(SamplePosition(world, {30, 0, 0}, 5, &hit));           // off the ground
}

TEST_F(NavMeshSurfaceTest, PathsGoAroundAWallAndNotAcrossAGap) {
  AddGround(20, 20);
  AddBlock({0, 0, -2}, {1, 2, 16});  // a wall from z = -10 to 6: the way round is at z > 6
  AddGround(4, 4, {20, 0, 0});       // an island off the main floor
  surface->BuildNavMesh();
  std::vector<Vec3> corners;
  ASSERT_TRUE(CalculatePath(world, {-5, 0, 0}, {5, 0, 0}, &corners));
  ASSERT_GE(corners.size(), 3u);
  testing_support::ExpectNear(corners.front(), {-5, 0, 0}, 1e-3f);
  testing_support::ExpectNear(corners.back(), {5, 0, 0}, 1e-3f);
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) EXPECT_GT(corners[i].z, 6.3f);  // past the wall's end and the radius
  EXPECT_GT(PathLength({-5, 0, 0}, {5, 0, 0}), 16);
  EXPECT_FALSE(CalculatePath(world, {-5, 0, 0}, {20, 0, 0}, &corners));
  EXPECT_TRUE(corners.empty());
}

TEST_F(NavMeshSurfaceTest, ABakeIsASnapshotOfWhatIsThereThen) {
  AddGround(20, 20);
  // Temporary tree capsules across the middle, as the terrain's bake makes them.
  std::vector<engine::SceneObject*> trees;
  for (int i = -9; i <= 9; ++i) {
    engine::SceneObject* t = world.CreateObject("Tree", level);
    t->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule, engine::Color::White())->visible = false;
    t->transform().SetLocalScale(Vec3(1, 2, 1));
    t->transform().SetPosition({static_cast<float>(i), 2, 0});
    trees.push_back(t);
  }
  surface->BuildNavMesh();
  for (auto* t : trees) world.Destroy(t);
  Step();
  EXPECT_EQ(surface->sources().size(), 20u);  // ground and trees, as they were
  EXPECT_LT(PathLength({0, 0, -5}, {0, 0, 5}), 0);  // the row still blocks the way
  surface->BuildNavMesh();
  EXPECT_NEAR(PathLength({0, 0, -5}, {0, 0, 5}), 10, 1e-3f);
  surface->RemoveData();
  EXPECT_FALSE(surface->IsBaked());
  EXPECT_FALSE(SamplePosition(world, {0, 0, 0}, 1, nullptr));
}

TEST_F(NavMeshSurfaceTest, WalkableLayersAndSolidCollidersChooseTheFloor) {
  engine::SceneObject* g = AddGround(10, 10);
  g->SetLayer(3);
  engine::SceneObject* slab = world.CreateObject("Slab", level);  // a collider with no renderer
  slab->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
  slab->transform().SetPosition({20, -0.5f, 0});
  engine::SceneObject* zone = world.CreateObject("Zone", level);  // a trigger is no floor
  auto* trigger = zone->AddComponent<engine::BoxCollider>();
  trigger->SetSize({10, 1, 10});
  trigger->SetIsTrigger(true);
  zone->transform().SetPosition({40, -0.5f, 0});

  surface->walkableLayers = ~(1u << 3);
  surface->BuildNavMesh();
  EXPECT_FALSE(SamplePosition(world, {0, 0, 0}, 1, nullptr));
  EXPECT_TRUE(SamplePosition(world, {20, 0, 0}, 1, nullptr));
  EXPECT_FALSE(SamplePosition(world, {40, 0, 0}, 1, nullptr));
  surface->walkableLayers = 0xFFFFFFFFu;
  surface->BuildNavMesh();
  EXPECT_TRUE(SamplePosition(world, {0, 0, 0}, 1, nullptr));
}

}  // namespace
