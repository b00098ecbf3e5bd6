/*
 * Tests SaveManager both as a set of static typed load and save calls on the default KeyedStore
 * and as a component that holds purchase flags and ad counters. The fixture supplies a world and a
 * store, and a fake level manager is attached before the component is created, because creation
 * already loads through it. Data then flows from fields through the facade to the store, and tests
 * read it back from the store directly or after reopening it. The last test runs without the
 * fixture, where there is no default store.
 */
#include "game/foundation/SaveManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "game/foundation/Keys.h"
#include "support/StoreFixture.h"

namespace {

using engine::Vec3;

// Stands in for the asset-mode level manager: its counters, loaded and saved as it does.
class FakeLevelManager : public engine::Component, public ILevelValues {
 public:
  // Both counters start at -1, so a loaded default of 0 can be told apart from never having been
  // loaded.
  int levelCounter = -1;
  int currentLevelIndex = -1;
  // Counts LoadValues calls, which lets tests detect a missing or repeated load.
  int loads = 0;
  void LoadValues() override {
    ++loads;
    levelCounter = SaveManager::LoadValue(Keys::PLAYED_LEVEL_COUNT, 0);
    currentLevelIndex = SaveManager::LoadValue(Keys::CURRENT_LEVEL, 0);
  }
  // Writes the same two keys that LoadValues reads, so a save followed by a load restores both
  // counters.
  void SaveValues() override {
    SaveManager::SaveValue(Keys::PLAYED_LEVEL_COUNT, levelCounter);
    SaveManager::SaveValue(Keys::CURRENT_LEVEL, currentLevelIndex);
  }
};

class SaveManagerTest : public testing_support::WorldStoreTest {
 protected:
  engine::KeyedStore& store() { return saves.store(); }

