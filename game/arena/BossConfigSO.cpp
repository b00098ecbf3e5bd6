/*
 * Turns a boss's JSON file into a checked BossAsset and keeps it in a process-wide map.
 * FindBossAsset looks in the map first, and on a miss reads the file and hands its text to
 * ParseBossAsset, which walks the JSON with nested Reader objects and finishes with Check. A key
 * that is absent leaves the struct's default in place, while a key of the wrong type throws
 * std::runtime_error. An asset enters the map after it has parsed and passed Check, so a failed
 * one leaves no entry. The map is reached under one mutex.
 */
#include "game/arena/BossConfigSO.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "game/foundation/EnumTable.h"

namespace {

using nlohmann::json;

// Reads fields of one object; every fault names the file and the field's path.
class Reader {
 public:
  // Holds a reference to the JSON and a view of the file name, so both must outlive the Reader;
  // ParseBossAsset keeps the parsed document in a local for that reason. The object test here lets
  // Find call find on j_ without testing its type again.
  Reader(const json& j, std::string path, std::string_view file) : j_(j), path_(std::move(path)), file_(file) {
    if (!j_.is_object()) Fail(path_, "not an object");
  }
  // Takes the field's full path as given and does not prepend path_, so callers pass Path(key) or
  // a path they built themselves. It never returns, which lets the readers below convert the value
  // straight after a failed test without an else.
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
    throw std::runtime_error("boss asset " + std::string(file_) + ": " + field + ": " + what);
  }
  // The root Reader has an empty path, so its keys stand alone: "config" at the root, then
  // "config.health" from the Reader made for that object.
  std::string Path(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  // Null means the key is absent, and the readers then leave their output untouched. A key present
  // with a JSON null still gives a pointer, so it fails the type test instead of counting as
  // absent.
  const json* Find(const char* key) const {
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  void Float(const char* key, float& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_number()) Fail(Path(key), "not a number");
      out = v->get<float>();
    }
  }
  void Int(const char* key, int& out) const {
    if (const json* v = Find(key)) {
      // Stricter than Float: 3 is accepted and 3.0 is refused, because the JSON library stores the
      // latter as a floating-point number. Without the test, get<int> would cut 3.7 down to 3.
      if (!v->is_number_integer()) Fail(Path(key), "not an integer");
      out = v->get<int>();
    }
  }
  void Bool(const char* key, bool& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_boolean()) Fail(Path(key), "not a bool");
      out = v->get<bool>();
    }
  }
  void String(const char* key, std::string& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_string()) Fail(Path(key), "not a string");
      out = v->get<std::string>();
    }
  }
  void Vec3(const char* key, engine::Vec3& out) const {
    if (const json* v = Find(key)) out = ReadVec<engine::Vec3, 3>(*v, Path(key));
  }
  void Vec2(const char* key, engine::Vec2& out) const {
    if (const json* v = Find(key)) out = ReadVec<engine::Vec2, 2>(*v, Path(key));
  }
  void Color(const char* key, engine::Color& out) const {
    if (const json* v = Find(key)) {
      // Four numbers are required, so a colour given as three components fails rather than getting
      // a default alpha.
      auto c = ReadVec<engine::Vec4, 4>(*v, Path(key));
      out = {c.x, c.y, c.z, c.w};
    }
  }
  template <class E>
  void Enum(const char* key, E& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_string()) Fail(Path(key), "not a string");
      // The text must match a name in the type's EnumTable; "charge" gives
      // BossMovementState::charge. The number 2 is refused by the string test above.
      auto e = EnumFromName<E>(v->get<std::string>());
      if (!e) Fail(Path(key), "unknown value \"" + v->get<std::string>() + "\"");
      out = *e;
    }
  }
  void Floats(const char* key, std::vector<float>& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_array()) Fail(Path(key), "not a list");
      // A list in the file replaces the default list instead of adding to it, and an empty list in
      // the file leaves the output empty.
      out.clear();
      for (std::size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_number()) Fail(Path(key) + "[" + std::to_string(i) + "]", "not a number");
        out.push_back((*v)[i].get<float>());
      }
    }
  }
  void Strings(const char* key, std::vector<std::string>& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_array()) Fail(Path(key), "not a list");
      out.clear();
      for (std::size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_string()) Fail(Path(key) + "[" + std::to_string(i) + "]", "not a string");
        out.push_back((*v)[i].get<std::string>());
      }
    }
  }
  void Clip(const char* key, engine::AnimationClip& out) const {
    if (const json* v = Find(key)) out = ReadClip(*v, Path(key));
  }
  void Clips(const char* key, std::vector<engine::AnimationClip>& out) const {
    if (const json* v = Find(key)) {
      if (!v->is_array()) Fail(Path(key), "not a list");
      out.clear();
      // The index becomes part of the path, so a fault in the second clip of skillAnimClips is
      // reported under config.skillAnimClips[1].
      for (std::size_t i = 0; i < v->size(); ++i) out.push_back(ReadClip((*v)[i], Path(key) + "[" + std::to_string(i) + "]"));
    }
  }
  // Makes a Reader for a nested object with the same file name. The caller gives the whole path,
  // not just the last key, and the constructor throws if the value is not an object.
  Reader Sub(const json& j, const std::string& path) const { return Reader(j, path, file_); }

 private:
  template <class V, int N>
  V ReadVec(const json& v, const std::string& path) const {
    // The count must match exactly: a Vec3 given two or four numbers fails. The result is built in
    // a local, so a bad element throws before the caller's field is changed.
    if (!v.is_array() || v.size() != N) Fail(path, "not a list of " + std::to_string(N) + " numbers");
    V out{};
    for (int i = 0; i < N; ++i) {
      if (!v[i].is_number()) Fail(path, "not a list of " + std::to_string(N) + " numbers");
      out[i] = v[i].get<float>();
    }
    return out;
  }
  engine::AnimationClip ReadClip(const json& v, const std::string& path) const {
    Reader r(v, path, file_);
    engine::AnimationClip clip;
    r.String("name", clip.name);
    r.Float("length", clip.length);
    r.Bool("loop", clip.loop);
    // Name and length are the clip fields an asset cannot leave unusable. A name given as an empty
    // string is reported as missing too, since the test runs on the value after reading.
    if (clip.name.empty()) Fail(path + ".name", "missing");
    // A length of 0 is refused along with negative ones, as the boss times its actions by clip
    // lengths. Writing the test as a negated comparison also refuses a value that is not a number.
    if (!(clip.length > 0)) Fail(path + ".length", "must be above 0");
    if (const json* events = r.Find("events")) {
      if (!events->is_array()) Fail(path + ".events", "not a list");
      for (std::size_t i = 0; i < events->size(); ++i) {
        Reader e((*events)[i], path + ".events[" + std::to_string(i) + "]", file_);
        engine::AnimationEvent ev;
        e.Float("time", ev.time);
        e.String("function", ev.functionName);
        // An event has to name a function; its time may be left out and then keeps the default of
        // AnimationEvent.
        if (ev.functionName.empty()) e.Fail(e.Path("function"), "missing");
        clip.events.push_back(ev);
      }
    }
    return clip;
  }
  const json& j_;
  std::string path_;
  std::string_view file_;
};

