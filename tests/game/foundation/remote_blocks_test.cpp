/*
 * Checks how remote configuration blocks are parsed from JSON text and how values are looked up in
 * them afterwards. Parse serves the texts that must be accepted and returns the filled block;
 * Refusal serves the number range checks and returns the error text, which is empty when the block
 * was taken. A refused text leaves its target as it was, and fields that are absent keep their
 * construction values. The lookups answer with a neutral value, such as 1, 0, true or null, when
 * nothing matches.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/foundation/RemoteConfigBlocks.h"
#include "game/foundation/RemoteConfigParse.h"

namespace {

template <class T>
T Parse(const std::string& json) {
  // The block starts from its construction values. A refusal is reported together with the
  // parser's error but does not stop the test, and the block is still returned.
  T block{};
  std::string error;
  EXPECT_TRUE(ParseRemoteBlock(json, block, RemoteParseMode::Remote, error)) << error;
  return block;
}

TEST(RemoteBlocks, LevelEndGettersFallBackEachByItsOwnRule) {
  using Getter = float (LevelEndDifficultyConfig::*)(int) const;
  using List = std::vector<float> LevelEndDifficultyConfig::*;
  // Pairs a getter with the list it should read, both as member pointers, so that one loop can run
  // the same checks on all six multipliers.
  struct Case {
    const char* name;
    Getter get;
    List list;
    float pastEnd;  // with the list [1.2, 1.5] and index 5
  };
  // Past the end only the global hex getter repeats its last entry, 1.5; the other five go back to
  // 1.
  const Case cases[] = {
      {"global hex", &LevelEndDifficultyConfig::GetGlobalHexMultiplierWithIndex,
       &LevelEndDifficultyConfig::levelEndHexGlobalMultipliers, 1.5f},
      {"local hex", &LevelEndDifficultyConfig::GetLocalHexMultiplierWithIndex,
       &LevelEndDifficultyConfig::levelEndHexLocalMultipliers, 1.0f},
      {"global money", &LevelEndDifficultyConfig::GetGlobalMoneyMultiplierWithIndex,
       &LevelEndDifficultyConfig::levelEndMoneyGlobalMultipliers, 1.0f},
      {"local money", &LevelEndDifficultyConfig::GetLocalMoneyMultiplierWithIndex,
       &LevelEndDifficultyConfig::levelEndMoneyLocalMultipliers, 1.0f},
      {"global diamond", &LevelEndDifficultyConfig::GetGlobalDiamondMultiplierWithIndex,
       &LevelEndDifficultyConfig::levelEndDiamondGlobalMultipliers, 1.0f},
      {"local diamond", &LevelEndDifficultyConfig::GetLocalDiamondMultiplierWithIndex,
       &LevelEndDifficultyConfig::levelEndDiamondLocalMultipliers, 1.0f},
  };
  for (const Case& c : cases) {
    LevelEndDifficultyConfig config;
    // An empty list answers 1 whatever the index is; the two extreme values also cover index
    // arithmetic that could overflow.
    for (int i : {-1, 0, 7, INT_MAX, INT_MIN})
      EXPECT_EQ((config.*c.get)(i), 1.0f) << c.name << " empty, " << i;
    config.*c.list = {1.2f, 1.5f};
    // Only the named list is read.
    LevelEndDifficultyConfig others = config;
    // Every list is filled with 9 first, and the tested one is put back afterwards. In the other
    // order the real values would be overwritten.
    others.levelEndHexGlobalMultipliers = others.levelEndHexLocalMultipliers = {9.0f};
    others.levelEndMoneyGlobalMultipliers = others.levelEndMoneyLocalMultipliers = {9.0f};
    others.levelEndDiamondGlobalMultipliers = others.levelEndDiamondLocalMultipliers = {9.0f};
    others.*c.list = config.*c.list;
    for (const LevelEndDifficultyConfig* cfg : {&config, &others}) {
      EXPECT_EQ((cfg->*c.get)(0), 1.2f) << c.name;
      EXPECT_EQ((cfg->*c.get)(1), 1.5f) << c.name;
      EXPECT_EQ((cfg->*c.get)(5), c.pastEnd) << c.name;
      EXPECT_EQ((cfg->*c.get)(INT_MAX), c.pastEnd) << c.name;
      // A negative index gives 1 for all six, including the global hex getter that repeats its
      // last entry at the other end.
      EXPECT_EQ((cfg->*c.get)(-1), 1.0f) << c.name;
    }
  }
}

TEST(RemoteBlocks, ShopLookupsTakeFirstPriceLastEverythingElse) {
  // Nearly every name appears twice with different values, so each lookup shows whether it takes
  // the first or the last match.
  auto iap = Parse<IAPConfig>(R"({
    "bundleItemConfigs": [{"bundleItemName": "b", "price": 1.5, "isEnabled": true},
                          {"bundleItemName": "b", "price": 9, "isEnabled": false},
                          {"bundleItemName": "c", "price": 3}],
    "skipItItemConfigs": [{"skipItItemName": "s", "amount": 5, "price": 1}, {"skipItItemName": "s", "amount": 7, "price": 2}],
    "characterItemConfigs": [{"characterItemName": "h", "price": 4}, {"characterItemName": "h", "price": 5}],
    "moneyItemConfigs": [{"moneyItemName": "m", "amount": 10, "price": 1}, {"moneyItemName": "m", "amount": 20, "price": 2}],
    "coinItemConfigs": [{"coinItemName": "k", "amount": 30, "price": 3}, {"coinItemName": "k", "amount": 40, "price": 4}]
  })");
  // The bundle price comes from the first "b", 1.5, while the enabled flag on the next line comes
  // from the second.
  EXPECT_EQ(iap.GetBundlePriceWithProductId("b"), 1.5f);
  EXPECT_FALSE(iap.IsBundleEnabledOnShop("b"));
  EXPECT_TRUE(iap.IsBundleEnabledOnShop("c"));  // absent isEnabled is true
  EXPECT_EQ(iap.GetSkipItAmountWithProductId("s"), 7);
  EXPECT_EQ(iap.GetSkipItPriceWithProductId("s"), 2.0f);
  EXPECT_EQ(iap.GetCharacterPriceWithProductId("h"), 5.0f);
  EXPECT_EQ(iap.GetMoneyAmountWithProductId("m"), 20);
  EXPECT_EQ(iap.GetMoneyPriceWithProductId("m"), 2.0f);
  EXPECT_EQ(iap.GetCoinAmountWithProductId("k"), 40);
  EXPECT_EQ(iap.GetCoinPriceWithProductId("k"), 4.0f);
  // No match (also a case difference): 0, and enabled.
  EXPECT_EQ(iap.GetBundlePriceWithProductId("B"), 0.0f);
  EXPECT_TRUE(iap.IsBundleEnabledOnShop("none"));
  // "b" is a bundle name, and the skip-it lookup must search only its own list.
  EXPECT_EQ(iap.GetSkipItAmountWithProductId("b"), 0);
  EXPECT_EQ(iap.GetCoinPriceWithProductId(""), 0.0f);
}

TEST(RemoteBlocks, LevelEnabledByFirstMatchingEntry) {
  auto levels = Parse<LevelConfigRemoteData>(
      R"({"levelConfigs": [{"levelNumber": 3, "isEnabled": false}, {"levelNumber": 3, "isEnabled": true}]})");
  // The argument counts from 0 and levelNumber from 1, so 2 finds the entries for level 3. The
  // first of them says false and decides.
  EXPECT_FALSE(levels.CheckIsLevelEnabled(2));
  EXPECT_TRUE(levels.CheckIsLevelEnabled(0));
  // INT_MAX + 1 does not fit in an int, so the step from index to level number must not overflow;
  // with no entry the level counts as enabled.
  EXPECT_TRUE(levels.CheckIsLevelEnabled(INT_MAX));
  EXPECT_TRUE(LevelConfigRemoteData{}.CheckIsLevelEnabled(2));
}

TEST(RemoteBlocks, UpgradeSubBlocksByType) {
  IncrementalUpgradeConfig runner;
  ArenaHeroUpgradeConfig arena;
  // The addresses of the members are stored, so the comparison below shows that the getter hands
  // out the sub-block itself and not a copy.
  const std::vector<std::pair<IncrementalUpgradeType, const void*>> runnerMap = {
      {IncrementalUpgradeType::Evolution, &runner.evolutionIncrementalUpgradesConfig},
      {IncrementalUpgradeType::RotateSpeed, &runner.rotateSpeedIncrementalUpgradesConfig},
      {IncrementalUpgradeType::Length, &runner.lengthIncrementalUpgradesConfig},
      {IncrementalUpgradeType::Income, &runner.incomeIncrementalUpgradesConfig},
  };
  const std::vector<std::pair<IncrementalUpgradeType, const void*>> arenaMap = {
      {IncrementalUpgradeType::ArenaStamina, &arena.staminaUpgradeConfig},
      {IncrementalUpgradeType::ArenaDamage, &arena.damageUpgradeConfig},
      {IncrementalUpgradeType::ArenaHealth, &arena.hpUpgradeConfig},
      {IncrementalUpgradeType::ArenaWalkSpeed, &arena.movementUpgradeConfig},
      {IncrementalUpgradeType::ArenaCriticalChance, &arena.criticalDamageUpgradeConfig},
  };
  // Plain integers are cast to the type, so both blocks are also asked for types they do not hold,
  // such as -1, and have to answer null.
  for (int t = -1; t <= 9; ++t) {
    auto type = static_cast<IncrementalUpgradeType>(t);
    const void* wantRunner = nullptr;
    const void* wantArena = nullptr;
    for (auto& [k, v] : runnerMap)
      if (k == type) wantRunner = v;
    for (auto& [k, v] : arenaMap)
      if (k == type) wantArena = v;
    EXPECT_EQ(runner.GetIncrementalUpgradeConfigByType(type), wantRunner) << t;
    EXPECT_EQ(arena.GetIncrementalUpgradeConfigByType(type), wantArena) << t;
    // This holds for two reasons: a type without a sub-block counts as disabled, and the
    // sub-blocks that exist start with isEnabled false.
    EXPECT_FALSE(runner.IsIncrementalUpgradeConfigEnabled(type)) << t;
    EXPECT_FALSE(arena.IsIncrementalUpgradeConfigEnabled(type)) << t;
  }
  runner.lengthIncrementalUpgradesConfig.isEnabled = true;
  arena.criticalDamageUpgradeConfig.isEnabled = true;
  EXPECT_TRUE(runner.IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType::Length));
  EXPECT_FALSE(runner.IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType::Income));
  EXPECT_TRUE(arena.IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType::ArenaCriticalChance));
  // Length belongs to the runner block, so the arena block reports it as disabled.
  EXPECT_FALSE(arena.IsIncrementalUpgradeConfigEnabled(IncrementalUpgradeType::Length));
}

TEST(RemoteBlocks, BlockRecordByMaterialParticleType) {
  // Each number is a particle type and each name the JSON key of its record; the spellings have to
  // match the keys exactly, as they stand.
  const std::vector<std::pair<int, const char*>> materials = {
      {6, "Wood"},   {7, "Rock"},      {8, "Iron"},     {9, "Gold"},      {10, "Diamond"},
      {15, "Amber"}, {16, "Amethyst"}, {17, "Emerald"}, {18, "Obsidian"}, {19, "Opal"},
      {20, "Pearl"}, {21, "Quartz"},   {22, "Ruby"},    {23, "Saphire"},  {24, "Turqouise"}};
  std::string json = "{";
  // Each record gets its own type number as health, so a record that comes back identifies itself.
  for (auto& [type, name] : materials)
    json += "\"" + std::string(name) + "\": {\"health\": " + std::to_string(type) + "},";
  // The loop leaves a trailing comma, which JSON does not allow before a closing brace, so that
  // comma is replaced by the brace.
  json.back() = '}';
  auto blocks = Parse<BreakableBlockConfig>(json);
  // The range covers both ends and the gap from 11 to 14, where no record exists and null is
  // expected.
  for (int type = -1; type <= 30; ++type) {
    bool material = false;
    for (auto& m : materials) material = material || m.first == type;
    const BreakableBlockRemoteData* data = blocks.GetDataByParticleType(type);
    if (!material) {
      EXPECT_EQ(data, nullptr) << type;
      continue;
    }
    ASSERT_NE(data, nullptr) << type;
    EXPECT_EQ(data->health, type);
  }
  // An unrelated enum is accepted by its number: 9 leads to the Gold member itself, as the address
  // comparison shows.
  enum class SomeParticleType { Gold = 9 };
  EXPECT_EQ(blocks.GetDataByParticleType(SomeParticleType::Gold), &blocks.Gold);
}

TEST(RemoteBlocks, ParsingBuildsFromConstructionValues) {
  // Absent fields take construction values, unknown keys are ignored.
  auto iap = Parse<IAPConfig>(R"({"runnerShopLandingLevel": 3, "unknown": [1, {"x": 2}]})");
  EXPECT_EQ(iap.runnerShopLandingLevel, 3);
  EXPECT_TRUE(iap.isShopEnabled);
  EXPECT_EQ(iap.bundleHeroPackSkipItAmount, 6);
  EXPECT_TRUE(iap.bundleItemConfigs.empty());
  // Only one of the two fields is given, so the other shows its construction value.
  auto quality = Parse<QualityConfig>(R"({"ramConfigValue": 1000})");
  EXPECT_EQ(quality.ramConfigValue, 1000);
  EXPECT_EQ(quality.cpuFrequencyConfigValue, 2200);
  // Enumerations are integers; a whole float and a negative value fit an int field; case matters.
  auto boost = Parse<ArenaBoostOfferConfig>(
      R"({"offerStartCycleIndex": -2.0, "infiniteOffer": {"collectableClasses": [{"consumableType": 2, "value": 3}]},
          "OfferList": [{}]})");
  // -2.0 has no fractional part, so it is accepted for an integer field and keeps its sign.
  EXPECT_EQ(boost.offerStartCycleIndex, -2);
  ASSERT_EQ(boost.infiniteOffer.collectableClasses.size(), 1u);
  EXPECT_EQ(boost.infiniteOffer.collectableClasses[0].consumableType, ConsumableType::Speed);
  EXPECT_EQ(boost.infiniteOffer.collectableClasses[0].value, 3.0f);
  // The text has "OfferList" with a capital O, which counts as an unknown key, so its one entry
  // does not end up here.
  EXPECT_TRUE(boost.offerList.empty());
  // Misspelt names are the real ones.
  auto tickets = Parse<SkipItConfigArenaUpdate>(R"({"runnerBambooUPgradeOfferTicketCount": 4})");
  EXPECT_EQ(tickets.runnerBambooUPgradeOfferTicketCount, 4);
  auto bosses = Parse<BossConfig>(R"({"skeleton": {"HP": 12, "hp": 99}})");
  // "HP" and "hp" are different keys; the second is ignored even though it comes later.
  EXPECT_EQ(bosses.skeleton.HP, 12);
}

TEST(RemoteBlocks, FailedParseLeavesTheTargetUntouched) {
  // Both fields start with values that differ from the text, so a partial write would be noticed.
  QualityConfig quality{1, 2};
  std::string error;
  EXPECT_FALSE(ParseRemoteBlock(R"({"ramConfigValue": 5, "cpuFrequencyConfigValue": "fast"})", quality,
                                RemoteParseMode::Remote, error));
  // The first field was valid in the text, yet it is not taken over because the second one failed.
  // Fields must therefore not reach the target before the whole text has been accepted.
  EXPECT_EQ(quality.ramConfigValue, 1);
  EXPECT_EQ(quality.cpuFrequencyConfigValue, 2);
  EXPECT_EQ(error, "cpuFrequencyConfigValue: expected an integer, found string");
  EXPECT_FALSE(ParseRemoteBlock("null", quality, RemoteParseMode::Remote, error));
  // The fault is in the outermost value, so the message has no field name in front.
  EXPECT_EQ(error, "expected an object, found null");
  EXPECT_FALSE(
      ParseRemoteBlock(R"({"ramConfigValue": 2147483648})", quality, RemoteParseMode::Remote, error));
  // 2147483648 is one more than the largest int; it is refused and not wrapped to a negative
  // number.
  EXPECT_EQ(error, "ramConfigValue: 2147483648 is out of the int range");
  // The first object is complete, but a second one after it makes the whole text invalid.
  EXPECT_FALSE(ParseRemoteBlock("{} {}", quality, RemoteParseMode::Remote, error));
  EXPECT_NE(error.find("not valid JSON"), std::string::npos);
}

TEST(RemoteBlocks, LevelNumbersOutsideTheirRangeRefuseTheBlock) {
  struct Case {
    const char* json;
    bool accepted;
  };
  // Both level fields allow 0 up to the largest int. An empty list is fine, since there is no
  // number in it to check.
  const Case cases[] = {
      {R"({"levelToLoopFrom": -2147483648})", false},
      {R"({"levelToLoopFrom": -1})", false},
      {R"({"levelToLoopFrom": 0})", true},
      {R"({"levelToLoopFrom": 1})", true},
      {R"({"levelToLoopFrom": 2147483647})", true},
      {R"({"levelConfigs": [{"levelNumber": -2147483648, "isEnabled": false}]})", false},
      {R"({"levelConfigs": [{"levelNumber": 0, "isEnabled": false}]})", true},
      {R"({"levelConfigs": [{"levelNumber": 4, "isEnabled": false}]})", true},
      {R"({"levelConfigs": []})", true},
  };
  for (const Case& c : cases) {
    LevelConfigRemoteData block;
    // 7 appears in none of the texts, so finding it after a refusal proves that the block was not
    // written.
    block.levelToLoopFrom = 7;
    std::string error;
    EXPECT_EQ(ParseRemoteBlock(c.json, block, RemoteParseMode::Remote, error), c.accepted) << c.json;
    if (c.accepted) continue;
    EXPECT_EQ(block.levelToLoopFrom, 7) << c.json;
    EXPECT_NE(error.find("is outside 0..2147483647"), std::string::npos) << error;
  }
}

// Runner and economy numbers that would stop the game or make it endless refuse their block; the
// error names the field, so the log names the key and the field.
template <class Block>
std::string Refusal(const std::string& json) {
  Block block{};
  std::string error;
  // The parse runs first, as the condition, so error is already filled when it is returned.
  return ParseRemoteBlock(json, block, RemoteParseMode::Remote, error) ? std::string() : error;
}

TEST(RemoteBlocks, NumbersOutsideTheirSoundRangeRefuseTheBlockNamingTheField) {
  struct Case {
    std::string refusal;  // empty: taken
    const char* field;
  };
  // The texts are parsed while this table is built. A list element is named by its index: in [1,
  // 0] the second value is refused, so the path ends in [1]. An empty list that must not be empty
  // is named without an index.
  const Case cases[] = {
      {Refusal<LevelEndDifficultyConfig>(R"({"levelEndHexGlobalMultipliers": [1, 0]})"),
       "levelEndHexGlobalMultipliers[1]"},
      {Refusal<LevelEndDifficultyConfig>(R"({"levelEndHexLocalMultipliers": [-2]})"),
       "levelEndHexLocalMultipliers[0]"},
      {Refusal<LevelEndDifficultyConfig>(R"({"levelEndHexGlobalMultipliers": [1e30]})"),
       "levelEndHexGlobalMultipliers[0]"},
      {Refusal<LevelEndDifficultyConfig>(R"({"levelEndMoneyGlobalMultipliers": [-1]})"),
       "levelEndMoneyGlobalMultipliers[0]"},
      {Refusal<BreakableBlockConfig>(R"({"Wood": {"health": -5, "exp": 1}})"), "Wood.health"},
      {Refusal<BreakableBlockConfig>(R"({"Rock": {"health": 0, "exp": 1}})"), "Rock.health"},
      {Refusal<BreakableBlockConfig>(R"({"Gold": {"health": 10, "exp": -1}})"), "Gold.exp"},
      {Refusal<StickmanEvolveConfig>(R"({"exp": []})"), "exp"},
      {Refusal<StickmanEvolveConfig>(R"({"exp": [0, -15]})"), "exp[1]"},
      {Refusal<MergePanelConfig>(R"({"mergeSwordItemPrice": -1})"), "mergeSwordItemPrice"},
      {Refusal<IncrementalUpgradeConfig>(
           R"({"lengthIncrementalUpgradesConfig": {"upgradeListInt": [{"price": -10}]}})"),
       "lengthIncrementalUpgradesConfig.upgradeListInt[0].price"},
      {Refusal<MergeSystemBuyProgressConfig>(R"({"itemInfiniteProgress": {"stepAmount": 0}})"),
       "itemInfiniteProgress.stepAmount"},
      {Refusal<MergeSystemBuyProgressConfig>(R"({"itemProgressList": [{"stepAmount": 1, "stepCostList": [-3]}]})"),
       "itemProgressList[0].stepCostList[0]"},
      {Refusal<::IAPConfig>(R"({"coinItemConfigs": [{"coinItemName": "c", "amount": 5, "price": -0.99}]})"),
       "coinItemConfigs[0].price"},
      {Refusal<CollectableSwordConfig>(R"({"collectableSwordMinDamages": []})"), "collectableSwordMinDamages"},
      {Refusal<InterstitialOptions>(R"({"interWinWaitTime": -1})"), "interWinWaitTime"},
      {Refusal<RunnerMultiplierPanelConfig>(R"({"runnerMultiplierMinDollarAmount": -100})"),
       "runnerMultiplierMinDollarAmount"},
  };
  for (const Case& c : cases) {
    // Searching backwards from position 0 tests whether the error starts with the field. The colon
    // keeps "exp" from matching "exp[1]", and a text that was accepted by mistake fails too, as
    // its refusal is empty.
    EXPECT_EQ(c.refusal.rfind(std::string(c.field) + ": ", 0), 0u) << c.field << " -> " << c.refusal;
  }
  // The edges of each range are taken.
  EXPECT_EQ(Refusal<LevelEndDifficultyConfig>(R"({"levelEndHexGlobalMultipliers": [0.05, 1000000]})"), "");
  // Health has to be at least 1 while exp may be 0, which matches the refused 0 and -1 in the
  // table above.
  EXPECT_EQ(Refusal<BreakableBlockConfig>(R"({"Wood": {"health": 1, "exp": 0}})"), "");
  EXPECT_EQ(Refusal<StickmanEvolveConfig>(R"({"exp": [0, 15]})"), "");
  // A step amount of 1 is the smallest taken, as 0 is refused above, and a step may cost nothing.
  EXPECT_EQ(Refusal<MergeSystemBuyProgressConfig>(R"({"itemInfiniteProgress": {"stepAmount": 1, "stepCostList": [0]}})"), "");
}

}  // namespace
