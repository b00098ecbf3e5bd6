/*
 * Checks that presses, moves and releases given to the event system also show in the polled mouse
 * state, with the pressed and released edges lasting until the next Step.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace {
using InputStateTest = testing_support::WorldTest;

TEST_F(InputStateTest, PointerEventsThroughTheEventSystemShowInThePolledState) {
  auto& events = world.Service<engine::ui::EventSystem>();
  events.PointerDown({100, 200});
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  Step();
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  events.PointerMove({120, 200});
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vec2(120, 200));
  events.PointerUp({120, 200});
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  // The held state drops at once, in the same frame as the release edge.
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  Step();
  EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
}

}  // namespace
