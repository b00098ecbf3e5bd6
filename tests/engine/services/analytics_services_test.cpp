/*
 * Checks the analytics front ends and the remote configuration reader. The static logging
 * functions all feed EventLog::Default(), and their test reads back the file that log wrote and
 * compares it entry by entry with a table. The configuration tests load JSON from text or from
 * files into a PublisherRemoteConfig and query it through typed getters that take a fallback. A
 * load replaces the whole set of values, and one that fails leaves it empty.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "StoreFixture.h"
#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/services/EventLog.h"
#include "engine/services/PartnerAnalytics.h"
#include "engine/services/PublisherAnalytics.h"
#include "engine/services/PublisherRemoteConfig.h"

namespace {

using namespace engine::services;
using testing_support::TempDir;
using testing_support::WorldTest;

class AnalyticsServicesTest : public WorldTest {
 protected:
  TempDir data;
  // A fatal check here keeps the test body from running without a log file to read back.
  void SetUp() override { ASSERT_TRUE(EventLog::Default().Open(data.path().string())); }
  // Closes the file while its folder still exists, since `data` is destroyed later, and empties
  // the memory that other tests in the process share.
  void TearDown() override {
    EventLog::Default().Close();
    EventLog::Default().ClearMemory();
  }
};

TEST_F(AnalyticsServicesTest, EveryServiceWritesUnderItsOwnName) {
  PublisherAnalytics::LevelStarted(3, "2");
  PublisherAnalytics::LevelCompleted(3, "2");
  PublisherAnalytics::LevelFailed(4);
  PublisherAnalytics::CustomEvent("gate_data", 4, {{"gate", "length"}, {"value", 2LL}});
  SocialAppEvents::LogAppEvent("Watched 1 Rewarded Video");
  SocialAppEvents::LogAppEvent("purchase", 4.99);
  AttributionService::TrackEvent("abc123");
  AttributionService::TrackEventWithRevenue("def456", 0.5, "USD");
  SecondAnalytics::LogEvent("session", {{"n", 1LL}});

  // `level` is empty for services that log without one, and `params` is a count.
  struct Want {
    const char* service;
    const char* event;
    std::optional<int> level;
    std::size_t params;
  };
  // Rows follow the order of the calls above. The level number goes into its own field and the
  // level id becomes a parameter, so LevelStarted(3, "2") gives level 3 and one parameter.
  const Want want[] = {
      {"publisher", "level_started", 3, 1},
      {"publisher", "level_completed", 3, 1},
      {"publisher", "level_failed", 4, 0},
      {"publisher", "gate_data", 4, 2},
      {"social", "Watched 1 Rewarded Video", std::nullopt, 0},
      {"social", "purchase", std::nullopt, 1},
      {"attribution", "abc123", std::nullopt, 0},
      {"attribution", "def456", std::nullopt, 2},
      {"analytics2", "session", std::nullopt, 1},
  };
  // The log is still open here, so entries must reach the file as they are logged and not wait for
  // Close.
  std::vector<LoggedEvent> events = EventLog::ReadFile(data.path().string() + "/events.jsonl");
  // Fatal because the loop indexes `want` by the position in `events`.
  ASSERT_EQ(events.size(), std::size(want));
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].service, want[i].service) << i;
    EXPECT_EQ(events[i].event, want[i].event) << i;
    EXPECT_EQ(events[i].level, want[i].level) << i;
    EXPECT_EQ(events[i].params.size(), want[i].params) << i;
  }
  EXPECT_EQ(events[0].params[0].key, "level_id");
  EXPECT_EQ(events[0].params[0].value, ParamValue(std::string("2")));
  EXPECT_EQ(events[5].params[0].value, ParamValue(4.99));
}

TEST(PublisherRemoteConfigTest, LoadsStringsObjectsAndTypedValues) {
  PublisherRemoteConfig config;
  ASSERT_EQ(config.LoadText(R"({
      "asText": "{\"a\": 1}", "asObject": {"b": [1, 2]}, "number": 2.5, "flag": true,
      "numberText": "7", "gone": null})",
                            "test"),
            PublisherRemoteConfig::LoadResult::Loaded);
  // Six members go in, and the null one is dropped as if it had never been there.
  EXPECT_EQ(config.size(), 5u);
  EXPECT_EQ(config.GetStringValue("asText"), std::optional<std::string>(R"({"a": 1})"));
  // An object comes back as compact JSON without its spaces, whereas a string keeps its text
  // exactly, space included.
  EXPECT_EQ(config.GetStringValue("asObject"), std::optional<std::string>(R"({"b":[1,2]})"));
  EXPECT_EQ(config.GetStringValue("gone"), std::nullopt);
  EXPECT_EQ(config.GetStringValue("missing"), std::nullopt);
  EXPECT_EQ(config.GetFloatValue("number", 0), 2.5f);
  // 2.5 is cut to 2, and a number held as text is converted as well.
  EXPECT_EQ(config.GetIntValue("number", 0), 2);
  EXPECT_EQ(config.GetIntValue("numberText", 0), 7);
  EXPECT_EQ(config.GetBoolValue("flag", false), true);
  EXPECT_EQ(config.GetBoolValue("number", false), false);
  EXPECT_EQ(config.GetFloatValue("asText", -1), -1.0f);
  // 1e300 fits a double but neither an int nor a float, so both getters return the fallback 3.
  config.SetValue("huge", "1e300");
  EXPECT_EQ(config.GetIntValue("huge", 3), 3);
  EXPECT_EQ(config.GetFloatValue("huge", 3), 3.0f);
}

TEST(PublisherRemoteConfigTest, BadFilesGiveNoValuesAndOneError) {
  // Well-formed JSON that fails purely by its depth of 200 nested arrays.
  std::string deep(200, '[');
  deep = "{\"k\": " + deep + std::string(200, ']') + "}";
  // Also refused: no text, an unfinished object, a trailing comma, a top level that is not an
  // object, and anything after the closing brace.
  const std::vector<std::string> bad = {"", "{", "{\"a\": 1,}", "[1, 2]", "\"text\"", deep, "{\"a\": 1} x"};
  for (const std::string& text : bad) {
    PublisherRemoteConfig config;
    // Planted so that a size of 0 shows the failed load threw out earlier values.
    config.SetValue("left", "1");
    engine::LogCapture log;
    EXPECT_EQ(config.LoadText(text, "bad.json"), PublisherRemoteConfig::LoadResult::Malformed) << text;
    EXPECT_EQ(config.size(), 0u) << text;
    ASSERT_EQ(log.lines().size(), 1u) << text;
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("bad.json"), std::string::npos);
  }
}

TEST(PublisherRemoteConfigTest, MissingFileIsFineAndLoadReplacesEverything) {
  TempDir dir;
  PublisherRemoteConfig config;
  config.SetValue("old", "{}");
  engine::LogCapture log;
  // A missing file is reported at Info level at most, yet it still clears the old values.
  EXPECT_EQ(config.LoadFromDataDir(dir.path().string()), PublisherRemoteConfig::LoadResult::Missing);
  EXPECT_EQ(config.size(), 0u);
  for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info);

  std::string file = dir.path().string() + "/given.json";
  std::ofstream(file) << R"({"qualityConfig": {"ramConfigValue": 1}})";
  EXPECT_EQ(config.Load(file), PublisherRemoteConfig::LoadResult::Loaded);
  EXPECT_TRUE(config.GetStringValue("qualityConfig").has_value());
  // The path exists, so the result is Malformed and not Missing, and the values from the good load
  // are gone.
  EXPECT_EQ(config.Load(dir.path().string()), PublisherRemoteConfig::LoadResult::Malformed);  // a folder
  EXPECT_EQ(config.size(), 0u);
}

}  // namespace