// Fills the part of the config shared with other enemies. It reads from the same JSON object as
// the boss's own numbers, so these keys sit directly in "config" and not in a nested object.
void ReadEnemyBase(const Reader& r, EnemyBaseSO& c) {
  r.Int("health", c.health);
  r.Float("initialMoveSpeed", c.initialMoveSpeed);
  r.Float("angularSpeed", c.angularSpeed);
  r.Float("navMeshObstacleRadius", c.navMeshObstacleRadius);
  r.Float("freezeTimeForRevive", c.freezeTimeForRevive);
  r.Int("damage", c.damage);
  r.Float("attackSpeed", c.attackSpeed);
  r.Float("hitDistance", c.hitDistance);
  r.Bool("isEnemyHaveLoot", c.isEnemyHaveLoot);
  r.Float("lootDropRadius", c.lootDropRadius);
  r.Float("lootDropTargetRandomRangeGap", c.lootDropTargetRandomRangeGap);
  r.Bool("isEnemyHaveWeapon", c.isEnemyHaveWeapon);
  r.String("weapon", c.weapon);
  r.Vec3("weaponIdleRot", c.weaponIdleRot);
  r.Vec3("weaponAttackRot", c.weaponAttackRot);
  r.Float("runAnimSpeedNormalizer", c.runAnimSpeedNormalizer);
  r.Float("pushBackAnimForce", c.pushBackAnimForce);
  r.Float("pushBackAnimTime", c.pushBackAnimTime);
  r.Float("pushBackAnimForceMultiplierForRevive", c.pushBackAnimForceMultiplierForRevive);
  r.Float("pushBackAnimTimeMultiplierForRevive", c.pushBackAnimTimeMultiplierForRevive);
}

