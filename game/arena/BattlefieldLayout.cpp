/*
 * Reads arena JSON into plain structs and stops at the first value that does not fit, throwing an
 * error that names the file and the field. ParseBattlefieldLayout does this for one battlefield
 * text, using the Reader helpers and the struct's own default values as fallbacks for optional
 * keys. ShippedBattlefieldLayouts runs it over the battlefields folder once and keeps the results
 * for the life of the program, and FindShippedBattlefieldLayout searches them by template name.
 * The shipped character config is loaded here too, with the same helpers and the same read-once
 * pattern.
 */
#include "game/arena/BattlefieldLayout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/arena/ArenaCharacterConfigSO.h"
#include "game/data/AssetLibrary.h"

namespace {

using nlohmann::json;

// Holds a reference to the file name, so the string must outlive the Reader. The path arguments
// are prefixes that already end in a dot: "mapPoints[2]." and the key "type" are reported as
// "mapPoints[2].type".
struct Reader {
  const std::string& file;

  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw AssetError(file, field, problem);
  }
  // The result refers into the JSON document and is valid while that document lives. Fail does not
  // return, so at() is reached with the key known to exist.
  const json& Need(const json& j, const char* key, const std::string& path) const {
    if (!j.is_object() || !j.contains(key)) Fail(path + key, "is missing");
    return j.at(key);
  }
  // The fallback covers a missing key alone. A key that is present but null or a string is an
  // error, so a typing mistake does not quietly become the default.
  float Float(const json& j, const char* key, const std::string& path, float fallback) const {
    if (!j.contains(key)) return fallback;
    if (!j.at(key).is_number()) Fail(path + key, "must be a number");
    return j.at(key).get<float>();
  }
  engine::Vec3 Vec(const json& v, const std::string& field) const {
    if (!v.is_array() || v.size() != 3) Fail(field, "must be [x, y, z]");
    for (const auto& c : v)
      if (!c.is_number()) Fail(field, "must be [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }
  engine::Vec3 Vec(const json& j, const char* key, const std::string& path, engine::Vec3 fallback) const {
    if (!j.contains(key)) return fallback;
    return Vec(j.at(key), path + key);
  }
  // Alpha is optional: [1, 0.5, 0] becomes an opaque colour with alpha 1.
  engine::Color Colour(const json& j, const char* key, engine::Color fallback) const {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) Fail(key, "must be [r, g, b(, a)]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  }
};

// Must stay in step with the branches of Prop in the builder. A kind missing here is refused at
// load even if the builder can draw it.
const char* const kPropKinds[] = {"tree", "pine", "rock", "snowRock", "palm", "crate", "wall", "water"};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw AssetError(path, "", "cannot be read");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ArenaAssetsDir() { return std::string(TARNWICK_ASSETS_DIR) + "/arena"; }

}  // namespace

// Optional keys pass the current member of out as their fallback, so the defaults live in the
// struct alone. Errors leave by exception, so a caller never gets a half-filled layout.
BattlefieldLayout ParseBattlefieldLayout(const std::string& text, const std::string& file) {
  Reader r{file};
  // The false argument makes bad syntax give a discarded value instead of a library exception, so
  // it is reported with the file name like other errors.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) r.Fail("", "is not a JSON object");
  BattlefieldLayout out;
  out.file = file;
  // A bare string also works, because iterating over a single JSON value yields that value once. A
  // null yields nothing and is caught by the empty check below.
  for (const auto& t : r.Need(j, "templates", "")) {
    if (!t.is_string()) r.Fail("templates", "must list template names");
    out.templates.push_back(t.get<std::string>());
  }
  if (out.templates.empty()) r.Fail("templates", "must name at least one template");
  const json& type = r.Need(j, "arenaType", "");
  // A value that is not a string gives an empty optional, so it meets the same error as an unknown
  // name.
  const auto arenaType = type.is_string() ? EnumFromName<ArenaType>(type.get<std::string>()) : std::nullopt;
  if (!arenaType) r.Fail("arenaType", "must be Forest, Mountain or Island");
  out.arenaType = *arenaType;
  if (j.contains("ground")) {
    const json& g = j.at("ground");
    out.groundWidth = r.Float(g, "width", "ground.", out.groundWidth);
    out.groundLength = r.Float(g, "length", "ground.", out.groundLength);
    out.groundStartZ = r.Float(g, "startZ", "ground.", out.groundStartZ);
    out.groundColor = r.Colour(g, "color", out.groundColor);
    out.pathColor = r.Colour(g, "pathColor", out.pathColor);
    out.borderColor = r.Colour(g, "borderColor", out.borderColor);
  }
  out.startGate = r.Vec(r.Need(j, "startGate", ""), "startGate");

  const json& points = r.Need(j, "mapPoints", "");
  if (!points.is_array()) r.Fail("mapPoints", "must be a list");
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string path = "mapPoints[" + std::to_string(i) + "].";
    const json& p = points[i];
    BattlefieldMapPointData point;
    const json& kind = r.Need(p, "type", path);
    // Comparing JSON with text is false for a value of another type, so a number here falls
    // through to the error.
    if (kind == "sideRoad") point.mapPointType = MapPointType::sideRoad;
    else if (kind == "skill") point.mapPointType = MapPointType::skill;
    else if (kind == "finish") point.mapPointType = MapPointType::finish;
    else r.Fail(path + "type", "must be sideRoad, skill or finish");
    point.position = r.Vec(r.Need(p, "position", path), path + "position");
    if (p.contains("skillPointID")) point.skillPointID = p.at("skillPointID").get<int>();
    out.mapPoints.push_back(point);
  }
  out.finishPoint = r.Vec(r.Need(j, "finishPoint", ""), "finishPoint");
  if (out.finishPoint.z <= 0) r.Fail("finishPoint", "must lie ahead of the start (world Z above 0)");

  const json& area = r.Need(j, "bossArea", "");
  BossAreaPlacement& b = out.bossArea;
  const std::string a = "bossArea.";
  b.minClampPointX = r.Vec(r.Need(area, "minClampPointX", a), a + "minClampPointX");
  b.maxClampPointX = r.Vec(r.Need(area, "maxClampPointX", a), a + "maxClampPointX");
  b.minClampPointZ = r.Vec(r.Need(area, "minClampPointZ", a), a + "minClampPointZ");
  b.maxClampPointZ = r.Vec(r.Need(area, "maxClampPointZ", a), a + "maxClampPointZ");
  // Each marker counts on its own axis alone. Bounds of -8 and 8 pass, 8 and -8 fail, and equal
  // bounds are allowed.
  if (b.minClampPointX.x > b.maxClampPointX.x || b.minClampPointZ.z > b.maxClampPointZ.z)
    r.Fail(a + "minClampPointX", "the clamp markers must not cross");
  b.triggerPosition = r.Vec(r.Need(area, "triggerPosition", a), a + "triggerPosition");
  b.triggerSize = r.Vec(area, "triggerSize", a, b.triggerSize);
  b.doorPosition = r.Vec(r.Need(area, "doorPosition", a), a + "doorPosition");
  b.doorYawDegrees = r.Float(area, "doorYawDegrees", a, b.doorYawDegrees);
  b.doorWidth = r.Float(area, "doorWidth", a, b.doorWidth);
  if (b.triggerPosition.z <= 0) r.Fail(a + "triggerPosition", "must lie ahead of the start (world Z above 0)");
  if (j.contains("boss")) {
    try {
      out.boss = ReadBossPlacement(j.at("boss"));
      // Set after the whole struct is assigned above, because that assignment would overwrite
      // them.
      out.boss.position = r.Vec(r.Need(j.at("boss"), "position", "boss."), "boss.position");
      out.boss.yawDegrees = r.Float(j.at("boss"), "yawDegrees", "boss.", 0);
      out.hasBoss = true;
    } catch (const AssetError&) {
      // An AssetError already names its exact field, such as boss.position, so it goes on
      // unchanged. The handler below gives other exceptions the file and the field "boss".
      throw;
    } catch (const std::exception& e) {
      r.Fail("boss", e.what());
    }
  }

  // The enemy root: without it the battlefield cannot run.
  const json& root = r.Need(j, "enemyRoot", "");
  const json& enemies = r.Need(root, "enemies", "enemyRoot.");
  if (!enemies.is_array()) r.Fail("enemyRoot.enemies", "must be a list");
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    try {
      out.enemies.push_back(ReadArenaEnemyPlacement(enemies[i]));
    } catch (const std::exception& e) {
      // Adds the index, so a bad fourth enemy is reported as enemyRoot.enemies[3].
      r.Fail("enemyRoot.enemies[" + std::to_string(i) + "]", e.what());
    }
  }

