/*
 * Turns enemy JSON files into EnemyConfigSO values and hands out cached pointers to them.
 * FindEnemyConfig checks the cache, then reads the file and passes its text to ParseEnemyConfig,
 * which walks it with nested Reader objects. A Reader notes the keys it was asked for, so its
 * Finish, called after the last read, can refuse keys nobody asked for. Absent keys mostly leave
 * the struct defaults standing, while wrong types throw with the file and the full field path. The
 * cache and its mutex are shared by callers on any thread.
 */
#include "game/arena/EnemyConfigSO.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Random.h"

namespace {

using json = nlohmann::json;

// Returns a copy, so callers may change the entry without touching the asset. With three entries,
// 1 and 2 pick directly, while 3 or -1 falls through to the random roll.
template <class T>
T PickEntry(const std::vector<T>& list, int index) {
  if (list.empty()) return T{};
  if (index == 0) return list.front();
  if (index < 0 || index >= static_cast<int>(list.size()))
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  return list[static_cast<std::size_t>(index)];
}

// One object of an enemy file being read: every key must be a field, every value of its type.
class Reader {
 public:
  // Keeps a reference to j and a view of file, so both must outlive the Reader.
  Reader(const json& j, std::string path, std::string_view file) : j_(j), path_(std::move(path)), file_(file) {
    if (!j.is_object()) Fail(path_, "expected an object");
  }
  // Expects the full path of the field, which is why callers pass Sub(key) rather than the bare
  // key.
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw std::runtime_error(std::string(file_) + ": field '" + field + "' " + problem);
  }
  // Builds the dotted path used in errors, such as enemyLootList[0].lootValue; at the root the
  // path is empty and the key stands alone.
  std::string Sub(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  // Records the key even when it is absent, then returns null so the caller keeps its default.
  // Only the pointer is stored, so keys must outlive the Reader, as string literals do.
  const json* Take(const char* key) {
    used_.push_back(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  // Whole numbers are accepted too: both 3 and 3.5 are numbers in JSON.
  void Number(const char* key, float& out) {
    if (const json* v = Take(key)) {
      if (!v->is_number()) Fail(Sub(key), "must be a number");
      out = v->get<float>();
    }
  }
  void Int(const char* key, int& out) {
    if (const json* v = Take(key)) {
      // A value written with a fraction part, even 2.0, is parsed as a float and refused here.
      if (!v->is_number_integer()) Fail(Sub(key), "must be an integer");
      out = v->get<int>();
    }
  }
  void Bool(const char* key, bool& out) {
    if (const json* v = Take(key)) {
      if (!v->is_boolean()) Fail(Sub(key), "must be true or false");
      out = v->get<bool>();
    }
  }
  void String(const char* key, std::string& out) {
    if (const json* v = Take(key)) {
      if (!v->is_string()) Fail(Sub(key), "must be a string");
      out = v->get<std::string>();
    }
  }
  void Vector(const char* key, engine::Vec3& out) {
    if (const json* v = Take(key)) {
      if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number())
        Fail(Sub(key), "must be [x, y, z]");
      out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }
  }
  // Reads the value by name, going through String so the key is marked as used and its type
  // checked.
  template <class E>
  void Enum(const char* key, E& out) {
    std::string name;
    String(key, name);
    // An absent key keeps the default, but a key present with an empty string goes on to the name
    // lookup.
    if (name.empty() && !j_.contains(key)) return;
    auto value = EnumFromName<E>(name);
    if (!value) Fail(Sub(key), "has no value named \"" + name + "\"");
    out = *value;
  }
  void Clip(const char* key, engine::AnimationClip& out) {
    if (const json* v = Take(key)) ReadClip(*v, Sub(key), out);
  }
  // Reads each element through its own Reader, whose path carries the index, and finishes it so
  // that unknown keys inside entries are caught as well. readEntry must do all its reading before
  // it returns.
  template <class T, class F>
  void List(const char* key, std::vector<T>& out, F readEntry) {
    const json* v = Take(key);
    if (!v) return;
    if (!v->is_array()) Fail(Sub(key), "must be a list");
    // A list in the file replaces what out held rather than adding to it; an absent key returned
    // earlier and leaves out untouched.
    out.clear();
    for (std::size_t i = 0; i < v->size(); ++i) {
      Reader entry((*v)[i], Sub(key) + "[" + std::to_string(i) + "]", file_);
      // The new entry starts from its struct defaults. The reference from emplace_back is used
      // only during this call, before the next entry can move the vector's storage.
      readEntry(entry, out.emplace_back());
      entry.Finish();
    }
  }
  // Unlike the plain fields, lootConfig is required: when the key is absent, kind stays empty and
  // ends in Fail. The row stores only the address of the loot config and does not own it.
  void Loot(EnemyLoot& row) {
    std::string kind;
    String("lootConfig", kind);
    if (kind == "Diamond")
      row.lootConfig = &DiamondLootConfig();
    else if (kind == "Exp")
      row.lootConfig = &ExpLootConfig();
    else if (kind == "SpoilsOfWar")
      row.lootConfig = &SpoilsOfWarLootConfig();
    else
      Fail(Sub("lootConfig"), "names no loot (Diamond, Exp or SpoilsOfWar)");
    Number("lootValue", row.lootValue);
    Int("lootDropPosibility", row.lootDropPosibility);
  }
  // Uses a Reader of its own, so clip keys are tracked apart from those of the enclosing object.
  void ReadClip(const json& j, const std::string& path, engine::AnimationClip& clip) {
    Reader r(j, path, file_);
    r.String("name", clip.name);
    r.Number("length", clip.length);
    // Checked after the read, so a clip that leaves out length has its default value tested by the
    // same rule.
    if (clip.length <= 0) r.Fail(path + ".length", "must be above 0");
    r.Bool("loop", clip.loop);
    r.List("events", clip.events, [](Reader& e, engine::AnimationEvent& ev) {
      e.Number("time", ev.time);
      e.String("function", ev.functionName);
    });
    r.Finish();
  }
  // Must run after the last read, since a key not yet taken would count as unknown. This makes a
  // misspelt "helth" an error instead of a silent default health of 100.
  void Finish() const {
    for (auto& [key, value] : j_.items()) {
      bool known = false;
      for (const char* u : used_) known = known || key == u;
      if (!known) Fail(Sub(key.c_str()), "is not a field of this asset");
    }
  }

 private:
  const json& j_;
  std::string path_;
  std::string_view file_;
  std::vector<const char*> used_;
};

// Reads just the EnemyBaseSO fields and leaves Finish to the caller, which still has keys of its
// own to take from the same Reader.
void ReadBase(Reader& r, EnemyBaseSO& c) {
  r.Int("health", c.health);
  r.Number("initialMoveSpeed", c.initialMoveSpeed);
  r.Number("angularSpeed", c.angularSpeed);
  r.Number("navMeshObstacleRadius", c.navMeshObstacleRadius);
  r.Number("freezeTimeForRevive", c.freezeTimeForRevive);
  r.Int("damage", c.damage);
  r.Number("attackSpeed", c.attackSpeed);
  r.Number("hitDistance", c.hitDistance);
  r.Bool("isEnemyHaveLoot", c.isEnemyHaveLoot);
  r.Number("lootDropRadius", c.lootDropRadius);
  r.Number("lootDropTargetRandomRangeGap", c.lootDropTargetRandomRangeGap);
  r.List("enemyLootList", c.enemyLootList, [](Reader& e, EnemyLoot& row) { e.Loot(row); });
  r.Bool("isEnemyHaveWeapon", c.isEnemyHaveWeapon);
  r.String("weapon", c.weapon);
  r.Vector("weaponIdleRot", c.weaponIdleRot);
  r.Vector("weaponAttackRot", c.weaponAttackRot);
  r.Number("runAnimSpeedNormalizer", c.runAnimSpeedNormalizer);
  r.Number("pushBackAnimForce", c.pushBackAnimForce);
  r.Number("pushBackAnimTime", c.pushBackAnimTime);
  r.Number("pushBackAnimForceMultiplierForRevive", c.pushBackAnimForceMultiplierForRevive);
  r.Number("pushBackAnimTimeMultiplierForRevive", c.pushBackAnimTimeMultiplierForRevive);
}

std::string EnemiesDir() { return std::string(TARNWICK_ASSETS_DIR) + "/arena/enemies"; }

// The shipped kinds and levels, each its own file.
std::vector<std::string> ShippedNames() {
  std::vector<std::string> names;
  // Pairs each kind with each level, 3 x 6 = 18 names from Barbarian_Lv0 to skeleton_Lv5. A name
  // added to either table therefore needs matching asset files, or LoadAllEnemyConfigs throws.
  for (std::string_view type : EnumTable<EnemyType>::names)
    for (std::string_view level : EnumTable<EnemyLevel>::names)
      names.push_back(std::string(type) + "_" + std::string(level));
  return names;
}

}  // namespace

WalkingAnim EnemyConfigSO::GetWalkingAnim(int animIndex) const { return PickEntry(walkingAnims, animIndex); }
IdleAnim EnemyConfigSO::GetIdleAnim(int animIndex) const { return PickEntry(idleAnims, animIndex); }
// Passing -1 is out of range on purpose, which sends PickEntry to its random branch.
IdleAnim EnemyConfigSO::GetRandomIdleAnim() const { return PickEntry(idleAnims, -1); }

// Leaves the config's name empty, because that comes from the file name and is set by
// FindEnemyConfig. A top-level "name" key in the file is refused as unknown.
EnemyConfigSO ParseEnemyConfig(std::string_view text, std::string_view file) {
  json j;
  try {
    j = json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    // Rethrown as std::runtime_error so that syntax errors and field errors reach callers as one
    // type, both led by the file name.
    throw std::runtime_error(std::string(file) + ": is not valid JSON: " + e.what());
  }
  EnemyConfigSO c;
  Reader r(j, "", file);
  ReadBase(r, c);
  r.Number("attackEnabledDistance", c.attackEnabledDistance);
  r.List("idleAnims", c.idleAnims, [](Reader& e, IdleAnim& a) {
    e.Clip("idleAnimClip", a.idleAnimClip);
    e.Number("idleAnimSpeedMultiplier", a.idleAnimSpeedMultiplier);
  });
  r.Clip("runAnimClip", c.runAnimClip);
  r.Clip("attackAnimClip", c.attackAnimClip);
  r.List("walkingAnims", c.walkingAnims, [](Reader& e, WalkingAnim& a) {
    e.Clip("walkingAnimClip", a.walkingAnimClip);
    e.Number("walkingAnimSpeedNormalizer", a.walkingAnimSpeedNormalizer);
  });
  r.Enum("enemyType", c.enemyType);
  r.Enum("enemyLevel", c.enemyLevel);
  // Stays last: a new field has to be read above this line, or files that use it will be rejected.
  r.Finish();
  return c;
}

const EnemyConfigSO* FindEnemyConfig(std::string_view name) {
  static std::mutex lock;
  // The transparent comparator lets find take a string_view without building a string. Each config
  // sits in its own allocation and is not erased here, so returned pointers stay valid as the map
  // grows.
  static std::map<std::string, std::unique_ptr<const EnemyConfigSO>, std::less<>> cache;
  // Held through the read and the parse, so two threads asking for one name cannot both load it.
  // The mutex is not recursive, so nothing called below may come back into this function.
  std::lock_guard guard(lock);
  if (auto it = cache.find(name); it != cache.end()) return it->second.get();
  // Names come from battlefield data: only plain file names are looked up.
  if (name.empty() || name.find_first_of("/\\.") != std::string_view::npos) return nullptr;
  std::ifstream in(EnemiesDir() + "/" + std::string(name) + ".json");
  // A miss is not cached, so the next call with this name tries the file again.
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  // A parse error leaves through here before anything is cached, so a later call reads the file
  // afresh.
  auto config = std::make_unique<EnemyConfigSO>(ParseEnemyConfig(text.str(), std::string(name) + ".json"));
  config->name = std::string(name);
  // Taken before the move below, which leaves config empty.
  const EnemyConfigSO* found = config.get();
  cache.emplace(std::string(name), std::move(config));
  return found;
}

// Stops at the first missing or malformed asset; once it returns, lookups of these names are
// served from the cache.
void LoadAllEnemyConfigs() {
  for (const std::string& name : ShippedNames())
    if (!FindEnemyConfig(name)) throw std::runtime_error("arena enemy asset " + name + ".json is missing");
}
