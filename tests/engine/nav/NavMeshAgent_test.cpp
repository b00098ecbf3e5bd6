#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "NavFixture.h"
#include "support/MathExpect.h"

namespace {

using engine::Vec3;

class NavMeshAgentTest : public testing_support::NavTest {
 protected:
  // A 20 x 20 floor with a wall across the middle (x = 0) from z = -10 to z = 6.
  void BakeWalledFloor() {
    AddGround(20, 20);
    AddBlock({0, 0, -2}, {1, 2, 16});
    surface->BuildNavMesh();
    ASSERT_TRUE(surface->IsBaked());
  }
  static bool InWall(Vec3 p, float radius) { return std::abs(p.x) < 0.5f + radius && p.z < 6 + radius; }
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAtItsSpeed) {
  AddGround(20, 20);
  surface->BuildNavMesh();
  auto* agent = AddAgent({-5, 0, 0});
  agent->speed = 2;
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  EXPECT_TRUE(agent->hasPath());
  testing_support::ExpectNear(agent->destination(), {5, 0, 0}, 1e-3f);
  StepSeconds(1);
  EXPECT_LT(agent->transform().position().x, -3);  // no faster than 2 m/s
  EXPECT_NEAR(engine::Magnitude(agent->velocity()), 2, 0.05f);
  EXPECT_NEAR(agent->remainingDistance(), 5 - agent->transform().position().x, 0.05f);
  // Turned toward where it walks (+X is a yaw of 90 degrees).
  testing_support::ExpectNear(agent->transform().rotation() * Vec3(0, 0, 1), {1, 0, 0}, 1e-3f);
  StepSeconds(6);
  testing_support::ExpectNear(agent->transform().position(), {5, 0, 0}, 0.05f);
  EXPECT_LT(engine::Magnitude(agent->velocity()), 0.01f);
  EXPECT_NEAR(agent->remainingDistance(), 0, 0.05f);
}

TEST_F(NavMeshAgentTest, WalksAroundAnObstacleWithoutEnteringIt) {
  BakeWalledFloor();
  auto* agent = AddAgent({-5, 0, 0});
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  bool entered = false;
  float maxZ = 0;
  for (int i = 0; i < 60 * 12; ++i) {
    Step();
    Vec3 p = agent->transform().position();
    entered = entered || InWall(p, 0.3f);
    maxZ = std::max(maxZ, p.z);
  }
  EXPECT_FALSE(entered);
  EXPECT_GT(maxZ, 6.3f);
  testing_support::ExpectNear(agent->transform().position(), {5, 0, 0}, 0.05f);
}

// A chaser sets its destination every frame on a target that walks round the wall's end:
// the path's end slides along with it and the chaser never cuts through the wall.
TEST_F(NavMeshAgentTest, AChaserFollowsATargetThatKeepsMovingRoundTheWall) {
  BakeWalledFloor();
  auto* chaser = AddAgent({-5, 0, -8});
  chaser->speed = 4;
  bool entered = false;
  Vec3 target{-5, 0, 0};
  for (int frame = 0; frame < 60 * 16; ++frame) {
    float t = static_cast<float>(frame) / 60;
    // Up the near side, round the end at z = 8, down the far side, then stand.
    float along = std::min(t * 2, 26.0f);
    if (along < 8)
      target = {-5, 0, along};
    else if (along < 18)
      target = {-5 + (along - 8), 0, 8};
    else
      target = {5, 0, 8 - (along - 18)};
    ASSERT_TRUE(chaser->SetDestination(target));
    Step();
    entered = entered || InWall(chaser->transform().position(), 0.3f);
  }
  EXPECT_FALSE(entered);
  testing_support::ExpectNear(chaser->transform().position(), {5, 0, 0}, 0.06f);
}

TEST_F(NavMeshAgentTest, MoveSlidesAlongTheMeshAndNeverLeavesIt) {
  BakeWalledFloor();
  auto* agent = AddAgent({-3, 0, 0});
  Step();
  for (int i = 0; i < 200; ++i) agent->Move({0.1f, 0, 0.02f});  // pushed into the wall
  Vec3 p = agent->transform().position();
  EXPECT_LE(p.x, -0.5f - agent->radius + 0.25f);
  EXPECT_GT(p.z, 1);  // slid along its face
  EXPECT_FALSE(InWall(p, 0.3f));
  for (int i = 0; i < 300; ++i) agent->Move({-0.1f, 0, -0.1f});  // out to the corner of the floor
  p = agent->transform().position();
  EXPECT_GE(p.x, -10 + 0.3f);
  EXPECT_GE(p.z, -10 + 0.3f);
  EXPECT_NEAR(p.y, 0, 0.02f);
  Vec3 hit;
  EXPECT_TRUE(engine::nav::SamplePosition(world, p, 0.01f, &hit));
}

TEST_F(NavMeshAgentTest, WarpAndAMovedTransformPlaceTheAgentAtOnce) {
  BakeWalledFloor();
  auto* agent = AddAgent({-5, 0, 0});
  agent->SetDestination({-5, 0, 8});
  StepSeconds(0.5f);
  EXPECT_TRUE(agent->Warp({5, 0.3f, -5}));
  testing_support::ExpectNear(agent->transform().position(), {5, 0, -5}, 1e-3f);
  EXPECT_FALSE(agent->hasPath());  // a warp drops the path
  StepSeconds(1);
  testing_support::ExpectNear(agent->transform().position(), {5, 0, -5}, 1e-3f);
  EXPECT_FALSE(agent->Warp({50, 0, 0}));  // nowhere near the mesh
  testing_support::ExpectNear(agent->transform().position(), {5, 0, -5}, 1e-3f);

  // A nudge into the wall is followed along the mesh, not through it.
  ASSERT_TRUE(agent->Warp({1.2f, 0, -5}));
  agent->transform().SetPosition({0.8f, 0, -5});
  Step();
  EXPECT_GE(agent->transform().position().x, 0.5f + agent->radius - 0.25f);
  EXPECT_NEAR(agent->transform().position().z, -5, 0.05f);

  // Moving the object by hand (a reset to the start point) keeps the destination.
  agent->SetDestination({8, 0, -8});
  agent->transform().SetPosition({8, 0, 8});
  Step();
  EXPECT_GT(agent->transform().position().z, 7.5f);
  EXPECT_TRUE(agent->hasPath());
  StepSeconds(8);
  testing_support::ExpectNear(agent->transform().position(), {8, 0, -8}, 0.05f);
}

TEST_F(NavMeshAgentTest, DisablingTakesTheAgentOffTheCrowdAndEnablingPutsItBack) {
  AddGround(20, 20);
  surface->BuildNavMesh();
  auto* agent = AddAgent({0, 0, 0});
  auto* other = AddAgent({0, 0, 3});
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_EQ(nav().agentCount(), 2);
  agent->SetDestination({5, 0, 0});
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(nav().agentCount(), 1);
  other->SetDestination({0, 0, -3});  // walks through where the disabled one stands
  StepSeconds(3);
  testing_support::ExpectNear(agent->transform().position(), {0, 0, 0});
  EXPECT_LT(std::abs(other->transform().position().x), 0.05f);
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({40, 0, 0}));  // no mesh near
  EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
  StepSeconds(4);
  testing_support::ExpectNear(agent->transform().position(), {5, 0, 0}, 0.05f);
  other->gameObject().SetActive(false);
  EXPECT_EQ(nav().agentCount(), 1);
}