  if (j.contains("placed")) {
    const json& placed = j.at("placed");
    if (!placed.is_array()) r.Fail("placed", "must be a list");
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const std::string path = "placed[" + std::to_string(i) + "].";
      const json& p = placed[i];
      BattlefieldLayout::Placed piece;
      // The name is not checked against the registered templates here; the builder does that and
      // skips unknown ones with a warning.
      piece.templateName = r.Need(p, "template", path).get<std::string>();
      piece.position = r.Vec(r.Need(p, "position", path), path + "position");
      if (p.contains("fields")) {
        if (!p.at("fields").is_object()) r.Fail(path + "fields", "must be an object");
        // Copied out of the document, which is gone once this function returns.
        piece.fields = p.at("fields");
      }
      out.placed.push_back(piece);
    }
  }
  if (j.contains("endlessFloor")) {
    const json& f = j.at("endlessFloor");
    const std::string e = "endlessFloor.";
    if (!f.is_object()) r.Fail("endlessFloor", "must be an object");
    BattlefieldEndlessFloorData& d = out.endlessFloor;
    d.arenaAreaDistance = r.Float(f, "arenaAreaDistance", e, d.arenaAreaDistance);
    d.distanceToMove = r.Float(f, "distanceToMove", e, d.distanceToMove);
    d.checkPeriod = r.Float(f, "checkPeriod", e, d.checkPeriod);
    d.color = r.Colour(f, "color", d.color);
    d.detailColor = r.Colour(f, "detailColor", d.detailColor);
    // Checked after the fallbacks are applied. The builder multiplies tile offsets by this size,
    // so 0 would stack the nine tiles on one spot.
    if (d.arenaAreaDistance <= 0) r.Fail(e + "arenaAreaDistance", "must be above 0");
    if (d.distanceToMove <= 0) r.Fail(e + "distanceToMove", "must be above 0");
    if (d.checkPeriod <= 0) r.Fail(e + "checkPeriod", "must be above 0");
    out.hasEndlessFloor = true;
  }
  if (j.contains("props")) {
    const json& props = j.at("props");
    if (!props.is_array()) r.Fail("props", "must be a list");
    for (std::size_t i = 0; i < props.size(); ++i) {
      const std::string path = "props[" + std::to_string(i) + "].";
      const json& p = props[i];
      BattlefieldPropData prop;
      prop.kind = r.Need(p, "kind", path).get<std::string>();
      bool known = false;
      for (const char* k : kPropKinds) known = known || prop.kind == k;
      if (!known) r.Fail(path + "kind", "'" + prop.kind + "' is no prop kind");
      prop.position = r.Vec(r.Need(p, "position", path), path + "position");
      prop.scale = r.Vec(p, "scale", path, prop.scale);
      // The JSON key is "yaw", although the member is yawDegrees.
      prop.yawDegrees = r.Float(p, "yaw", path, 0);
      if (p.contains("blocksPath")) prop.blocksPath = p.at("blocksPath").get<bool>();
      out.props.push_back(prop);
    }
  }
  return out;
}

