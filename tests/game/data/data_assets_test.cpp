/*
 * Checks the game's data assets from the JSON text up to the values the game asks for. The shipped
 * files are loaded and searched for the entries that lookups rely on; small JSON texts then show
 * what the parser accepts, what it leaves at its defaults and how it reports an error by file and
 * field path. Later tests build configs in code and probe their lookups at, below and beyond the
 * ends of the tables. Where a lookup prefers remote configuration or a saved level, a fixture
 * supplies that store, and one test runs without it to show the fallback.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "SceneManagers.h"
#include "StoreFixture.h"
#include "engine/services/PublisherRemoteConfig.h"
#include "game/data/AssetLibrary.h"
#include "game/data/AuraAssets.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/data/ClothesConfig.h"
#include "game/data/CourseAssets.h"
#include "game/data/DamageTextConfig.h"
#include "game/data/FeedbackAssets.h"
#include "game/data/LevelAssets.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/data/SwordAssets.h"
#include "game/data/TarnwickConfig.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"

namespace {

// Names are derived from the enumerators at compile time, and the parser matches JSON strings
// against them. The spelling of an enumerator is thus part of the asset format: renaming one,
// Turqouise included, means changing the files that mention it.
static_assert(EnumName(SoundType::MergeCellUnlocked) == "MergeCellUnlocked");
static_assert(EnumName(SoundType::ArenaPlayerGetDamage) == "ArenaPlayerGetDamage");
static_assert(EnumName(ParticleType::Turqouise) == "Turqouise");
static_assert(EnumName(ParticleType::SpinningEnemyHit) == "SpinningEnemyHit");
// The catalogue test below casts 0 up to count - 1 to these enums, so the counts must match values
// that run from zero without gaps. A new type changes the number here and also needs an entry in
// the shipped catalogue.
static_assert(EnumCount<SoundType>() == 47 && EnumCount<ParticleType>() == 31);
static_assert(EnumFromName<MapStyle>("v3") == MapStyle::v3);

// A world holding the remote-configuration store with its built-in defaults.
class RemoteAssetsTest : public testing_support::WorldTest {
 protected:
  // Published values are cleared before the store is made, so that what an earlier test fetched
  // can't replace the defaults. Init is static and acts on state outside the fixture, hence the
  // second call in TearDown.
  void SetUp() override {
    engine::services::PublisherRemoteConfig::Default().Clear();
    RemoteConfigData::Init();
    remote = testing_support::MakeRemoteConfig(world);
  }
  void TearDown() override { RemoteConfigData::Init(); }
  RemoteConfigData* remote = nullptr;
};

TEST(ShippedAssets, AllLoadAndTheCataloguesCoverEveryType) {
  AssetLibrary& lib = AssetLibrary::Shipped();
  // Fatal on purpose: if loading throws, the lookups below would throw as well and hide the first
  // error.
  ASSERT_NO_THROW(lib.LoadAll());
  EXPECT_EQ(lib.Load<TarnwickConfig>("TarnwickConfig").screenOrientation, ScreenOrientation::Portrait);

  const auto& sounds = lib.Load<AudioClipList>(GameAssets::Sounds).allSounds;
  for (int i = 0; i < EnumCount<SoundType>(); ++i) {
    auto type = static_cast<SoundType>(i);
    auto it = std::find_if(sounds.begin(), sounds.end(), [&](auto& s) { return s.soundType == type; });
    // Must be an ASSERT, since the next line dereferences the iterator and end() can't be
    // dereferenced. An entry alone is not enough for a sound: it also has to name a clip.
    ASSERT_NE(it, sounds.end()) << EnumName(type);
    EXPECT_FALSE(it->audioClip.empty()) << EnumName(type);
  }
  const auto& particles = lib.Load<ParticlesConfig>(GameAssets::Particles).particles;
  for (int i = 0; i < EnumCount<ParticleType>(); ++i) {
    auto type = static_cast<ParticleType>(i);
    EXPECT_TRUE(std::any_of(particles.begin(), particles.end(), [&](auto& p) {
      return p.particleType == type;
    })) << EnumName(type);
  }
  // Haptics are found by a string and not by an enum, so there is nothing to loop over and the
  // names are written out. A name newly used in game code has to be added here by hand to be
  // covered.
  const auto& haptics = lib.Load<HapticSettings>(GameAssets::Haptics).hapticData;
  for (const char* name : {"SwordHit",
                           "GateHit",
                           "EnemySliced",
                           "HexHit",
                           "TowerHit",
                           "ChestHit",
                           "GoblinHit",
                           "LevelCompleted",
                           "LevelFailed",
                           "LightImpact",
                           "MediumImpact",
                           "SoftImpact",
                           "RigidImpact",
                           "SuccessImpact",
                           "Warning",
                           "WarningImpact",
                           "IncrementalButtonOnClick",
                           "MergeSwords",
                           "SpawnMergeSword",
                           "Haptic1"})
    EXPECT_TRUE(std::any_of(haptics.begin(), haptics.end(), [&](auto& h) { return h.hapticName == name; }))
        << name;

  // One map of each arena type with the default style, so a portal always finds one.
  const auto& fields = lib.LoadList<BattlefieldConfigSO>(GameAssets::Battlefields);
  for (auto type : {ArenaType::Forest, ArenaType::Mountain, ArenaType::Island})
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                            [&](auto& b) { return b.arenaType == type && b.mapStyle == MapStyle::Default; }));
}

TEST(ShippedAssets, LoadedOnceAndShared) {
  AssetLibrary& lib = AssetLibrary::Shipped();
  // Compares addresses, not contents: the second call must return the very list the first one
  // built. Code may therefore keep references and pointers into the library's lists instead of
  // copying the assets.
  EXPECT_EQ(&lib.LoadList<ClothesConfig>(GameAssets::Clothes),
            &lib.LoadList<ClothesConfig>(GameAssets::Clothes));
  const ClothesConfig* knight = lib.Find<ClothesConfig>(GameAssets::Clothes, "Knight");
  ASSERT_NE(knight, nullptr);
  // Outfit levels have to equal their position in the list (see the "level out of place" case
  // below), so level 3 also says that Knight is the fourth entry.
  EXPECT_EQ(knight->clothLevel, 3);
  EXPECT_EQ(lib.Find<ClothesConfig>(GameAssets::Clothes, "Nobody"), nullptr);
}

// A missing key is not an error: the field keeps the value its struct was constructed with. This
// holds inside list elements too, so the haptic that gives just a name still gets amplitude 0.5,
// frequency 0.25 and duration 1. Changing a default in a struct therefore changes the assets that
// leave the key out.
TEST(AssetParsing, AbsentFieldsKeepConstructionValues) {
  auto config = ParseAsset<TarnwickConfig>("{}", "t.json");
  EXPECT_TRUE(config.debugConsoleEnabled);
  EXPECT_EQ(config.screenOrientation, ScreenOrientation::Portrait);
  auto clothes = ParseAssetList<ClothesConfig>(R"([{"clothName": "A"}])", "c.json");
  EXPECT_FLOAT_EQ(clothes[0].stamina, 25);
  auto haptics = ParseAsset<HapticSettings>(R"({"hapticData": [{"hapticName": "X"}]})", "h.json");
  EXPECT_FLOAT_EQ(haptics.hapticPermissionPeriod, 0.2f);
  EXPECT_FLOAT_EQ(haptics.hapticData[0].continuousHapticAmplitude, 0.5f);
  EXPECT_FLOAT_EQ(haptics.hapticData[0].continuousHapticFrequency, 0.25f);
  EXPECT_FLOAT_EQ(haptics.hapticData[0].continuousHapticDuration, 1);
}

// Colours come in two forms. In "#FF000080" the last pair is alpha, 0x80 = 128, hence 128 / 255;
// the array [0, 0.5, 1] has no fourth number and gets alpha 1.
TEST(AssetParsing, ColoursVectorsAndEnumNames) {
  auto gates = ParseAsset<IncrementalGateConfig>(
      R"({"gateStructs": [{"maxValue": 3, "gateColor": "#FF000080", "areaColor": [0, 0.5, 1]}]})", "g.json");
  EXPECT_EQ(gates.gateStructs[0].gateColor, (engine::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(gates.gateStructs[0].areaColor, (engine::Color{0, 0.5f, 1, 1}));
  auto man = ParseAsset<SwordmanData>(R"({"swordIdlePos": [1, 2.5, -3]})", "s.json");
  EXPECT_EQ(man.swordIdlePos, engine::Vec3(1, 2.5f, -3));
  auto floors =
      ParseAssetList<TowerFloorData>(R"([{"particleType": "Ruby", "soundType": "GoldHit"}])", "f.json");
  EXPECT_EQ(floors[0].particleType, ParticleType::Ruby);
  EXPECT_EQ(floors[0].soundType, SoundType::GoldHit);
}

// One malformed text and what its error must say. The parser is held as a function so that one
// table can mix asset types, and field is the full path to the bad value, or empty when the file
// as a whole is wrong.
struct Malformed {
  const char* what;
  std::function<void(std::string_view)> parse;
  const char* text;
  const char* field;
};

TEST(AssetParsing, MalformedAssetsNameTheFileAndTheField) {
  // These lambdas pass the same file name whatever type they parse, so a single expected name
  // serves the whole table.
  auto tarnwick = [](std::string_view t) { ParseAsset<TarnwickConfig>(t, "data/TarnwickConfig.json"); };
  auto levelEnd = [](std::string_view t) {
    ParseAsset<LevelEndSwordAreaData>(t, "data/TarnwickConfig.json");
  };
  auto clothes = [](std::string_view t) { ParseAssetList<ClothesConfig>(t, "data/TarnwickConfig.json"); };
  auto bamboo = [](std::string_view t) { ParseAsset<BambooConfig>(t, "data/TarnwickConfig.json"); };
  auto haptics = [](std::string_view t) { ParseAsset<HapticSettings>(t, "data/TarnwickConfig.json"); };
  // Paths count list elements from zero, so the second sword is [1]. The range cases sit past the
  // limits of their types: 3000000000 is above the int maximum of 2147483647, and 1e300 is above
  // the float maximum of about 3.4e38. The bamboo cases are the exception to keeping defaults: a
  // list that a lookup indexes must be present and not empty.
  const Malformed cases[] = {
      {"wrong type", tarnwick, R"({"sceneModeEnabled": 1})", "sceneModeEnabled"},
      {"misspelt key", tarnwick, R"({"debugConsoleEnabeld": true})", "debugConsoleEnabeld"},
      {"unknown enum name", tarnwick, R"({"screenOrientation": "Sideways"})", "screenOrientation"},
      {"not JSON", tarnwick, R"({"sceneModeEnabled": tru)", ""},
      {"not an object", tarnwick, R"([1, 2])", ""},
      {"nested field", levelEnd,
       R"({"levelEndSwordConfigs": [{}, {"levelEndSwordSkillConfig": {"swordSkillType": "Poison"}}]})",
       "levelEndSwordConfigs[1].levelEndSwordSkillConfig.swordSkillType"},
      {"fraction for an int", levelEnd,
       R"({"levelEndSwordConfigs": [{"levelEndSwordSkillConfig": {"skillDamage": 2.5}}]})",
       "levelEndSwordConfigs[0].levelEndSwordSkillConfig.skillDamage"},
      {"int out of range", levelEnd,
       R"({"levelEndSwordConfigs": [{"levelEndSwordSkillConfig": {"skillDamage": 3000000000}}]})",
       "levelEndSwordConfigs[0].levelEndSwordSkillConfig.skillDamage"},
      {"bad colour", levelEnd,
       R"({"levelEndSwordConfigs": [{"levelEndSwordImageMat": {"color": "#GG0000"}}]})",
       "levelEndSwordConfigs[0].levelEndSwordImageMat.color"},
      {"level out of place", clothes, R"([{"clothLevel": 0}, {"clothLevel": 2}])", "[1].clothLevel"},
      {"list file holding an object", clothes, R"({"clothLevel": 0})", ""},
      {"empty list a lookup needs", bamboo, R"({"bambooConfigs": []})", "bambooConfigs"},
      {"missing list a lookup needs", bamboo, R"({})", "bambooConfigs"},
      {"unknown haptic preset", haptics, R"({"hapticData": [{"hapticType": "Buzz"}]})",
       "hapticData[0].hapticType"},
      {"float out of range", haptics, R"({"hapticPermissionPeriod": 1e300})", "hapticPermissionPeriod"},
  };
  for (const auto& c : cases) {
    try {
      c.parse(c.text);
      // Reached only when the parser accepted the text. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), "data/TarnwickConfig.json") << c.what;
      EXPECT_EQ(e.field(), c.field) << c.what;
      EXPECT_NE(std::string(e.what()).find("data/TarnwickConfig.json"), std::string::npos) << c.what;
      // Skipped for an empty field, because searching for an empty string succeeds in any text and
      // would prove nothing.
      if (*c.field) {
        EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
      }
    }
  }
}

TEST(AssetLibraryFiles, MissingOrMalformedFileFailsLoadAllWithItsName) {
  testing_support::TempDir dir;
  // Constructing a library over an empty folder is fine; the error comes when something is loaded.
  // With nothing in the folder, the file named in the error shows which one LoadAll reports first.
  AssetLibrary empty(dir.path().string());
  try {
    empty.LoadAll();
    ADD_FAILURE() << "no error";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.file(), dir.path().string() + "/TarnwickConfig.json");
  }
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the library reads it.
  std::ofstream(dir.path() / "TarnwickConfig.json") << R"({"fpsDisplayEnabled": "yes"})";
  // A new library, so nothing left over from the failed LoadAll can affect the result. The file
  // now exists but has a string where a bool belongs, so the error names the field as well.
  AssetLibrary lib(dir.path().string());
  try {
    lib.Load<TarnwickConfig>("TarnwickConfig");
    ADD_FAILURE() << "no error";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.file(), dir.path().string() + "/TarnwickConfig.json");
    EXPECT_EQ(e.field(), "fpsDisplayEnabled");
  }
}

TEST(AssetLookups, ClampedLevelTables) {
  // Three bamboo entries against two gate entries, so that the same level can be inside one table
  // and past the end of the other.
  BambooConfig bamboo{{{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}}};
  IncrementalGateConfig gates{
      {{10, engine::Color::Red(), engine::Color::Blue()}, {20, engine::Color::Green(), {}}}};
  struct Row {
    int level;
    int bambooIndex;
    int gateIndex;
  };
  // The row gives a level and the index expected in each table. Level 2 is the last bamboo entry
  // but already clamps to gate 1; level 5 clamps to 2 and 1; level -1 clamps to 0 in both.
  for (Row r : {Row{0, 0, 0}, Row{1, 1, 1}, Row{2, 2, 1}, Row{5, 2, 1}, Row{-1, 0, 0}}) {
    const BambooStruct& b = bamboo.bambooConfigs[r.bambooIndex];
    EXPECT_EQ(bamboo.GetBambooPart(r.level), b.bambooPart) << r.level;
    EXPECT_EQ(bamboo.GetBambooLastPart(r.level), b.bambooLastPart) << r.level;
    EXPECT_EQ(bamboo.GetBambooIncreaseAmount(r.level), b.gateIncreaseAmount) << r.level;
    const GateStruct& g = gates.gateStructs[r.gateIndex];
    EXPECT_EQ(gates.GetMaxValue(r.level), g.maxValue) << r.level;
    EXPECT_EQ(gates.GetGateColor(r.level), g.gateColor) << r.level;
    EXPECT_EQ(gates.GetAreaGateColor(r.level), g.areaColor) << r.level;
  }
  // Built in code (not loaded), an empty table reads as nothing rather than out of bounds.
  EXPECT_EQ(BambooConfig{}.GetBambooIncreaseAmount(3), 0);
  EXPECT_EQ(IncrementalGateConfig{}.GetMaxValue(0), 0);
}

// Two lookups that treat a bad index differently. A sword past either end gives null, so a caller
// must check the pointer; a chest colour without an entry gets the first material, and null comes
// back only from an empty container.
TEST(AssetLookups, LevelEndSwordsDoNotClampAndChestsFallBackToTheFirst) {
  LevelEndSwordAreaData swords;
  swords.levelEndSwordConfigs.resize(4);
  // Expects the address of the element inside the config, so the returned pointer is good only
  // while that vector is neither resized nor destroyed.
  EXPECT_EQ(swords.GetLevelEndSwordConfig(3), &swords.levelEndSwordConfigs[3]);
  EXPECT_EQ(swords.GetLevelEndSwordConfig(4), nullptr);
  EXPECT_EQ(swords.GetLevelEndSwordConfig(-1), nullptr);

  MaterialContainerSO chests{{{"orig", {}}, {"red", {}}, {"green", {}}}};
  EXPECT_EQ(chests.GetMaterialWithEnum(ChestColor::Green)->name, "green");
  // Green picks the third entry by its position. Blue has no entry in this table of three and
  // falls back to "orig", as does the negative value below.
  EXPECT_EQ(chests.GetMaterialWithEnum(ChestColor::Blue)->name, "orig");
  EXPECT_EQ(chests.GetMaterialWithEnum(static_cast<ChestColor>(-2))->name, "orig");
  EXPECT_EQ(MaterialContainerSO{}.GetMaterialWithEnum(ChestColor::Red), nullptr);
}

// Assets store whole percentages while the getters return shares: 25 becomes 0.25 and 30 becomes
// 0.3. Code that multiplies by the result must not divide by 100 again.
TEST(AssetLookups, PercentagesAsShares) {
  AuraConfig aura;
  aura.bonusValuePercent = 25;
  EXPECT_FLOAT_EQ(aura.GetBonusValuePercent(), 0.25f);
  OrbitalOrbConfig orb;
  orb.bonusDamagePercent = 30;
  EXPECT_FLOAT_EQ(orb.GetBonusDamagePercent(), 0.3f);
}

TEST_F(RemoteAssetsTest, OutfitExperienceComesFromTheRemoteListClampedToItsEnd) {
  ClothesConfig cloth;
  cloth.clothLevel = 7;
  // A reference to the live list in the store, so the assignments below change what GetExp sees.
  std::vector<float>& exp = remote->stickmanEvolveConfig.value.exp;
  exp = {0, 100, 250, 500, 900};
  // Level 7 with five entries clamps to index 4, hence 900. Level 2 is inside the list and reads
  // 250; once the list shrinks to three entries, the same level 2 is its last and reads 120.
  EXPECT_FLOAT_EQ(cloth.GetExp(), 900);
  cloth.clothLevel = 2;
  EXPECT_FLOAT_EQ(cloth.GetExp(), 250);
  exp = {0, 50, 120};  // read at each call
  EXPECT_FLOAT_EQ(cloth.GetExp(), 120);
  exp.clear();  // a fetched empty list: no outfit is reachable, nothing reads out of bounds
  EXPECT_EQ(cloth.GetExp(), std::numeric_limits<float>::max());
}

TEST_F(RemoteAssetsTest, TowerFloorsPreferTheRemoteRecordEvenWhenZero) {
  auto floors = ParseAssetList<TowerFloorData>(
      R"([{"particleType": "Wood", "health": 20, "expValue": 1.5}, {"particleType": "CubeExplosion", "health": 7, "expValue": 3}])",
      "f.json");
  // The asset says 20 and 1.5, the remote record 45 and 2.5, so the result shows which source was
  // read.
  remote->breakableBlockConfig.value.Wood = {45, 2.5f};
  EXPECT_EQ(floors[0].GetHealth(), 45);
  EXPECT_FLOAT_EQ(floors[0].GetExp(), 2.5f);
  // Zero is a real remote value, not a sign that the record is missing. A lookup that took 0 as
  // unset would return the asset's 20 here.
  remote->breakableBlockConfig.value.Wood = {0, 0};
  EXPECT_EQ(floors[0].GetHealth(), 0);
  EXPECT_FLOAT_EQ(floors[0].GetExp(), 0);
  EXPECT_EQ(floors[1].GetHealth(), 7);  // not a material: always the asset's own
  EXPECT_FLOAT_EQ(floors[1].GetExp(), 3);
}

// A plain TEST without a world, so no store exists to ask. Tower floors then use the asset's
// health, while an outfit, which has no experience value of its own, gives the same unreachable
// maximum as an empty remote list.
TEST(AssetLookupsWithoutAWorld, NoRemoteStoreMeansTheAssetsOwnValues) {
  auto floors = ParseAssetList<TowerFloorData>(R"([{"particleType": "Rock", "health": 9}])", "f.json");
  EXPECT_EQ(floors[0].GetHealth(), 9);
  EXPECT_EQ(ClothesConfig{}.GetExp(), std::numeric_limits<float>::max());
}

// Takes the place of an on-screen text. It has no base class, so the offer's setters must accept
// whatever type offers SetText with a string.
struct FakeText {
  std::string text;
  void SetText(std::string t) { text = std::move(t); }
};

using OfferSpriteTest = testing_support::StoreTest;

TEST_F(OfferSpriteTest, OfferEntriesFollowTheStoredLevelClampedToTheLast) {
  OfferSpriteConfig offer{"GateCapacityOffer",
                          {{"s1", 10, "One"}, {"s2", 15, "Two"}, {"s3", 20, "Three"}, {"s4", 30, "Four"}}};
  EXPECT_EQ(offer.GetCurrentSprite("gateCapacity"), "s1");  // nothing stored: level 0
  EXPECT_EQ(offer.GetNextSprite("gateCapacity"), "s2");
  EXPECT_EQ(offer.CurrentLevelText("gateCapacity"), "Level 1");
  // The stored number is an index from zero and the label adds one: 3 is the fourth entry and
  // shows "Level 4". There is no entry after it, so the next sprite, name, level and value repeat
  // the last one.
  SaveManager::SaveValue("gateCapacity", 3);
  EXPECT_EQ(offer.GetCurrentSprite("gateCapacity"), "s4");
  EXPECT_EQ(offer.GetNextSprite("gateCapacity"), "s4");
  EXPECT_EQ(offer.GetCurrentOfferName("gateCapacity"), "Four");
  EXPECT_EQ(offer.GetNewOfferName("gateCapacity"), "Four");
  FakeText current, next, value, newValue;
  offer.SetCurrentLevelText("gateCapacity", current);
  offer.SetNextLevelText("gateCapacity", next);
  offer.SetCurrentOfferValueText("gateCapacity", value);
  offer.SetNewOfferValueText("gateCapacity", newValue);
  EXPECT_EQ(current.text, "Level 4");
  EXPECT_EQ(next.text, "Level 4");
  EXPECT_EQ(value.text, "30");
  EXPECT_EQ(newValue.text, "30");
  // Mid-table, current and next differ: stored 1 makes the next index 2, which reads "Level 3" and
  // the value 20.
  SaveManager::SaveValue("gateCapacity", 1);
  EXPECT_EQ(offer.NextLevelText("gateCapacity"), "Level 3");
  EXPECT_EQ(offer.NewOfferValueText("gateCapacity"), "20");
  SaveManager::SaveValue("gateCapacity", -5);  // a corrupt save reads the first entry
  EXPECT_EQ(offer.GetCurrentOfferName("gateCapacity"), "One");
}

}  // namespace

// Each problem worded as the data assets always have (the skills' reader words some its own way).
TEST(AssetParsing, TheProblemsKeepTheirWords) {
  // The message is compared as a whole, so any change of wording, quoting or path format fails
  // here, unlike the earlier table, which just looks for the file and field inside it.
  struct Case {
    std::function<void(std::string_view)> parse;
    const char* text;
    const char* message;
  };
  auto tarnwick = [](std::string_view t) { ParseAsset<TarnwickConfig>(t, "T.json"); };
  auto clothes = [](std::string_view t) { ParseAssetList<ClothesConfig>(t, "T.json"); };
  auto man = [](std::string_view t) { ParseAsset<SwordmanData>(t, "T.json"); };
  // 18446744073709551615 is the largest unsigned 64-bit number; it must be reported as out of
  // range and not wrap to -1. An enum given as the number 1 is refused like an unknown name, since
  // enums are read by name alone. In the last case the file as a whole is wrong, so the message
  // has no field part.
  const Case cases[] = {
      {clothes, R"([{"clothName": 3}])", "T.json: field '[0].clothName' expected a string"},
      {tarnwick, R"({"screenOrientation": "Sideways"})",
       "T.json: field 'screenOrientation' expected one of the names of its enumeration"},
      {tarnwick, R"({"screenOrientation": 1})",
       "T.json: field 'screenOrientation' expected one of the names of its enumeration"},
      {man, R"({"swordIdlePos": [1, 2]})", "T.json: field 'swordIdlePos' expected a 3-vector [x, y, z]"},
      {man, R"({"swordIdlePos": [1, 2, "x"]})", "T.json: field 'swordIdlePos[2]' expected a number"},
      {clothes, R"([{"clothLevel": 18446744073709551615}])", "T.json: field '[0].clothLevel' is out of range"},
      {clothes, R"([{"clothLevel": 0, "clothLevl": 1}])", "T.json: field '[0].clothLevl' is not a field of this asset"},
      {tarnwick, R"([1])", "T.json: expected an object"},
  };
  for (const Case& c : cases) {
    try {
      c.parse(c.text);
      ADD_FAILURE() << c.text << ": no error";
    } catch (const AssetError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}
