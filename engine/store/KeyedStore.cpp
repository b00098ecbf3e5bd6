/*
 * Keeps typed values by text key in one SQLite table, with a map of unsaved cells in front of it.
 * Saves and deletions enter the map first, and one transaction then writes the whole map; loads
 * look in the map before the table, so a new value is seen even while the disk refuses it. Open
 * settles for a weaker store when a better one fails, down to memory only. After a failed write,
 * later tries are spaced by a retry interval. The helpers that touch the map or the connection
 * rely on their callers holding the store's mutex.
 */
#include "engine/store/KeyedStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks the file as ours, so another program's database is not taken for a save store.
constexpr std::int32_t kApplicationId = 0x54726e77;
// The value column has no declared type, so SQLite keeps each value in the class it was bound
// with, and the loads can check that class.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";
// Unreadable lets Open move the file aside; Unavailable leaves it where it is.
enum class Outcome { Ok, Unreadable, Unavailable };

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string why;
};

// Errors that mean the file itself is bad, as opposed to a folder, lock or disk problem.
bool IsUnreadable(int rc) {
  // Extended codes carry the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Takes the connection's latest message, so it must run before another call on the connection
// replaces it.
Attempt Failed(sqlite3* db, int rc) {
  return {IsUnreadable(rc) ? Outcome::Unreadable : Outcome::Unavailable, sqlite3_errmsg(db)};
}

// Runs a statement without parameters; the first column of its first row goes to out.
int QueryText(sqlite3* db, const char* sql, std::string* out = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && out) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    *out = text ? reinterpret_cast<const char*>(text) : "";
  }
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  // The rows were stepped to the end, so an error after the first row is still reported. Callers
  // need to compare with SQLITE_OK only.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

enum class Mode { Memory, Writable, ReadOnly };

