/*
 * Checks what Tracker sends to the event log and what it writes to the engine log. The fixture
 * opens the process-wide EventLog on a temporary directory, the tests call Tracker, and the
 * results are read back from events.jsonl while the log is still open. Custom events go out under
 * the "publisher" service, ad milestones under "social" and attribution events under
 * "attribution". The level counter and the saved ad counts are inputs that must be in place before
 * the matching Tracker call.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "SceneManagers.h"
#include "StoreFixture.h"
#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/di/SceneContext.h"
#include "engine/services/EventLog.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"

namespace {

using engine::services::EventLog;
using engine::services::LoggedEvent;
using engine::services::ParamValue;
using testing_support::TempDir;

class TrackerTest : public testing_support::WorldStoreTest {
 protected:
  TempDir data;
  void SetUp() override { ASSERT_TRUE(EventLog::Default().Open(data.path().string())); }
  // EventLog::Default() is shared by all tests in the process, so it is closed and its memory
  // cleared here. This runs before the data member is destroyed, so the file is closed before its
  // directory goes away.
  void TearDown() override {
    EventLog::Default().Close();
    EventLog::Default().ClearMemory();
  }
  std::vector<LoggedEvent> FileEvents() const {
    return EventLog::ReadFile(data.path().string() + "/events.jsonl");
  }
  // Picks the social events out of the file in the order they were written, which lets a test
  // compare the whole sequence at once.
  std::vector<std::string> SocialEvents() const {
    std::vector<std::string> names;
    for (const LoggedEvent& e : FileEvents())
      if (e.service == "social") names.push_back(e.event);
    return names;
  }
};

TEST_F(TrackerTest, CustomEventsReachThePublisherInTheDocumentedFormat) {
  // Thirty steps before the first event move the clock to 0.5 seconds, 30 times 1/60, which the t
  // field is compared with below.
  Step(30);
  Tracker* tracker = testing_support::MakeManager<Tracker>(world, "Tracker");
  tracker->Track("x");
  tracker->Track("y", 7);
  tracker->Track("z", 3, {{"name", "Runner"}, {"count", 12}, {"ratio", 0.25}});

  std::ifstream in(data.path().string() + "/events.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  nlohmann::json first = nlohmann::json::parse(line);
  // The t value is copied from the parsed line so that the comparison covers the exact set of
  // keys; the time itself is checked separately with a tolerance. The level 1 is what Track sends
  // when no level is given.
  EXPECT_EQ(first, (nlohmann::json{{"t", first["t"]},
                                   {"service", "publisher"},
                                   {"event", "x"},
                                   {"level", 1},
                                   {"params", nlohmann::json::object()}}));
  EXPECT_NEAR(first["t"].get<double>(), 0.5, 1e-4);

  std::vector<LoggedEvent> events = FileEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].event, "y");
  EXPECT_EQ(events[1].level, 7);
  EXPECT_TRUE(events[1].params.empty());
  const LoggedEvent& z = events[2];
  EXPECT_EQ(z.level, 3);
  // Keyed by name so that the check does not depend on the order of the parameters in the file.
  std::map<std::string, ParamValue> params;
  for (auto& p : z.params) params[p.key] = p.value;
  EXPECT_EQ(params.size(), 3u);
  EXPECT_EQ(params["name"], ParamValue(std::string("Runner")));
  // The count went in as an int but comes back as a 64-bit integer, so the expected value needs
  // the LL suffix to match the stored alternative.
  EXPECT_EQ(params["count"], ParamValue(12LL));
  EXPECT_EQ(params["ratio"], ParamValue(0.25));
}

TEST_F(TrackerTest, LogLinesOnlyWhenLogsEnabled) {
  Tracker* tracker = testing_support::MakeManager<Tracker>(world, "Tracker");
  engine::LogCapture log;
  // Tracked before logsEnabled is set, so this event must leave no such line, while the three
  // after it must.
  tracker->Track("quiet");
  EXPECT_FALSE(log.Contains("tracking event quiet"));
  tracker->logsEnabled = true;
  tracker->Track("first");
  tracker->Track("second", 4);
  tracker->Track("third", 5, {{"a", 1}});
  EXPECT_TRUE(log.Contains("\xE2\x9E\xA1 tracking event first</color>"));
  EXPECT_TRUE(log.Contains("\xE2\x9E\xA1 tracking event second level: 4</color>"));
  EXPECT_TRUE(log.Contains("\xE2\x9E\xA1 tracking event third level: 5</color>"));
}

TEST_F(TrackerTest, SpawnEventsReadTheLevelCounterAtTheCall) {
  // The level manager's counter, as the scene binds it for the tracker.
  struct Counter : ILevelCounter {
    int value = 4;
    int LevelCounter() const override { return value; }
  } levelCounter;
  auto* context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
  // Bound before the tracker is made, and by address: the test changes value later and expects the
  // tracker to see the change. levelCounter must outlive those calls.
  context->container().Bind<ILevelCounter>(&levelCounter);
  Tracker* tracker = testing_support::MakeManager<Tracker>(world, "Tracker");
  tracker->TrackSpawnOnHub(PlaySceneType::Arena);
  // Changed between calls to show that the counter is read at each call. The level sent is the
  // counter plus one: 4 gives 5 in the first event, and 9 gives 10 in the other three.
  levelCounter.value = 9;
  tracker->TrackEnteredRunnerFromHub(42);
  tracker->TrackedEnteredArena(static_cast<ArenaType>(2), 17);
  tracker->TrackSpawnOnHub(PlaySceneType::Runner);

  std::vector<LoggedEvent> events = FileEvents();
  ASSERT_EQ(events.size(), 4u);
  auto expect = [](const LoggedEvent& e, const std::string& name, int level,
                   const std::vector<std::pair<std::string, ParamValue>>& params) {
    EXPECT_EQ(e.service, "publisher");
    EXPECT_EQ(e.event, name);
    EXPECT_EQ(e.level, level) << name;
    std::vector<std::pair<std::string, ParamValue>> got;
    for (auto& p : e.params) got.emplace_back(p.key, p.value);
    // Both sides are sorted, so the parameters are compared as a set of pairs and their order is
    // free.
    std::sort(got.begin(), got.end());
    auto want = params;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << name;
  };
  expect(events[0], "spawn_on_hub", 5, {{"from", std::string("Arena")}});
  expect(events[1], "entered_runner_from_hub", 10, {{"hub_elapsed_seconds", 42LL}});
  expect(events[2], "entered_arena", 10,
         {{"arena_type", std::string("Island")}, {"hub_elapsed_seconds", 17LL}});
  expect(events[3], "spawn_on_hub", 10, {{"from", std::string("Runner")}});
  EXPECT_EQ(Tracker::ArenaTypeName(static_cast<ArenaType>(0)), "Forest");
  EXPECT_EQ(Tracker::ArenaTypeName(static_cast<ArenaType>(1)), "Mountain");
}

TEST_F(TrackerTest, WatchedAdMilestonesSendSocialEventsOnlyAtTheirCounts) {
  // As the ad layer does: count, save, then ask for the milestone.
  SaveManager* saves = testing_support::MakeManager<SaveManager>(world, "SaveManager");
  Tracker* tracker = testing_support::MakeManager<Tracker>(world, "Tracker");
  engine::LogCapture log;
  for (int i = 0; i < 30; ++i) {
    // The count must be raised and saved before the tracker is called, because the call takes no
    // number. The first pass therefore asks with a count of 1, the first milestone.
    ++saves->watchedRewardedCount;
    saves->SaveWatchedRewardedCount();
    tracker->TrackWatchedRewarded();
  }
  // 45 passes go beyond the last milestone, 40, to show that 41 to 45 send nothing.
  for (int i = 0; i < 45; ++i) {
    ++saves->watchedInterCount;
    saves->SaveWatchedInterCount();
    tracker->TrackWatchedInterCount();
  }
  // The log line appears on all 30 calls, including those like the ninth that send no event, and
  // without logsEnabled being set.
  EXPECT_EQ(log.Count("\xE2\x9E\xA1 Tracking Watched Rewarded</color>"), 30);

  std::vector<std::string> expected;
  // The two lists differ: 4 and 6 count for rewarded videos alone, while 30 and 40 count for
  // fullscreen ones alone. The rewarded loop runs to 30 to show that no event follows 25.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 20, 25})
    expected.push_back(fmt::format("Watched {} Rewarded Video", n));
  for (int n : {1, 2, 3, 5, 7, 8, 10, 15, 20, 25, 30, 40})
    expected.push_back(fmt::format("Watched {} Fullscreen Video", n));
  EXPECT_EQ(SocialEvents(), expected);
  for (const LoggedEvent& e : FileEvents()) {
    EXPECT_FALSE(e.level.has_value());
    EXPECT_TRUE(e.params.empty());
  }
}

TEST_F(TrackerTest, AttributionEventsWarnWithTheTokenFirst) {
  engine::LogCapture log;
  // Called on the class before a Tracker exists in the world, so this form must work without an
  // instance. It also makes its warning the first captured line.
  Tracker::TrackAttributionEvent("tok1");
  testing_support::MakeManager<Tracker>(world, "Tracker")->TrackAttributionEventWithRevenue("tok2", 0.75, "USD");
  ASSERT_GE(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
  // Just the end of the line is compared, which leaves the markup in front of it free to change.
  EXPECT_TRUE(log.lines()[0].text.ends_with("\xE2\x9E\xA1 tracking attribution event for tok1</color>"));
  EXPECT_TRUE(log.Contains("tracking attribution event for tok2"));
  std::vector<LoggedEvent> events = FileEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].service, "attribution");
  EXPECT_EQ(events[0].event, "tok1");
  EXPECT_TRUE(events[0].params.empty());
  EXPECT_EQ(events[1].event, "tok2");
  // The revenue form adds two parameters to the event, while the plain form above sends none.
  ASSERT_EQ(events[1].params.size(), 2u);
}

}  // namespace