const std::vector<BattlefieldLayout>& ShippedBattlefieldLayouts() {
  // A local static is filled on the first call, and other threads wait for it. If a file throws,
  // the static stays unset and the next call reads the folder again.
  static const std::vector<BattlefieldLayout> layouts = [] {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ArenaAssetsDir() + "/battlefields"))
      if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    // Directory order is unspecified. Sorting by path makes the order, and so which layout wins a
    // shared template name, the same on every run.
    std::sort(files.begin(), files.end());
    std::vector<BattlefieldLayout> out;
    for (const auto& f : files)
      out.push_back(ParseBattlefieldLayout(ReadFile(f), std::filesystem::path(f).filename().string()));
    return out;
  }();
  return layouts;
}

// The first match wins: if two files name one template, the file that sorts earlier is used. The
// pointer stays valid because the list is not changed after loading.
const BattlefieldLayout* FindShippedBattlefieldLayout(const std::string& templateName) {
  for (const auto& layout : ShippedBattlefieldLayouts())
    for (const auto& t : layout.templates)
      if (t == templateName) return &layout;
  return nullptr;
}

const ArenaCharacterConfigSO& ArenaCharacterConfigSO::Shipped() {
  static const ArenaCharacterConfigSO config = [] {
    const std::string file = "ArenaCharacterConfig.json";
    // Missing keys keep the defaults of the struct, so the file may list just the values it
    // changes, but the file itself must exist.
    Reader r{file};
    json j = json::parse(ReadFile(ArenaAssetsDir() + "/" + file), nullptr, false);
    if (j.is_discarded() || !j.is_object()) r.Fail("", "is not a JSON object");
    ArenaCharacterConfigSO c;
    c.initialRotateSpeed = r.Float(j, "initialRotateSpeed", "", c.initialRotateSpeed);
    c.deadTime = r.Float(j, "deadTime", "", c.deadTime);
    c.pushBachEnemyRadiusForRevive = r.Float(j, "pushBachEnemyRadiusForRevive", "", c.pushBachEnemyRadiusForRevive);
    c.reviveImmunityDuration = r.Float(j, "reviveImmunityDuration", "", c.reviveImmunityDuration);
    c.blinkColor = r.Colour(j, "blinkColor", c.blinkColor);
    c.blinkAnimDuration = r.Float(j, "blinkAnimDuration", "", c.blinkAnimDuration);
    return c;
  }();
  return config;
}