// Checks an opened file and makes it a save store (WAL, our id, our table); a read-only
// file is only checked.
Attempt Configure(sqlite3* db, Mode mode, int busyTimeoutMs) {
  // SQLite may open a file read-only although writing was asked for, for instance when permissions
  // forbid it. Stopping here sends Open on to its read-only tries.
  if (mode == Mode::Writable && sqlite3_db_readonly(db, "main") == 1)
    return {Outcome::Unavailable, "the file is read-only"};
  sqlite3_busy_timeout(db, busyTimeoutMs);
  std::string text;
  if (mode == Mode::Writable) {
    if (int rc = QueryText(db, "PRAGMA journal_mode=WAL", &text); rc != SQLITE_OK) return Failed(db, rc);
    // Only a warning: the store goes on with the journal mode SQLite reports.
    if (text != "wal") Log::Warning("KeyedStore: the WAL journal is not available here (" + text + ")");
  }
  // A new in-memory database has nothing to check. QueryText keeps the first row, which is "ok" or
  // the first problem found.
  if (mode != Mode::Memory) {
    if (int rc = QueryText(db, "PRAGMA quick_check", &text); rc != SQLITE_OK) return Failed(db, rc);
    if (text != "ok") return {Outcome::Unreadable, "its check failed: " + text};
  }
  if (mode == Mode::Writable) {
    // A killed game loses nothing it committed; only a power cut may drop the latest commits.
    if (int rc = Exec(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return Failed(db, rc);
  }
  std::string id, tables;
  if (int rc = QueryText(db, "PRAGMA application_id", &id); rc != SQLITE_OK) return Failed(db, rc);
  if (int rc = QueryText(db, "SELECT count(*) FROM sqlite_schema", &tables); rc != SQLITE_OK)
    return Failed(db, rc);
  // Three cases: our id passes, id 0 without any table is a new file to claim, and everything else
  // is refused, such as id 0 with one table.
  if (id != std::to_string(kApplicationId)) {
    if (id != "0" || tables != "0") return {Outcome::Unreadable, "it is another program's database"};
    if (mode == Mode::ReadOnly) return {Outcome::Unavailable, "it is empty and cannot be written"};
    std::string setId = fmt::format("PRAGMA application_id={}", kApplicationId);
    // The id goes in before the table. A game killed between the two leaves our id without a
    // table, which the next writable open completes; the other way round, the file would have id 0
    // and one table and be refused as another program's.
    if (int rc = Exec(db, setId.c_str()); rc != SQLITE_OK) return Failed(db, rc);
  }
  // A missing table is not noticed here on a read-only file; Prepare then fails to compile the
  // load statement.
  if (mode == Mode::ReadOnly) return {};
  if (int rc = Exec(db, kSchema); rc != SQLITE_OK) return Failed(db, rc);
  return {};
}

// "file:" URI of a path, for the open flags only a URI can carry.
std::string FileUri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  // Works byte by byte: "a?b" becomes "a%3Fb", and each byte of a non-ASCII character is escaped
  // by itself. A bare '?' or '#' would end the path early.
  for (unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f)
      uri += fmt::format("%{:02X}", c);
    else
      uri += static_cast<char>(c);
  }
  return uri + "?" + query;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Appends to the whole name and keeps the extension, as SQLite names its side files: "x.db" gives
// "x.db-wal".
fs::path WithSuffix(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

// Moves file (and its -wal and -shm) to "<stem>.unreadable-<UTC time><ext>"; the moved
// files stay together so they can still be opened and looked at.
std::optional<fs::path> MoveAside(const fs::path& file) {
  std::string base = file.stem().string() + ".unreadable-" + UtcStamp();
  fs::path target = file.parent_path() / (base + file.extension().string());
  std::error_code ec;
  // The stamp counts whole seconds, so a second move within the same second tries "-2", "-3" and
  // so on. Without this the rename could replace an earlier moved file.
  for (int n = 2; fs::exists(target, ec); ++n)
    target = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
  fs::rename(file, target, ec);
  if (ec) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = WithSuffix(file, suffix);
    if (!fs::exists(side, ec)) continue;
    fs::rename(side, WithSuffix(target, suffix), ec);
    // A stale journal left next to the fresh file would be replayed into it.
    if (ec) fs::remove(side, ec);
    // The main file has moved by now, but a journal that can be neither moved nor removed still
    // counts as failure, so Open does not create a fresh file beside it.
    if (fs::exists(side, ec)) return std::nullopt;
  }
  return target;
}

std::mutex& DefaultMutex() {
  static std::mutex m;
  return m;
}
std::unique_ptr<KeyedStore>& DefaultSlot() {
  static std::unique_ptr<KeyedStore> store;
  return store;
}

// Writes the low byte first whatever the machine's byte order: 1.0f has the bits 0x3f800000 and
// becomes 00 00 80 3f. GetFloat reads the same order back.
void PutFloat(unsigned char* out, float f) {
  auto bits = std::bit_cast<std::uint32_t>(f);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}
float GetFloat(const unsigned char* in) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
  return std::bit_cast<float>(bits);
}

}  // namespace

// Statements left null are fine to destroy, as sqlite3_finalize ignores null. A read-only store
// has only the load statement.
struct KeyedStore::Statements {
  sqlite3_stmt* load = nullptr;
  sqlite3_stmt* save = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  ~Statements() {
    for (sqlite3_stmt* s : {load, save, remove, removeAll}) sqlite3_finalize(s);
  }
};

