#include "game/flow/LevelButtons.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/hub/HubManager.h"

namespace {

// The win panel's button may carry other listeners (sounds, analytics): the next-level
// behaviour going takes only its own.
class LevelButtonsTest : public testing_support::WorldTest {};

TEST_F(LevelButtonsTest, NextLevelButtonGoingLeavesOtherListenersOfItsButton) {
  auto* obj = world.CreateObject("NextLevelButton");
  auto* button = obj->AddComponent<engine::ui::Button>();
  auto* next = obj->AddComponent<TarnwickUIButtonNextLevel>();
  int others = 0;
  button->onClick.Add([&others] { ++others; });
  Step();
  EXPECT_EQ(button->onClick.Count(), 2u);
  world.Destroy(next);
  Step();
  EXPECT_EQ(button->onClick.Count(), 1u);
  button->onClick.Invoke();
  EXPECT_EQ(others, 1);
}

}  // namespace
