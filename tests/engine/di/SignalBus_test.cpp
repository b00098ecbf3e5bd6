/*
 * Checks the rules of SignalBus: a signal type must be declared before use, subscribers run in the
 * order they were added, and a subscription ends by token or when its Connection goes out of
 * scope. Handlers append to calls, which gives the tests the order of delivery, while LogCapture
 * shows whether an error was reported. The final test covers the installer that binds a bus into a
 * container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace di_test::signals {

struct EnteredHub {};
struct EnteredArena {
  int arena = 0;
};
// Left out of SetUp so that using it triggers the error.
struct NeverDeclared {};

namespace {

using engine::di::SignalBus;

class SignalBusTest : public ::testing::Test {
 protected:
  SignalBus bus;
  std::vector<std::string> calls;
  engine::LogCapture log;
  void SetUp() override {
    bus.DeclareSignal<EnteredHub>();
    bus.DeclareSignal<EnteredArena>();
  }
};

TEST_F(SignalBusTest, SubscribersRunInOrderWithTheSignal) {
  bus.Subscribe<EnteredArena>(
      [&](const EnteredArena& s) { calls.push_back("first " + std::to_string(s.arena)); });
  // A handler may leave out the signal argument.
  bus.Subscribe<EnteredArena>([&] { calls.push_back("second"); });
  bus.Subscribe<EnteredHub>([&] { calls.push_back("hub"); });
  bus.Fire(EnteredArena{2});
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "second"}));
  bus.Fire<EnteredHub>();
  EXPECT_EQ(calls.back(), "hub");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SignalBusTest, UnsubscribeStopsDeliveryAndToleratesStaleTokens) {
  auto token = bus.Subscribe<EnteredHub>([&] { calls.push_back("hub"); });
  bus.Unsubscribe(token);
  bus.Unsubscribe(token);
  // 0 is the token a failed Subscribe returns, so it must match no subscription.
  bus.Unsubscribe(0);
  SignalBus other;
  other.DeclareSignal<EnteredHub>();
  auto foreign = other.Subscribe<EnteredHub>([&] { calls.push_back("other"); });
  bus.Subscribe<EnteredHub>([&] { calls.push_back("kept"); });
  bus.Unsubscribe(foreign);  // not ours: nothing of ours goes
  bus.Fire<EnteredHub>();
  other.Fire<EnteredHub>();
  EXPECT_EQ(calls, (std::vector<std::string>{"kept", "other"}));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(bus.SubscriberCount<EnteredHub>(), 1u);
}

TEST_F(SignalBusTest, ChangesDuringAFireAreSafe) {
  // Declared ahead of the handler, which captures them by reference and so sees the tokens
  // assigned afterwards.
  SignalBus::Token self = 0, later = 0;
  self = bus.Subscribe<EnteredHub>([&] {
    calls.push_back("self");
    bus.Unsubscribe(self);
    bus.Unsubscribe(later);
    bus.Subscribe<EnteredHub>([&] { calls.push_back("added"); });
  });
  bus.Subscribe<EnteredHub>([&] { calls.push_back("middle"); });
  later = bus.Subscribe<EnteredHub>([&] { calls.push_back("later"); });
  bus.Fire<EnteredHub>();
  // A removed subscriber that has not run yet is skipped, and an added one waits for the next
  // fire.
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "middle"}));
  calls.clear();
  bus.Fire<EnteredHub>();
  // self ran only once, so there is a single added.
  EXPECT_EQ(calls, (std::vector<std::string>{"middle", "added"}));
}

TEST_F(SignalBusTest, UndeclaredSignalsAreErrorsThatNameThem) {
  bool called = false;
  EXPECT_EQ(bus.Subscribe<NeverDeclared>([&] { called = true; }), 0u);
  bus.Fire<NeverDeclared>();
  EXPECT_FALSE(called);
  // One error from Subscribe and one from Fire.
  EXPECT_EQ(log.Count("undeclared signal 'di_test.signals.NeverDeclared'"), 2);
  EXPECT_EQ(log.lines().front().level, engine::LogLevel::Error);
}

TEST_F(SignalBusTest, FiringWithoutSubscribersIsFine) {
  bus.Fire(EnteredArena{1});
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SignalBusTest, AConnectionEndsItsSubscriptionAndOutlivesTheBusSafely) {
  {
    engine::Connection scoped = bus.Connect<EnteredHub>([&] { calls.push_back("scoped"); });
    engine::Connection undeclared = bus.Connect<NeverDeclared>([&] { calls.push_back("never"); });
    // The undeclared signal gave no subscription, so the Connection starts out disconnected.
    EXPECT_FALSE(undeclared.connected());
    bus.Fire<EnteredHub>();
  }
  // scoped has been destroyed by now, so this fire delivers nothing.
  bus.Fire<EnteredHub>();
  EXPECT_EQ(calls, (std::vector<std::string>{"scoped"}));
  EXPECT_EQ(bus.SubscriberCount<EnteredHub>(), 0u);

  // Declared outside the block so that it outlives the bus.
  engine::Connection late;
  {
    SignalBus gone;
    gone.DeclareSignal<EnteredHub>();
    late = gone.Connect<EnteredHub>([] {});
  }
  late.Disconnect();  // the bus went first: nothing to touch
  EXPECT_FALSE(late.connected());
}

TEST(SignalBusInstaller, BindsOneBusInTheContainer) {
  engine::di::Container c;
  SignalBus& bus = engine::di::SignalBusInstaller::Install(c);
  EXPECT_EQ(c.Resolve<SignalBus>(), &bus);
  // A second install on the same container returns the bus already bound.
  EXPECT_EQ(&engine::di::SignalBusInstaller::Install(c), &bus);
}

}  // namespace
}  // namespace di_test::signals