namespace {
// Resets a kept statement on every way out, so it holds no read lock and no bound text.
struct Reset {
  sqlite3_stmt* stmt;
  ~Reset() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not live until the
// step.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // A null pointer would bind SQL NULL, not the empty text.
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

// Takes over the connection; the destructor closes it.
KeyedStore::KeyedStore(sqlite3* db, fs::path path)
    : db_(db), path_(std::move(path)), stmts_(std::make_unique<Statements>()) {}

// Makes a last try to write what is pending, whatever the retry time or an open batch says.
// Clearing the self slot first lets a batch that outlives the store find null instead of a dead
// pointer.
KeyedStore::~KeyedStore() {
  {
    std::lock_guard lock(mutex_);
    *self_ = nullptr;
    if ((!pending_.empty() || pendingDeleteAll_) && !WritePending())
      Log::Error(fmt::format("KeyedStore: {} saves could not be written to {} and are lost", pending_.size(),
                             path_.string()));
  }
  // Statements go before their connection, because sqlite3_close_v2 keeps a connection alive while
  // any of its statements remain.
  stmts_.reset();
  if (db_) sqlite3_close_v2(db_);
}

// Also serves as the check of the table's shape, since compiling fails on a missing table or
// column. A read-only store prepares the load only, so its write statements stay null.
bool KeyedStore::Prepare() {
  auto prepare = [this](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  bool loads = prepare("SELECT type, value FROM kv WHERE key = ?1", &stmts_->load);
  if (readOnly_) return loads;
  return loads && prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES (?1, ?2, ?3)", &stmts_->save) &&
         prepare("DELETE FROM kv WHERE key = ?1", &stmts_->remove) &&
         prepare("DELETE FROM kv", &stmts_->removeAll);
}

std::unique_ptr<KeyedStore> KeyedStore::OpenInMemory() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<KeyedStore> store(new KeyedStore(db, {}));
  if (rc != SQLITE_OK || Configure(db, Mode::Memory, 0).outcome != Outcome::Ok || !store->Prepare()) {
    Log::Error("KeyedStore: cannot create an in-memory store; nothing will be kept");
    // Statements are finalized before the close, and the null db_ keeps the destructor from
    // closing twice. Such a store still answers loads from the pending map, while its writes
    // return false.
    store->stmts_ = std::make_unique<Statements>();
    sqlite3_close_v2(db);
    store->db_ = nullptr;
  }
  return store;
}

// Returns null on failure, with unreadable and why filled in; on success it touches neither.
std::unique_ptr<KeyedStore> KeyedStore::OpenFile(const fs::path& file, Access access, int busyTimeoutMs,
                                                 bool& unreadable, std::string& why) {
  sqlite3* db = nullptr;
  int rc =
      access == Access::Writable
          ? sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
          : sqlite3_open_v2(FileUri(file, access == Access::Immutable ? "immutable=1" : "mode=ro").c_str(),
                            &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // Wrapped before rc is looked at, because SQLite usually hands out a handle even when the open
  // fails, and that handle must be closed too.
  std::unique_ptr<KeyedStore> store(new KeyedStore(db, file));
  store->readOnly_ = access != Access::Writable;
  auto fail = [&](const Attempt& a) -> std::unique_ptr<KeyedStore> {
    unreadable = a.outcome == Outcome::Unreadable;
    why = a.why;
    return nullptr;
  };
  if (rc != SQLITE_OK) return fail(Failed(db, rc));
  // Until the file is known to be good, closing must not fold its journal into it (nor
  // delete the journal): a bad file is moved aside as it was found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Attempt result = Configure(db, store->readOnly_ ? Mode::ReadOnly : Mode::Writable, busyTimeoutMs);
  // A file with our id but a table that does not fit counts as unreadable, so Open moves it aside.
  if (result.outcome == Outcome::Ok && !store->Prepare())
    result = {Outcome::Unreadable, std::string("its table is not a save table: ") + sqlite3_errmsg(db)};
  if (result.outcome != Outcome::Ok) return fail(result);
  // From here on a normal close folds the journal into the file again, which is why ReadAccesses
  // can take a file without a journal as the whole store.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // Kept because WritePending sets the connection's timeout from it before each transaction and
  // ReopenWritable passes it on.
  store->busyTimeoutMs_ = busyTimeoutMs;
  return store;
}

std::unique_ptr<KeyedStore> KeyedStore::Open(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    Log::Error(fmt::format("KeyedStore: cannot create the folder {} ({}); progress is kept in memory only",
                           dir.string(), ec.message()));
    return OpenInMemory();
  }
  const fs::path file = dir / kFileName;
  // A FIFO or a device would block the open or be read without end: only a file is a store.
  if (fs::file_status st = fs::status(file, ec); !ec && fs::exists(st) && !fs::is_regular_file(st)) {
    Log::Error(fmt::format("KeyedStore: {} is not a regular file; progress is kept in memory only", file.string()));
    return OpenInMemory();
  }
  bool unreadable = false;
  std::string why;
  std::unique_ptr<KeyedStore> store = OpenFile(file, Access::Writable, kBusyTimeoutMs, unreadable, why);
  // Only bad contents lead to a move. A lock, permission or disk problem skips this and goes on to
  // the read-only tries with the file in place.
  if (!store && unreadable) {
    std::optional<fs::path> moved = MoveAside(file);
    if (!moved) {
      Log::Error(
          fmt::format("KeyedStore: {} cannot be read ({}) nor moved aside; progress is kept in memory only",
                      file.string(), why));
      return OpenInMemory();
    }
    Log::Error(fmt::format("KeyedStore: {} cannot be read ({}); moved it to {} and started a fresh store",
                           file.string(), why, moved->string()));
    store = OpenFile(file, Access::Writable, kBusyTimeoutMs, unreadable, why);
  }
  if (store) return store;
  // The saved progress is still worth playing when only writing fails.
  std::string writeWhy = why;
  for (Access access : ReadAccesses(file)) {
    // The verdict of a read-only try is dropped: the file is not moved aside from here.
    bool ignored = false;
    std::string readWhy;
    store = OpenFile(file, access, kBusyTimeoutMs, ignored, readWhy);
    if (!store) continue;
    Log::Error(
        fmt::format("KeyedStore: {} cannot be written ({}); the saved progress is played, but new "
                    "progress will not be kept (saves are retried every {} s)",
                    file.string(), writeWhy, kRetryInterval.count() / 1000));
    // The store starts out as failing, so saves wait in the pending map until the retry time, when
    // WritePending tries to reopen the file for writing.
    store->failing_ = true;
    store->retryAt_ = Clock::now() + store->retryInterval_;
    return store;
  }
  Log::Error(
      fmt::format("KeyedStore: cannot open {} ({}); progress is kept in memory only", file.string(), why));
  return OpenInMemory();
}

std::array<KeyedStore::Access, 2> KeyedStore::ReadAccesses(const fs::path& file) {
  // With no journal left (the last game closed it) the file alone is the whole store, and
  // reading it as immutable leaves no read-only journal files behind to hinder a later
  // writer. A journal left by a killed game must be read with it.
  std::error_code ec;
  // For a missing file file_size returns the largest uintmax_t, which is also above 0, so the !ec
  // is needed to tell. An empty journal counts as none. The second access is tried when the first
  // fails.
  if (fs::file_size(WithSuffix(file, "-wal"), ec) > 0 && !ec) return {Access::ReadOnly, Access::Immutable};
  return {Access::Immutable, Access::ReadOnly};
}

// Both callers have set db_ to null, so the swap leaves the other store nothing to close. It gets
// an empty Statements, so its destructor still has a valid object.
void KeyedStore::TakeConnection(KeyedStore& other) {
  stmts_ = std::exchange(other.stmts_, std::make_unique<Statements>());
  std::swap(db_, other.db_);
  readOnly_ = other.readOnly_;
}

// On failure it goes back to a reading connection so that loads keep working. If that fails too,
// db_ stays null and loads see only pending cells. readOnly_ is still true either way, so the next
// write tries the reopening again.
bool KeyedStore::ReopenWritable(std::string& why) {
  // The read-only connection goes first: connections of one process share the journal's
  // shared memory, and the read-only one opened it read-only.
  stmts_ = std::make_unique<Statements>();
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  bool unreadable = false;
  if (auto writable = OpenFile(path_, Access::Writable, busyTimeoutMs_, unreadable, why)) {
    TakeConnection(*writable);
    return true;
  }
  for (Access access : ReadAccesses(path_)) {
    std::string ignored;
    if (auto reading = OpenFile(path_, access, busyTimeoutMs_, unreadable, ignored)) {
      TakeConnection(*reading);
      break;
    }
  }
  return false;
}

// Null until a store is set. The pointer is good only until SetDefault replaces that store, as the
// lock covers the slot and not the later use.
KeyedStore* KeyedStore::Default() {
  std::lock_guard lock(DefaultMutex());
  return DefaultSlot().get();
}

void KeyedStore::SetDefault(std::unique_ptr<KeyedStore> store) {
  // Declared outside the locked block so that the old store is destroyed after the unlock. Its
  // destructor may write and wait, which would hold up every caller of Default.
  std::unique_ptr<KeyedStore> previous;
  {
    std::lock_guard lock(DefaultMutex());
    previous = std::exchange(DefaultSlot(), std::move(store));
  }
}

// Takes a plain int because the number comes from the file and may match no Type; such a number
// falls through to the last line.
const char* KeyedStore::TypeLabel(int type) {
  switch (static_cast<Type>(type)) {
    case Type::Bool:
      return "bool";
    case Type::Int:
      return "int";
    case Type::Float:
      return "float";
    case Type::Vec3:
      return "3-vector";
    case Type::Json:
      return "record";
  }
  return "value of unknown type";
}

// Reads the connection's latest error, so it must be called before the next call on it, the reset
// of the statement included.
void KeyedStore::LogFailure(const char* what, std::string_view key) const {
  Log::Error(
      fmt::format("KeyedStore: cannot {} \"{}\" ({})", what, key, db_ ? sqlite3_errmsg(db_) : "no store"));
}

// ---- reading ----

bool KeyedStore::Find(std::string_view key, Cell& out) {
  if (auto it = pending_.find(key); it != pending_.end()) {
    // Type 0 marks a deletion not yet written. The table may still hold the old value, so the
    // search must end here.
    if (it->second.type == 0) return false;
    out = it->second;
    return true;
  }
  // After DeleteAll the rows still in the table no longer count; only keys saved since then exist,
  // and those were found above.
  if (pendingDeleteAll_ || !db_) return false;
  sqlite3_stmt* stmt = stmts_->load;
  Reset reset{stmt};
  BindText(stmt, 1, key);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) {
    LogFailure("load", key);
    return false;
  }
  out.type = sqlite3_column_int(stmt, 0);
  out.column = sqlite3_column_type(stmt, 1);
  if (out.column == SQLITE_INTEGER) out.integer = sqlite3_column_int64(stmt, 1);
  if (out.column == SQLITE_FLOAT) out.real = sqlite3_column_double(stmt, 1);
  if (out.column == SQLITE_TEXT || out.column == SQLITE_BLOB) {
    const void* data = out.column == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, 1))
                                                 : sqlite3_column_blob(stmt, 1);
    // Asked after the pointer, since fetching the text may convert the value and change its
    // length.
    int size = sqlite3_column_bytes(stmt, 1);
    // An empty blob comes back as a null pointer; the bytes then stay empty.
    if (data) out.bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(size));
  }
  return true;
}

