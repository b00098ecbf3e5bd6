#include "engine/store/KeyedStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <bit>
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
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";
// Waiting this long for a lock is better than failing a save outright.
constexpr int kBusyTimeoutMs = 1000;

enum class Outcome { Ok, Unreadable, Unavailable };

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string why;
};

// Errors that mean the file itself is bad, as opposed to a folder, lock or disk problem.
bool IsUnreadable(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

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
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Checks an opened file and makes it a save store (WAL, our id, our table).
Attempt Configure(sqlite3* db, bool onDisk) {
  if (onDisk && sqlite3_db_readonly(db, "main") == 1) return {Outcome::Unavailable, "the file is read-only"};
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::string text;
  if (onDisk) {
    if (int rc = QueryText(db, "PRAGMA journal_mode=WAL", &text); rc != SQLITE_OK) return Failed(db, rc);
    if (text != "wal") Log::Warning("KeyedStore: the WAL journal is not available here (" + text + ")");
    if (int rc = QueryText(db, "PRAGMA quick_check", &text); rc != SQLITE_OK) return Failed(db, rc);
    if (text != "ok") return {Outcome::Unreadable, "its check failed: " + text};
    // A killed game loses nothing it committed; only a power cut may drop the latest commits.
    if (int rc = Exec(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return Failed(db, rc);
  }
  std::string id, tables;
  if (int rc = QueryText(db, "PRAGMA application_id", &id); rc != SQLITE_OK) return Failed(db, rc);
  if (int rc = QueryText(db, "SELECT count(*) FROM sqlite_schema", &tables); rc != SQLITE_OK)
    return Failed(db, rc);
  if (id != std::to_string(kApplicationId)) {
    if (id != "0" || tables != "0") return {Outcome::Unreadable, "it is another program's database"};
    std::string setId = fmt::format("PRAGMA application_id={}", kApplicationId);
    if (int rc = Exec(db, setId.c_str()); rc != SQLITE_OK) return Failed(db, rc);
  }
  if (int rc = Exec(db, kSchema); rc != SQLITE_OK) return Failed(db, rc);
  return {};
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

fs::path WithSuffix(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

// Moves file (and its -wal and -shm) to "<stem>.unreadable-<UTC time><ext>"; the moved
// files stay together so they can still be opened and looked at.
std::optional<fs::path> MoveAside(const fs::path& file) {
  std::string base = file.stem().string() + ".unreadable-" + UtcStamp();
  fs::path target = file.parent_path() / (base + file.extension().string());
  std::error_code ec;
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

struct KeyedStore::Statements {
  sqlite3_stmt* load = nullptr;
  sqlite3_stmt* save = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  ~Statements() {
    for (sqlite3_stmt* s : {load, save, has, remove, removeAll}) sqlite3_finalize(s);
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

int BindKey(sqlite3_stmt* stmt, std::string_view key) {
  // A null pointer would bind SQL NULL, not the empty key.
  const char* data = key.data() ? key.data() : "";
  return sqlite3_bind_text64(stmt, 1, data, key.size(), SQLITE_STATIC, SQLITE_UTF8);
}
}  // namespace

KeyedStore::KeyedStore(sqlite3* db, fs::path path)
    : db_(db), path_(std::move(path)), stmts_(std::make_unique<Statements>()) {}

KeyedStore::~KeyedStore() {
  stmts_.reset();
  if (db_) sqlite3_close_v2(db_);
}

bool KeyedStore::Prepare() {
  auto prepare = [this](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  return prepare("SELECT type, value FROM kv WHERE key = ?1", &stmts_->load) &&
         prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES (?1, ?2, ?3)", &stmts_->save) &&
         prepare("SELECT 1 FROM kv WHERE key = ?1", &stmts_->has) &&
         prepare("DELETE FROM kv WHERE key = ?1", &stmts_->remove) &&
         prepare("DELETE FROM kv", &stmts_->removeAll);
}

namespace {
struct Opened {
  std::unique_ptr<KeyedStore> store;
  Attempt attempt;
};
}  // namespace

std::unique_ptr<KeyedStore> KeyedStore::OpenInMemory() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<KeyedStore> store(new KeyedStore(db, {}));
  if (rc != SQLITE_OK || Configure(db, false).outcome != Outcome::Ok || !store->Prepare()) {
    Log::Error("KeyedStore: cannot create an in-memory store; nothing will be kept");
    store->stmts_ = std::make_unique<Statements>();
    sqlite3_close_v2(db);
    store->db_ = nullptr;
  }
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
  auto attempt = [&file]() -> Opened {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<KeyedStore> store(new KeyedStore(db, file));
    if (rc != SQLITE_OK) return {nullptr, Failed(db, rc)};
    // Until the file is known to be good, closing must not fold its journal into it (nor
    // delete the journal): a bad file is moved aside as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Attempt result = Configure(db, true);
    if (result.outcome == Outcome::Ok && !store->Prepare())
      result = {Outcome::Unreadable, std::string("its table is not a save table: ") + sqlite3_errmsg(db)};
    if (result.outcome != Outcome::Ok) return {nullptr, result};
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(store), result};
  };

  Opened opened = attempt();
  if (opened.attempt.outcome == Outcome::Unreadable) {
    std::optional<fs::path> moved = MoveAside(file);
    if (!moved) {
      Log::Error(
          fmt::format("KeyedStore: {} cannot be read ({}) nor moved aside; progress is kept in memory only",
                      file.string(), opened.attempt.why));
      return OpenInMemory();
    }
    Log::Error(fmt::format("KeyedStore: {} cannot be read ({}); moved it to {} and started a fresh store",
                           file.string(), opened.attempt.why, moved->string()));
    opened = attempt();
  }
  if (opened.attempt.outcome != Outcome::Ok) {
    Log::Error(fmt::format("KeyedStore: cannot open {} ({}); progress is kept in memory only", file.string(),
                           opened.attempt.why));
    return OpenInMemory();
  }
  return std::move(opened.store);
}

KeyedStore* KeyedStore::Default() {
  std::lock_guard lock(DefaultMutex());
  return DefaultSlot().get();
}

void KeyedStore::SetDefault(std::unique_ptr<KeyedStore> store) {
  std::unique_ptr<KeyedStore> previous;
  {
    std::lock_guard lock(DefaultMutex());
    previous = std::exchange(DefaultSlot(), std::move(store));
  }
}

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

void KeyedStore::LogFailure(const char* what, std::string_view key) const {
  Log::Error(
      fmt::format("KeyedStore: cannot {} \"{}\" ({})", what, key, db_ ? sqlite3_errmsg(db_) : "no store"));
}

template <class Read>
bool KeyedStore::Load(std::string_view key, Type type, Read&& read) {
  std::lock_guard lock(mutex_);
  if (!db_) return false;
  sqlite3_stmt* stmt = stmts_->load;
  Reset reset{stmt};
  BindKey(stmt, key);
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) {
    LogFailure("load", key);
    return false;
  }
  int stored = sqlite3_column_int(stmt, 0);
  if (stored != static_cast<int>(type)) {
    Log::Warning(fmt::format("KeyedStore: \"{}\" is stored as {}, loaded as {}; the default is used", key,
                             TypeLabel(stored), TypeLabel(static_cast<int>(type))));
    return false;
  }
  if (!read(stmt)) {
    Log::Warning(fmt::format("KeyedStore: the {} under \"{}\" is unreadable; the default is used",
                             TypeLabel(stored), key));
    return false;
  }
  return true;
}

template <class Bind>
bool KeyedStore::Save(std::string_view key, Type type, Bind&& bind) {
  std::lock_guard lock(mutex_);
  if (!db_) return false;
  sqlite3_stmt* stmt = stmts_->save;
  Reset reset{stmt};
  if (BindKey(stmt, key) != SQLITE_OK || sqlite3_bind_int(stmt, 2, static_cast<int>(type)) != SQLITE_OK ||
      bind(stmt) != SQLITE_OK || sqlite3_step(stmt) != SQLITE_DONE) {
    LogFailure("save", key);
    return false;
  }
  return true;
}

bool KeyedStore::LoadBool(std::string_view key, bool defaultValue) {
  bool value = defaultValue;
  Load(key, Type::Bool, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return false;
    value = sqlite3_column_int64(s, 1) != 0;
    return true;
  });
  return value;
}

std::int32_t KeyedStore::LoadInt(std::string_view key, std::int32_t defaultValue) {
  std::int32_t value = defaultValue;
  Load(key, Type::Int, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return false;
    sqlite3_int64 v = sqlite3_column_int64(s, 1);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<std::int32_t>(v);
    return true;
  });
  return value;
}

float KeyedStore::LoadFloat(std::string_view key, float defaultValue) {
  float value = defaultValue;
  Load(key, Type::Float, [&](sqlite3_stmt* s) {
    // SQLite keeps a NaN as NULL.
    if (sqlite3_column_type(s, 1) == SQLITE_NULL) {
      value = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
    if (sqlite3_column_type(s, 1) != SQLITE_FLOAT) return false;
    value = static_cast<float>(sqlite3_column_double(s, 1));
    return true;
  });
  return value;
}

Vec3 KeyedStore::LoadVec3(std::string_view key, Vec3 defaultValue) {
  Vec3 value = defaultValue;
  Load(key, Type::Vec3, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_BLOB || sqlite3_column_bytes(s, 1) != 12) return false;
    auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 1));
    value = Vec3(GetFloat(bytes), GetFloat(bytes + 4), GetFloat(bytes + 8));
    return true;
  });
  return value;
}

