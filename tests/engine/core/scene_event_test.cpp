/*
 * Checks the order, arguments and listener count of engine::SceneEvent, and what happens when a
 * handler changes the list during Invoke.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneEvent.h"

namespace {

TEST(SceneEvent, HandlersRunInOrderWithTheArguments) {
  engine::SceneEvent<int, const char*> ev;
  std::vector<int> order;
  ev.AddListener([&order](int v, const char*) { order.push_back(v); });
  // Adds 1 only if the string arrives too: 3 * 10 + 1 = 31.
  ev.AddListener([&order](int v, const char* s) { order.push_back(v * 10 + (s[0] == 'x')); });
  ev.Invoke(3, "x");
  EXPECT_EQ(order, (std::vector<int>{3, 31}));
  EXPECT_EQ(ev.GetListenerCount(), 2u);
  engine::SceneEvent<> empty;
  empty.Invoke();  // nothing bound: nothing happens
}

TEST(SceneEvent, ChangesWhileRaisedAreSafe) {
  engine::SceneEvent<> ev;
  int late = 0, afterClear = 0;
  // Each raise adds one more listener, so the second raise runs one, not two.
  ev.AddListener([&] { ev.AddListener([&late] { ++late; }); });
  ev.Invoke();
  EXPECT_EQ(late, 0);  // added while raised: waits for the next raise
  ev.Invoke();
  EXPECT_EQ(late, 1);

  engine::SceneEvent<> clearing;
  clearing.AddListener([&] { clearing.RemoveAllListeners(); });
  clearing.AddListener([&afterClear] { ++afterClear; });
  clearing.Invoke();
  // Removal takes effect within the same raise, unlike adding.
  EXPECT_EQ(afterClear, 0);
  EXPECT_EQ(clearing.GetListenerCount(), 0u);
}

}  // namespace