TEST_F(NavMeshAgentTest, AgentsJoinALaterBakeAndFollowTheNewMesh) {
  auto* agent = AddAgent({-5, 0, 0});
  EXPECT_FALSE(agent->isOnNavMesh());
  AddGround(20, 20);
  surface->BuildNavMesh();
  EXPECT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  StepSeconds(0.5f);
  AddBlock({0, 0, -2}, {1, 2, 16});
  surface->BuildNavMesh();  // a wall appears: the walk goes on around it
  bool entered = false;
  for (int i = 0; i < 60 * 12; ++i) {
    Step();
    entered = entered || InWall(agent->transform().position(), 0.3f);
  }
  EXPECT_FALSE(entered);
  testing_support::ExpectNear(agent->transform().position(), {5, 0, 0}, 0.05f);
}

TEST_F(NavMeshAgentTest, SpeedStopsAndPauseHoldTheAgent) {
  AddGround(40, 10);
  surface->BuildNavMesh();
  struct Case {
    const char* what;
    void (*set)(engine::nav::NavMeshAgent&, engine::World&);
    float expectX;  // after 2 s from x = -10 toward x = 10
  };
  const Case cases[] = {
      {"full speed", [](engine::nav::NavMeshAgent&, engine::World&) {}, -10 + 7 - 0.8f},
      {"speed 0", [](engine::nav::NavMeshAgent& a, engine::World&) { a.speed = 0; }, -10},
      {"stopped", [](engine::nav::NavMeshAgent& a, engine::World&) { a.isStopped = true; }, -10},
      {"paused", [](engine::nav::NavMeshAgent&, engine::World& w) { w.clock().timeScale = 0; }, -10},
      {"stopping distance", [](engine::nav::NavMeshAgent& a, engine::World&) {
         a.stoppingDistance = 18;  // arrives 18 m short, less what it takes to brake
       }, -8 + 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* agent = AddAgent({-10, 0, 0});
    agent->acceleration = 1000;  // no ramp, so the figures are plain
    c.set(*agent, world);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    StepSeconds(2);
    EXPECT_NEAR(agent->transform().position().x, c.expectX, 0.9f);
    EXPECT_TRUE(agent->hasPath());
    world.clock().timeScale = 1;
    world.Destroy(&agent->gameObject());
    Step();
  }
}

TEST_F(NavMeshAgentTest, AngularSpeedLimitsTheTurn) {
  AddGround(40, 40);
  surface->BuildNavMesh();
  auto* agent = AddAgent({0, 0, 0});
  agent->angularSpeed = 90;
  agent->acceleration = 1000;
  agent->SetDestination({0, 0, -15});  // behind it: a half turn at 90 deg/s takes 2 s
  StepSeconds(1);
  Vec3 f = agent->transform().rotation() * Vec3(0, 0, 1);
  EXPECT_NEAR(std::abs(f.x), 1, 0.05f);  // a quarter of the way round after 1 s
  StepSeconds(1.1f);
  testing_support::ExpectNear(agent->transform().rotation() * Vec3(0, 0, 1), {0, 0, -1}, 0.02f);
  agent->updateRotation = false;
  agent->transform().SetRotation(engine::Identity());
  agent->SetDestination({8, 0, -8});
  StepSeconds(1);
  testing_support::ExpectNear(agent->transform().rotation() * Vec3(0, 0, 1), {0, 0, 1}, 1e-4f);
}

// An agent walks down a corridor through a loose group standing in its way.
struct Crossing {
  float leaderSideways = 0;    // farthest the walker strays from its line
  float groupDisplaced = 0;    // farthest one of the group was pushed
  float leaderTime = 0;        // seconds to arrive
};

Crossing Cross(int leaderPriority, int groupPriority) {
  engine::World world;
  engine::SceneObject* level = world.CreateObject("Level");
  engine::SceneObject* ground = world.CreateObject("Ground", level);
  ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::White());
  ground->transform().SetLocalScale({30, 1, 10});
  ground->transform().SetPosition({0, -0.5f, 0});
  level->AddComponent<engine::nav::NavMeshSurface>()->BuildNavMesh();
  auto add = [&](Vec3 at, int priority) {
    engine::SceneObject* o = world.CreateObject("Agent");
    o->transform().SetPosition(at);
    auto* agent = o->AddComponent<engine::nav::NavMeshAgent>();
    agent->avoidancePriority = priority;
    return agent;
  };
  auto* leader = add({-10, 0, 0}, leaderPriority);
  std::vector<engine::nav::NavMeshAgent*> group;
  std::vector<Vec3> start;
  for (int i = 0; i < 6; ++i) {
    Vec3 p{static_cast<float>(-2 + 2 * (i % 3)), 0, i < 3 ? 0.6f : -0.6f};
    group.push_back(add(p, groupPriority));
    start.push_back(p);
  }
  leader->SetDestination({10, 0, 0});
  Crossing c;
  for (int frame = 0; frame < 60 * 15; ++frame) {
    world.Step(1.0f / 60);
    Vec3 p = leader->transform().position();
    c.leaderSideways = std::max(c.leaderSideways, std::abs(p.z));
    for (std::size_t i = 0; i < group.size(); ++i)
      c.groupDisplaced = std::max(c.groupDisplaced, engine::Distance(group[i]->transform().position(), start[i]));
    if (c.leaderTime == 0 && engine::Distance(p, {10, 0, 0}) < 0.1f) c.leaderTime = (frame + 1) / 60.0f;
  }
  return c;
}

