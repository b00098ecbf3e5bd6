#include "game/runner/LevelTemplates.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Keys.h"
#include "game/foundation/WideRoadLevelHelper.h"
#include "game/runner/RunnerTemplates.h"

namespace {

engine::Color ReadColor(const nlohmann::json& j, engine::Color fallback) {
  if (!j.is_array() || j.size() < 3) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

engine::SceneObject* Box(engine::World& w, const char* name, engine::SceneObject* parent, engine::Vec3 pos,
                         engine::Vec3 scale, engine::Color color) {
  auto* obj = w.CreateObject(name, parent);
  obj->transform().SetLocalPosition(pos);
  obj->transform().SetLocalScale(scale);
  obj->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, color);
  return obj;
}

engine::SceneObject* BuildLevel(engine::World& w, engine::SceneObject* parent, const RunnerLevelLayout& l) {
  auto* root = w.CreateObject(l.name, parent);
  root->AddComponent<WideRoadLevelHelper>();
  Box(w, "Ground", root, {0, -0.6f, l.roadLength * 0.5f}, {60, 0.2f, l.roadLength + 60}, l.groundColor);
  // The road is solid so that dropped swords land on it.
  Box(w, "Road", root, {0, -0.25f, l.roadLength * 0.5f}, {l.roadWidth, 0.5f, l.roadLength + 10}, l.roadColor)
      ->AddComponent<engine::BoxCollider>();
  // The finish line: a trigger across the road, tagged for the runner player.
  auto* finish =
      Box(w, "Finish", root, {0, 0.05f, l.roadLength}, {l.roadWidth, 0.1f, 1.5f}, {0.95f, 0.95f, 0.95f, 1});
  finish->SetTag(Keys::TAG_FINISH);
  auto* finishCollider = finish->AddComponent<engine::BoxCollider>();
  finishCollider->SetIsTrigger(true);
  finishCollider->SetSize({1, 30, 1});
  for (const RunnerLevelObject& o : l.objects) {
    engine::SceneObject* obj = engine::Templates::Instantiate(w, o.templateName, root, o.fields);
    if (obj) obj->transform().SetLocalPosition(o.position);
    if (obj && !o.name.empty()) obj->SetName(o.name);
  }
  return root;
}

bool ReadObjects(const nlohmann::json& level, const std::string& where, std::vector<RunnerLevelObject>& out,
                 std::string& error) {
  if (!level.contains("objects")) return true;
  const auto& list = level["objects"];
  if (!list.is_array()) {
    error = where + ".objects must be a list";
    return false;
  }
  for (std::size_t k = 0; k < list.size(); ++k) {
    const auto& o = list[k];
    const std::string at = where + ".objects[" + std::to_string(k) + "]";
    if (!o.is_object() || !o.contains("template") || !o["template"].is_string()) {
      error = at + ".template is missing";
      return false;
    }
    RunnerLevelObject obj;
    obj.templateName = o["template"].get<std::string>();
    if (o.contains("name") && o["name"].is_string()) obj.name = o["name"].get<std::string>();
    if (o.contains("position")) {
      const auto& p = o["position"];
      if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
        error = at + ".position must be [x, y, z]";
        return false;
      }
      obj.position = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }
    if (o.contains("fields")) {
      if (!o["fields"].is_object()) {
        error = at + ".fields must be an object";
        return false;
      }
      obj.fields = o["fields"];
    }
    out.push_back(std::move(obj));
  }
  return true;
}

}  // namespace

std::vector<RunnerLevelLayout> LoadRunnerLevelLayouts(const std::string& path, std::string& error) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  std::vector<RunnerLevelLayout> out;
  if (!in || j.is_discarded() || !j.is_array()) {
    error = path + ": not a JSON list of level layouts";
    return {};
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    RunnerLevelLayout l;
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
      error = path + ": [" + std::to_string(i) + "].name is missing";
      return {};
    }
    l.name = e["name"].get<std::string>();
    if (e.contains("roadLength")) {
      if (!e["roadLength"].is_number() || e["roadLength"].get<float>() <= 0) {
        error = path + ": [" + std::to_string(i) + "].roadLength must be a number above 0";
        return {};
      }
      l.roadLength = e["roadLength"].get<float>();
    }
    if (e.contains("roadWidth") && e["roadWidth"].is_number()) l.roadWidth = e["roadWidth"].get<float>();
    if (e.contains("roadColor")) l.roadColor = ReadColor(e["roadColor"], l.roadColor);
    if (e.contains("groundColor")) l.groundColor = ReadColor(e["groundColor"], l.groundColor);
    if (!ReadObjects(e, path + ": [" + std::to_string(i) + "]", l.objects, error)) return {};
    out.push_back(l);
  }
  return out;
}

