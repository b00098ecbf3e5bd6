#pragma once
// The keyed store: typed values under case-sensitive string keys, in one SQLite file.
//
// Guarantees:
// - every save is its own transaction, committed before the call returns (WAL journal,
//   nothing batched or cached), so a game killed at any moment leaves each value either
//   old or new, never torn; a power cut may drop the latest commits, never tear one;
// - keys and values are always bound as parameters, never spliced into SQL text;
// - loading a missing key gives the caller's default; a key stored with another type gives
//   the default and a warning naming the key;
// - opening never fails: a file that cannot be read (not a database, truncated, corrupt,
//   another program's database) is moved aside with a timestamp in its name and a fresh
//   store starts; a folder that cannot be written gives an in-memory store. Both log an error.
// Records and lists of records are stored as JSON text; callers convert them.
#include <cstdint>
#include <filesystem>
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

  ~KeyedStore();
  KeyedStore(const KeyedStore&) = delete;
  KeyedStore& operator=(const KeyedStore&) = delete;

  bool LoadBool(std::string_view key, bool defaultValue);
  std::int32_t LoadInt(std::string_view key, std::int32_t defaultValue);
  float LoadFloat(std::string_view key, float defaultValue);
  Vec3 LoadVec3(std::string_view key, Vec3 defaultValue);
  // JSON text of a record or list; nullopt when missing or stored with another type.
  std::optional<std::string> LoadJson(std::string_view key);

  // False (with an error logged) when the write failed.
  bool SaveBool(std::string_view key, bool value);
  bool SaveInt(std::string_view key, std::int32_t value);
  bool SaveFloat(std::string_view key, float value);
  bool SaveVec3(std::string_view key, Vec3 value);
  bool SaveJson(std::string_view key, std::string_view json);

  bool HasKey(std::string_view key);
  bool DeleteKey(std::string_view key);
  // Deletes every key.
  bool DeleteAll();

  bool inMemory() const { return path_.empty(); }
  // The database file; empty for an in-memory store.
  const std::filesystem::path& path() const { return path_; }

 private:
  enum class Type : int { Bool = 1, Int = 2, Float = 3, Vec3 = 4, Json = 5 };
  struct Statements;

  KeyedStore(sqlite3* db, std::filesystem::path path);
  bool Prepare();
  template <class Read>
  bool Load(std::string_view key, Type type, Read&& read);
  template <class Bind>
  bool Save(std::string_view key, Type type, Bind&& bind);
  // Runs a kept statement, binding the key when it takes one.
  bool RunKeyStatement(sqlite3_stmt* stmt, std::string_view key, const char* what, bool* hadRow = nullptr);
  void LogFailure(const char* what, std::string_view key) const;
  static const char* TypeLabel(int type);

  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  std::unique_ptr<Statements> stmts_;
  std::mutex mutex_;
};

}  // namespace engine