std::optional<std::string> KeyedStore::LoadJson(std::string_view key) {
  std::optional<std::string> value;
  Load(key, Type::Json, [&](sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return false;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
    value.emplace(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
    return true;
  });
  return value;
}

bool KeyedStore::SaveBool(std::string_view key, bool value) {
  return Save(key, Type::Bool, [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value ? 1 : 0); });
}

bool KeyedStore::SaveInt(std::string_view key, std::int32_t value) {
  return Save(key, Type::Int, [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

bool KeyedStore::SaveFloat(std::string_view key, float value) {
  // A double holds every float exactly.
  return Save(key, Type::Float, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

bool KeyedStore::SaveVec3(std::string_view key, Vec3 value) {
  unsigned char bytes[12];
  PutFloat(bytes, value.x);
  PutFloat(bytes + 4, value.y);
  PutFloat(bytes + 8, value.z);
  return Save(key, Type::Vec3,
              [&](sqlite3_stmt* s) { return sqlite3_bind_blob(s, 3, bytes, 12, SQLITE_STATIC); });
}

bool KeyedStore::SaveJson(std::string_view key, std::string_view json) {
  const char* data = json.data() ? json.data() : "";
  return Save(key, Type::Json, [&](sqlite3_stmt* s) {
    return sqlite3_bind_text64(s, 3, data, json.size(), SQLITE_STATIC, SQLITE_UTF8);
  });
}

bool KeyedStore::RunKeyStatement(sqlite3_stmt* stmt, std::string_view key, const char* what, bool* hadRow) {
  Reset reset{stmt};
  if (sqlite3_bind_parameter_count(stmt) > 0) BindKey(stmt, key);
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    LogFailure(what, key);
    return false;
  }
  if (hadRow) *hadRow = rc == SQLITE_ROW;
  return true;
}

bool KeyedStore::HasKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  bool found = false;
  return db_ && RunKeyStatement(stmts_->has, key, "look up", &found) && found;
}

bool KeyedStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  return db_ && RunKeyStatement(stmts_->remove, key, "delete");
}

bool KeyedStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  return db_ && RunKeyStatement(stmts_->removeAll, "every key", "delete");
}

}  // namespace engine
