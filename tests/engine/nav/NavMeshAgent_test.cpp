#include <gtest/gtest.h>

#include "NavFixture.h"
#include "support/MathExpect.h"

namespace {

using engine::Vec3;

class NavMeshAgentTest : public testing_support::NavTest {};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAtItsSpeed) {
  AddGround(20, 20);
  surface->BuildNavMesh();
  ASSERT_TRUE(surface->IsBaked());
  auto* agent = AddAgent({-5, 0, 0});
  agent->speed = 2;
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  StepSeconds(1);
  EXPECT_LT(agent->transform().position().x, -2.5f);  // no faster than 2 m/s
  StepSeconds(6);
  EXPECT_LT(engine::Distance(agent->transform().position(), {5, 0, 0}), 0.2f);
}

TEST_F(NavMeshAgentTest, DisablingTakesTheAgentOffTheCrowd) {
  AddGround(20, 20);
  surface->BuildNavMesh();
  auto* agent = AddAgent({0, 0, 0});
  Step();
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_EQ(nav().agentCount(), 1);
  agent->SetDestination({5, 0, 0});
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(nav().agentCount(), 0);
  StepSeconds(1);
  testing_support::ExpectNear(agent->transform().position(), {0, 0, 0});
}

}  // namespace
