/*
 * Checks how RemoteConfigData fills its config blocks from PublisherRemoteConfig, and how strictly
 * the shipped default files are read. A test first puts values into the shared
 * PublisherRemoteConfig, then creates the store, which fetches the first batch during creation;
 * GetRemoteConfigValuesAfterLevelGenerated fetches the second. Results are read from the block
 * values and from a LogCapture, whose lines show which keys were absent or rejected. The shared
 * config and the defaults directory are static state that outlives a test, so they have to be set
 * before a store is created and reset afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "SceneManagers.h"
#include "StoreFixture.h"
#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/PublisherRemoteConfig.h"
#include "game/foundation/RemoteConfigData.h"

namespace {

using engine::services::PublisherRemoteConfig;
using testing_support::TempDir;
using testing_support::WorldTest;

// Keys fetched while the store is being created. The order matters, because tests compare this
// list element by element with the logged keys.
const std::vector<std::string> kFirstBatch = {"levelConfig",
                                              "settingsOptions",
                                              "interstitialOptions",
                                              "qualityConfig",
                                              "doubleSwordOfferConfig",
                                              "damageAuraOfferConfig",
                                              "lengthAuraOfferConfig",
                                              "rotateSpeedAuraOfferConfig",
                                              "orbitalOrbOfferConfig",
                                              "incrementalUpgradeConfig",
                                              "currencyConfig",
                                              "debugConfig",
                                              "mergePanelConfig",
                                              "collectableSwordConfig"};

// Keys fetched by GetRemoteConfigValuesAfterLevelGenerated, in fetch order. Until that call their
// blocks hold the defaults, even if a value has already been served.
const std::vector<std::string> kSecondBatch = {"levelEndDifficultyConfig",
                                               "stickmanEvolveConfig",
                                               "popupOptions",
                                               "bambooOfferOptions",
                                               "stickmanUpgradeOfferConfig",
                                               "collectableSwordCountUpgradeOffer",
                                               "gateCapacityUpgradeOffer",
                                               "blockUpgradeOfferConfig",
                                               "bundleOneOfferConfig",
                                               "bundleTwoOfferConfig",
                                               "bundleThreeOfferConfig",
                                               "bundleFourOfferConfig",
                                               "bundleFiveOfferConfig",
                                               "IAPConfig",
                                               "breakableBlockConfig",
                                               "skipItConfigArenaUpdate",
                                               "arenaHeroUpgradeConfig",
                                               "bossConfig",
                                               "skillCollectItemConfig",
                                               "arenaCharacterReviveConfig",
                                               "arenaMapConfig",
                                               "enemyRemoteConfig",
                                               "arenaGeneralConfig",
                                               "arenaBoostOfferConfig",
                                               "runnerMultiplierPanelConfig",
                                               "mergeSystemBuyProgressConfig"};

// Keys of the missing-key warnings, in the order they were logged. Checks the exact line too.
std::vector<std::string> MissingKeys(const engine::LogCapture& log) {
  // The key is cut out by position: it starts right after head and ends where tail begins. Lines
  // without head are skipped, so other log output does not disturb the list, while a line that has
  // head must also match the expected level, colour prefix and ending. The line is logged at Info
  // level, so filtering by Warning would miss it.
  std::vector<std::string> keys;
  const std::string head = "\xE2\x9E\xA1 The key '", tail = "' does not exist!</color>";
  for (const engine::LogLine& line : log.lines()) {
    auto at = line.text.find(head);
    if (at == std::string::npos) continue;
    EXPECT_EQ(line.level, engine::LogLevel::Info);
    EXPECT_EQ(line.text.rfind("<color=#FFEB04>[[", 0), 0u) << line.text;
    EXPECT_TRUE(line.text.ends_with(tail)) << line.text;
    // The length is the whole text minus the tail minus everything before the key. With a
    // 100-character line, a 30-character tail and a key starting at 60, it is 10.
    std::size_t from = at + head.size();
    keys.push_back(line.text.substr(from, line.text.size() - tail.size() - from));
  }
  return keys;
}

// Collects Warning lines that mention the key in single quotes. The quotes keep a key from
// matching inside a longer name: 'levelConfig' is not found in 'levelConfigs'.
std::vector<std::string> WarningsNaming(const engine::LogCapture& log, const std::string& key) {
  std::vector<std::string> out;
  for (const engine::LogLine& line : log.lines())
    if (line.level == engine::LogLevel::Warning && line.text.find("'" + key + "'") != std::string::npos)
      out.push_back(line.text);
  return out;
}

// Gives each test a private data folder and a reset remote config, on top of the world from
// WorldTest. No store is created here, so a test can choose the served values before creation
// fetches them.
class RemoteConfigTest : public WorldTest {
 protected:
  TempDir data;

  // Init comes after the directory is set, the same order StoreWithBrokenDefaultsLogsAndStillRuns
  // uses for its own directory.
  void SetUp() override {
    PublisherRemoteConfig::Default().Clear();
    RemoteConfigData::SetDefaultsDir("");
    RemoteConfigData::Init();
  }
  // Values served by one test would otherwise still be there for the next fixture, since Default()
  // is shared.
  void TearDown() override {
    PublisherRemoteConfig::Default().Clear();
    RemoteConfigData::SetDefaultsDir("");
  }

  // Writes remote-config.json into the data folder and loads it as the game does.
  void ServeFile(const nlohmann::json& file) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below reads the file. A named stream still open at that point could leave the file
    // incomplete.
    std::ofstream(data.path().string() + "/remote-config.json") << file.dump(2);
    // A failed ASSERT returns from this helper alone; the calling test carries on but is marked as
    // failed.
    ASSERT_EQ(PublisherRemoteConfig::Default().LoadFromDataDir(data.path().string()),
              PublisherRemoteConfig::LoadResult::Loaded);
  }
};

// With no file to load, the store has to report each key once, batch by batch, and run on its
// defaults.
TEST_F(RemoteConfigTest, EmptyDataFolderWarnsForEveryKeyInBatchOrderAndKeepsDefaults) {
  EXPECT_EQ(PublisherRemoteConfig::Default().LoadFromDataDir(data.path().string()),
            PublisherRemoteConfig::LoadResult::Missing);
  // The capture starts after the load, so what is checked below comes from creating the store.
  engine::LogCapture log;
  RemoteConfigData* store = testing_support::MakeRemoteConfig(world);
  EXPECT_EQ(MissingKeys(log), kFirstBatch);

  // Without clearing, the first batch would still be in the capture and the comparison with the
  // second batch would fail.
  log.Clear();
  store->GetRemoteConfigValuesAfterLevelGenerated();
  EXPECT_EQ(MissingKeys(log), kSecondBatch);

  // The shipped defaults are in effect.
  EXPECT_EQ(store->qualityConfig.value.ramConfigValue, 2048);
  EXPECT_EQ(store->qualityConfig.value.cpuFrequencyConfigValue, 2200);
  EXPECT_EQ(store->levelConfig.value.levelToLoopFrom, 1);
  EXPECT_EQ(store->arenaGeneralConfig.value.runnerCycleLimit, 5);
  EXPECT_FALSE(store->collectableSwordConfig.value.collectableSwordMinDamages.empty());
  EXPECT_EQ(store->arenaMapConfig.value.forestMapOption.mapStyle, "Default");
}

// A served value replaces its block as a whole instead of being merged into the defaults, and it
// does so when its batch is fetched, not when the file is loaded.
TEST_F(RemoteConfigTest, FileValuesReplaceWholeBlocksInTheirBatch) {
  nlohmann::json file;
  // A JSON text (string) and a JSON object are both accepted.
  file["qualityConfig"] = R"({"ramConfigValue": 3072})";
  // The unknown field does not stop the block from being applied: runnerCycleLimit still becomes 7
  // below. Shipped default files are stricter and are refused for an unknown field.
  file["arenaGeneralConfig"] = {{"runnerCycleLimit", 7}, {"someFutureField", true}};
  file["bossConfig"] = {{"viking", {{"HP", 5000}, {"damage", 40}}}};
  ServeFile(file);

  engine::LogCapture log;
  RemoteConfigData* store = testing_support::MakeRemoteConfig(world);
  EXPECT_EQ(store->qualityConfig.value.ramConfigValue, 3072);
  EXPECT_EQ(store->qualityConfig.value.cpuFrequencyConfigValue, 2200);  // construction value
  // The expected list is the first batch without the one served key. std::erase keeps the order of
  // the rest, which the comparison relies on.
  std::vector<std::string> expectedMissing = kFirstBatch;
  std::erase(expectedMissing, "qualityConfig");
  EXPECT_EQ(MissingKeys(log), expectedMissing);

  // Second-batch blocks keep their defaults until the level manager asks.
  EXPECT_EQ(store->arenaGeneralConfig.value.runnerCycleLimit, 5);
  // 900 is the default; the served 5000 is already loaded but shows up only after the second
  // fetch.
  EXPECT_EQ(store->bossConfig.value.viking.HP, 900);
  store->GetRemoteConfigValuesAfterLevelGenerated();
  const ArenaGeneralConfig& general = store->arenaGeneralConfig.value;
  EXPECT_EQ(general.runnerCycleLimit, 7);
  // Omitted fields take construction values, not the defaults (which hold 2 and 5 here).
  EXPECT_EQ(general.subsequentRunnerPlayCountForRunnerCycle, 0);
  EXPECT_EQ(general.dieCountdownForRevive, 0);
  EXPECT_EQ(store->bossConfig.value.viking.HP, 5000);
  EXPECT_EQ(store->bossConfig.value.viking.damage, 40);
  EXPECT_EQ(store->bossConfig.value.barbarian.HP, 0);  // omitted record: a usable, zeroed record
}

// A bad value costs its own block and nothing else: one warning naming the field, the default
// block kept, and the remaining keys still fetched.
TEST_F(RemoteConfigTest, ValueThatDoesNotFitKeepsTheBlockAndTheBatchGoesOn) {
  struct Case {
    std::string key;
    nlohmann::json value;
    std::string why;  // part of the warning
  };
  // Covers text that does not parse, a wrong top-level type, wrong field types, numbers out of
  // range and errors inside arrays and nested records. 1e300 is a valid double but far above the
  // float maximum of about 3.4e38. Paths count from zero, so the "x" in {1, 2, "x"} is reported at
  // [2].
  const std::vector<Case> cases = {
      {"levelConfig", "{\"levelConfigs\": [", "not valid JSON"},
      {"settingsOptions", "", "not valid JSON"},
      {"interstitialOptions", "[1, 2]", "expected an object, found array"},
      {"doubleSwordOfferConfig", {{"isEnabled", 1}}, "isEnabled: expected true or false, found number"},
      {"damageAuraOfferConfig",
       {{"firstOfferLevel", "3"}},
       "firstOfferLevel: expected an integer, found string"},
      {"lengthAuraOfferConfig", {{"firstOfferLevel", 2.5}}, "firstOfferLevel: expected a whole number"},
      {"currencyConfig", {{"gemToCoinRate", 1e300}}, "gemToCoinRate: 1e+300 is out of the float range"},
      {"mergePanelConfig",
       {{"mergeSwordItemPrice", 1e300}},
       "mergeSwordItemPrice: 1e+300 is out of the float range"},
      {"collectableSwordConfig",
       {{"collectableSwordMinDamages", {1, 2, "x"}}},
       "collectableSwordMinDamages[2]: expected an integer"},
      {"incrementalUpgradeConfig",
       {{"lengthIncrementalUpgradesConfig", {{"upgradeListInt", {{{"price", nullptr}}}}}}},
       "lengthIncrementalUpgradesConfig.upgradeListInt[0].price: expected an integer, found null"},
  };
  nlohmann::json file;
  // The broken JSON texts are stored as strings, so the file itself stays valid and loads; the
  // failure comes later, when the block's own text is parsed.
  for (const Case& c : cases) file[c.key] = c.value;
  file["qualityConfig"] = {{"ramConfigValue", 1024}};  // a good value amid the bad ones
  ServeFile(file);

  engine::LogCapture log;
  RemoteConfigData* store = testing_support::MakeRemoteConfig(world);
  for (const Case& c : cases) {
    std::vector<std::string> warnings = WarningsNaming(log, c.key);
    // Exactly one warning per key. ASSERT also guards the warnings[0] access on the next line,
    // which would be out of bounds for an empty list.
    ASSERT_EQ(warnings.size(), 1u) << c.key;
    EXPECT_NE(warnings[0].find(c.why), std::string::npos) << warnings[0];
  }
  EXPECT_EQ(store->qualityConfig.value.ramConfigValue, 1024);
  // A rejected value counts as present, so its key must not appear among the missing ones. The
  // list is built in batch order to match the log.
  std::vector<std::string> missing;
  for (const std::string& key : kFirstBatch)
    if (!file.contains(key)) missing.push_back(key);
  EXPECT_EQ(MissingKeys(log), missing);
  // The first batch has 14 keys, and the file holds ten bad values and one good one, leaving
  // rotateSpeedAuraOfferConfig, orbitalOrbOfferConfig and debugConfig. A changed batch or case
  // table shows up here.
  EXPECT_EQ(missing.size(), 3u);

  // A second block set read from the same defaults directory serves as the reference, so the
  // comparisons below need no copied numbers.
  RemoteConfigBlockSet defaults;
  std::string error;
  ASSERT_TRUE(defaults.LoadDefaults(RemoteConfigData::DefaultsDir(), error)) << error;
  EXPECT_EQ(store->levelConfig.value.levelToLoopFrom, defaults.levelConfig.value.levelToLoopFrom);
  EXPECT_EQ(store->doubleSwordOfferConfig.value.firstOfferLevel,
            defaults.doubleSwordOfferConfig.value.firstOfferLevel);
  EXPECT_EQ(store->currencyConfig.value.gemToCoinRate, defaults.currencyConfig.value.gemToCoinRate);
  EXPECT_EQ(store->collectableSwordConfig.value.collectableSwordMinDamages,
            defaults.collectableSwordConfig.value.collectableSwordMinDamages);
  // The bad value was a price deep in the list, yet this neighbouring field is compared too: the
  // block must keep its defaults throughout, not just in the faulty field.
  EXPECT_EQ(store->incrementalUpgradeConfig.value.lengthIncrementalUpgradesConfig.addPriceAmountAfterLoop,
            defaults.incrementalUpgradeConfig.value.lengthIncrementalUpgradesConfig.addPriceAmountAfterLoop);
}

// The outer closing brace is missing. Nothing may be salvaged from such a file, not even the
// complete qualityConfig record inside it.
TEST_F(RemoteConfigTest, MalformedFileGivesNoValues) {
  std::ofstream(data.path().string() + "/remote-config.json")
      << "{\"qualityConfig\": {\"ramConfigValue\": 1}";
  engine::LogCapture log;
  EXPECT_EQ(PublisherRemoteConfig::Default().LoadFromDataDir(data.path().string()),
            PublisherRemoteConfig::LoadResult::Malformed);
  int errors = 0;
  // The comparison yields a bool, which adds 1 for an Error line and 0 for others.
  for (const engine::LogLine& line : log.lines()) errors += line.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 1);
  log.Clear();
  RemoteConfigData* store = testing_support::MakeRemoteConfig(world);
  EXPECT_EQ(MissingKeys(log), kFirstBatch);
  // The default 2048 rather than the 1 written in the file shows that the readable part was not
  // used.
  EXPECT_EQ(store->qualityConfig.value.ramConfigValue, 2048);
}

// Follows a store placed under a parent in a loaded scene. It must drop its parent and outlive a
// second load of the scene, keeping the values it fetched.
TEST_F(RemoteConfigTest, CreationClearsLocalFlagDetachesAndSurvivesSceneLoads) {
  world.RegisterScene(2, "Game", [](engine::World&, engine::Scene&) {});
  world.LoadSceneNow(2);
  PublisherRemoteConfig::Default().SetValue("qualityConfig", R"({"ramConfigValue": 512})");
  engine::SceneObject* parent = world.CreateObject("Managers");
  // The flag has to be set inside Build, before creation runs. Set afterwards, it would still be
  // true at the check below, because creation is what clears it.
  RemoteConfigData* store = world.Build([&] {
    auto* s = world.CreateObject("RemoteConfig", parent)->AddComponent<RemoteConfigData>();
    s->useLocalConfig = true;  // as set on the scene object
    return s;
  });
  EXPECT_FALSE(store->useLocalConfig);
  // 512 proves that the flag was cleared before the first batch was fetched; with the flag in
  // force the fetch would have been skipped.
  EXPECT_EQ(store->qualityConfig.value.ramConfigValue, 512);
  EXPECT_EQ(store->gameObject().parent(), nullptr);
  world.LoadSceneNow(2);
  EXPECT_EQ(RemoteConfigData::I(), store);
  EXPECT_EQ(store->qualityConfig.value.ramConfigValue, 512);
}

// The flag is set after creation here, since creation resets it. The second fetch must then
// neither apply the served viking HP of 1 nor log the many absent keys.
TEST_F(RemoteConfigTest, LocalConfigSkipsFetches) {
  PublisherRemoteConfig::Default().SetValue("bossConfig", R"({"viking": {"HP": 1}})");
  RemoteConfigData* store = testing_support::MakeRemoteConfig(world);
  store->useLocalConfig = true;
  engine::LogCapture log;
  store->GetRemoteConfigValuesAfterLevelGenerated();
  EXPECT_TRUE(MissingKeys(log).empty());
  EXPECT_EQ(store->bossConfig.value.viking.HP, 900);
}

// ---- shipped defaults ----

class RemoteDefaultsTest : public ::testing::Test {
 protected:
  // A scratch copy of the shipped files, which tests may damage without touching the assets.
  TempDir dir;
  // Overwriting is allowed because BrokenShippedFileIsNamedWithItsField calls this again between
  // cases to restore files it has changed or is about to delete.
  void SetUp() override {
    std::filesystem::copy(
        std::string(TARNWICK_ASSETS_DIR) + "/remote", dir.path().string(),
        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  }
  // Replaces the whole file for the key, as an output stream truncates by default.
  void Write(const std::string& key, const std::string& text) {
    std::ofstream(dir.path().string() + "/" + key + ".json") << text;
  }
  // Loads into a new block set on each call and expects failure, so it can be called repeatedly
  // and no blocks carry over.
  std::string Error() {
    RemoteConfigBlockSet blocks;
    std::string error;
    EXPECT_FALSE(blocks.LoadDefaults(dir.path().string(), error));
    return error;
  }
};

// Runs both the store's own check and a direct load, then samples values that must survive loading
// unchanged.
TEST_F(RemoteDefaultsTest, ShippedDefaultsAreCompleteAndExact) {
  std::string error;
  EXPECT_TRUE(RemoteConfigData::CheckDefaults(error)) << error;
  RemoteConfigBlockSet blocks;
  ASSERT_TRUE(blocks.LoadDefaults(dir.path().string(), error)) << error;
  // Values the block definitions give are kept as given.
  const IAPConfig& iap = blocks.IAPConfig.value;
  EXPECT_TRUE(iap.isShopEnabled);
  EXPECT_EQ(iap.skipItConsecutiveUseLimit, 2);
  EXPECT_EQ(iap.bundlePremiumPackCoinAmount, 100000);
  EXPECT_EQ(iap.bundleNoAdsWithTicketOfferThreshold, 5);
  EXPECT_EQ(blocks.skipItConfigArenaUpdate.value.runnerBambooUPgradeOfferTicketCount, 0);
  // Only the ordering is fixed here, so the two health values can be tuned as long as Turqouise
  // stays above Wood.
  EXPECT_GT(blocks.breakableBlockConfig.value.Turqouise.health,
            blocks.breakableBlockConfig.value.Wood.health);
}

// Default files must match their records exactly: a missing field, an extra field, a wrong type
// and bad JSON each fail the load. Field names are case-sensitive, so "hp" does not stand in for
// "HP" and skeleton.HP is reported as missing.
TEST_F(RemoteDefaultsTest, BrokenShippedFileIsNamedWithItsField) {
  struct Case {
    std::string key, text, expected;
  };
  const std::vector<Case> cases = {
      {"bossConfig", R"({"barbarian": {"HP": 1, "damage": 1}, "viking": {"HP": 1, "damage": 1},
                        "skeleton": {"hp": 1, "damage": 1}})",
       "bossConfig.json: skeleton.HP: is missing"},
      {"qualityConfig", R"({"ramConfigValue": 1, "cpuFrequencyConfigValue": 2, "cpuFrequency": 3})",
       "qualityConfig.json: cpuFrequency: is not a field of this record"},
      {"levelConfig", R"({"levelConfigs": [{"levelNumber": 1, "isEnabled": "yes"}], "levelToLoopFrom": 1})",
       "levelConfig.json: levelConfigs[0].isEnabled: expected true or false, found string"},
      {"debugConfig", "{", "debugConfig.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    // Restores the files first. Otherwise the damage from the previous case would remain and its
    // error could be reported instead.
    SetUp();
    Write(c.key, c.text);
    EXPECT_NE(Error().find(c.expected), std::string::npos) << Error();
  }
  // An absent file has its own message, different from the one for a file that fails to parse.
  SetUp();
  std::filesystem::remove(dir.path().string() + "/arenaMapConfig.json");
  EXPECT_NE(Error().find("arenaMapConfig.json is missing"), std::string::npos);
}

// A default file of the wrong shape must be logged by name without stopping store creation or the
// second fetch. The text "[]" parses, but it is an array where the record needs an object.
TEST_F(RemoteDefaultsTest, StoreWithBrokenDefaultsLogsAndStillRuns) {
  Write("currencyConfig", "[]");
  RemoteConfigData::SetDefaultsDir(dir.path().string());
  PublisherRemoteConfig::Default().Clear();
  engine::LogCapture log;
  {
    // This fixture has no world of its own. The inner scope destroys the world and its store
    // before the defaults directory is reset below.
    engine::World world;
    RemoteConfigData::Init();
    RemoteConfigData* store = testing_support::MakeRemoteConfig(world);
    ASSERT_NE(store, nullptr);
    store->GetRemoteConfigValuesAfterLevelGenerated();
  }
  RemoteConfigData::SetDefaultsDir("");
  bool named = false;
  // Looks for at least one Error line with the file name, so further errors do not fail the test.
  for (const engine::LogLine& line : log.lines())
    named = named || (line.level == engine::LogLevel::Error &&
                      line.text.find("currencyConfig.json") != std::string::npos);
  EXPECT_TRUE(named);
}

}  // namespace
