// A store the game cannot read is moved aside and replaced by a fresh one; a folder it
// cannot write gives an in-memory store. Neither stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyedStore.h"
#include "support/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyedStore;
using testing_support::TempDir;

// Gives the whole file as raw bytes, or an empty string when it cannot be opened.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces any earlier content. The stream closes on return, so the bytes are in place before a
// store opens the file.
void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The standard fixes mt19937's sequence for a given seed, so the same seed gives the same garbage
// in every run and a failure can be repeated.
std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen());
  return s;
}

// A real store with enough values to span many pages, closed (so the file holds them all).
void MakeRealStore(const fs::path& dir) {
  auto store = KeyedStore::Open(dir);
  // 300 values of 200 characters make at least 60,000 bytes, so the damage done at offset 12,288
  // and the cut to half both land inside stored content.
  for (int i = 0; i < 300; ++i) store->SaveJson("cell" + std::to_string(i), std::string(200, 'a' + i % 26));
  store->SaveInt("playedLevelCount", 7);
}

// "save.unreadable-YYYYMMDD-HHMMSS.db", or with "-N" before ".db".
bool IsMovedName(std::string name) {
  const std::string head = "save.unreadable-", tail = ".db";
  // The two parts cannot overlap, as the head ends in '-' and the tail starts with '.', so the
  // length computed for substr below does not wrap around.
  if (!name.starts_with(head) || !name.ends_with(tail)) return false;
  std::string stamp = name.substr(head.size(), name.size() - head.size() - tail.size());
  auto digits = [](std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == s.npos; };
  // The length is tested first because stamp[8] and substr(9, 6) need it. Eight digits, a dash and
  // six digits make 15 characters; a longer stamp must go on with a dash and digits, so "-2" after
  // the time is accepted and "-" or "x2" is not.
  if (stamp.size() < 15 || stamp[8] != '-' || !digits(stamp.substr(0, 8)) || !digits(stamp.substr(9, 6)))
    return false;
  return stamp.size() == 15 || (stamp[15] == '-' && digits(stamp.substr(16)));
}

// Names ending in "-wal" or "-shm" do not match, so the result counts moved databases and not
// their side files. Directory order is unspecified.
std::vector<fs::path> MovedFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& entry : fs::directory_iterator(dir))
    if (IsMovedName(entry.path().filename().string())) out.push_back(entry.path());
  return out;
}

struct BadFile {
  const char* name;
  // Leaves a bad dir/save.db behind.
  std::function<void(const fs::path& dir)> make;
};

// gtest finds this by argument-dependent lookup and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class UnreadableStore : public ::testing::TestWithParam<BadFile> {};

TEST_P(UnreadableStore, IsMovedAsideAndAFreshStoreStarts) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  GetParam().make(dir.path());
  // Read before the store opens, to show later that the moved file kept its bytes exactly.
  const std::string original = ReadFile(file);
  // The side files must move along with the database: left behind, they would lie beside the fresh
  // save.db under the names SQLite uses for its own journal.
  WriteFile(dir.path() / "save.db-wal", RandomBytes(3000, 7));
  WriteFile(dir.path() / "save.db-shm", RandomBytes(1000, 8));

  engine::LogCapture log;
  auto store = KeyedStore::Open(dir.path());

  ASSERT_FALSE(store->inMemory());
  // The cases built on a real store had this key saved, so finding it here would mean that old
  // content was taken over.
  EXPECT_FALSE(store->HasKey("playedLevelCount"));
  auto moved = MovedFiles(dir.path());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadFile(moved[0]), original);
  EXPECT_TRUE(fs::exists(moved[0].string() + "-wal"));
  EXPECT_TRUE(fs::exists(moved[0].string() + "-shm"));
  ASSERT_EQ(log.Count(moved[0].string()), 1);
  EXPECT_EQ(log.lines().back().level, engine::LogLevel::Error);

  // The fresh store is a working store that keeps its values.
  EXPECT_TRUE(store->SaveInt("playedLevelCount", 1));
  // Closes the fresh store so that the next Open reads the file. That second start must log
  // nothing and move nothing more.
  store.reset();
  log.Clear();
  EXPECT_EQ(KeyedStore::Open(dir.path())->LoadInt("playedLevelCount", 0), 1);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(MovedFiles(dir.path()).size(), 1u);
}

