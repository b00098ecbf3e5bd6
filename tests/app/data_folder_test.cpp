// The real game on a data folder under faults: killed between two saves that belong together,
// started twice on one folder, given a folder it cannot write, or a store holding values
// outside their range.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRun.h"
#include "StoreFixture.h"
#include "engine/store/KeyedStore.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyedStore;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::GameRun;
using testing_support::RunGameBinary;
using testing_support::TempDir;

constexpr int kKilled = 128 + SIGKILL;

struct Folder {
  TempDir dir;
  std::string data = (dir.path() / "data").string();
  std::string report = (dir.path() / "report.json").string();

  std::vector<std::string> Args(const std::string& seconds = "3") const {
    return {"--headless", "--seconds", seconds, "--data-dir", data, "--report", report};
  }
  nlohmann::json Report() const {
    std::ifstream in(report);
    return nlohmann::json::parse(in, nullptr, false);
  }
};

std::vector<nlohmann::json> Cells(KeyedStore& store, const char* key) {
  auto text = store.LoadJson(key);
  if (!text) return {};
  auto list = nlohmann::json::parse(*text, nullptr, false);
  return list.is_array() ? std::vector<nlohmann::json>(list.begin(), list.end())
                         : std::vector<nlohmann::json>{};
}

#ifdef TARNWICK_FAULT_POINTS
TEST(DataFolderKill, AKillBetweenTheBoardsTwoSeedingSavesLeavesAWholeBoardOnTheNextBoot) {
  Folder f;
  GameRun killed = RunGameBinary(f.Args(), ChildOptions{{"TARNWICK_KILL_AFTER_SAVE=characterCellList"}});
  ASSERT_EQ(killed.exitCode, kKilled) << killed.output;
  {
    auto store = KeyedStore::Open(f.data);
    EXPECT_FALSE(store->HasKey("characterCellList")) << "half a board was committed";
  }
  GameRun next = RunGameBinary(f.Args());
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(f.Report()["progressKept"], true);
  auto store = KeyedStore::Open(f.data);
  auto ring = Cells(*store, "characterCellList");
  ASSERT_FALSE(ring.empty());
  for (std::size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(ring[i].value("isUnlocked", false), i < 3) << i;
  auto grid = Cells(*store, "inventoryCellList");
  ASSERT_EQ(grid.size(), 1u) << "the starter sword is gone";
  EXPECT_EQ(grid[0], (nlohmann::json{{"isUnlocked", true}, {"isFull", true}, {"level", 1}}));
}

// An EVOLVE purchase pays, raises the upgrade and moves the outfit's experience: a kill at its
// last save leaves the three purchases before it and nothing of it.
TEST(DataFolderKill, AKillInsideAnEvolvePurchaseKeepsNeitherThePaymentNorTheUpgrade) {
  Folder f;
  ASSERT_EQ(RunGameBinary({"--headless", "--frames", "2", "--data-dir", f.data}).exitCode, 0);
  KeyedStore::Open(f.data)->SaveFloat("dollarAmount", 1000);
  std::vector<std::string> args = f.Args("6");
  args.insert(args.end(), {"--input", std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/runner_upgrades.json"});
  GameRun killed = RunGameBinary(args, ChildOptions{{"TARNWICK_KILL_AFTER_SAVE=expPoint"}});
  ASSERT_EQ(killed.exitCode, kKilled) << killed.output;
  auto store = KeyedStore::Open(f.data);
  EXPECT_EQ(store->LoadInt("LENGTH", -1), 3);  // the purchases before it: 20 + 30 + 40
  EXPECT_FLOAT_EQ(store->LoadFloat("dollarAmount", -1), 910);
  EXPECT_FALSE(store->HasKey("EVOLVE"));
  EXPECT_FLOAT_EQ(store->LoadFloat("expPoint", 0), 0);
}

// The same purchase paid with tickets: the tickets and the upgrade go together.
TEST(DataFolderKill, AKillInsideAnEvolvePaidWithTicketsKeepsTheTickets) {
  Folder f;
  ASSERT_EQ(RunGameBinary({"--headless", "--frames", "2", "--data-dir", f.data}).exitCode, 0);
  {
    auto store = KeyedStore::Open(f.data);
    store->SaveFloat("dollarAmount", 0);  // short of Dollars: the reward button is over the upgrade
    store->SaveFloat("skipItAmount", 10);
  }
  std::vector<std::string> args = f.Args("6");
  args.insert(args.end(),
              {"--input", std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/runner_evolve_tickets.json"});
  GameRun killed = RunGameBinary(args, ChildOptions{{"TARNWICK_KILL_AFTER_SAVE=expPoint"}});
  ASSERT_EQ(killed.exitCode, kKilled) << killed.output;
  auto store = KeyedStore::Open(f.data);
  EXPECT_FLOAT_EQ(store->LoadFloat("skipItAmount", -1), 10);
  EXPECT_FALSE(store->HasKey("EVOLVE"));
}
#endif

TEST(DataFolderLock, ASecondGameOnAFolderInUseSaysSoInOneLineAndExitsTwo) {
  Folder f;
  fs::create_directories(f.data);
  int held = open(f.data.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  GameRun second = RunGameBinary(f.Args());
  close(held);
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_EQ(second.output, "tarnwick: the data folder " + f.data + " is in use by another running game\n");
  EXPECT_FALSE(fs::exists(f.data + "/" + KeyedStore::kFileName)) << "the second game touched the store";
}

TEST(DataFolderLock, TwoRealGamesOnOneFolderRunOneAtATime) {
  Folder f;
  ChildProcess first({TARNWICK_BINARY, "--headless", "--seconds", "1e9", "--data-dir", f.data},
                     ChildOptions{});
  // Its boot log comes after it took the folder.
  ASSERT_TRUE(first.WaitForOutput("publisher services started", 60)) << first.output();
  GameRun second = RunGameBinary(f.Args());
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_NE(second.output.find("in use by another running game"), std::string::npos) << second.output;

  first.Signal(SIGTERM);
  ASSERT_EQ(first.Wait(60), 0);
  // The lock goes with the process; a later game has the folder.
  EXPECT_EQ(RunGameBinary(f.Args("1")).exitCode, 0);
}

// A level counter, a level index and money saved by an earlier launch.
void SaveProgress(const std::string& data) {
  auto store = KeyedStore::Open(data);
  store->SaveInt("playedLevelCount", 4);
  store->SaveInt("currentLevel", 4);
  store->SaveFloat("dollarAmount", 1234.0f);
}

struct Unwritable {
  const char* name;
  bool fileReadOnly;
  bool folderReadOnly;
};

class DataFolderReadOnly : public ::testing::TestWithParam<Unwritable> {};

TEST_P(DataFolderReadOnly, PlaysTheSavedProgressAndSaysNewProgressIsNotKept) {
  Folder f;
  SaveProgress(f.data);
  const fs::path file = fs::path(f.data) / KeyedStore::kFileName;
  if (GetParam().fileReadOnly) fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  if (GetParam().folderReadOnly)
    fs::permissions(f.data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec);
  GameRun run = RunGameBinary(f.Args(), ChildOptions{{}, false, true});
  fs::permissions(f.data, fs::perms::owner_all);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto report = f.Report();
  EXPECT_EQ(report["levelCounter"], 4);
  EXPECT_EQ(report["levelIndex"], 4);
  EXPECT_EQ(report["currencies"]["Dollar"], 1234.0);
  EXPECT_EQ(report["progressKept"], false);
  std::size_t says = 0;
  for (std::size_t at = 0; (at = run.output.find("new progress will not be kept", at)) != std::string::npos;
       ++at)
    ++says;
  EXPECT_EQ(says, 1u) << run.output;
  // Nothing of this launch reached the file.
  auto store = KeyedStore::Open(f.data);
  EXPECT_EQ(store->LoadInt("playedLevelCount", 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFolderReadOnly,
                         ::testing::Values(Unwritable{"ReadOnlyFile", true, false},
                                           Unwritable{"ReadOnlyFolder", false, true},
                                           Unwritable{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Values another writer (or damage) left in the store, each outside what its key can mean.
struct BadSaved {
  const char* name;
  const char* sql;  // written into the store's table as it is
  const char* reportPointer;
  nlohmann::json expected;
};

TEST(DataFolderBadValues, ValuesOutsideTheirRangeGiveTheDefaultWithAWarning) {
  // Types: 2 int, 3 float.
  const BadSaved cases[] = {
      {"LargestLevelCounter", "('playedLevelCount', 2, 2147483647)", "/levelCounter", 0},
      {"NegativeLevelCounter", "('playedLevelCount', 2, -5)", "/levelCounter", 0},
      {"LargestLevelIndex", "('currentLevel', 2, 2147483647)", "/levelIndex", 0},
      {"MoneyNoFloatHolds", "('dollarAmount', 3, 1e300)", "/currencies/Dollar", 50.0},
      {"InfiniteMoney", "('dollarAmount', 3, 9e999)", "/currencies/Dollar", 50.0},
      {"NotANumberMoney", "('dollarAmount', 3, NULL)", "/currencies/Dollar", 50.0},
  };
  for (const BadSaved& c : cases) {
    Folder f;
    KeyedStore::Open(f.data).reset();
    sqlite3* db = nullptr;
    sqlite3_open((f.data + "/" + KeyedStore::kFileName).c_str(), &db);
    std::string sql = std::string("INSERT OR REPLACE INTO kv VALUES ") + c.sql;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << c.name;
    sqlite3_close(db);

    GameRun run = RunGameBinary(f.Args());
    ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
    EXPECT_EQ(f.Report()[nlohmann::json::json_pointer(c.reportPointer)], c.expected) << c.name;
    EXPECT_NE(run.output.find("[warning]"), std::string::npos) << c.name;
  }
}

}  // namespace
