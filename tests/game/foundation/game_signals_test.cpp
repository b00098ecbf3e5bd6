/*
 * Installs the event bindings into a scene context and checks that components receive the same bus
 * and cycle controller, and that fired signals reach their subscribers. SetUp runs the installer
 * before a test creates a listener; injection then fills the listener's fields and its Awake
 * subscribes. The heard list of each listener records deliveries as text, so one comparison covers
 * both content and order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "game/foundation/EventInstaller.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/PlaySceneCycleController.h"
#include "support/WorldFixture.h"

namespace {

using namespace sword::events;
using engine::di::SignalBus;

// Takes what the installer binds, as the hub and the next-level button do.
class Listener : public engine::Component, public engine::di::Injectable {
 public:
  SignalBus* signalBus = nullptr;
  PlaySceneCycleController* cycle = nullptr;
  std::vector<std::string> heard;
  void Inject(engine::di::Injector& in) override {
    in.Field(signalBus);
    in.Field(cycle);
  }
  // Dereferences signalBus at once, so injection has to be finished before Awake runs.
  void Awake() override {
    signalBus->Subscribe<EnteredHubEvent>([this] { heard.push_back("hub"); });
    signalBus->Subscribe<EnteredRunnerEvent>([this] { heard.push_back("runner"); });
    // This handler takes the event itself, because it records the arena type that the signal
    // carries.
    signalBus->Subscribe<EnteredArenaEvent>([this](const EnteredArenaEvent& e) {
      heard.push_back("arena " + std::to_string(static_cast<int>(e.ArenaType)));
    });
    signalBus->Subscribe<ArenaEnemyKilledEvent>([this] { heard.push_back("kill"); });
  }
};

class GameSignalsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // The bindings must be in place before the first listener is added, as a listener uses the
    // injected bus as soon as it wakes.
    world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>()->Install<EventInstaller>();
  }
  engine::LogCapture log;
};

TEST_F(GameSignalsTest, InstallerHandsOneBusAndOneCycleControllerToEveryone) {
  auto* a = world.CreateObject("A")->AddComponent<Listener>();
  auto* b = world.CreateObject("B")->AddComponent<Listener>();
  ASSERT_NE(a->signalBus, nullptr);
  ASSERT_NE(a->cycle, nullptr);
  EXPECT_EQ(a->signalBus, b->signalBus);
  EXPECT_EQ(a->cycle, b->cycle);
  // The test sets neither number, so these lines pin the values that the bound controller starts
  // with.
  EXPECT_EQ(a->cycle->runnerCycleTriggerCount, 2);
  EXPECT_EQ(a->cycle->runnerCycleLimit, 5);
}

TEST_F(GameSignalsTest, EverySignalReachesItsSubscribersInOrder) {
  auto* a = world.CreateObject("A")->AddComponent<Listener>();
  auto* b = world.CreateObject("B")->AddComponent<Listener>();
  SignalBus& bus = *a->signalBus;
  bus.Fire(EnteredHubEvent{});
  bus.Fire(EnteredArenaEvent{ArenaType::Island});
  bus.Fire(ArenaEnemyKilledEvent{});
  bus.Fire(EnteredRunnerEvent{});
  // Island shows up as "arena 2", so the integer value of that enumerator is pinned along with the
  // order.
  const std::vector<std::string> expected = {"hub", "arena 2", "kill", "runner"};
  EXPECT_EQ(a->heard, expected);
  EXPECT_EQ(b->heard, expected);
}

TEST_F(GameSignalsTest, ThePopupSignalWithNoSubscriberIsFine) {
  auto* a = world.CreateObject("A")->AddComponent<Listener>();
  // The listener subscribes to four other signal types, so this one is fired with nobody to take
  // it and must leave heard empty and log no error.
  a->signalBus->Fire(ShowIAPPopupEvent{IAPItemType::Bundle3});
  EXPECT_TRUE(a->heard.empty());
  EXPECT_EQ(a->signalBus->SubscriberCount<ShowIAPPopupEvent>(), 0u);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