// The common path of the typed loads: find the cell, compare its type, then let read check the
// stored class and range. A read that returns false must leave the caller's value alone, since
// that value is the default. An absent key is silent, while a mismatch logs a warning.
template <class Read>
bool KeyedStore::Load(std::string_view key, Type type, Read&& read) {
  std::lock_guard lock(mutex_);
  Cell cell;
  if (!Find(key, cell)) return false;
  if (cell.type != static_cast<int>(type)) {
    Log::Warning(fmt::format("KeyedStore: \"{}\" is stored as {}, loaded as {}; the default is used", key,
                             TypeLabel(cell.type), TypeLabel(static_cast<int>(type))));
    return false;
  }
  if (!read(cell)) {
    Log::Warning(
        fmt::format("KeyedStore: the {} under \"{}\" is unreadable or out of range; the default is used",
                    TypeLabel(cell.type), key));
    return false;
  }
  return true;
}

bool KeyedStore::LoadBool(std::string_view key, bool defaultValue) {
  bool value = defaultValue;
  Load(key, Type::Bool, [&](const Cell& c) {
    if (c.column != SQLITE_INTEGER) return false;
    // Any integer other than 0 counts as true.
    value = c.integer != 0;
    return true;
  });
  return value;
}

std::int32_t KeyedStore::LoadInt(std::string_view key, std::int32_t defaultValue) {
  std::int32_t value = defaultValue;
  Load(key, Type::Int, [&](const Cell& c) {
    // SQLite integers have 64 bits, so the range is checked before narrowing: a stored 2147483648
    // gives the default.
    if (c.column != SQLITE_INTEGER || c.integer < INT32_MIN || c.integer > INT32_MAX) return false;
    value = static_cast<std::int32_t>(c.integer);
    return true;
  });
  return value;
}

