#pragma once
// The keyed store: typed values under case-sensitive string keys, in one SQLite file.
//
// Guarantees:
// - every save outside a batch is committed before the call returns, or kept for a retry as
//   below (WAL journal, nothing cached), so a game
//   killed at any moment leaves each value either old or new, never torn; a power cut may drop
//   the latest commits, never tear one;
// - a Batch makes the saves made while it lives one commit: after a kill, all of them or none;
// - a save that cannot be written now (read-only file or folder, full disk, another program
//   holding the write lock) is kept in memory, loads see it, and it is written with the next
//   save or retry; the first failure logs one error ("new progress will not be kept") and is
//   retried at most every retryInterval, so a locked file costs one lock timeout, not one per
//   save; saves still unwritten when the store closes are lost;
// - keys and values are always bound as parameters, never spliced into SQL text;
// - loading a missing key gives the caller's default; a key stored with another type, or a
//   number outside its type's range, gives the default and a warning naming the key;
// - opening never fails: a file that cannot be read (not a database, truncated, corrupt,
//   another program's database) is moved aside with a timestamp in its name and a fresh
//   store starts; a file that can be read but not written is opened read-only, so the saved
//   progress is still played; a folder where no store can be opened, or a save.db that is no
//   regular file (a FIFO, a device, a folder), gives an in-memory store. Each logs an error.
// Records and lists of records are stored as JSON text; callers convert them.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyedStore {
 public:
  static constexpr const char* kFileName = "save.db";

  // The store in dir/save.db (the folder is created when missing).
  static std::unique_ptr<KeyedStore> Open(const std::filesystem::path& dir);
  // A store that lives only as long as the object.
  static std::unique_ptr<KeyedStore> OpenInMemory();

  // The game's one store, set by the app at boot; null until then.
  static KeyedStore* Default();
  // Replaces (and closes) the previous default store; null closes it.
  static void SetDefault(std::unique_ptr<KeyedStore> store);

  // Saves made while it lives are committed together when it ends (batches nest: the
  // outermost one commits). A null store makes it do nothing.
  class Batch {
   public:
    explicit Batch(KeyedStore* store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    // Read through the store's own handle: a store closed while the batch lives (a wipe that
    // replaces the default store inside a click) is null here, never dangling.
    std::shared_ptr<KeyedStore*> store_;
  };

  // How long a failed write waits before it is tried again.
  static constexpr std::chrono::milliseconds kRetryInterval{5000};
  // How long the first save waits for another program's write lock.
  static constexpr int kBusyTimeoutMs = 1000;

  ~KeyedStore();
  KeyedStore(const KeyedStore&) = delete;
  KeyedStore& operator=(const KeyedStore&) = delete;

  bool LoadBool(std::string_view key, bool defaultValue);
  std::int32_t LoadInt(std::string_view key, std::int32_t defaultValue);
  float LoadFloat(std::string_view key, float defaultValue);
  Vec3 LoadVec3(std::string_view key, Vec3 defaultValue);
  // JSON text of a record or list; nullopt when missing or stored with another type.
  std::optional<std::string> LoadJson(std::string_view key);

  // False when the value is not written yet: it is kept, loads see it, and it is retried.
  bool SaveBool(std::string_view key, bool value);
  bool SaveInt(std::string_view key, std::int32_t value);
  bool SaveFloat(std::string_view key, float value);
  bool SaveVec3(std::string_view key, Vec3 value);
  bool SaveJson(std::string_view key, std::string_view json);

  bool HasKey(std::string_view key);
  // Like a save: false when not written yet.
  bool DeleteKey(std::string_view key);
  // Deletes every key.
  bool DeleteAll();

  // Writes the saves that failed before, if the retry interval has passed since the last
  // failure; the front ends call it once a frame. True when nothing is left unwritten.
  bool RetryDue();
  // Writes them now, whatever the interval.
  bool Flush();
  // Saves made but not yet written.
  std::size_t unsavedCount();
  void SetRetryInterval(std::chrono::milliseconds interval);
  void SetBusyTimeout(int milliseconds);

  bool inMemory() const { return path_.empty(); }
  // Opened read-only: saves are kept in memory until the file can be written.
  bool readOnly() const { return readOnly_; }
  // The database file; empty for an in-memory store.
  const std::filesystem::path& path() const { return path_; }

 private:
  enum class Type : int { Bool = 1, Int = 2, Float = 3, Vec3 = 4, Json = 5 };
  struct Statements;
  // One stored value as SQLite holds it; a deletion when type is 0.
  struct Cell {
    int type = 0;
    int column = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;
  };
  using Clock = std::chrono::steady_clock;

  // One attempt at opening the file: writable, read-only, or read-only ignoring any journal.
  enum class Access { Writable, ReadOnly, Immutable };
  // The read-only ways to try, best first.
  static std::array<Access, 2> ReadAccesses(const std::filesystem::path& file);
  static std::unique_ptr<KeyedStore> OpenFile(const std::filesystem::path& file, Access access,
                                              int busyTimeoutMs, bool& unreadable, std::string& why);

  KeyedStore(sqlite3* db, std::filesystem::path path);
  bool Prepare();
  template <class Read>
  bool Load(std::string_view key, Type type, Read&& read);
  // The value under key: unwritten saves first, then the file; false when there is none.
  bool Find(std::string_view key, Cell& out);
  bool Save(std::string_view key, Cell cell);
  // Writes every unwritten save in one transaction; called with mutex_ held.
  bool WritePending();
  bool WriteCell(const std::string& key, const Cell& cell);
  // A read-only store tries to become writable again.
  bool ReopenWritable(std::string& why);
  // Moves other's database connection into this store.
  void TakeConnection(KeyedStore& other);
  // Not in the wait after a failure.
  bool WriteDue() const;
  void NoteWriteFailure(const std::string& why);
  void KillAtFaultPoint(std::string_view key) const;
  void LogFailure(const char* what, std::string_view key) const;
  static const char* TypeLabel(int type);

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  std::unique_ptr<Statements> stmts_;
  std::mutex mutex_;
  bool readOnly_ = false;
  std::map<std::string, Cell, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
  int batchDepth_ = 0;
  std::shared_ptr<KeyedStore*> self_ = std::make_shared<KeyedStore*>(this);  // null once closed
  bool failing_ = false;  // the last write failed; retried once retryAt_ has passed
  Clock::time_point retryAt_{};
  std::chrono::milliseconds retryInterval_ = kRetryInterval;
  int busyTimeoutMs_ = kBusyTimeoutMs;
};

}  // namespace engine