// Course objects a level's "objects" may name, with their "fields" (all optional):
// - "IncrementalGate": "gateType" (Range, Damage, FireRate, Time, Mysterious, DoubleSword,
//   Aura, OrbitalOrb), "mysteriousGateType" (the kind a Mysterious gate hides), "auraType"
//   (Damage, RotateSpeed, Length), "value" (int, 5), "incremental" (true), "damageable"
//   (true), "width" (2.8), "rangeMultiplier", "fireRateMultiplier" (0.1), "header" (true),
//   "customTitle", "bulletCountToRemoveMystery" (5); breakable: "breakable" (false),
//   "breakableType" (Stone, Wood), "breakableParts" (6), "bulletCountPerExtraction" (3),
//   "partCountPerExtraction" (1); bamboo in front: "bamboo": {"row" (2), "column" (2),
//   "height" (4), "health" (10), "distance" (6)}.
// - "RoadEnemy": "enemyType" (SwordAndShield, Spear, Spinning), "health" (10),
//   "bounceCount" (1), "devolveAmount" (0), "swordDamage" (dropped sword, 1), "shieldPieces"
//   (4), "hitCountForScaleDown" (3), "shieldScaleDownAmount" (0.2), "demolishPower" (1),
//   "rotateSpeed" (1.5), "ringLevels" ([0,1,0,1]), "patrol": {"loop" (true), "speed" (3),
//   "begin", "end" (local [x,y,z])}, "money" (the pickup thrown at its death, 3; 0: none).
// - "PatrolBarrel": "health" (10), "jumpDuration" (0.75), "money" (coins, 5), "coinValue"
//   (what each coin pays, 1), "patrol".
// - "PatrolChest": "health" (10), "chestType" (ChainedChest, LootBox), "drop" (Money,
//   CollectableSword), "swordDamage" (1), "chestColor" (Original, Red, Green, Blue, Purple),
//   "jumpDuration", "money" (6), "patrol".
// - "PatrolGoblin": "health" (10), "money" (6), "patrol" (one-shot: runs off when the player
//   comes within "triggerDistance").
// - "EmptyArmorStand": "health" (25), "hitCountForExtraction" (3), "pieces" (1..5),
//   "limitExtraction" (false), "extractionLimit" (0), "extractionOption" (Random,
//   AlwaysFirstPart), "drop", "swordDamage", "money", "patrol".
// The breakables' "patrol": {"loop" (false), "speed" (4), "begin", "end" ([0,0,8]),
//   "triggerDistance" (14)}: a loop patrols at once; a one-shot waits for the player.
// (registered with the runner's templates, course_templates::Register).
bool RegisterLevelTemplates(std::string& error) {
  // Course objects a layout may place, with their "fields" (all optional):
  //   BlockTower     floors [tower level of each slot, bottom first], floorHeight; floors
  //                  rise with the saved block level; stand it beside the road (x about 3.6)
  //   EnemyHorde     count, columns, spacing, moveSpeed, moneyAmount, facing (yaw, 180 walks
  //                  toward the player), triggerDistance, triggerWidth
  //   MovingEnemy    moveSpeed, moneyAmount (one walker that never wakes on its own)
  //   HammerStand    swordDamage, increase, hammerHitDamage, targets
  //   RoadGenerator  roadCount, dstBetweenRoadParts, useWiderRoads, widthOffSet,
  //                  useEmptySegments, emptyRoadIndexes, levelEndOffSet, endObject (a
  //                  level object's name, moved beyond the last place); also lays the belt
  //                  of a SwordConveyor in the same level
  //   SpeedStrip     addSpeedAmount (signed), length, width
  //   NarrowArea     length, clampX (the player keeps within clampX of its centre from its
  //                  start to its end)
  //   SwordConveyor  beltCount, conveyorSpeed, rackX (rack's x from the belt), rackGap,
  //                  rackPlaces, rackWidth; needs a RoadGenerator in the level
  //   ConveyorSword  damage, increase (a road sword that rides the belt to the rack)
  //   SwordCollector size [x, y, z]
  runner_templates::Register();
  auto layouts = LoadRunnerLevelLayouts(std::string(TARNWICK_ASSETS_DIR) + "/levels/levels.json", error);
  if (layouts.empty()) return false;
  for (const auto& layout : layouts) {
    engine::Templates::Register(
        layout.name, [layout](engine::World& w, engine::SceneObject* parent, const nlohmann::json&) {
          return BuildLevel(w, parent, layout);
        });
  }
  return true;
}