  // The facade as the game scene builds it: level manager wired before creation.
  SaveManager* CreateFacade() {
    // Build delays creation until the lambda has finished. The pointer must be set inside it, or
    // the load during creation would find no level manager and the counters would stay at -1.
    return world.Build([&] {
      engine::SceneObject* obj = world.CreateObject("SaveManager");
      level = obj->AddComponent<FakeLevelManager>();
      auto* facade = obj->AddComponent<SaveManager>();
      facade->levelManagerSOMode = level;
      return facade;
    });
  }
  // Set by CreateFacade and null until then. The component belongs to the scene object, so the
  // fixture does not delete it.
  FakeLevelManager* level = nullptr;
};

// On an empty store a load returns whatever default the caller passes, and creation calls
// LoadValues exactly once.
TEST_F(SaveManagerTest, FreshInstallLoadsTheCallersDefaults) {
  SaveManager* facade = CreateFacade();
  EXPECT_EQ(level->loads, 1);
  EXPECT_EQ(level->levelCounter, 0);
  EXPECT_EQ(level->currentLevelIndex, 0);
  EXPECT_FALSE(facade->isNoAdsPurchased);
  EXPECT_FALSE(facade->isDoubleSwordPurchased);
  EXPECT_FALSE(facade->isLimitlessSkipItPurchased);
  EXPECT_EQ(facade->watchedInterCount, 0);
  EXPECT_EQ(facade->watchedRewardedCount, 0);
  EXPECT_TRUE(SaveManager::LoadValue(Keys::SOUNDS_ENABLED, true));
  EXPECT_TRUE(SaveManager::LoadValue(Keys::VIBRATION_ENABLED, true));
  // Defaults of 1 and -1 show that the caller's value is returned, not a built-in zero.
  EXPECT_EQ(SaveManager::LoadValue(Keys::HIGH_SCORE, 1), 1);
  EXPECT_EQ(SaveManager::LoadValue(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, -1), -1);
}

// The values are stored before the facade exists, because creation is the moment they are read.
TEST_F(SaveManagerTest, CreationLoadsStoredCountersAndFlagsAndSurvivesSceneLoads) {
  store().SaveInt(Keys::PLAYED_LEVEL_COUNT, 14);
  store().SaveInt(Keys::CURRENT_LEVEL, 3);
  store().SaveBool(Keys::NO_ADS_PURCHASED, true);
  store().SaveBool(Keys::DOUBLE_SWORD_PURCHASED, true);
  store().SaveInt(Keys::WATCHED_INTER_COUNT_SAVE_KEY, 9);  // never read back

  SaveManager* facade = CreateFacade();
  EXPECT_EQ(level->levelCounter, 14);
  EXPECT_EQ(level->currentLevelIndex, 3);
  EXPECT_TRUE(facade->isNoAdsPurchased);
  EXPECT_TRUE(facade->isDoubleSwordPurchased);
  EXPECT_EQ(facade->watchedInterCount, 0);

  world.RegisterScene(2, "Game", [](engine::World&, engine::Scene&) {});
  world.LoadSceneNow(2);
  Step();
  EXPECT_EQ(SaveManager::I(), facade);
  // Still one load after the scene change and a step: the object survived and was not initialised
  // again, which would have overwritten unsaved counters.
  EXPECT_EQ(level->loads, 1);
}

// Quitting and a direct SaveOnExit both write the level manager's current counters to the store.
TEST_F(SaveManagerTest, QuitAndSaveOnExitStoreTheLevelCounters) {
  SaveManager* facade = CreateFacade();
  level->levelCounter = 6;
  level->currentLevelIndex = 5;
  world.SendApplicationQuit();
  // Read from the reopened store, so the quit must have stored the value beyond the live instance.
  EXPECT_EQ(saves.Reopen().LoadInt(Keys::PLAYED_LEVEL_COUNT, 0), 6);
  EXPECT_EQ(store().LoadInt(Keys::CURRENT_LEVEL, 0), 5);

  level->levelCounter = 7;
  facade->SaveOnExit();
  EXPECT_EQ(store().LoadInt(Keys::PLAYED_LEVEL_COUNT, 0), 7);
  // Changing the store behind the level manager's back shows that LoadOnAwake reads again: the
  // index goes from 5 to 1.
  store().SaveInt(Keys::CURRENT_LEVEL, 1);
  facade->LoadOnAwake();
  EXPECT_EQ(level->currentLevelIndex, 1);
}

// The level manager is optional. Without one, quitting must leave the counter key absent rather
// than write a zero.
TEST_F(SaveManagerTest, WithoutALevelManagerCreationAndQuitStillWork) {
  SaveManager* facade =
      world.Build([&] { return world.CreateObject("SaveManager")->AddComponent<SaveManager>(); });
  world.SendApplicationQuit();
  EXPECT_FALSE(facade->isNoAdsPurchased);
  EXPECT_FALSE(store().HasKey(Keys::PLAYED_LEVEL_COUNT));
}

// The flag is derived from the currency amount on each call, not stored, so it can switch on and
// off as the amount changes.
TEST_F(SaveManagerTest, LimitlessSkipItIsAnAmountOfMinusOne) {
  SaveManager* facade = CreateFacade();
  facade->LoadSkipItCurrencyStatus();
  EXPECT_FALSE(facade->isLimitlessSkipItPurchased) << "no currency manager yet";

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The expected results fit truncation toward zero before comparing with -1: -1.5 becomes -1 and
  // counts, -0.5 becomes 0 and does not, and -2 stays -2. NaN and -3e38 have no int value and must
  // give false. Ending on -1 again checks that the flag can come back after being cleared.
  const struct {
    float amount;
    bool limitless;
  } cases[] = {{-1, true},     {0, false},  {5, false},   {1, false},      {-1.5f, true},
               {-0.5f, false}, {-2, false}, {nan, false}, {-3e38f, false}, {-1, true}};
  struct Tickets final : ISkipItAmount {
    float amount = 0;
    float CurrentSkipItAmount() const override { return amount; }
  } tickets;
  // The facade keeps a pointer to the local object, so changing tickets.amount in the loop is seen
  // by the next call.
  facade->skipItAmount = &tickets;
  for (auto c : cases) {
    tickets.amount = c.amount;
    facade->LoadSkipItCurrencyStatus();
    EXPECT_EQ(facade->isLimitlessSkipItPurchased, c.limitless) << c.amount;
  }
}

// The watched counts are saved from the facade's fields, while the sword man data and the purchase
// flag are passed in. SaveNoAdsPurchase has to update both the field and the store.
TEST_F(SaveManagerTest, FacadeSavesStoreAtOnceUnderTheirKeys) {
  SaveManager* facade = CreateFacade();
  facade->SaveSwordManData(12.5f, 3);
  facade->watchedInterCount = 2;
  facade->SaveWatchedInterCount();
  facade->watchedRewardedCount = 5;
  facade->SaveWatchedRewardedCount();
  facade->SaveNoAdsPurchase(true);
  EXPECT_TRUE(facade->isNoAdsPurchased);

  // No quit or SaveOnExit comes first, so each save must already have reached the store by itself.
  // The fallbacks differ from the expected values, so a lost key cannot pass.
  engine::KeyedStore& reopened = saves.Reopen();
  EXPECT_EQ(reopened.LoadFloat(Keys::EXP_POINT, 0), 12.5f);
  EXPECT_EQ(reopened.LoadInt(Keys::SWORDMAN_LEVEL, 0), 3);
  EXPECT_EQ(reopened.LoadInt(Keys::WATCHED_INTER_COUNT_SAVE_KEY, 0), 2);
  EXPECT_EQ(reopened.LoadInt(Keys::WATCHED_REWARDED_COUNT_SAVE_KEY, 0), 5);
  EXPECT_TRUE(reopened.LoadBool(Keys::NO_ADS_PURCHASED, false));

  // Saves made after reopening go to the reopened store. Its fallback is true, so reading false
  // proves that the value was stored.
  facade->SaveNoAdsPurchase(false);
  EXPECT_FALSE(facade->isNoAdsPurchased);
  EXPECT_FALSE(reopened.LoadBool(Keys::NO_ADS_PURCHASED, true));
}

// Covers values that a careless text or number conversion would change: 0.1f has no exact binary
// form, and 2147483647 is the largest 32-bit int.
TEST_F(SaveManagerTest, ValuesComeBackUnchangedInTheSameLaunch) {
  SaveManager::SaveValue(Keys::EXP_POINT, 0.1f);
  SaveManager::SaveValue(Keys::TOTAL_REVENUE, -0.0f);
  SaveManager::SaveValue(Keys::SWORD_LEVEL, 2147483647);
  SaveManager::SaveValue(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, -1);
  SaveManager::SaveValue(Keys::SOUNDS_ENABLED, false);
  SaveManager::SaveValue(Keys::IS_VERY_FIRST_SESSION, true);
  SaveManager::SaveValue("spawnPoint", Vec3(1.25f, -7, 1e-3f));

  EXPECT_EQ(SaveManager::LoadValue(Keys::EXP_POINT, 0.0f), 0.1f);
  // -0.0f compares equal to 0.0f, so only the sign bit can show that the minus was kept. The
  // fallback 1.0f has a clear sign bit and would fail.
  EXPECT_TRUE(std::signbit(SaveManager::LoadValue(Keys::TOTAL_REVENUE, 1.0f)));
  EXPECT_EQ(SaveManager::LoadValue(Keys::SWORD_LEVEL, 0), 2147483647);
  EXPECT_EQ(SaveManager::LoadValue(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, 0), -1);
  EXPECT_FALSE(SaveManager::LoadValue(Keys::SOUNDS_ENABLED, true));
  EXPECT_TRUE(SaveManager::LoadValue(Keys::IS_VERY_FIRST_SESSION, false));
  EXPECT_EQ(SaveManager::LoadValue("spawnPoint", Vec3(0)), Vec3(1.25f, -7, 1e-3f));
  // Prefixed keys are keys of their own.
  SaveManager::SaveValue(std::string(Keys::IS_BAMBOO_OFFER_CLAIMED_LEVEL) + "4", true);
  // Only the key ending in "4" was written; the one ending in "5" falls back to false.
  EXPECT_TRUE(SaveManager::LoadValue(std::string(Keys::IS_BAMBOO_OFFER_CLAIMED_LEVEL) + "4", false));
  EXPECT_FALSE(SaveManager::LoadValue(std::string(Keys::IS_BAMBOO_OFFER_CLAIMED_LEVEL) + "5", false));
}

// Each stored value differs from the default asked for later, so anything left after DeleteAll
// would be noticed.
TEST_F(SaveManagerTest, AfterDeletingTheStoreEveryKeyLoadsItsDefault) {
  SaveManager::SaveValue(Keys::PLAYED_LEVEL_COUNT, 30);
  SaveManager::SaveValue(Keys::EXP_POINT, 4.5f);
  SaveManager::SaveValue(Keys::SOUNDS_ENABLED, false);
  SaveManager::SaveValue(Keys::VIBRATION_ENABLED, false);
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  SaveManager::SaveValue("spawnPoint", Vec3(3));

  ASSERT_TRUE(engine::KeyedStore::Default()->DeleteAll());

  EXPECT_EQ(SaveManager::LoadValue(Keys::PLAYED_LEVEL_COUNT, 0), 0);
  EXPECT_EQ(SaveManager::LoadValue(Keys::EXP_POINT, 0.0f), 0.0f);
  EXPECT_TRUE(SaveManager::LoadValue(Keys::SOUNDS_ENABLED, true));
  EXPECT_TRUE(SaveManager::LoadValue(Keys::VIBRATION_ENABLED, true));
  EXPECT_FALSE(SaveManager::LoadValue(Keys::NO_ADS_PURCHASED, false));
  EXPECT_EQ(SaveManager::LoadValue("spawnPoint", Vec3(0)), Vec3(0));
  // A facade created after the deletion must also start from the defaults, with no trace of the 30
  // levels or the purchase.
  SaveManager* facade = CreateFacade();
  EXPECT_EQ(level->levelCounter, 0);
  EXPECT_FALSE(facade->isNoAdsPurchased);
}

// Uses no fixture, because the fixture would provide a store. The ASSERT also catches a store left
// installed by an earlier test. Without a store, saves are dropped silently: after saving 3, the
// load returns its default of 8.
TEST(SaveManagerWithoutStore, LoadsDefaultsAndDropsSaves) {
  ASSERT_EQ(engine::KeyedStore::Default(), nullptr);
  SaveManager::SaveValue(Keys::PLAYED_LEVEL_COUNT, 3);
  EXPECT_EQ(SaveManager::LoadValue(Keys::PLAYED_LEVEL_COUNT, 8), 8);
  EXPECT_TRUE(SaveManager::LoadValue(Keys::SOUNDS_ENABLED, true));
}

}  // namespace
