// Keys reported by a front end reach game code at the next frame's input stage.
#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "engine/input/Keyboard.h"

namespace {

using engine::KeyCode;

struct KeyWatcher : engine::Component {
  std::vector<bool> downInUpdate;
  void Update() override { downInUpdate.push_back(engine::Keyboard::GetKeyDown(KeyCode::B)); }
};

class KeyboardTest : public testing_support::WorldTest {
 protected:
  engine::KeyboardState& keys() { return world.Service<engine::KeyboardState>(); }
};

TEST_F(KeyboardTest, PressReadsDownForExactlyTheNextFrameAndHeldUntilRelease) {
  auto* watcher = world.CreateObject("w")->AddComponent<KeyWatcher>();
  Step();
  keys().Press(KeyCode::B);
  EXPECT_FALSE(keys().GetKey(KeyCode::B)) << "a press waits for the frame step";
  Step(3);
  EXPECT_EQ(watcher->downInUpdate, (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(keys().GetKey(KeyCode::B));
  keys().Release(KeyCode::B);
  Step();
  EXPECT_FALSE(keys().GetKey(KeyCode::B));
  EXPECT_TRUE(keys().GetKeyUp(KeyCode::B));
  Step();
  EXPECT_FALSE(keys().GetKeyUp(KeyCode::B));
}

TEST_F(KeyboardTest, RepeatedPressesAndStrayReleasesAreIgnoredAndTheEventFiresOncePerPress) {
  std::vector<KeyCode> events;
  keys().keyDown.Add([&](KeyCode k) { events.push_back(k); });
  keys().Release(KeyCode::A);  // never seen down
  keys().Press(KeyCode::A);
  keys().Press(KeyCode::A);  // held: not a new press
  keys().Press(KeyCode::None);
  keys().Press(KeyCode::Count);
  Step();
  EXPECT_EQ(events, (std::vector<KeyCode>{KeyCode::A}));
  EXPECT_FALSE(keys().GetKeyUp(KeyCode::A));
  // A tap within one frame is both down and up in that frame.
  keys().Press(KeyCode::F1);
  keys().Release(KeyCode::F1);
  Step();
  EXPECT_TRUE(keys().GetKeyDown(KeyCode::F1));
  EXPECT_TRUE(keys().GetKeyUp(KeyCode::F1));
  EXPECT_FALSE(keys().GetKey(KeyCode::F1));
}

TEST(KeyboardWithoutWorld, ReadsNothing) { EXPECT_FALSE(engine::Keyboard::GetKeyDown(KeyCode::B)); }

}  // namespace
