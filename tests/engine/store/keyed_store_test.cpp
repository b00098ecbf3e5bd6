/*
 * Checks the store's everyday contract: values come back exactly, by type and by key, within one
 * launch and after the next. The fixture supplies a store in a folder of its own, and
 * saves.Reopen() stands for a new launch, so what is read through its result has to come from the
 * file. Many loads pass a default that differs from the saved value, so that a miss cannot pass
 * for a hit. The last test uses the process-wide default store instead of the fixture.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyedStore.h"
#include "support/StoreFixture.h"

namespace {

using engine::KeyedStore;
using engine::Vec3;
using testing_support::StoreTest;

// Compares representations, because == calls 0.0f and -0.0f equal and would hide a lost sign.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

class KeyedStoreTest : public StoreTest {
 protected:
  KeyedStore& store() { return saves.store(); }
};

TEST_F(KeyedStoreTest, EachTypeRoundTripsExactly) {
  const std::int32_t ints[] = {0, 1, -1, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  // Both zeros, the largest finite float and infinity mark the edges. 1e-45f rounds to the
  // smallest subnormal float, which becomes 0 if subnormals are flushed on the way.
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          -3.5e-38f,
                          1e-45f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity()};
  for (std::int32_t v : ints) {
    ASSERT_TRUE(store().SaveInt("int", v));
    EXPECT_EQ(store().LoadInt("int", 42), v);
  }
  for (float v : floats) {
    ASSERT_TRUE(store().SaveFloat("float", v));
    EXPECT_TRUE(SameBits(store().LoadFloat("float", 42.0f), v)) << v;
  }
  // The default is the opposite of the saved value, so a load that found nothing would fail for
  // true and for false alike.
  for (bool v : {true, false}) {
    ASSERT_TRUE(store().SaveBool("bool", v));
    EXPECT_EQ(store().LoadBool("bool", !v), v);
  }
  // Components are checked one at a time by their bits: -0.0f must keep its sign and the subnormal
  // 1e-40f must not become zero.
  const Vec3 vec(1.5f, -0.0f, 1e-40f);
  ASSERT_TRUE(store().SaveVec3("vec", vec));
  Vec3 back = store().LoadVec3("vec", Vec3(9));
  EXPECT_TRUE(SameBits(back.x, vec.x) && SameBits(back.y, vec.y) && SameBits(back.z, vec.z));

  const std::string json = R"([{"index":0,"level":3},{"index":1,"level":0}])";
  ASSERT_TRUE(store().SaveJson("cells", json));
  EXPECT_EQ(store().LoadJson("cells"), json);
  ASSERT_TRUE(store().SaveJson("cells", ""));
  EXPECT_EQ(store().LoadJson("cells"), "");

  // SQLite turns a NaN bound as a number into NULL, so NaN gets a check of its own. Only being NaN
  // is promised, not the same bits.
  ASSERT_TRUE(store().SaveFloat("nan", NAN));
  EXPECT_TRUE(std::isnan(store().LoadFloat("nan", 0.0f)));
}

TEST_F(KeyedStoreTest, MissingKeyGivesTheCallersDefault) {
  // A missing key is the normal state of a new game, so unlike a wrong type it must not log
  // anything.
  engine::LogCapture log;
  EXPECT_EQ(store().LoadInt("never", 7), 7);
  EXPECT_EQ(store().LoadFloat("never", 2.5f), 2.5f);
  EXPECT_TRUE(store().LoadBool("never", true));
  EXPECT_EQ(store().LoadVec3("never", Vec3(1, 2, 3)), Vec3(1, 2, 3));
  EXPECT_FALSE(store().LoadJson("never"));
  EXPECT_FALSE(store().HasKey("never"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(KeyedStoreTest, AnotherTypeGivesTheDefaultAndWarnsNamingTheKey) {
  store().SaveInt("playedLevelCount", 5);
  // Starts after the save, so the four lines counted below match the four loads of a wrong type,
  // one each.
  engine::LogCapture log;
  EXPECT_EQ(store().LoadFloat("playedLevelCount", -1.0f), -1.0f);
  EXPECT_FALSE(store().LoadBool("playedLevelCount", false));
  EXPECT_EQ(store().LoadVec3("playedLevelCount", Vec3(4)), Vec3(4));
  EXPECT_FALSE(store().LoadJson("playedLevelCount"));
  ASSERT_EQ(log.lines().size(), 4u);
  for (auto& line : log.lines()) {
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    EXPECT_NE(line.text.find("\"playedLevelCount\""), std::string::npos) << line.text;
  }
  // The refused loads left the stored value and its type alone.
  EXPECT_EQ(store().LoadInt("playedLevelCount", 0), 5);

  // A save with another type replaces the value and its type.
  store().SaveBool("playedLevelCount", true);
  EXPECT_TRUE(store().LoadBool("playedLevelCount", false));
  EXPECT_EQ(store().LoadInt("playedLevelCount", -3), -3);
}

TEST_F(KeyedStoreTest, HasKeyDeleteKeyAndDeleteAll) {
  store().SaveBool("a", false);
  store().SaveInt("b", 0);
  store().SaveJson("c", "[]");
  EXPECT_TRUE(store().HasKey("a"));  // a stored default still counts as stored
  EXPECT_TRUE(store().DeleteKey("a"));
  EXPECT_FALSE(store().HasKey("a"));
  EXPECT_TRUE(store().DeleteKey("a"));  // deleting a missing key is fine
  EXPECT_TRUE(store().HasKey("b"));

  EXPECT_TRUE(store().DeleteAll());
  for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(store().HasKey(key)) << key;
  EXPECT_EQ(store().LoadInt("b", 9), 9);
  // The store goes on working after being emptied, also after a new launch.
  store().SaveInt("b", 1);
  EXPECT_EQ(saves.Reopen().LoadInt("b", 0), 1);
}

TEST_F(KeyedStoreTest, KeysAreCaseSensitive) {
  store().SaveInt("soundsEnabled", 1);
  store().SaveInt("SoundsEnabled", 2);
  EXPECT_EQ(store().LoadInt("soundsEnabled", 0), 1);
  EXPECT_EQ(store().LoadInt("SoundsEnabled", 0), 2);
  EXPECT_FALSE(store().HasKey("SOUNDSENABLED"));
  // Of the two spellings only the one named is deleted; the third, all in capitals, matched
  // neither.
  store().DeleteKey("SoundsEnabled");
  EXPECT_TRUE(store().HasKey("soundsEnabled"));
}

TEST_F(KeyedStoreTest, HostileKeysAndValuesAreStoredAsGiven) {
  // Pasted into a statement, the quotes and the SQL text would change its meaning, so keys have to
  // be passed as data. The length 10 in the NUL case is 3 + 1 + 6 characters; without it the
  // string would stop at "nul".
  const std::vector<std::string> keys = {
      "",   "it's", "say \"hi\"",          "a; DROP TABLE kv; --",         "'); DELETE FROM kv; --",
      "?1", "%s%n", "кошка 🗡 剣", std::string("nul\0inside", 10), std::string(5000, 'k'),
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(store().SaveInt(keys[i], static_cast<int>(i))) << i;
    // The suffix gives the text a key of its own, since saving it under the same key would replace
    // the int and its type.
    ASSERT_TRUE(store().SaveJson(keys[i] + "#json", keys[i] + "'; DROP TABLE kv; --")) << i;
  }
  KeyedStore& reopened = saves.Reopen();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Every key was saved with its own index, so two keys that merged into one would show up as a
    // wrong number.
    EXPECT_EQ(reopened.LoadInt(keys[i], -1), static_cast<int>(i)) << i;
    EXPECT_EQ(reopened.LoadJson(keys[i] + "#json"), keys[i] + "'; DROP TABLE kv; --") << i;
  }
  EXPECT_FALSE(reopened.HasKey("nul"));  // the text after a NUL is part of the key
}

TEST_F(KeyedStoreTest, ValuesSurviveANewLaunch) {
  store().SaveInt("currentLevel", 12);
  store().SaveFloat("expPoint", 0.75f);
  store().SaveBool("SoundsEnabled", false);
  store().SaveVec3("spawn", Vec3(1, 2, 3));
  store().SaveJson("arenaMapEnterCountList", R"([{"count":2}])");
  EXPECT_FALSE(store().inMemory());
  EXPECT_EQ(store().path(), saves.dir() / "save.db");

  // Capturing covers the reopening itself: a store that was closed normally must open without a
  // single log line.
  engine::LogCapture log;
  KeyedStore& reopened = saves.Reopen();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(reopened.LoadInt("currentLevel", 0), 12);
  EXPECT_EQ(reopened.LoadFloat("expPoint", 0), 0.75f);
  EXPECT_FALSE(reopened.LoadBool("SoundsEnabled", true));
  EXPECT_EQ(reopened.LoadVec3("spawn", Vec3(0)), Vec3(1, 2, 3));
  EXPECT_EQ(reopened.LoadJson("arenaMapEnterCountList"), R"([{"count":2}])");
}

TEST(KeyedStoreDefault, SetDefaultReplacesAndNullCloses) {
  // The default is shared by the whole process, so this holds only if earlier tests left none set;
  // the last step clears it again for later ones.
  EXPECT_EQ(KeyedStore::Default(), nullptr);
  auto first = KeyedStore::OpenInMemory();
  // Taken before the move, which leaves `first` empty. SetDefault(nullptr) closes the store, so
  // the pointer must not be used after that.
  KeyedStore* raw = first.get();
  KeyedStore::SetDefault(std::move(first));
  EXPECT_EQ(KeyedStore::Default(), raw);
  EXPECT_TRUE(raw->inMemory());
  KeyedStore::SetDefault(nullptr);
  EXPECT_EQ(KeyedStore::Default(), nullptr);
}

}  // namespace
