/*
 * Checks how long event listeners live: through a scoped Connection, through removal by id while
 * the event is being raised, and through the component that registered them. The tests raise an
 * event before and after ending a listener and compare what was heard with the listener counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/SceneObject.h"

namespace {

TEST(Connection, EndsItsListenerOnlyAndSurvivesTheEventGoingFirst) {
  engine::Event<int> ev;
  std::vector<int> heard;
  ev.Add([&](int v) { heard.push_back(v); });
  {
    engine::Connection scoped = ev.Connect([&](int v) { heard.push_back(v * 10); });
    // Both listeners run, in the order they were added, giving 1 and 10. Leaving the block ends
    // the scoped one, so the next Invoke adds just 2.
    ev.Invoke(1);
  }
  ev.Invoke(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));

  engine::Connection moved;
  {
    engine::Connection first = ev.Connect([&](int v) { heard.push_back(v * 100); });
    // The move hands over the listener, so the end of first does not remove it: the count stays at
    // 2 until moved disconnects.
    moved = std::move(first);
  }
  EXPECT_EQ(ev.Count(), 2u);
  moved.Disconnect();
  EXPECT_EQ(ev.Count(), 1u);

  auto gone = std::make_unique<engine::SceneEvent<>>();
  engine::Connection late = gone->Connect([] {});
  gone.reset();
  late.Disconnect();  // the event went first: nothing to touch
  EXPECT_FALSE(late.connected());
}

TEST(Connection, SceneEventRemovesOneHandlerAndKeepsTheRaiseOrder) {
  engine::SceneEvent<> ev;
  std::vector<int> ran;
  engine::SceneEvent<>::Id second = 0;
  engine::SceneEvent<>::Id self = 0;
  // The handlers capture the ids by reference and read them when the event is raised, after the
  // assignments have happened.
  self = ev.AddListener([&] {
    ran.push_back(1);
    ev.RemoveListener(self);  // removing itself does not skip the next one
  });
  ev.AddListener([&] {
    ran.push_back(2);
    // Relies on ids being handed out one after another: second + 1 is the fourth listener.
    ev.RemoveListener(second + 1);  // a later one, removed while raised: not run
  });
  second = ev.AddListener([&] { ran.push_back(3); });
  ev.AddListener([&] { ran.push_back(4); });
  ev.Invoke();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  // Handlers 2 and 3 are left, as 1 removed itself and 2 removed 4.
  EXPECT_EQ(ev.GetListenerCount(), 2u);
  EXPECT_FALSE(ev.RemoveListener(self));
}

struct Listener : engine::Component {
  engine::Event<>* source = nullptr;
  int* heard = nullptr;
  void Awake() override {
    // Registers through the component, which ties the listener to its lifetime. source is
    // dereferenced here, so it must be set before Awake runs.
    Listen(*source, [this] { ++*heard; });
  }
};

class ConnectionWorldTest : public testing_support::WorldTest {};

// A listener that captures `this` ends with its component; the others stay.
TEST_F(ConnectionWorldTest, ComponentListenersEndWithTheComponent) {
  engine::Event<> click;
  int heard = 0, others = 0;
  click.Add([&] { ++others; });
  // Build holds Awake back until the lambda returns, when source and heard are set.
  auto* l = world.Build([&] {
    auto* c = world.CreateObject("listener")->AddComponent<Listener>();
    c->source = &click;
    c->heard = &heard;
    return c;
  });
  click.Invoke();
  world.Destroy(l);
  click.Invoke();  // still there until the end of the frame
  Step();
  click.Invoke();
  // The listener hears the first two clicks but not the one after the Step; the plain handler
  // hears all three.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(others, 3);
  EXPECT_EQ(click.Count(), 1u);
}

}  // namespace