float KeyedStore::LoadFloat(std::string_view key, float defaultValue) {
  float value = defaultValue;
  Load(key, Type::Float, [&](const Cell& c) {
    // SQLite keeps a NaN as NULL.
    if (c.column == SQLITE_NULL || (c.column == SQLITE_FLOAT && std::isnan(c.real))) {
      value = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
    // Only another writer can store a finite number no float holds; converting it is undefined.
    if (c.column != SQLITE_FLOAT || (std::isfinite(c.real) && std::fabs(c.real) > FLT_MAX)) return false;
    // An infinity passes the check above and stays an infinity.
    value = static_cast<float>(c.real);
    return true;
  });
  return value;
}

Vec3 KeyedStore::LoadVec3(std::string_view key, Vec3 defaultValue) {
  Vec3 value = defaultValue;
  Load(key, Type::Vec3, [&](const Cell& c) {
    // Three floats of four bytes, at offsets 0, 4 and 8 as SaveVec3 lays them out.
    if (c.column != SQLITE_BLOB || c.bytes.size() != 12) return false;
    auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
    value = Vec3(GetFloat(bytes), GetFloat(bytes + 4), GetFloat(bytes + 8));
    return true;
  });
  return value;
}

// The text is returned without being parsed. An absent key and a value of another type both give
// nullopt.
std::optional<std::string> KeyedStore::LoadJson(std::string_view key) {
  std::optional<std::string> value;
  Load(key, Type::Json, [&](const Cell& c) {
    if (c.column != SQLITE_TEXT) return false;
    value = c.bytes;
    return true;
  });
  return value;
}

// True for a value of any type, even one that a typed load would refuse.
bool KeyedStore::HasKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  Cell cell;
  return Find(key, cell);
}

