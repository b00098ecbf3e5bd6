/*
 * Checks that records written with SaveManager::SaveValue come back equal from LoadValue, and that
 * stored text which does not fit the asked type yields the caller's default. The first test goes
 * through SaveManager both ways. The second plants text directly in the fixture's store, then
 * loads it through SaveManager and reads the captured log.
 */
#include "game/foundation/SaveRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/Keys.h"
#include "support/StoreFixture.h"

namespace {

struct Cell {
  int cellIndex = 0;
  int swordLevel = 0;
  bool isFull = false;
  bool operator==(const Cell&) const = default;
};
// The macro generates the JSON conversions from the member names, so those names are also the
// stored keys. It must stay in the namespace of Cell, where argument-dependent lookup finds the
// conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cell, cellIndex, swordLevel, isFull)

struct MapCount {
  std::string title;
  int count = 0;
  bool operator==(const MapCount&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MapCount, title, count)

class SaveRecordsTest : public testing_support::StoreTest {};

TEST_F(SaveRecordsTest, ListsOfRecordsRoundTripAndAreReplacedWhole) {
  std::vector<Cell> cells;
  for (int i = 0; i < 100; ++i) cells.push_back({i, i % 7, i % 3 == 0});
  SaveManager::SaveValue(Keys::INVENTORY_CELL_LIST, cells);
  EXPECT_EQ(SaveManager::LoadValue(Keys::INVENTORY_CELL_LIST, std::vector<Cell>{}), cells);

  // Two records over a hundred: a save that merged by position would leave 98 old cells behind and
  // fail the comparison.
  const std::vector<Cell> fewer = {{0, 1, true}, {1, 0, false}};
  SaveManager::SaveValue(Keys::INVENTORY_CELL_LIST, fewer);
  EXPECT_TRUE(saves.Reopen().HasKey(Keys::INVENTORY_CELL_LIST));
  EXPECT_EQ(SaveManager::LoadValue(Keys::INVENTORY_CELL_LIST, std::vector<Cell>{}), fewer);

  // Quotes, a semicolon, dashes and a non-ASCII letter would damage the text if it were pasted
  // unescaped into JSON or a query.
  const std::vector<MapCount> maps = {{"Forest \"Deep\"; --", 2}, {"Île", 0}};
  SaveManager::SaveValue(Keys::ARENA_MAP_ENTER_COUNT_LIST, maps);
  EXPECT_EQ(SaveManager::LoadValue(Keys::ARENA_MAP_ENTER_COUNT_LIST, std::vector<MapCount>{}), maps);
  SaveManager::SaveValue("oneCell", Cell{4, 2, true});
  EXPECT_EQ(SaveManager::LoadValue("oneCell", Cell{}), (Cell{4, 2, true}));
  // The default here is not empty, so getting an empty list back proves that a stored empty list
  // differs from a missing key.
  SaveManager::SaveValue(Keys::CHARACTER_CELL_LIST, std::vector<Cell>{});
  EXPECT_EQ(SaveManager::LoadValue(Keys::CHARACTER_CELL_LIST, fewer), std::vector<Cell>{});
}

TEST_F(SaveRecordsTest, AStoredTextThatDoesNotFitGivesTheDefaultAndAWarning) {
  const std::vector<Cell> fallback = {{9, 9, true}};
  const struct {
    const char* name;
    std::string json;
  } cases[] = {
      {"not JSON", "[{\"cellIndex\": 1,"},
      {"another shape", "[1, 2, 3]"},
      {"a record for a list", R"({"cellIndex":1,"swordLevel":2,"isFull":false})"},
      {"a field of another type", R"([{"cellIndex":"one","swordLevel":2,"isFull":false}])"},
  };
  for (const auto& c : cases) {
    saves.store().SaveJson(Keys::INVENTORY_CELL_LIST, c.json);
    // A new capture for each case keeps the count at one; a shared capture would add up the
    // earlier warnings.
    engine::LogCapture log;
    EXPECT_EQ(SaveManager::LoadValue(Keys::INVENTORY_CELL_LIST, fallback), fallback) << c.name;
    ASSERT_EQ(log.Count(Keys::INVENTORY_CELL_LIST), 1) << c.name;
    EXPECT_EQ(log.lines().back().level, engine::LogLevel::Warning);
  }
  // A key holding a plain value is not a record either.
  saves.store().SaveInt(Keys::CHARACTER_CELL_LIST, 3);
  EXPECT_EQ(SaveManager::LoadValue(Keys::CHARACTER_CELL_LIST, fallback), fallback);
}

}  // namespace
