/*
 * Tests the ground layer that managers stand on: looking up a single instance, surviving scene
 * loads, raising state-change events, stepping a state machine, passing named events and
 * formatting log lines. Manager instances and their events are reached through static functions,
 * so they are not tied to one test's world. The tests therefore call Init() before relying on a
 * lookup and remove the listeners they add. Faults are checked twice, as an exception and as a
 * logged line, and the LogCapture has to exist before the call that fails.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/ManagerBase.h"
#include "game/foundation/StateMachine.h"

namespace Managers {
// Declared inside Managers so that the fault text carries a qualified name, written with a dot as
// Managers.TestManager.
struct TestManager : Singleton<TestManager> {};
}  // namespace Managers

namespace {
using testing_support::WorldTest;

struct Persistent : PersistentSingleton<Persistent> {};
enum class Mode { A, B };
// Two managers over the same Mode enumeration, to show that the state event belongs to the manager
// type and not to the state type.
struct ModeManager : ManagerBase<ModeManager, Mode> {};
struct OtherManager : ManagerBase<OtherManager, Mode> {};

using StudioCoreTest = WorldTest;

// The three lookups differ when nothing is there: I() logs and throws, Find() searches and returns
// null, and Peek() reports just what an earlier search has found. That is why Peek() stays null
// after the component is added, until Find() has run.
TEST_F(StudioCoreTest, AMissingManagerIsAFaultAndNoneIsEverCreated) {
  Managers::TestManager::Init();
  engine::LogCapture log;
  EXPECT_THROW(Managers::TestManager::I(), SingletonError);
  EXPECT_TRUE(log.Contains("no Managers.TestManager in the scene")) << "the fault is logged too";
  EXPECT_EQ(Managers::TestManager::Find(), nullptr) << "Find is the lookup that may come back empty";
  EXPECT_EQ(Managers::TestManager::Peek(), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<Managers::TestManager>(true).empty());

  auto* m = world.CreateObject("TestManager")->AddComponent<Managers::TestManager>();
  EXPECT_EQ(Managers::TestManager::Peek(), nullptr) << "nothing looked for it yet";
  EXPECT_EQ(Managers::TestManager::Find(), m);
  EXPECT_EQ(Managers::TestManager::Peek(), m);
  EXPECT_EQ(Managers::TestManager::I(), m);
  world.Destroy(&m->gameObject());
  Step();
  EXPECT_EQ(Managers::TestManager::Peek(), nullptr);
  EXPECT_THROW(Managers::TestManager::I(), SingletonError) << "a destroyed manager is not replaced";
}

// Two instances are a fault even for Find(), which tolerates none. SetInstance() settles the doubt
// by naming one, and a refused second SetInstance() leaves the first choice standing.
TEST_F(StudioCoreTest, ASecondManagerIsAFault) {
  Managers::TestManager::Init();
  auto* first = world.CreateObject("one")->AddComponent<Managers::TestManager>();
  auto* second = world.CreateObject("two")->AddComponent<Managers::TestManager>();
  engine::LogCapture log;
  EXPECT_THROW(Managers::TestManager::I(), SingletonError);
  EXPECT_THROW(Managers::TestManager::Find(), SingletonError);
  EXPECT_TRUE(log.Contains("2 of Managers.TestManager in the scene"));

  Managers::TestManager::SetInstance(first);
  EXPECT_EQ(Managers::TestManager::I(), first);
  EXPECT_THROW(Managers::TestManager::SetInstance(second), SingletonError);
  EXPECT_EQ(Managers::TestManager::I(), first);
  // No Step() follows the Destroy(), so an instance that is merely on its way out must already
  // count as replaceable.
  world.Destroy(&first->gameObject());
  Managers::TestManager::SetInstance(second);  // the first one is going: a replacement, not a second
  EXPECT_EQ(Managers::TestManager::I(), second);
  // The chosen instance is static and would otherwise outlive this test's world.
  Managers::TestManager::Init();
}

TEST_F(StudioCoreTest, AMissingManagerInACallbackIsLoggedAndTheFrameGoesOn) {
  struct AsksForTheManager : engine::Component {
    int updates = 0;
    void Update() override {
      // Counted before the lookup throws, so `updates` proves that the callback ran in both
      // frames. Two faults with two log lines each make the four lines expected below.
      ++updates;
      Managers::TestManager::I();
    }
  };
  Managers::TestManager::Init();
  auto* asker = world.CreateObject("asker")->AddComponent<AsksForTheManager>();
  engine::LogCapture log;
  Step(2);
  EXPECT_EQ(asker->updates, 2);
  EXPECT_EQ(log.Count("no Managers.TestManager in the scene"), 4) << "each fault: its own line and the callback's";
  EXPECT_TRUE(world.FindObjectsOfType<Managers::TestManager>(true).empty());
}

TEST_F(StudioCoreTest, PersistentSingletonSurvivesSceneLoads) {
  world.RegisterScene(1, "One", [](engine::World&, engine::Scene&) {});
  world.LoadSceneNow(1);
  Persistent::Init();
  auto* made = world.CreateObject("Persistent")->AddComponent<Persistent>();
  auto* p = Persistent::I();
  EXPECT_EQ(p, made);
  EXPECT_EQ(p->gameObject().scene(), &world.persistentScene());
  // Loading the scene again replaces what belongs to it. The singleton stays the same object
  // because it sits in the persistent scene by then.
  world.LoadSceneNow(1);
  EXPECT_EQ(Persistent::I(), p);
  Persistent::Init();
}

TEST_F(StudioCoreTest, SetStateRaisesOwnEventEvenForSameState) {
  ModeManager::Init();
  world.CreateObject("ModeManager")->AddComponent<ModeManager>();
  int mode = 0, other = 0;
  auto id = ModeManager::OnStateChange().Add([&] { ++mode; });
  auto id2 = OtherManager::OnStateChange().Add([&] { ++other; });
  ModeManager::I()->SetState(Mode::B);
  // Setting B while already in B raises the event again, which gives the count of 2; a listener
  // must not take the event as proof of a different state.
  ModeManager::I()->SetState(Mode::B);
  EXPECT_EQ(ModeManager::I()->State, Mode::B);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(other, 0);
  // The listeners capture locals by reference while the events are static. Left in place, they
  // would write to dead variables on the next raise.
  ModeManager::OnStateChange().Remove(id);
  OtherManager::OnStateChange().Remove(id2);
}

// Writes each call into a log shared with the other states, so the order between states can be
// compared. `next` is the answer of Update(): null keeps the machine where it is, another state
// makes it move. Neither pointer is owned.
struct RecState : IState {
  std::vector<std::string>* log;
  std::string name;
  IState* next = nullptr;
  RecState(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Start() override { log->push_back(name + ".Start"); }
  void Exit() override { log->push_back(name + ".Exit"); }
  IState* Update() override {
    log->push_back(name + ".Update");
    return next;
  }
};
struct Machine : StateMachine {
  void Start() override {}
};

TEST(StateMachineTest, StepsToSuccessorWithExitThenStart) {
  std::vector<std::string> log;
  Machine m;
  m.Update();  // no state: nothing
  RecState a(&log, "a"), b(&log, "b");
  // SetState() puts the state in place without calling its Start(): the log holds nothing but
  // a.Update after the next step.
  m.SetState(&a);
  m.Update();
  EXPECT_EQ(log, std::vector<std::string>{"a.Update"});
  a.next = &b;
  // This step runs a.Update, which returns b, then a.Exit and b.Start. The update of b waits for
  // the next step.
  m.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.Update", "a.Exit", "b.Start"}));
  EXPECT_EQ(m.state, &b);
}

TEST_F(StudioCoreTest, EventBusCallsListenersInOrderAndIgnoresUnknownNames) {
  world.CreateObject("EventManager")->AddComponent<Managers::EventManager>();
  std::vector<int> calls;
  auto first = Managers::EventManager::StartListening("hit", [&](const Managers::EventMessage& m) {
    // any_cast needs the exact stored type, so the sender has to pass an int, and at() throws if
    // the message has no "n".
    calls.push_back(std::any_cast<int>(m.at("n")));
  });
  auto second = Managers::EventManager::StartListening("hit", [&](const Managers::EventMessage&) { calls.push_back(-1); });
  Managers::EventManager::TriggerEvent("hit", {{"n", 5}});
  EXPECT_EQ(calls, (std::vector<int>{5, -1}));
  // Removal goes by the value that StartListening() returned, so it must be kept for as long as
  // the listener is registered.
  Managers::EventManager::StopListening("hit", first);
  Managers::EventManager::StopListening("hit", second);
  Managers::EventManager::TriggerEvent("hit", {{"n", 6}});
  Managers::EventManager::TriggerEvent("never", {});
  EXPECT_EQ(calls.size(), 2u);
}

TEST(LogHelperTest, ColourTextRoundsHalvesToEven) {
  EXPECT_EQ(LogHelper::ColorText({1, 0.92156863f, 0.015686275f, 1}), "#FFEB04");
  // 0.1 * 255 = 25.5 goes up to 26 (1A) and 0.3 * 255 = 76.5 goes down to 76 (4C), each to the
  // even neighbour; rounding halves up would give 4D. Alpha is not part of the text.
  EXPECT_EQ(LogHelper::ColorText({0.1f, 0.2f, 0.3f, 1}), "#1A334C");
  EXPECT_EQ(LogHelper::ColorText({0.5f, 0.5f, 0.5f, 0}), "#808080");
}

TEST(LogHelperTest, LineFormat) {
  EXPECT_EQ(LogHelper::FormatLine("Hello", {1, 0.92156863f, 0.015686275f, 1}, "Managers.LevelManagerSOMode", "LoadLevel", 0),
            "<color=#FFEB04>[[Managers.LevelManagerSOMode.LoadLevel] [Line:0]] \xE2\x9E\xA1 Hello</color>");
}

// The signature is cut down to class and method: return type, arguments, trailing const, the
// template note in brackets and a lambda's suffix all go, and "::" becomes ".". A free function
// has a placeholder for its class, an empty signature one for both names.
TEST(LogHelperTest, CallerParsing) {
  struct Case {
    const char* sig;
    const char* cls;
    const char* method;
  } cases[] = {
      {"void Managers::LevelManagerSOMode::LoadLevel(int)", "Managers.LevelManagerSOMode", "LoadLevel"},
      {"static T* Singleton<T>::I() [with T = Managers::GameManager]", "Singleton<T>", "I"},
      {"const std::vector<int>& Foo::Bar() const", "Foo", "Bar"},
      {"void Outer::Run()::<lambda()>", "Outer", "Run"},
      {"int main()", "EMPTY_CLASS_NAME", "main"},
      {"", "EMPTY_CLASS_NAME", "EMPTY_METHOD_NAME"},
  };
  for (auto& c : cases) {
    auto caller = LogHelper::ParseCaller(c.sig);
    EXPECT_EQ(caller.className, c.cls) << c.sig;
    EXPECT_EQ(caller.methodName, c.method) << c.sig;
  }
}

namespace Caller {
struct Reporter {
  void Report() { LogHelper::Warning("set-up missing", engine::Color::Yellow()); }
};
}  // namespace Caller

TEST(LogHelperTest, WritesWarningNamingTheCaller) {
  engine::LogCapture log;
  Caller::Reporter{}.Report();
  // Stops the test here if nothing was logged, since the checks below index the first line. The
  // searched text ends before the line number, so moving Report() within the file does no harm.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
  EXPECT_NE(log.lines()[0].text.find("[[{anonymous}.Caller.Reporter.Report] [Line:"), std::string::npos)
      << log.lines()[0].text;
}

}  // namespace