// ---- writing ----

bool KeyedStore::SaveBool(std::string_view key, bool value) {
  // The cell lists the type, the SQLite class, the integer, the real and the bytes; only the
  // member matching the class is used.
  return Save(key, {static_cast<int>(Type::Bool), SQLITE_INTEGER, value ? 1 : 0, 0, {}});
}

bool KeyedStore::SaveInt(std::string_view key, std::int32_t value) {
  return Save(key, {static_cast<int>(Type::Int), SQLITE_INTEGER, value, 0, {}});
}

bool KeyedStore::SaveFloat(std::string_view key, float value) {
  // A double holds every float exactly.
  return Save(key, {static_cast<int>(Type::Float), SQLITE_FLOAT, 0, value, {}});
}

bool KeyedStore::SaveVec3(std::string_view key, Vec3 value) {
  unsigned char bytes[12];
  PutFloat(bytes, value.x);
  PutFloat(bytes + 4, value.y);
  PutFloat(bytes + 8, value.z);
  return Save(key, {static_cast<int>(Type::Vec3), SQLITE_BLOB, 0, 0,
                    std::string(reinterpret_cast<char*>(bytes), 12)});
}

bool KeyedStore::SaveJson(std::string_view key, std::string_view json) {
  return Save(key, {static_cast<int>(Type::Json), SQLITE_TEXT, 0, 0, std::string(json)});
}