// Keys not named here or in ReadEnemyBase are ignored without an error, so a new BossConfigSO
// field has no effect from the asset until a line for it is added. The skill lists are read at
// whatever length they have; Check compares them with the skill count later.
void ReadBossConfig(const Reader& r, BossConfigSO& c) {
  ReadEnemyBase(r, c);
  r.Float("maxMeleeAttackCount", c.maxMeleeAttackCount);
  r.Float("walkingSpeed", c.walkingSpeed);
  r.Float("walkingAnimSpeedNormalizer", c.walkingAnimSpeedNormalizer);
  r.Float("deathAnimSpeedMultiplier", c.deathAnimSpeedMultiplier);
  r.Float("minMoveDistanceForRandomTarget", c.minMoveDistanceForRandomTarget);
  r.Float("chargeSpeed", c.chargeSpeed);
  r.Float("chargeAnimSpeedNormalizer", c.chargeAnimSpeedNormalizer);
  r.Float("comboAttackSpeed", c.comboAttackSpeed);
  r.Int("comboAttackDamage", c.comboAttackDamage);
  r.Float("hitCountForCharge", c.hitCountForCharge);
  r.Float("chargePointDistanceToPlayer", c.chargePointDistanceToPlayer);
  r.Float("minChargeDistance", c.minChargeDistance);
  r.Int("agentPriorityForCharge", c.agentPriorityForCharge);
  r.Float("readyForChargeSpeedMultiplier", c.readyForChargeSpeedMultiplier);
  r.String("chargeIndicator", c.chargeIndicator);
  r.Floats("skillAnimMultiplier", c.skillAnimMultiplier);
  r.Floats("readyForSkillAnimSpeedMultiplier", c.readyForSkillAnimSpeedMultiplier);
  r.Vec3("weaponRotForCombo", c.weaponRotForCombo);
  r.Vec3("weaponRotForDefaultAttack", c.weaponRotForDefaultAttack);
  r.Clip("meleeAttackClip", c.meleeAttackClip);
  r.Clip("readyForChargeClip", c.readyForChargeClip);
  r.Clip("comboAttackClip", c.comboAttackClip);
  r.Clip("deathAnimClip", c.deathAnimClip);
  r.Clips("skillAnimClips", c.skillAnimClips);
  r.Clips("readyForSkillAnimClip", c.readyForSkillAnimClip);
}

// The skill index is taken as it is, because the skill list is not read yet when patterns are
// parsed. A pattern without a state stays at none, which the movement controller does not run.
MovementPatternData ReadPattern(const Reader& r) {
  MovementPatternData p;
  r.Enum("bossMovementState", p.bossMovementState);
  r.Float("delayTime", p.delayTime);
  r.Float("patternTime", p.patternTime);
  r.Bool("isWalking", p.isWalking);
  r.Int("skillIndex", p.skillIndex);
  r.Float("posibility", p.posibility);
  r.Strings("onMovementPatternStarted", p.onMovementPatternStarted);
  r.Strings("onMovementPatternFinished", p.onMovementPatternFinished);
  return p;
}

