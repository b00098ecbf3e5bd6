#include <gtest/gtest.h>

#include <memory>

#include "WorldFixture.h"
#include "engine/core/Log.h"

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
  engine::Routine Until(bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    log.push_back("until");
  }
  engine::Routine OwnsItsCapture(std::shared_ptr<bool> flag) {
    auto wait = engine::WaitUntil{[flag] { return *flag; }};
    co_await wait;
    log.push_back("owned");
  }
  engine::Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public WorldTest {
 protected:
  Host* host = world.CreateObject("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceThenResumesAfterScaledSeconds) {
  host->StartRoutine(host->Waits(0.5f));
  EXPECT_EQ(host->log, std::vector<std::string>{"begin"});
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
  EXPECT_EQ(host->log, (std::vector<std::string>{"frame1", "eof"}));
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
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
  EXPECT_EQ(flag.use_count(), 1);  // the routine's copies are gone, no more and no fewer
}

TEST_F(RoutineTest, StopsWhenObjectDeactivatedOrDestroyedOrStopped) {
  host->StartRoutine(host->Waits(0.1f));
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  StepSeconds(0.5f);
  EXPECT_EQ(host->log, std::vector<std::string>{"begin"});

  auto id = host->StartRoutine(host->Waits(0.1f));
  EXPECT_TRUE(host->IsRoutineRunning(id));
  host->StopRoutine(id);
  EXPECT_FALSE(host->IsRoutineRunning(id));
  StepSeconds(0.5f);
  EXPECT_EQ(host->log.size(), 2u);

  host->StartRoutine(host->Waits(0.1f));
  world.Destroy(&host->gameObject());
  StepSeconds(0.5f);
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItRunning) {
  host->StartRoutine(host->Waits(0.1f));
  host->SetEnabled(false);
  StepSeconds(0.3f);
  EXPECT_EQ(host->log.back(), "after");
}

TEST_F(RoutineTest, ExceptionIsLoggedAndStopsOnlyThatRoutine) {
  engine::LogCapture log;
  host->StartRoutine(host->Throws());
  host->StartRoutine(host->Waits(0.1f));
  StepSeconds(0.3f);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(host->log.back(), "after");
}

}  // namespace