// The blank cell is the deletion mark: Find reports it as absent and WriteCell runs the DELETE for
// it.
bool KeyedStore::DeleteKey(std::string_view key) { return Save(key, Cell{}); }

bool KeyedStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  // Saves queued earlier are void now. Those made later enter the map again and are written after
  // the table has been emptied.
  pending_.clear();
  pendingDeleteAll_ = true;
  return batchDepth_ > 0 || (WriteDue() && WritePending());
}

bool KeyedStore::Save(std::string_view key, Cell cell) {
  std::lock_guard lock(mutex_);
  // A later save of the same key replaces the queued one: saving 1 and then 2 within a batch
  // writes a single row with 2.
  pending_.insert_or_assign(std::string(key), std::move(cell));
  // Inside a batch true means only queued. Outside, false means not on disk yet, but the cell
  // stays in the map, where loads find it and a later write includes it.
  bool written = batchDepth_ > 0 || (WriteDue() && WritePending());
  KillAtFaultPoint(key);
  return written;
}

// Without a failure every save writes at once; after one, saves only queue until the retry time.
bool KeyedStore::WriteDue() const { return !failing_ || Clock::now() >= retryAt_; }

bool KeyedStore::WriteCell(const std::string& key, const Cell& cell) {
  sqlite3_stmt* stmt = cell.type == 0 ? stmts_->remove : stmts_->save;
  Reset reset{stmt};
  if (BindText(stmt, 1, key) != SQLITE_OK) return false;
  if (cell.type != 0) {
    int rc = sqlite3_bind_int(stmt, 2, cell.type);
    if (rc == SQLITE_OK) {
      switch (cell.column) {
        case SQLITE_INTEGER:
          rc = sqlite3_bind_int64(stmt, 3, cell.integer);
          break;
        case SQLITE_FLOAT:
          rc = sqlite3_bind_double(stmt, 3, cell.real);
          break;
        case SQLITE_TEXT:
          rc = BindText(stmt, 3, cell.bytes);
          break;
        default:
          // Blobs are bound without a copy. That holds because the cell outlives the step and
          // Reset clears the binding before this returns.
          rc = sqlite3_bind_blob64(stmt, 3, cell.bytes.data(), cell.bytes.size(), SQLITE_STATIC);
      }
    }
    if (rc != SQLITE_OK) return false;
  }
  // Neither statement yields rows, so done is the only success. Deleting a key that is not in the
  // table is done as well.
  return sqlite3_step(stmt) == SQLITE_DONE;
}

