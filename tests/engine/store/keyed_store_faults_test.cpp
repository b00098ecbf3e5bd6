// What the store does when a save cannot be written now: batches commit whole, a read-only
// store is still read, a locked file costs one lock timeout and is retried, and numbers put
// there by another writer that no value of their type holds are refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyedStore.h"
#include "support/NoFileOverride.h"
#include "support/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyedStore;
using testing_support::TempDir;
using namespace std::chrono_literals;

// Part of the warning's text. Tests count the lines holding it to show that a run of failed writes
// warns once, not at every save.
constexpr const char* kNotKept = "new progress will not be kept";

// A second connection to the store's file, as another program would hold it.
class OtherWriter {
 public:
  // Opened without SQLITE_OPEN_CREATE, so the file must already exist: construct this after
  // KeyedStore::Open has made the store.
  explicit OtherWriter(const fs::path& dir) {
    sqlite3_open_v2((dir / KeyedStore::kFileName).c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherWriter() { sqlite3_close_v2(db_); }
  bool Exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // Being a separate connection, it sees committed rows only, and so tells what is in the file
  // from what the store still holds back.
  bool Has(const std::string& key) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db_, "SELECT 1 FROM kv WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    bool found = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return found;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Runs body in a child that is killed (SIGKILL) where body says; the parent waits for it.
template <class Body>
void RunKilledChild(Body body) {
  // The body must end in a SIGKILL. If it returns, _exit(3) ends the child without running the
  // parent's copied test state, and the check on the wait status fails because the child exited
  // instead of being signalled.
  pid_t pid = fork();
  if (pid == 0) {
    engine::Log::SetStderrEnabled(false);
    body();
    _exit(3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A failed ASSERT returns from this helper only; the calling test goes on to its next statement.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;
}

TEST(KeyedStoreBatch, IsWrittenWholeAtItsEndAndNestedBatchesWaitForTheOutermost) {
  TempDir dir;
  auto store = KeyedStore::Open(dir.path());
  OtherWriter other(dir.path());
  {
    KeyedStore::Batch outer(store.get());
    store->SaveJson("characterCellList", "[1]");
    {
      // If the end of this inner batch committed, a kill before the outer one ended would leave
      // part of the outer batch in the file.
      KeyedStore::Batch inner(store.get());
      store->SaveJson("inventoryCellList", "[2]");
    }
    EXPECT_EQ(store->LoadJson("inventoryCellList"), "[2]");  // loads see the batch at once
    EXPECT_FALSE(other.Has("characterCellList"));
    EXPECT_FALSE(other.Has("inventoryCellList"));
  }
  EXPECT_TRUE(other.Has("characterCellList"));
  EXPECT_TRUE(other.Has("inventoryCellList"));
  EXPECT_EQ(store->unsavedCount(), 0u);
}

TEST(KeyedStoreBatch, AStoreClosedWhileABatchLivesWritesWhatItHeldAndTheBatchEndsQuietly) {
  // A wipe inside a click closes the default store while the click's batch is open.
  TempDir dir;
  auto store = KeyedStore::Open(dir.path());
  OtherWriter other(dir.path());
  {
    KeyedStore::Batch click(store.get());
    store->SaveInt("paid", 1);
    // Destroys the store before the batch. The held value has to be written here, and the batch's
    // destructor at the closing brace must then not touch the store that is gone.
    store.reset();
  }
  EXPECT_TRUE(other.Has("paid"));
}

TEST(KeyedStoreBatch, AKillInsideABatchKeepsNoneOfItAndAfterItAll) {
  TempDir dir;
  // SIGKILL runs no destructors, so neither the batch nor the store gets to write on the way out.
  // The first child dies with the batch open and leaves nothing; the second dies after the batch's
  // scope but before the store closes, so what is found later was written by the batch's end
  // alone.
  RunKilledChild([&] {
    auto store = KeyedStore::Open(dir.path());
    KeyedStore::Batch batch(store.get());
    store->SaveJson("characterCellList", "[1]");
    raise(SIGKILL);
  });
  {
    auto store = KeyedStore::Open(dir.path());
    EXPECT_FALSE(store->HasKey("characterCellList"));
  }
  RunKilledChild([&] {
    auto store = KeyedStore::Open(dir.path());
    {
      KeyedStore::Batch batch(store.get());
      store->SaveJson("characterCellList", "[1]");
      store->SaveJson("inventoryCellList", "[2]");
    }
    raise(SIGKILL);
  });
  auto store = KeyedStore::Open(dir.path());
  EXPECT_EQ(store->LoadJson("characterCellList"), "[1]");
  EXPECT_EQ(store->LoadJson("inventoryCellList"), "[2]");
}

TEST(KeyedStoreBatch, DeletionsJoinTheBatch) {
  TempDir dir;
  auto store = KeyedStore::Open(dir.path());
  store->SaveInt("a", 1);
  store->SaveInt("b", 2);
  OtherWriter other(dir.path());
  {
    KeyedStore::Batch batch(store.get());
    // The order inside the batch counts: "c" is saved after the deletion and survives it, while
    // "a" and "b" go. Until the commit the store already answers without "a" and the other
    // connection still finds it.
    store->DeleteAll();
    store->SaveInt("c", 3);
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(other.Has("a"));
  }
  EXPECT_FALSE(other.Has("a"));
  EXPECT_FALSE(other.Has("b"));
  EXPECT_TRUE(other.Has("c"));
}

// A store with a level counter and money saved, closed cleanly.
void SaveProgress(const fs::path& dir) {
  auto store = KeyedStore::Open(dir);
  store->SaveInt("playedLevelCount", 7);
  store->SaveFloat("dollarAmount", 1234.5f);
}

// File and folder are varied separately because SQLite creates its journal files beside the
// database: a writable file in a folder that takes no new files still cannot be written normally.
struct ReadOnlyCase {
  const char* name;
  fs::perms filePerms;
  fs::perms folderPerms;
};

class ReadOnlyStore : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyStore, IsReadSaysOnceThatProgressIsNotKeptAndWritesOnceItCan) {
  TempDir dir;
  SaveProgress(dir.path());
  const fs::path file = dir.path() / KeyedStore::kFileName;
  fs::permissions(file, GetParam().filePerms);
  fs::permissions(dir.path(), GetParam().folderPerms);
  engine::LogCapture log;
  {
    testing_support::NoFileOverride noOverride;
    auto store = KeyedStore::Open(dir.path());
    // With no interval to wait out, RetryDue() makes a real attempt at every call, so the test
    // needs no sleeping.
    store->SetRetryInterval(0ms);
    ASSERT_TRUE(store->readOnly());
    EXPECT_EQ(store->LoadInt("playedLevelCount", 0), 7);
    EXPECT_EQ(store->LoadFloat("dollarAmount", 50), 1234.5f);

    // False means "not in the file yet", not "refused": the value is kept in memory, and the loads
    // below return it.
    EXPECT_FALSE(store->SaveInt("playedLevelCount", 8));
    EXPECT_FALSE(store->SaveFloat("dollarAmount", 1300));
    EXPECT_FALSE(store->RetryDue());
    // The game plays on with what it saved.
    EXPECT_EQ(store->LoadInt("playedLevelCount", 0), 8);
    // Two keys wait, playedLevelCount and dollarAmount. Two failed saves and one failed retry have
    // still logged a single warning.
    EXPECT_EQ(store->unsavedCount(), 2u);
    EXPECT_EQ(log.Count(kNotKept), 1);

    // The folder needs its write permission back as well as the file, or the journal could not be
    // created and the retry would fail again.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // The same store object goes from read-only to writable here; the caller does not have to open
    // it anew.
    EXPECT_TRUE(store->RetryDue());
    EXPECT_FALSE(store->readOnly());
    EXPECT_EQ(store->unsavedCount(), 0u);
    EXPECT_TRUE(log.Contains("written to"));
  }
  // The first store is closed by now, so 8 and 1300 are read from the file and not from values
  // held in memory.
  auto reopened = KeyedStore::Open(dir.path());
  EXPECT_EQ(reopened->LoadInt("playedLevelCount", 0), 8);
  EXPECT_EQ(reopened->LoadFloat("dollarAmount", 0), 1300.0f);
  EXPECT_EQ(log.Count(kNotKept), 1);
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// The execute bits let names inside the folder be looked up. Without them the file could not be
// opened even for reading, which is a different failure from the one tested.
constexpr fs::perms kReadOnlyFolder =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kWritable = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kWritableFolder = fs::perms::owner_all;

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyStore,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFile", kReadOnly, kWritableFolder},
                                           ReadOnlyCase{"ReadOnlyFolder", kWritable, kReadOnlyFolder},
                                           ReadOnlyCase{"Both", kReadOnly, kReadOnlyFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk with no room for anything more, as a file size limit of 0 makes it for one process.
TEST(KeyedStoreFull, ADiskFullAtStartIsReadAndWrittenOnceThereIsRoom) {
  TempDir dir;
  SaveProgress(dir.path());
  // The size limit holds for a whole process, so it is set in a child to leave the other tests
  // able to write.
  pid_t pid = fork();
  if (pid == 0) {
    engine::Log::SetStderrEnabled(false);
    // Writing past the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // the write fail with an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    rlimit full = room;
    // Only the soft limit drops to 0. The hard limit stays as it was, so the child may raise the
    // soft one again below.
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
    auto store = KeyedStore::Open(dir.path());
    store->SetRetryInterval(0ms);
    // The exit codes name the step that failed, since a gtest failure recorded in the child would
    // not reach the parent: 10 the first read, 11 a write that wrongly succeeded, 12 the read of
    // the held value, 13 the retry with room again.
    if (store->LoadInt("playedLevelCount", 0) != 7) _exit(10);
    if (store->SaveInt("playedLevelCount", 8) || store->RetryDue()) _exit(11);
    if (store->LoadInt("playedLevelCount", 0) != 8) _exit(12);
    setrlimit(RLIMIT_FSIZE, &room);
    if (!store->RetryDue()) _exit(13);
    // Skips the store's destructor, so the 8 read by the parent must have been written by
    // RetryDue() and not by closing.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_EQ(WEXITSTATUS(status), 0) << "failed at step " << WEXITSTATUS(status);
  EXPECT_EQ(KeyedStore::Open(dir.path())->LoadInt("playedLevelCount", 0), 8);
}

TEST(KeyedStoreLocked, WaitsOnceForAnotherWritersLockThenKeepsSavesForTheRetry) {
  TempDir dir;
  auto store = KeyedStore::Open(dir.path());
  store->SetBusyTimeout(20);
  // An hour keeps the retry from coming due during the test, so whatever reaches the file gets
  // there through Flush().
  store->SetRetryInterval(std::chrono::hours(1));
  OtherWriter other(dir.path());
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, and
  // holds it until COMMIT.
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));

  engine::LogCapture log;
  EXPECT_FALSE(store->SaveInt("playedLevelCount", 1));  // waits out the lock once
  ASSERT_TRUE(other.Exec("COMMIT"));
  // Until the retry is due nothing is tried, so nothing waits: the file is free, yet untouched.
  EXPECT_FALSE(store->SaveInt("currentLevel", 1));
  EXPECT_FALSE(store->RetryDue());
  EXPECT_FALSE(other.Has("playedLevelCount"));
  EXPECT_FALSE(other.Has("currentLevel"));
  EXPECT_EQ(store->LoadInt("playedLevelCount", 0), 1);
  EXPECT_EQ(log.Count(kNotKept), 1);

  // Flush() does not wait for the interval: it writes both held saves although RetryDue() has just
  // declined.
  EXPECT_TRUE(store->Flush());
  EXPECT_TRUE(other.Has("playedLevelCount"));
  EXPECT_TRUE(other.Has("currentLevel"));
  // Written again: the next save goes straight to the file.
  EXPECT_TRUE(store->SaveInt("swordLevel", 2));
  EXPECT_TRUE(other.Has("swordLevel"));
}

TEST(KeyedStoreLocked, SavesLeftUnwrittenAtCloseAreReported) {
  TempDir dir;
  auto store = KeyedStore::Open(dir.path());
  // A timeout of 0 makes the save fail immediately instead of waiting for the lock.
  store->SetBusyTimeout(0);
  OtherWriter other(dir.path());
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
  store->SaveInt("playedLevelCount", 1);
  // Capturing starts after the failed save, so the line looked for comes from closing. The other
  // writer still has its lock, which leaves the store no chance to write at the end.
  engine::LogCapture log;
  store.reset();
  EXPECT_TRUE(log.Contains("are lost"));
}

TEST(KeyedStoreRange, NumbersNoValueOfTheirTypeHoldsGiveTheDefault) {
  struct Case {
    const char* stored;  // SQL literal of a float value
    float expected;
  };
  // The bounds are those of float, checked on the stored double: 3.5e38 is finite but above
  // FLT_MAX (about 3.4028e38) and gives the default, while FLT_MAX itself passes. SQLite reads
  // 9e999 as infinity, which a float can hold, so it is returned as it is.
  const Case cases[] = {
      {"1e300", 50.0f},    {"-1e300", 50.0f},
      {"3.5e38", 50.0f},   {"3.4028234663852886e38", FLT_MAX},
      {"1234.5", 1234.5f}, {"9e999", std::numeric_limits<float>::infinity()},
  };
  TempDir dir;
  auto store = KeyedStore::Open(dir.path());
  OtherWriter other(dir.path());
  for (const Case& c : cases) {
    // Replaces the row through the other connection while the store stays open, so each load has
    // to notice a change it did not make itself.
    ASSERT_TRUE(
        other.Exec(std::string("INSERT OR REPLACE INTO kv VALUES ('dollarAmount', 3, ") + c.stored + ")"));
    engine::LogCapture log;
    EXPECT_EQ(store->LoadFloat("dollarAmount", 50.0f), c.expected) << c.stored;
    // An expected 50 doubles as the mark of a refused value, which must log one line naming the
    // key. An accepted case must therefore not use 50 as its value.
    EXPECT_EQ(log.Count("\"dollarAmount\""), c.expected == 50.0f ? 1 : 0) << c.stored;
  }
  ASSERT_TRUE(other.Exec("INSERT OR REPLACE INTO kv VALUES ('playedLevelCount', 2, 4294967296)"));
  EXPECT_EQ(store->LoadInt("playedLevelCount", 0), 0);
}

}  // namespace