TEST(NavMeshAgentPriority, TheMoreImportantAgentKeepsItsLineAndTheOthersMakeWay) {
  Crossing even = Cross(50, 50);
  Crossing boss = Cross(0, 50);
  Crossing low = Cross(99, 50);
  EXPECT_GT(even.leaderTime, 0);
  EXPECT_GT(boss.leaderTime, 0);
  EXPECT_LT(boss.leaderSideways, even.leaderSideways * 0.5f);
  EXPECT_GT(boss.groupDisplaced, even.groupDisplaced);
  EXPECT_LE(boss.leaderTime, even.leaderTime);
  // A less important walker is the one that steps round.
  EXPECT_GE(low.leaderSideways, even.leaderSideways * 0.9f);
}

TEST_F(NavMeshAgentTest, TheCrowdHoldsAHundredAgentsAndTurnsAwayTheRest) {
  AddGround(60, 60);
  surface->BuildNavMesh();
  std::vector<engine::nav::NavMeshAgent*> agents;
  for (int i = 0; i < engine::nav::NavWorld::kMaxAgents + 3; ++i)
    agents.push_back(AddAgent({-25.0f + static_cast<float>(i % 12) * 2, 0, -25.0f + static_cast<float>(i / 12) * 2}));
  EXPECT_EQ(nav().agentCount(), engine::nav::NavWorld::kMaxAgents);
  EXPECT_FALSE(agents.back()->isOnNavMesh());
  for (std::size_t i = 100; i < agents.size(); ++i) agents[i]->SetEnabled(false);
  EXPECT_EQ(nav().agentCount(), 100);
  const Vec3 shift{26, 0, 26};
  for (int i = 0; i < 100; ++i)
    ASSERT_TRUE(agents[i]->SetDestination(agents[i]->transform().position() + shift));
  std::vector<Vec3> goals;
  for (int i = 0; i < 100; ++i) goals.push_back(agents[i]->destination());
  StepSeconds(16);
  // A block that moves together jostles a little: each ends next to its place, none overlap.
  int exact = 0;
  for (int i = 0; i < 100; ++i) {
    Vec3 p = agents[i]->transform().position();
    EXPECT_LT(engine::Distance(p, goals[i]), 0.8f) << i;
    exact += engine::Distance(p, goals[i]) < 0.06f ? 1 : 0;
    for (int j = 0; j < i; ++j) EXPECT_GT(engine::Distance(p, agents[j]->transform().position()), 0.9f);
  }
  EXPECT_GT(exact, 80);
}

TEST_F(NavMeshAgentTest, AnAgentTurnedAwayJoinsWhenThereIsRoom) {
  AddGround(60, 60);
  surface->BuildNavMesh();
  std::vector<engine::nav::NavMeshAgent*> agents;
  for (int i = 0; i <= engine::nav::NavWorld::kMaxAgents; ++i)
    agents.push_back(AddAgent({-25.0f + static_cast<float>(i % 12) * 2, 0, -25.0f + static_cast<float>(i / 12) * 2}));
  EXPECT_FALSE(agents.back()->isOnNavMesh());
  agents.front()->SetEnabled(false);
  Step();
  EXPECT_TRUE(agents.back()->isOnNavMesh());
  EXPECT_EQ(nav().agentCount(), engine::nav::NavWorld::kMaxAgents);
}

}  // namespace