void Truncate(const fs::path& dir, double fraction) {
  MakeRealStore(dir);
  fs::path file = dir / "save.db";
  // The result is rounded down: 80,000 bytes times 0.0001 leaves 8, short of SQLite's 100-byte
  // header yet not 0, which SQLite would accept as an empty database.
  fs::resize_file(file, static_cast<std::uintmax_t>(fs::file_size(file) * fraction));
}

// Overwrites bytes of the file at offset (a page in the middle, or the header).
void Scribble(const fs::path& dir, std::size_t offset, const std::string& bytes) {
  MakeRealStore(dir);
  // Opening for both reading and writing keeps the rest of the file; output mode alone would empty
  // it first.
  std::fstream f(dir / "save.db", std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStore,
    ::testing::Values(
        BadFile{"RandomBytes", [](const fs::path& d) { WriteFile(d / "save.db", RandomBytes(8192, 1)); }},
        BadFile{"TextFile", [](const fs::path& d) { WriteFile(d / "save.db", "playedLevelCount=7\n"); }},
        BadFile{"TruncatedToHalf", [](const fs::path& d) { Truncate(d, 0.5); }},
        BadFile{"TruncatedInsideTheHeader", [](const fs::path& d) { Truncate(d, 0.0001); }},
        BadFile{"GarbagePageInTheMiddle",
                [](const fs::path& d) { Scribble(d, 4096 * 3, RandomBytes(4096, 2)); }},
        // Another program's database: a valid file with another application id (header offset 68).
        BadFile{"AnotherProgramsDatabase",
                [](const fs::path& d) { Scribble(d, 68, std::string("\1\2\3\4", 4)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnreadableStoreTwice, KeepsEveryMovedFile) {
  TempDir dir;
  // Both rounds can fall within the same second and so get the same time stamp; the second move
  // must then choose another name and not overwrite the first file. The differing texts show that
  // both were kept.
  for (int i = 0; i < 2; ++i) {
    WriteFile(dir.path() / "save.db", "not a database " + std::to_string(i));
    KeyedStore::Open(dir.path());
  }
  auto moved = MovedFiles(dir.path());
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_NE(ReadFile(moved[0]), ReadFile(moved[1]));
}

TEST(KeyedStoreRecovery, AGarbageJournalBesideAGoodFileIsIgnored) {
  TempDir dir;
  MakeRealStore(dir.path());
  // The real store was closed, so its values are all in save.db and ignoring this journal loses
  // none of them.
  WriteFile(dir.path() / "save.db-wal", RandomBytes(5000, 3));
  engine::LogCapture log;
  auto store = KeyedStore::Open(dir.path());
  EXPECT_EQ(store->LoadInt("playedLevelCount", 0), 7);
  EXPECT_TRUE(MovedFiles(dir.path()).empty());
  EXPECT_FALSE(log.Contains("cannot"));
}

TEST(KeyedStoreRecovery, AFolderThatCannotBeWrittenGivesAnInMemoryStore) {
  TempDir dir;
  WriteFile(dir.path() / "plain-file", "x");
  // A path below a plain file cannot be created whatever the user's rights, so the case holds even
  // where permission bits are not enforced.
  const fs::path unusable = dir.path() / "plain-file" / "data";

  engine::LogCapture log;
  auto store = KeyedStore::Open(unusable);
  EXPECT_TRUE(store->inMemory());
  ASSERT_EQ(log.Count(unusable.string()), 1);
  EXPECT_EQ(log.lines().back().level, engine::LogLevel::Error);
  // Saves still succeed and can be read back, though they last only as long as this store object.
  EXPECT_TRUE(store->SaveVec3("spawn", engine::Vec3(1, 2, 3)));
  EXPECT_EQ(store->LoadVec3("spawn", engine::Vec3(0)), engine::Vec3(1, 2, 3));
}

TEST(KeyedStoreRecovery, AFileThatCannotBeOpenedIsLeftInPlace) {
  TempDir dir;
  fs::create_directory(dir.path() / "save.db");  // in the way, but not ours to move

  engine::LogCapture log;
  auto store = KeyedStore::Open(dir.path());
  // A directory under the store's name cannot be opened as a database, which is not the same as an
  // unreadable file: it is neither moved nor replaced, and the store falls back to memory.
  EXPECT_TRUE(store->inMemory());
  EXPECT_TRUE(fs::is_directory(dir.path() / "save.db"));
  EXPECT_TRUE(MovedFiles(dir.path()).empty());
  EXPECT_TRUE(log.Contains("in memory"));
  EXPECT_TRUE(store->SaveInt("a", 1));
}

}  // namespace