// Writes everything pending in one transaction, all or nothing. The map is emptied only after the
// commit, so a failure at any step loses no cell and the next try repeats the whole set.
bool KeyedStore::WritePending() {
  if (pending_.empty() && !pendingDeleteAll_) return true;
  std::string why;
  if (readOnly_ && !ReopenWritable(why)) {
    NoteWriteFailure(why);
    return false;
  }
  // Without a connection nothing is written and no retry time is set; the pending map goes on
  // serving loads.
  if (!db_) return false;
  // After a failure nothing waits for a lock: the next try comes with the retry.
  sqlite3_busy_timeout(db_, failing_ ? 0 : busyTimeoutMs_);
  // IMMEDIATE takes the write lock at the start, so another writer shows up here and not halfway
  // through the cells.
  bool ok = Exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
  // The table is emptied before the cells go in; the other order would delete values saved after
  // DeleteAll.
  if (ok && pendingDeleteAll_) {
    Reset reset{stmts_->removeAll};
    ok = sqlite3_step(stmts_->removeAll) == SQLITE_DONE;
  }
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteCell(it->first, it->second);
  ok = ok && Exec(db_, "COMMIT") == SQLITE_OK;
  if (!ok) {
    // Copied before the ROLLBACK, which would replace the message.
    why = sqlite3_errmsg(db_);
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; there is
    // then no transaction to end.
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    NoteWriteFailure(why);
    return false;
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  if (failing_) Log::Info(fmt::format("KeyedStore: saves are written to {} again", path_.string()));
  failing_ = false;
  return true;
}

// Each failure pushes the retry time on, but only the first of a run is logged; a successful write
// lets the next failure be logged again.
void KeyedStore::NoteWriteFailure(const std::string& why) {
  retryAt_ = Clock::now() + retryInterval_;
  if (failing_) return;
  failing_ = true;
  Log::Error(fmt::format(
      "KeyedStore: cannot write {} ({}); new progress will not be kept until a save "
      "succeeds (retried every {} ms)",
      path_.empty() ? std::string("the in-memory store") : path_.string(), why, retryInterval_.count()));
}

// The body is empty unless the macro is defined. Save calls this after its write attempt, so
// inside a batch the kill comes while the cell is still only in memory.
void KeyedStore::KillAtFaultPoint([[maybe_unused]] std::string_view key) const {
#ifdef TARNWICK_FAULT_POINTS
  // Kill tests stop the game right after a chosen save, as a crash or a power-off would: the
  // save of a key ("dollarAmount"), or the Nth save of this launch, whatever its key ("#12").
  static const char* at = std::getenv("TARNWICK_KILL_AFTER_SAVE");
  static const long nth = at && at[0] == '#' ? std::strtol(at + 1, nullptr, 10) : 0;
  static long saves = 0;
  if (!at) return;
  // With "#3" the third save of the process ends it. The counter moves only in that form;
  // otherwise the whole text is compared with the key.
  if (nth > 0 ? ++saves == nth : key == at) std::raise(SIGKILL);
#endif
}

// Suited to repeated calls: it returns true at once when nothing is pending, and otherwise writes
// only outside a batch and once the wait is over.
bool KeyedStore::RetryDue() {
  std::lock_guard lock(mutex_);
  if (pending_.empty() && !pendingDeleteAll_) return true;
  return batchDepth_ == 0 && WriteDue() && WritePending();
}

// Ignores the retry wait but not a batch: inside one it returns false, even with nothing pending.
bool KeyedStore::Flush() {
  std::lock_guard lock(mutex_);
  return batchDepth_ == 0 && WritePending();
}

std::size_t KeyedStore::unsavedCount() {
  std::lock_guard lock(mutex_);
  // A pending DeleteAll counts as one: with two saves after it the result is 3.
  return pending_.size() + (pendingDeleteAll_ ? 1 : 0);
}

void KeyedStore::SetRetryInterval(std::chrono::milliseconds interval) {
  std::lock_guard lock(mutex_);
  retryInterval_ = interval;
  // A wait already running starts over from now with the new interval; with 0 the next save may
  // write at once.
  if (failing_) retryAt_ = Clock::now() + interval;
}

void KeyedStore::SetBusyTimeout(int milliseconds) {
  std::lock_guard lock(mutex_);
  // Only remembered here; the connection gets it at the next WritePending.
  busyTimeoutMs_ = milliseconds;
}

// Holds the store's self slot instead of the store pointer, so the end of the batch can tell
// whether the store still exists. A null store gives a batch that does nothing.
KeyedStore::Batch::Batch(KeyedStore* store) : store_(store ? store->self_ : nullptr) {
  if (!store) return;
  std::lock_guard lock(store->mutex_);
  ++store->batchDepth_;
}

KeyedStore::Batch::~Batch() {
  KeyedStore* store = store_ ? *store_ : nullptr;
  if (!store) return;
  std::lock_guard lock(store->mutex_);
  // Only the outermost batch writes: with two nested ones the inner end brings the depth from 2 to
  // 1 and writes nothing. If a retry is not due yet, the cells stay queued.
  if (--store->batchDepth_ == 0 && store->WriteDue()) store->WritePending();
}

}  // namespace engine