// The fields of the four skill kinds share one flat struct, and no key is tied to the kind: an Arc
// skill may carry areaRadius and it is stored without complaint.
BossSkillData ReadSkill(const Reader& r) {
  BossSkillData s;
  r.Enum("kind", s.kind);
  r.Float("indicatorTimeDeviation", s.indicatorTimeDeviation);
  r.Float("animationTimeDeviation", s.animationTimeDeviation);
  r.Vec2("indicatorSize", s.indicatorSize);
  r.Vec3("indicatorOffset", s.indicatorOffset);
  r.Float("projectileSpawnRadius", s.projectileSpawnRadius);
  r.Int("sequencePulseAmount", s.sequencePulseAmount);
  r.Float("intervalBetweenPulses", s.intervalBetweenPulses);
  r.Int("projectileAmountPerPulse", s.projectileAmountPerPulse);
  r.Int("projectileDamage", s.projectileDamage);
  r.Float("projectileSpawnHeight", s.projectileSpawnHeight);
  r.Float("projectileSpeed", s.projectileSpeed);
  r.Float("projectileLifeTime", s.projectileLifeTime);
  r.Float("burstProjectileAmount", s.burstProjectileAmount);
  r.Float("burstProjectileSpeed", s.burstProjectileSpeed);
  r.Float("burstProjectileLifeTime", s.burstProjectileLifeTime);
  r.Vec2("projectileAttackRange", s.projectileAttackRange);
  r.Float("intervalBetweenProjectileLaunch", s.intervalBetweenProjectileLaunch);
  r.Float("damageAreaLifeTime", s.damageAreaLifeTime);
  r.Float("areaDamageTickInterval", s.areaDamageTickInterval);
  r.Int("areaDamagePerTick", s.areaDamagePerTick);
  r.Float("areaRadius", s.areaRadius);
  r.Float("cooldownBetweenDamage", s.cooldownBetweenDamage);
  r.Float("intervalBetweenProjectileSpawn", s.intervalBetweenProjectileSpawn);
  return s;
}

// Holds the rules that span several fields, so it must run after the whole asset is filled. The
// movement controller and the boss index these lists by skill and pattern, and a fault found here
// stops the asset before it reaches the map.
void Check(const Reader& r, const BossAsset& a) {
  if (a.movementPatternsOfBossFight.empty()) r.Fail("movementPatternsOfBossFight", "empty");
  bool canPass = false;
  // The controller rolls a whole number from 0 up and skips a pattern whose posibility is below
  // the roll. A pattern at 0 still passes on a roll of 0, while one at -1 cannot pass, so a list
  // of negative values would give the roll nothing to pick.
  for (const auto& p : a.movementPatternsOfBossFight) canPass = canPass || p.posibility >= 0;
  if (!canPass) r.Fail("movementPatternsOfBossFight", "no pattern with a possibility of 0 or more");
  const auto skills = a.bossSkills.size();
  const auto& c = a.config;
  // Lists are indexed by skill number, so each needs an entry per skill: with two skills, a list
  // of three passes and a list of one fails. Extra entries are allowed.
  if (c.skillAnimMultiplier.size() < skills) r.Fail("config.skillAnimMultiplier", "shorter than bossSkills");
  if (c.readyForSkillAnimSpeedMultiplier.size() < skills)
    r.Fail("config.readyForSkillAnimSpeedMultiplier", "shorter than bossSkills");
  if (c.skillAnimClips.size() < skills) r.Fail("config.skillAnimClips", "shorter than bossSkills");
  if (c.readyForSkillAnimClip.size() < skills) r.Fail("config.readyForSkillAnimClip", "shorter than bossSkills");
  auto checkPattern = [&](const MovementPatternData& p, const std::string& path) {
    // The index matters for skill patterns alone, so other states may carry any value. As
    // skillIndex defaults to 0, a skill pattern that leaves it out still needs at least one skill
    // in the list. With two skills, 0 and 1 pass, and 2 and -1 fail.
    if (p.bossMovementState == BossMovementState::skill &&
        (p.skillIndex < 0 || static_cast<std::size_t>(p.skillIndex) >= skills))
      r.Fail(path + ".skillIndex", "no such skill");
  };
  checkPattern(a.movementPatternOfIdle, "movementPatternOfIdle");
  for (std::size_t i = 0; i < a.movementPatternsOfBossFight.size(); ++i)
    checkPattern(a.movementPatternsOfBossFight[i], "movementPatternsOfBossFight[" + std::to_string(i) + "]");
}

}  // namespace

