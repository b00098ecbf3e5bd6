/*
 * Coroutines started on a component run under the world's scheduler, and the tests here pin down
 * when they begin, resume and stop. Host's routines append a word to its log at each stage, so a
 * test compares the log with the order it expects. StartRoutine runs a routine up to its first
 * wait, and stepping the world carries it on from there. The id it returns serves to stop that
 * routine or ask whether it is running, while the scheduler's count shows how many are left.
 * Static assertions settle at compile time which waits can be awaited without being named.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace {
using testing_support::WorldTest;

struct Host : engine::Component {
  std::vector<std::string> log;
  engine::Routine Waits(float s) {
    log.push_back("begin");
    co_await engine::WaitForSeconds{s};
    log.push_back("after");
  }
  engine::Routine Real(float s) {
    co_await engine::WaitForSecondsRealtime{s};
    log.push_back("real");
  }
  engine::Routine Child() {
    log.push_back("child-begin");
    co_await engine::NextFrame{};
    log.push_back("child-end");
  }
  // Child runs up to its own first wait as part of starting Parent, and Parent carries on in the
  // same step in which Child ends.
  engine::Routine Parent() {
    co_await Child();
    log.push_back("parent-end");
  }
  engine::Routine Frames() {
    co_await engine::NextFrame{};
    log.push_back("frame1");
    co_await engine::EndOfFrame{};
    log.push_back("eof");
  }
  // The routine keeps only the pointer, so the caller's flag has to outlive it.
  engine::Routine Until(bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    log.push_back("until");
  }
  // This predicate owns a shared_ptr, so the wait is a named local and is awaited as an lvalue.
  engine::Routine OwnsItsCapture(std::shared_ptr<bool> flag) {
    auto wait = engine::WaitUntil{[flag] { return *flag; }};
    co_await wait;
    log.push_back("owned");
  }
  // Waits written in place, their state held by the routine's locals.
  engine::Routine InPlace(std::shared_ptr<bool> flag) {
    // A local of a coroutine lives in its frame across suspensions, so the lambdas below can
    // safely refer to it.
    auto held = flag;
    co_await engine::WaitUntil{[&held] { return *held; }};
    log.push_back("until");
    co_await engine::WaitWhile{[&held] { return *held; }};
    log.push_back("while");
  }
  engine::Routine Sleeps() { co_await engine::WaitForSeconds{100}; }
  // Its end stops another routine, from a destructor run while the scheduler stops this one.
  engine::Routine StopsOnTheWayOut(engine::RoutineId* other) {
    // Destroying a suspended coroutine destroys its locals, which is how this destructor comes to
    // run when the sleep is cut short. The id is read only then, so what it points to must still
    // exist.
    struct OnExit {
      Host* host;
      engine::RoutineId* id;
      ~OnExit() { host->StopRoutine(*id); }
    } onExit{this, other};
    co_await engine::WaitForSeconds{100};
  }
  engine::Routine Throws() {
    // Waiting first makes the exception surface while the scheduler resumes the routine, not
    // inside StartRoutine.
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public WorldTest {
 protected:
  // The initializer runs once the WorldTest base is built, so world is ready, and each test gets a
  // Host of its own.
  Host* host = world.CreateObject("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceThenResumesAfterScaledSeconds) {
  host->StartRoutine(host->Waits(0.5f));
  EXPECT_EQ(host->log, std::vector<std::string>{"begin"});
  // 0.45 seconds falls short of the 0.5 asked for; the further 0.1 brings the total to 0.55 and
  // passes it.
  StepSeconds(0.45f);
  EXPECT_EQ(host->log.size(), 1u);
  StepSeconds(0.1f);
  EXPECT_EQ(host->log.back(), "after");
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScaleAndScaledWaitHonoursIt) {
  world.clock().timeScale = 0;
  host->StartRoutine(host->Real(0.2f));
  host->StartRoutine(host->Waits(0.2f));
  StepSeconds(0.3f);
  // Real logs nothing before its wait, so "begin" comes first although Waits was started second.
  // With the scale at zero, the scaled wait makes no progress and "after" is missing.
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
  host->StartRoutine(host->Parent());
  EXPECT_EQ(host->log, std::vector<std::string>{"child-begin"});
  Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
  host->StartRoutine(host->Frames());
  EXPECT_TRUE(host->log.empty());
  Step();
  // One step covers both waits: the routine resumes, reaches its end-of-frame wait and is resumed
  // again before the step returns.
  EXPECT_EQ(host->log, (std::vector<std::string>{"frame1", "eof"}));
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
  // True from the start, yet nothing is logged until a step has run: the wait suspends even when
  // its condition already holds.
  bool flag = true;
  host->StartRoutine(host->Until(&flag));
  EXPECT_TRUE(host->log.empty());
  Step();
  EXPECT_EQ(host->log, std::vector<std::string>{"until"});
}

TEST_F(RoutineTest, AwaitedPredicateKeepsWhatItCapturesExactlyOnce) {
  auto flag = std::make_shared<bool>(false);
  host->StartRoutine(host->OwnsItsCapture(flag));
  Step();
  *flag = true;
  Step();
  EXPECT_EQ(host->log, std::vector<std::string>{"owned"});
  // Only the test's own pointer remains. A capture never destroyed would leave the count higher,
  // and one destroyed twice would take it too low.
  EXPECT_EQ(flag.use_count(), 1);  // the routine's copies are gone, no more and no fewer
}

// g++ 12 copies the temporaries of a co_await operand and destroys both: a predicate that
// owns its captures is refused in place, and a wait that captures by reference is safe there.
template <class W>
constexpr bool kAwaitableInPlace = requires { std::declval<W>().operator co_await(); };
// declval of W gives an rvalue, like a wait written in place, and declval of W& an lvalue, like a
// named one. The pair thus tells whether the await operator accepts each form.
template <class W>
constexpr bool kAwaitableNamed = requires { std::declval<W&>().operator co_await(); };
using OwningPredicate = decltype([p = std::shared_ptr<int>()] { return p != nullptr; });
using BorrowingPredicate = decltype([] { return true; });
static_assert(!kAwaitableInPlace<engine::WaitUntil<OwningPredicate>>);
static_assert(!kAwaitableInPlace<engine::WaitWhile<OwningPredicate>>);
static_assert(kAwaitableNamed<engine::WaitUntil<OwningPredicate>>);
static_assert(kAwaitableInPlace<engine::WaitUntil<BorrowingPredicate>>);
static_assert(kAwaitableInPlace<engine::WaitWhile<BorrowingPredicate>>);

TEST_F(RoutineTest, WaitsWrittenInPlaceReleaseWhatTheRoutineHolds) {
  auto flag = std::make_shared<bool>(false);
  host->StartRoutine(host->InPlace(flag));
  // The flag is still false, so neither step may release the first wait.
  Step(2);
  EXPECT_TRUE(host->log.empty());
  *flag = true;
  Step();
  // The same true flag that ends WaitUntil holds WaitWhile back, so this step logs just one word.
  EXPECT_EQ(host->log, std::vector<std::string>{"until"});
  *flag = false;
  Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"until", "while"}));
  EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(RoutineTest, StoppingOneComponentsRoutinesLeavesTheOthersRunning) {
  Host* other = world.CreateObject("other")->AddComponent<Host>();
  auto mine = host->StartRoutine(host->Sleeps());
  auto mineToo = host->StartRoutine(host->Sleeps());
  auto theirs = other->StartRoutine(other->Sleeps());
  // Deactivating the object stops both of its routines, and the count of one left is the other
  // host's.
  host->gameObject().SetActive(false);
  EXPECT_FALSE(host->IsRoutineRunning(mine));
  EXPECT_FALSE(host->IsRoutineRunning(mineToo));
  EXPECT_TRUE(other->IsRoutineRunning(theirs));
  EXPECT_EQ(world.routines().Count(), 1u);

  // Stopped routines leave the list lazily; the ones started later still resume in order.
  host->gameObject().SetActive(true);
  host->StartRoutine(host->Waits(0.1f));
  other->StartRoutine(other->Waits(0.1f));
  StepSeconds(0.2f);
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "after"}));
  EXPECT_EQ(other->log, (std::vector<std::string>{"begin", "after"}));
  // Both short waits have finished, leaving only the other host's long sleep.
  EXPECT_EQ(world.routines().Count(), 1u);
}

TEST_F(RoutineTest, ARoutineEndingMayStopAnother) {
  engine::RoutineId sleeper = host->StartRoutine(host->Sleeps());
  Host* other = world.CreateObject("other")->AddComponent<Host>();
  // The id belongs to a routine on host, but the destructor passes it to StopRoutine on other, so
  // stopping works across components.
  other->StartRoutine(other->StopsOnTheWayOut(&sleeper));
  world.Destroy(&other->gameObject());
  Step();
  EXPECT_FALSE(host->IsRoutineRunning(sleeper));
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopsWhenObjectDeactivatedOrDestroyedOrStopped) {
  host->StartRoutine(host->Waits(0.1f));
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  // Activating the object again does not revive the stopped routine: even well past its 0.1
  // seconds no "after" appears.
  StepSeconds(0.5f);
  EXPECT_EQ(host->log, std::vector<std::string>{"begin"});

  auto id = host->StartRoutine(host->Waits(0.1f));
  EXPECT_TRUE(host->IsRoutineRunning(id));
  host->StopRoutine(id);
  EXPECT_FALSE(host->IsRoutineRunning(id));
  StepSeconds(0.5f);
  // The two entries are the "begin" of each start; an "after" from either routine would make it
  // three.
  EXPECT_EQ(host->log.size(), 2u);

  host->StartRoutine(host->Waits(0.1f));
  world.Destroy(&host->gameObject());
  StepSeconds(0.5f);
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItRunning) {
  host->StartRoutine(host->Waits(0.1f));
  // Unlike deactivating the object, switching off the component alone leaves its routines alone.
  host->SetEnabled(false);
  StepSeconds(0.3f);
  EXPECT_EQ(host->log.back(), "after");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
  // Created before the routines start, so the message is captured whenever it is logged.
  engine::LogCapture log;
  host->StartRoutine(host->Throws());
  // Started after the throwing routine and still waiting when that one fails, so it shows that the
  // scheduler goes on with the rest.
  host->StartRoutine(host->Waits(0.1f));
  StepSeconds(0.3f);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(host->log.back(), "after");
}

}  // namespace
