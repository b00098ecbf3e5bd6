// The real game on a data folder under faults: killed between two saves that belong together,
// started twice on one folder, given a folder it cannot write, or a store holding values
// outside their range.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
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

// An EVOLVE purchase pays, moves the outfit's experience and raises the upgrade, saved last: a
// kill at that save leaves the three purchases before it and nothing of it.
TEST(DataFolderKill, AKillInsideAnEvolvePurchaseKeepsNeitherThePaymentNorTheUpgrade) {
  Folder f;
  ASSERT_EQ(RunGameBinary({"--headless", "--frames", "2", "--data-dir", f.data}).exitCode, 0);
  KeyedStore::Open(f.data)->SaveFloat("dollarAmount", 1000);
  std::vector<std::string> args = f.Args("6");
  args.insert(args.end(), {"--input", std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/runner_upgrades.json"});
  GameRun killed = RunGameBinary(args, ChildOptions{{"TARNWICK_KILL_AFTER_SAVE=EVOLVE"}});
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
  GameRun killed = RunGameBinary(args, ChildOptions{{"TARNWICK_KILL_AFTER_SAVE=EVOLVE"}});
  ASSERT_EQ(killed.exitCode, kKilled) << killed.output;
  auto store = KeyedStore::Open(f.data);
  EXPECT_FLOAT_EQ(store->LoadFloat("skipItAmount", -1), 10);
  EXPECT_FALSE(store->HasKey("EVOLVE"));
  EXPECT_FLOAT_EQ(store->LoadFloat("expPoint", 0), 0);
}

// Paid with an ad, the upgrade comes when the ad's result does, not with the press: the
// upgrade and the outfit's values it moves are still one commit.
TEST(DataFolderKill, AKillInsideAnEvolvePaidWithAnAdKeepsNoHalfOfIt) {
  Folder f;
  ASSERT_EQ(RunGameBinary({"--headless", "--frames", "2", "--data-dir", f.data}).exitCode, 0);
  {
    auto store = KeyedStore::Open(f.data);
    store->SaveFloat("dollarAmount", 0);
    store->SaveFloat("skipItAmount", 0);
  }
  std::vector<std::string> args = f.Args("6");
  args.insert(args.end(), {"--ads", "rewarded=ready,result=finished,seconds=0.5", "--input",
                           std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/runner_evolve_tickets.json"});
  GameRun killed = RunGameBinary(args, ChildOptions{{"TARNWICK_KILL_AFTER_SAVE=EVOLVE"}});
  ASSERT_EQ(killed.exitCode, kKilled) << killed.output;
  auto store = KeyedStore::Open(f.data);
  EXPECT_FALSE(store->HasKey("EVOLVE"));
  EXPECT_FLOAT_EQ(store->LoadFloat("expPoint", 0), 0);
}

// What the merge board holds in a store: the swords of the ring and the grid, counted in level
// 1 swords (a merge turns two of level L into one of L + 1), and what was paid for.
struct BoardWorth {
  long swords = 0;
  int bought = 0;     // completed sword purchases
  int paidSteps = 0;  // purchase steps paid, completed or not
  double dollars = 0;
};

BoardWorth WorthOf(const std::string& data) {
  BoardWorth w;
  auto store = KeyedStore::Open(data);
  for (const char* key : {"characterCellList", "inventoryCellList"})
    for (const auto& cell : Cells(*store, key))
      if (cell.value("isFull", false) && cell.value("level", 0) > 0) w.swords += 1L << (cell.value("level", 1) - 1);
  if (auto text = store->LoadJson("swordBuyProgress")) {
    auto progress = nlohmann::json::parse(*text, nullptr, false);
    if (progress.is_object()) {
      w.bought = progress.value("level", 0);
      w.paidSteps = w.bought * 1000 + progress.value("currentProgress", 0);
    }
  }
  w.dollars = store->LoadFloat("dollarAmount", 0);
  return w;
}

TEST(DataFolderKill, AKillAtAnySaveOfTheMergeBoardRunLosesNoSwordAndNoDollar) {
  // The board's script buys a sword, merges it with the starter and equips the merged one; each
  // of those is one player action, so whichever save the game is killed after, the next boot
  // finds every paid sword placed, every merged pair whole, and no Dollar spent for nothing.
  const std::string script = std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/merge_board_run.json";
  constexpr int kAtOnce = 8;
  std::vector<std::unique_ptr<Folder>> folders;
  std::optional<BoardWorth> before;
  bool finished = false;
  int points = 0;
  for (int first = 1; !finished && first < 2000; first += kAtOnce) {
    std::vector<std::unique_ptr<ChildProcess>> games;
    std::vector<std::unique_ptr<Folder>> batch;
    for (int n = first; n < first + kAtOnce; ++n) {
      batch.push_back(std::make_unique<Folder>());
      auto args = batch.back()->Args("40");
      std::vector<std::string> argv{TARNWICK_BINARY};
      argv.insert(argv.end(), args.begin(), args.end());
      for (const char* a : {"--seed", "7", "--input"}) argv.emplace_back(a);
      argv.push_back(script);
      games.push_back(std::make_unique<ChildProcess>(
          argv, ChildOptions{{"TARNWICK_KILL_AFTER_SAVE=#" + std::to_string(n)}}));
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
      const int n = first + static_cast<int>(i);
      auto code = games[i]->Wait(300);
      ASSERT_TRUE(code) << "kill point " << n << " did not end";
      if (*code == 0) {
        finished = true;  // the run made fewer saves than n
        break;
      }
      ASSERT_EQ(*code, kKilled) << "kill point " << n << "\n" << games[i]->output();
      ++points;
      const BoardWorth w = WorthOf(batch[i]->data);
      if (w.swords > 0) {
        EXPECT_EQ(w.swords, 1 + w.bought) << "kill point " << n << ": a sword was lost or never placed";
      }
      if (before && w.dollars < before->dollars) {
        EXPECT_GT(w.paidSteps, before->paidSteps) << "kill point " << n << ": Dollars spent, nothing bought";
      }
      if (before && w.paidSteps > before->paidSteps) {
        EXPECT_LT(w.dollars, before->dollars) << "kill point " << n << ": bought without paying";
      }
      before = w;
    }
  }
  EXPECT_TRUE(finished) << "the run never ended on its own";
  std::fprintf(stderr, "kill points: %d\n", points);
  ASSERT_TRUE(before);
  EXPECT_GT(before->bought, 0) << "no kill point came after the purchase";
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

TEST(DataFolderMissing, AFolderThatCannotBeMadeIsPlayedInMemoryAndSaidOnce) {
  struct Case {
    const char* name;
    std::string dataDir;
  };
  TempDir dir;
  std::ofstream(dir.path() / "a-file") << "x";
  const Case cases[] = {
      {"PathIsAFile", (dir.path() / "a-file").string()},
      {"UnderAFile", (dir.path() / "a-file" / "data").string()},
  };
  for (const Case& c : cases) {
    const std::string report = (dir.path() / (std::string(c.name) + ".json")).string();
    GameRun run = RunGameBinary({"--headless", "--seconds", "2", "--data-dir", c.dataDir, "--report", report});
    EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.output;
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(j.is_object()) << c.name << "\n" << run.output;
    EXPECT_EQ(j["progressKept"], false) << c.name;
    std::size_t says = 0;
    for (std::size_t at = 0; (at = run.output.find(c.dataDir, at)) != std::string::npos; ++at) ++says;
    EXPECT_EQ(says, 1u) << c.name << "\n" << run.output;
  }
}

TEST(DataFolderBadValues, ABoardListLongerThanTheBoardIsRefusedAndTheRingSeededAgain) {
  Folder f;
  {
    auto store = KeyedStore::Open(f.data);
    std::string ring = "[";
    for (int i = 0; i < 1000000; ++i) ring += R"({"isUnlocked":true,"isFull":true,"level":3},)";
    ring.back() = ']';
    store->SaveJson("characterCellList", ring);
    store->SaveJson("inventoryCellList", R"([{"isUnlocked":true,"isFull":true,"level":2}])");
  }
  GameRun run = RunGameBinary(f.Args("5"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Saved list characterCellList is longer than its 8 places"), std::string::npos)
      << run.output.substr(0, 4000);
  auto store = KeyedStore::Open(f.data);
  auto ring = Cells(*store, "characterCellList");
  ASSERT_EQ(ring.size(), 8u);
  for (std::size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(ring[i].value("isUnlocked", false), i < 3) << i;
  auto grid = Cells(*store, "inventoryCellList");
  ASSERT_EQ(grid.size(), 1u);
  EXPECT_EQ(grid[0].value("level", 0), 2) << "the grid's sword was replaced by the starter";
}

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