// Works on text alone and touches neither the disk nor the map. The name passed as file goes into
// the error messages and also becomes the asset's name.
BossAsset ParseBossAsset(std::string_view text, std::string_view file) {
  // Exceptions are switched off for the parse, so broken JSON comes back as a discarded value and
  // the error thrown next can carry the file name.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) throw std::runtime_error("boss asset " + std::string(file) + ": not valid JSON");
  Reader r(j, "", file);
  BossAsset a;
  a.name = std::string(file);
  r.Enum("kind", a.kind);
  r.Bool("isPatternSystemActive", a.isPatternSystemActive);
  if (const json* c = r.Find("config")) ReadBossConfig(r.Sub(*c, "config"), a.config);
  if (const json* l = r.Find("look")) {
    Reader lr = r.Sub(*l, "look");
    lr.Float("scale", a.look.scale);
    lr.Color("bodyColor", a.look.bodyColor);
    lr.Color("accentColor", a.look.accentColor);
    lr.Color("weaponColor", a.look.weaponColor);
  }
  // The look takes its kind from the asset, after "kind" has been read, and this happens even when
  // there is no "look" object. A kind written inside "look" is not read.
  a.look.kind = a.kind;
  if (const json* p = r.Find("movementPatternOfIdle")) a.movementPatternOfIdle = ReadPattern(r.Sub(*p, "movementPatternOfIdle"));
  if (const json* list = r.Find("movementPatternsOfBossFight")) {
    if (!list->is_array()) r.Fail("movementPatternsOfBossFight", "not a list");
    for (std::size_t i = 0; i < list->size(); ++i)
      a.movementPatternsOfBossFight.push_back(
          ReadPattern(r.Sub((*list)[i], "movementPatternsOfBossFight[" + std::to_string(i) + "]")));
  }
  if (const json* list = r.Find("bossSkills")) {
    if (!list->is_array()) r.Fail("bossSkills", "not a list");
    for (std::size_t i = 0; i < list->size(); ++i)
      a.bossSkills.push_back(ReadSkill(r.Sub((*list)[i], "bossSkills[" + std::to_string(i) + "]")));
  }
  Check(r, a);
  return a;
}

namespace {
std::string BossAssetDir() { return std::string(TARNWICK_ASSETS_DIR) + "/arena/bosses"; }

// A static inside a function is created on first use, and the language makes that creation
// thread-safe, so the order in which source files initialise their globals does not matter.
std::mutex& AssetsMutex() {
  static std::mutex m;
  return m;
}
// The transparent comparison lets find take a string_view without building a std::string. The
// assets sit behind unique_ptr and are not erased here, so pointers handed out by FindBossAsset
// stay valid as the map grows.
std::map<std::string, std::unique_ptr<BossAsset>, std::less<>>& Assets() {
  static std::map<std::string, std::unique_ptr<BossAsset>, std::less<>> assets;
  return assets;
}
}  // namespace

const BossAsset* FindBossAsset(std::string_view name) {
  // Held through the file read and the parse as well as the lookup, so two threads asking for the
  // same new name cannot both load it. The mutex is not recursive, so nothing called from here may
  // call FindBossAsset again.
  std::lock_guard lock(AssetsMutex());
  auto& assets = Assets();
  if (auto it = assets.find(name); it != assets.end()) return it->second.get();
  // A name is a bare file stem: "BarbarianBoss" is looked up, while "BarbarianBoss.json" or a name
  // with a folder gives null without going to the disk.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find('.') != std::string_view::npos)
    return nullptr;
  std::ifstream in(BossAssetDir() + "/" + std::string(name) + ".json");
  // A file that cannot be opened gives null and is not remembered, so a later call tries the disk
  // again.
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  // A throw from the parse passes to the caller, with the lock released on the way and the map
  // unchanged.
  auto asset = std::make_unique<BossAsset>(ParseBossAsset(text.str(), name));
  const BossAsset* out = asset.get();
  assets.emplace(std::string(name), std::move(asset));
  return out;
}

// Fills the map by asking for each JSON file by its stem, and lets the first malformed asset's
// exception out. It must not hold the mutex itself, since FindBossAsset takes it for each name.
void LoadAllBossAssets() {
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields an empty range instead of an
  // exception, and nothing is loaded.
  for (const auto& entry : std::filesystem::directory_iterator(BossAssetDir(), ec)) {
    if (entry.path().extension() != ".json") continue;
    FindBossAsset(entry.path().stem().string());
  }
}
