/*
 * Checks that each of the relay's four animation callbacks raises its matching event list and no
 * other, whether found by name or called directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/foundation/AnimationEventHandler.h"
#include "support/WorldFixture.h"

namespace {

class AnimationEventHandlerTest : public testing_support::WorldTest {};

// The animator calls a clip event's method by its name.
TEST_F(AnimationEventHandlerTest, EachEventNameRaisesOnlyItsOwnList) {
  auto* relay = world.CreateObject("Enemy")->AddComponent<AnimationEventHandler>();
  std::array<int, 4> calls{};
  engine::SceneEvent<>* lists[] = {&relay->onAnimationEvent1, &relay->onAnimationEvent2,
                                   &relay->onAnimationEvent3, &relay->onAnimationEvent4};
  // The index is captured by value so that each listener keeps its own slot, while the counters
  // are shared by reference.
  for (int i = 0; i < 4; ++i) lists[i]->AddListener([&calls, i] { ++calls[i]; });
  Step();

  for (int i = 0; i < 4; ++i) {
    const auto* method = relay->FindMethod("OnAnimationEventCall_" + std::to_string(i + 1));
    ASSERT_NE(method, nullptr) << i;
    (*method)();
    std::array<int, 4> expected{};
    // Counts build up over the loop: after the second event they must be 1, 1, 0, 0, so a stray
    // call to another list shows at once.
    for (int k = 0; k <= i; ++k) expected[k] = 1;
    EXPECT_EQ(calls, expected) << "after event " << i + 1;
  }
  relay->OnAnimationEventCall_3();
  EXPECT_EQ(calls, (std::array<int, 4>{1, 1, 2, 1}));
}

TEST_F(AnimationEventHandlerTest, AnUnboundEventDoesNothing) {
  auto* relay = world.CreateObject("Prop")->AddComponent<AnimationEventHandler>();
  int calls = 0;
  relay->onAnimationEvent2.AddListener([&calls] { ++calls; });
  relay->OnAnimationEventCall_1();
  relay->OnAnimationEventCall_4();
  EXPECT_EQ(calls, 0);
  // An unknown name yields null, so a caller has to check before invoking the result.
  EXPECT_EQ(relay->FindMethod("OnAnimationEventCall_5"), nullptr);
}

}  // namespace
