/*
 * Checks how timed input scripts are read and played, and how screen sizes given as text are read.
 * A script is parsed from JSON into events sorted by time, or refused with a one-line reason.
 * Deliver is then called with rising times and feeds the events that are due into the engine's
 * global input and the canvas, returning false when a click's object cannot be found in time.
 * Delays add up: a click that had to wait moves the events after it by the same amount.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST(InputScriptTest, ParsesAndRejectsWithOneLineReasons) {
  std::string error;
  auto ok = app::InputScript::Parse(
      R"([{"t":0.6,"move":[0.4,0.8]},{"t":0.5,"down":[0.5,0.8]},{"t":1.2,"up":[0.4,0.8]},{"t":2,"click":"NextLevelButton"}])",
      error);
  ASSERT_TRUE(ok) << error;
  ASSERT_EQ(ok->events().size(), 4u);
  // In the text the move at 0.6 comes before the press at 0.5, so index 0 is the press only if the
  // events have been sorted.
  EXPECT_EQ(ok->events()[0].kind, app::InputEvent::Kind::Down);  // sorted by time
  EXPECT_EQ(ok->events()[3].name, "NextLevelButton");
  EXPECT_TRUE(app::InputScript::Parse(R"([{"t":0,"down":[0,1]},{"t":0,"up":[1,0]}])", error))
      << "edges are in";
  auto typed = app::InputScript::Parse(R"([{"t":1,"type":"500"}])", error);
  ASSERT_TRUE(typed) << error;
  EXPECT_EQ(typed->events()[0].kind, app::InputEvent::Kind::Type);
  // The typed text is kept in the same field as a click's target, and kind tells the two apart.
  EXPECT_EQ(typed->events()[0].name, "500");
  // Points outside 0..1 included: the text says so.
  const char* bad[] = {"{}",
                       "[{\"down\":[0,0]}]",
                       "[{\"t\":-1,\"down\":[0,0]}]",
                       "[{\"t\":1}]",
                       "[{\"t\":1,\"down\":[0]}]",
                       "[{\"t\":1,\"down\":[0,0],\"up\":[0,0]}]",
                       "[{\"t\":1,\"click\":\"\"}]",
                       "[{\"t\":1,\"type\":5}]",
                       "[{\"t\":1,\"type\":\"5\",\"click\":\"A\"}]",
                       "not json",
                       "[{\"t\":1,\"down\":[1.01,0.5]}]",
                       "[{\"t\":1,\"move\":[0.5,-0.01]}]",
                       "[{\"t\":1,\"up\":[1e300,0]}]",
                       "[{\"t\":1,\"move\":[0.5,-1e39]}]",
                       "[{\"t\":1,\"click\":\"A\",\"wait\":0}]",
                       "[{\"t\":1,\"click\":\"A\",\"wait\":\"2\"}]",
                       "[{\"t\":1,\"down\":[0,0],\"wait\":2}]"};
  // The refused cases include a wait on something other than a click, a wait that is not a
  // positive number, and two actions in one event. The coordinates 1e300 and -1e39 are too large
  // for a float, so they must be refused as well and not slip through a conversion.
  for (auto* text : bad) {
    // Cleared each time, so that a reason left by the case before cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(app::InputScript::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

class InputDeliveryTest : public testing_support::WorldTest {};

TEST_F(InputDeliveryTest, EventsArriveWhenDueAndUnknownClicksStopTheRun) {
  std::string error;
  auto script = app::InputScript::Parse(R"([{"t":0.5,"down":[0.5,0.25]},{"t":1,"click":"Nope"}])", error);
  ASSERT_TRUE(script);
  // At 0.4 nothing is due, which is still a success. An event counts as due when the time equals
  // its own, as the next call at 0.5 shows.
  EXPECT_TRUE(script->Deliver(world, 0.4, error));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  EXPECT_TRUE(script->Deliver(world, 0.5, error));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  engine::Vec2 expected(0.5f * engine::Screen::width(), 0.75f * engine::Screen::height());
  EXPECT_EQ(engine::Input::mousePosition(), expected);  // origin top left in the file, bottom left on screen
  // This click has no wait, so its missing object stops the run the moment it is due.
  EXPECT_FALSE(script->Deliver(world, 1.0, error));
  EXPECT_NE(error.find("'Nope'"), std::string::npos);
}

// A panel that opens later than the script expected: the click waits for it and the rest of
// the script comes as much later; past its wait a missing object still stops the run.
TEST_F(InputDeliveryTest, AWaitingClickHoldsTheScriptUntilItsObjectIsThere) {
  // The button needs a canvas above it, a size and an Image to be clickable. It starts inactive,
  // and the script treats that the same as an object that does not exist.
  auto* canvasObj = world.CreateObject("Canvas");
  canvasObj->AddComponent<engine::ui::Canvas>();
  auto* late = world.CreateObject("Late", canvasObj);
  engine::ui::RequireRectTransform(*late).SetSizeDelta({200, 100});
  late->AddComponent<engine::ui::Image>();
  int clicks = 0;
  late->AddComponent<engine::ui::Button>()->onClick.Add([&] { ++clicks; });
  late->SetActive(false);
  world.Step(0.02f);

  std::string error;
  auto script = app::InputScript::Parse(
      R"([{"t":1,"click":"Late","wait":5},{"t":1.5,"down":[0.5,0.5]},{"t":2,"click":"Gone","wait":1}])", error);
  ASSERT_TRUE(script) << error;
  EXPECT_TRUE(script->Deliver(world, 1.0, error));
  // The click was due at 1 and may wait until 6, so 3.0 is still no error. The press at 1.5 is
  // held back with it, although its own time has passed.
  EXPECT_TRUE(script->Deliver(world, 3.0, error));  // still waiting: nothing after it either
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  late->SetActive(true);
  // One step after the activation, so that the canvas has taken in the button before the script
  // looks for it.
  world.Step(0.02f);
  // The click lands here, 2.5 later than its time of 1. From now on that delay is added to the
  // later events: the press moves from 1.5 to 4.0 and the click on "Gone" from 2 to 4.5.
  EXPECT_TRUE(script->Deliver(world, 3.5, error));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(script->Deliver(world, 3.9, error));
  EXPECT_FALSE(engine::Input::GetMouseButton(0));  // due at 1.5 + 2.5
  EXPECT_TRUE(script->Deliver(world, 4.0, error));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  EXPECT_TRUE(script->Deliver(world, 5.4, error));  // "Gone" is due at 4.5 and may wait until 5.5
  // The end of the wait is exclusive: 5.4 still passes, while at exactly 4.5 + 1 = 5.5 the run
  // stops.
  EXPECT_FALSE(script->Deliver(world, 5.5, error));
  EXPECT_NE(error.find("'Gone'"), std::string::npos);
}

// The density is optional and becomes 400 when left out, and the separator may be a capital X. A
// density of 0 is accepted, a width of 0 is not. Signs and inner spaces are refused, though common
// number readers would take them, and so are nan, inf and 1e39, which does not fit a float.
TEST(ScreenSpecTest, Table) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
    float dpi;
  } cases[] = {{"1080x1920@400", true, 1080, 1920, 400},
               {"1600X2560@240", true, 1600, 2560, 240},
               {"720x1280", true, 720, 1280, 400},
               {"0x100@1", false, 0, 0, 0},
               {"100x", false, 0, 0, 0},
               {"axb", false, 0, 0, 0},
               {"100x200@", false, 0, 0, 0},
               {"100x200@x", false, 0, 0, 0},
               {"100x200@nan", false, 0, 0, 0},
               {"100x200@inf", false, 0, 0, 0},
               {"100x200@1e39", false, 0, 0, 0},
               {"100x200@0", true, 100, 200, 0},
               {"+100x200", false, 0, 0, 0},
               {"100x 200", false, 0, 0, 0}};
  for (auto& c : cases) {
    auto screen = app::ParseScreenSpec(c.text);
    EXPECT_EQ(screen.has_value(), c.ok) << c.text;
    // Goes on to the numbers only when a value is both present and expected. A wrong acceptance or
    // refusal has already been reported above, and an empty result must not be dereferenced.
    if (!screen || !c.ok) continue;
    EXPECT_EQ(screen->width, c.w);
    EXPECT_EQ(screen->height, c.h);
    EXPECT_EQ(screen->dpi, c.dpi);
  }
}

}  // namespace
