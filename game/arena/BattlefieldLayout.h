#pragma once
#include <nlohmann/json.hpp>
// One battlefield template as data (assets/arena/battlefields/*.json): the ground and its
// props, the start gate, the path's map points and its finish, the boss area (clamp markers,
// entrance trigger and door), the boss, and the enemies placed by hand under the enemy root.
//
// The path is laid out from world Z = 0 (where the hero starts) along +Z: the path indicator
// reads the absolute world Z of the points and of the hero against the start-to-finish length,
// and X > 0 is the right side of the path.
//
// Validation at load names the file and the field: a battlefield without its enemy root
// cannot run, nor one without a finish or a boss area; a map point of an unknown type, an
// unknown prop kind, a malformed enemy placement or an endless floor without a positive tile
// size, distance or period is an error too.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaPanels.h"
#include "game/arena/BossBuilder.h"
#include "game/foundation/ArenaType.h"

struct BattlefieldMapPointData {
  MapPointType mapPointType = MapPointType::sideRoad;
  engine::Vec3 position{0};
  int skillPointID = 0;
};

// Looks: "tree", "pine", "rock", "snowRock", "palm", "crate", "wall", "water".
struct BattlefieldPropData {
  std::string kind;
  engine::Vec3 position{0};
  engine::Vec3 scale{1};
  float yawDegrees = 0;
  bool blocksPath = true;  // cut out of the walkable surface
};

// An endless floor ("endlessFloor"): 3 x 3 tiles, the middle one centred on the hero's start,
// that follow the hero. They are the land or sea beyond the walkable field, in place of the
// fixed surroundings; the field, its path and its boss area stay where they are.
struct BattlefieldEndlessFloorData {
  float arenaAreaDistance = 60;  // tile size
  float distanceToMove = 30;
  float checkPeriod = 0.5f;
  engine::Color color{0.25f, 0.6f, 0.85f, 1};
  engine::Color detailColor{0.6f, 0.82f, 0.95f, 1};  // the marks on every tile that show it move
};

struct BattlefieldLayout {
  std::string file;  // for messages
  std::vector<std::string> templates;  // the battlefieldPrefab names this layout serves
  ArenaType arenaType = ArenaType::Forest;
  float groundWidth = 30;
  float groundLength = 160;
  float groundStartZ = -12;
  engine::Color groundColor{0.4f, 0.6f, 0.3f, 1};
  engine::Color pathColor{0.6f, 0.5f, 0.35f, 1};
  engine::Color borderColor{0.25f, 0.4f, 0.2f, 1};
  engine::Vec3 startGate{0, 0, -4};
  std::vector<BattlefieldMapPointData> mapPoints;
  engine::Vec3 finishPoint{0};
  // The boss area (its clamp markers, entrance trigger and door) and the boss, if placed.
  BossAreaPlacement bossArea;
  bool hasBoss = false;
  BossPlacement boss;
  std::vector<ArenaEnemyPlacement> enemies;
  std::vector<BattlefieldPropData> props;
  bool hasEndlessFloor = false;
  BattlefieldEndlessFloorData endlessFloor;
  // Pieces other folders register as templates (the boosts' pickups and crates): made by name
  // with their fields where the template exists.
  struct Placed {
    std::string templateName;
    engine::Vec3 position{0};
    nlohmann::json fields = nlohmann::json::object();
  };
  std::vector<Placed> placed;
};

// Reads one layout; throws AssetError naming the file and the field.
BattlefieldLayout ParseBattlefieldLayout(const std::string& text, const std::string& file);
// The shipped layout serving a battlefieldPrefab name, read once; null when no shipped layout
// names it. A malformed shipped file throws AssetError.
const BattlefieldLayout* FindShippedBattlefieldLayout(const std::string& templateName);
// Every shipped layout (assets/arena/battlefields), read once.
const std::vector<BattlefieldLayout>& ShippedBattlefieldLayouts();
