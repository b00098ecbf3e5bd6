/*
 * Builds event systems and a disabler in a small test world and checks which of them stays active
 * as scenes come and go. The disabler collects the active event systems when it is created, later
 * ones reach it through a RegisterEventSystem component or a direct call, and one is left in
 * charge. Creation only fills the list, and the first switching off shows after a Step, while a
 * later registration takes effect without one.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputModule.h"
#include "game/ui/EventSystemDisabler.h"
#include "support/WorldFixture.h"

namespace {
using engine::ui::InputModule;

class EventSystemDisablerTest : public testing_support::WorldTest {
 protected:
  InputModule* MakeEventSystem(const char* name) {
    return world.CreateObject(name)->AddComponent<InputModule>();
  }
  // What a later scene brings: its own event system and the component that registers it.
  InputModule* LoadSceneWithEventSystem(const char* name) {
    // The field is assigned inside the Build callback, so the reference is in place once Build
    // returns, and callers check the outcome without a Step.
    return world.Build([&] {
      InputModule* es = MakeEventSystem(name);
      world.CreateObject("RegisterEventSystem")->AddComponent<RegisterEventSystem>()->eventSystem = es;
      return es;
    });
  }
  // As the scene that keeps the event systems in line makes it.
  EventSystemDisabler* MakeDisabler() {
    return world.CreateObject("EventSystemDisabler")->AddComponent<EventSystemDisabler>();
  }
  static bool Active(InputModule* es) { return es->gameObject().activeSelf(); }
};

TEST_F(EventSystemDisablerTest, CreationRegistersTheActiveOnesAndTheFirstFrameKeepsOne) {
  InputModule* first = MakeEventSystem("EventSystem");
  InputModule* second = MakeEventSystem("EventSystem (2)");
  MakeEventSystem("Off")->gameObject().SetActive(false);
  auto* disabler = MakeDisabler();
  // Three were made, but "Off" was inactive before the disabler came, so it is not listed.
  ASSERT_EQ(disabler->eventSystems.size(), 2u);
  EXPECT_EQ(disabler->eventSystems[0], first);
  EXPECT_TRUE(Active(second));
  Step();
  EXPECT_TRUE(Active(first));
  EXPECT_FALSE(Active(second));
}

TEST_F(EventSystemDisablerTest, LaterSceneIsSwitchedOffAndTheFirstSwitchedBackOn) {
  InputModule* first = MakeEventSystem("EventSystem");
  MakeDisabler();
  Step();
  // Switched off by hand, so that only the registration below can bring it back.
  first->gameObject().SetActive(false);
  InputModule* later = LoadSceneWithEventSystem("Arena EventSystem");
  EXPECT_TRUE(Active(first));
  EXPECT_FALSE(Active(later));
  EXPECT_EQ(EventSystemDisabler::I()->eventSystems.size(), 2u);
}

TEST_F(EventSystemDisablerTest, RegisteringTheOneInChargeAgainAddsNothing) {
  InputModule* first = MakeEventSystem("EventSystem");
  auto* disabler = MakeDisabler();
  world.Build([&] {
    world.CreateObject("RegisterEventSystem")->AddComponent<RegisterEventSystem>()->eventSystem = first;
  });
  disabler->RegisterEventSystem(first);
  Step();
  EXPECT_EQ(disabler->eventSystems.size(), 1u);
  EXPECT_TRUE(Active(first));
}

TEST_F(EventSystemDisablerTest, WhenTheFirstIsGoneTheEarliestLiveOneTakesCharge) {
  InputModule* first = MakeEventSystem("EventSystem");
  auto* disabler = MakeDisabler();
  Step();
  InputModule* second = LoadSceneWithEventSystem("Hub EventSystem");
  ASSERT_FALSE(Active(second));
  world.Destroy(&first->gameObject());
  Step();
  InputModule* third = LoadSceneWithEventSystem("Arena EventSystem");
  EXPECT_TRUE(Active(second));
  EXPECT_FALSE(Active(third));
  // The destroyed first keeps its slot: dead first, second and third make 3.
  EXPECT_EQ(disabler->eventSystems.size(), 3u);
}

}  // namespace
