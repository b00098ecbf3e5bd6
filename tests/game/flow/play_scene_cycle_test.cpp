/*
 * Checks how the controller counts scene entries and uses the Runner count to choose the next
 * scene and report a tracking event. Entries go in through RegisterPlaySceneChange, and a listener
 * added in SetUp collects event names for comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/PlaySceneCycleController.h"

namespace {

class PlaySceneCycleTest : public ::testing::Test {
 protected:
  PlaySceneCycleController cycle;
  std::vector<std::string> events;
  void SetUp() override {
    cycle.onTrackEvent.Add([this](const std::string& e) { events.push_back(e); });
  }
  void EnterRunner(int times) {
    for (int i = 0; i < times; ++i) cycle.RegisterPlaySceneChange(PlaySceneType::Runner);
  }
};

TEST_F(PlaySceneCycleTest, NextSceneByRunnerCountWithDefaults) {
  struct Case {
    int runnerCount;
    PlaySceneType next;
    const char* event;
  } cases[] = {
      {0, PlaySceneType::Hub, nullptr},
      {1, PlaySceneType::Hub, nullptr},
      {2, PlaySceneType::Runner, "runner_cycle_spawn_on_runner"},
      {4, PlaySceneType::Runner, "runner_cycle_spawn_on_runner"},
      {5, PlaySceneType::Hub, "runner_cycle_limit_reached_spawn_on_hub"},
  };
  for (auto& c : cases) {
    // All rows share one controller, so both the counts and the recorded events must be emptied
    // before each row.
    cycle.subsequentPlaySceneEnterCounts.clear();
    events.clear();
    EnterRunner(c.runnerCount);
    EXPECT_EQ(cycle.GetNextPlaySceneType(), c.next) << c.runnerCount;
    // Exactly one event is expected: passing 2, 3 and 4 on the way to 5 entries must leave none
    // behind.
    if (c.event)
      EXPECT_EQ(events, std::vector<std::string>{c.event});
    else
      EXPECT_TRUE(events.empty());
  }
}

TEST_F(PlaySceneCycleTest, LimitStartsTheCountAgain) {
  EnterRunner(5);
  EXPECT_TRUE(cycle.IsRunnercycleLimitReached());
  EnterRunner(1);
  // The sixth entry in a row counts as 1, not 6.
  EXPECT_EQ(cycle.GetSubsequentPlaySceneEnterCount(PlaySceneType::Runner), 1);
}

TEST_F(PlaySceneCycleTest, EntriesResetTheOtherCount) {
  EnterRunner(3);
  cycle.RegisterPlaySceneChange(PlaySceneType::Hub);
  // A Hub entry leaves the Runner count alone, whereas the Arena entry below clears it.
  EXPECT_EQ(cycle.GetSubsequentPlaySceneEnterCount(PlaySceneType::Runner), 3);
  cycle.RegisterPlaySceneChange(PlaySceneType::Arena);
  EXPECT_EQ(cycle.GetSubsequentPlaySceneEnterCount(PlaySceneType::Runner), 0);
  EnterRunner(1);
  EXPECT_EQ(cycle.GetSubsequentPlaySceneEnterCount(PlaySceneType::Arena), 0);
  // The Hub count outlives both the Arena and the Runner entry.
  EXPECT_EQ(cycle.GetSubsequentPlaySceneEnterCount(PlaySceneType::Hub), 1);
}

}  // namespace
