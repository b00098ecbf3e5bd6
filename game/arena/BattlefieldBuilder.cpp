/*
 * Turns a battlefield layout into scene objects under one root and returns the Battlefield
 * component that sits on it. BuildBattlefield works in a fixed order: ground and navigation
 * surface, scenery and props, endless floor, map points, placed templates, finish, then enemies
 * and the boss area. The helpers share no state and hang their pieces on the object they are
 * given. An exception from building an enemy or the boss area is logged and the battlefield is
 * still returned, with StandInBossArea supplying an entrance when the boss part fails or there is
 * no container.
 */
#include "game/arena/BattlefieldBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaAreaGenerator.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/Battlefield.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/BossBuilder.h"
#include "game/hub/HubCharacterController.h"
#include "game/runner/contracts/TemplateKit.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using runner_templates::Prim;

constexpr Color kTrunk{0.45f, 0.3f, 0.16f, 1};
constexpr Color kLeaves{0.2f, 0.55f, 0.22f, 1};
constexpr Color kPine{0.12f, 0.4f, 0.25f, 1};
constexpr Color kSnow{0.93f, 0.95f, 1, 1};
constexpr Color kRock{0.5f, 0.5f, 0.52f, 1};
constexpr Color kPalmLeaves{0.35f, 0.7f, 0.2f, 1};
constexpr Color kCrate{0.62f, 0.42f, 0.2f, 1};
constexpr Color kWater{0.2f, 0.55f, 0.85f, 1};
constexpr Color kDoor{0.35f, 0.2f, 0.12f, 1};
constexpr Color kBossMark{0.8f, 0.15f, 0.15f, 1};
constexpr Color kFinish{1, 0.85f, 0.3f, 1};

// Cuts a box out of the walkable surface. The centre is raised by half the height so the box
// stands on the object's origin: a height of 2 puts the centre at 1.
void Obstacle(SceneObject* o, Vec3 size) {
  auto* obstacle = o->AddComponent<engine::nav::NavMeshObstacle>();
  obstacle->shape = engine::nav::NavMeshObstacleShape::Box;
  obstacle->size = size;
  obstacle->center = {0, size.y / 2, 0};
}

// Shapes are children in the prop object's local space, so the layout's position, yaw and scale
// act on the whole prop. The kind strings must match those the layout parser accepts; a kind with
// no branch here would get no shape but still an obstacle when blocksPath is set.
void Prop(engine::World& w, SceneObject* parent, const BattlefieldPropData& p) {
  SceneObject* o = w.CreateObject(p.kind, parent);
  o->transform().SetPosition(p.position);
  o->transform().SetLocalEulerAngles({0, p.yawDegrees, 0});
  o->transform().SetLocalScale(p.scale);
  // Used by tree, pine, palm and wall, which set no size of their own. A tree's crown is 2.4 wide
  // against this 1, so walkable ground can reach under it.
  Vec3 footprint{1, 2, 1};
  if (p.kind == "tree") {
    Prim(w, "Trunk", o, PrimitiveType::Cylinder, {0, 1, 0}, {0.5f, 1, 0.5f}, kTrunk);
    Prim(w, "Crown", o, PrimitiveType::Sphere, {0, 2.8f, 0}, {2.4f, 2.2f, 2.4f}, kLeaves);
  } else if (p.kind == "pine") {
    Prim(w, "Trunk", o, PrimitiveType::Cylinder, {0, 0.8f, 0}, {0.45f, 0.8f, 0.45f}, kTrunk);
    Prim(w, "Lower", o, PrimitiveType::Sphere, {0, 2.2f, 0}, {2.2f, 1.6f, 2.2f}, kPine);
    Prim(w, "Upper", o, PrimitiveType::Sphere, {0, 3.4f, 0}, {1.4f, 1.4f, 1.4f}, kPine);
    Prim(w, "Cap", o, PrimitiveType::Sphere, {0, 4.1f, 0}, {0.7f, 0.5f, 0.7f}, kSnow);
  } else if (p.kind == "rock" || p.kind == "snowRock") {
    Prim(w, "Stone", o, PrimitiveType::Sphere, {0, 0.5f, 0}, {2, 1.4f, 1.7f}, kRock);
    if (p.kind == "snowRock") Prim(w, "Snow", o, PrimitiveType::Sphere, {0, 1.05f, 0}, {1.5f, 0.5f, 1.3f}, kSnow);
    footprint = {2, 1.5f, 1.7f};
  } else if (p.kind == "palm") {
    Prim(w, "Trunk", o, PrimitiveType::Cylinder, {0, 1.8f, 0}, {0.35f, 1.8f, 0.35f}, {0.6f, 0.45f, 0.28f, 1});
    Prim(w, "LeavesA", o, PrimitiveType::Box, {0, 3.7f, 0}, {3.2f, 0.12f, 0.8f}, kPalmLeaves, {0, 0, 8});
    Prim(w, "LeavesB", o, PrimitiveType::Box, {0, 3.7f, 0}, {0.8f, 0.12f, 3.2f}, kPalmLeaves, {8, 0, 0});
  } else if (p.kind == "crate") {
    Prim(w, "Box", o, PrimitiveType::Box, {0, 0.5f, 0}, {1, 1, 1}, kCrate);
    footprint = {1, 1, 1};
  } else if (p.kind == "wall") {
    Prim(w, "Wall", o, PrimitiveType::Box, {0, 1, 0}, {1, 2, 1}, kRock);
  } else if (p.kind == "water") {
    // With the prop at height 0, the plane lies under the ground at 0 and above the surroundings
    // at -0.05, so the three do not fight over one height.
    Prim(w, "Water", o, PrimitiveType::Plane, {0, -0.03f, 0}, {1, 1, 1}, kWater);
    // Water leaves before the obstacle step, so blocksPath has no effect on it.
    return;
  }
  if (p.blocksPath) Obstacle(o, footprint);
}

SceneObject* Marker(engine::World& w, const char* name, SceneObject* parent, Vec3 position) {
  SceneObject* o = w.CreateObject(name, parent);
  o->transform().SetPosition(position);
  return o;
}

// The 3 x 3 tiles of an endless floor around the hero's start, rows of largest Z first and
// smallest X first within a row, under a generator left off: the arena switches it on with
// the visit. Each tile carries the same few marks, so a tile that jumps to the far side shows.
ArenaAreaGenerator* EndlessFloor(engine::World& w, SceneObject* root, const BattlefieldEndlessFloorData& d) {
  SceneObject* holder = w.CreateObject("EndlessFloor", root);
  // Switched off before the generator and the tiles are added, so none of them is ever attached to
  // an active holder.
  holder->SetActive(false);
  auto* floor = holder->AddComponent<ArenaAreaGenerator>();
  floor->arenaAreaDistance = d.arenaAreaDistance;
  floor->distanceToMove = d.distanceToMove;
  floor->checkPeriod = d.checkPeriod;
  const float s = d.arenaAreaDistance;
  struct Mark {
    float x, z, length, yaw;  // in tile sizes, and degrees
  };
  // Offsets and lengths are fractions of the tile size from the tile's centre, so the pattern
  // grows with the tile. At size 60 the first mark sits at x -18, z 19.2 and is 13.2 long; the
  // depth of 0.35 does not scale.
  static constexpr Mark kMarks[] = {{-0.3f, 0.32f, 0.22f, 8},  {0.18f, 0.12f, 0.3f, -6}, {-0.12f, -0.2f, 0.18f, 4},
                                    {0.32f, -0.34f, 0.24f, -10}, {0.02f, 0.42f, 0.16f, 0}};
  for (int row = 0; row < 3; ++row) {
    ArenaAreaList list;
    for (int col = 0; col < 3; ++col) {
      // At size 60, row 0 and column 0 give x -60, z 60, and row 1 and column 1 give the middle
      // tile at 0, 0. The height keeps the tiles just below the walkable ground.
      SceneObject* tile = Marker(w, "EndlessFloorTile", holder,
                                 {static_cast<float>(col - 1) * s, -0.05f, static_cast<float>(1 - row) * s});
      // A plane spans 10 units at scale 1, so a tile of 60 needs scale 6 for neighbours to meet
      // edge to edge.
      Prim(w, "TileSurface", tile, PrimitiveType::Plane, Vec3(0), {s / 10, 1, s / 10}, d.color);
      for (const Mark& m : kMarks)
        Prim(w, "TileMark", tile, PrimitiveType::Box, {m.x * s, 0.01f, m.z * s}, {m.length * s, 0.02f, 0.35f},
             d.detailColor, {0, m.yaw, 0});
      list.arenaAreas.push_back(tile);
    }
    floor->arenaAreaContainer.push_back(list);
  }
  return floor;
}

// The flat layers are stepped in height so they do not flicker through each other: surroundings at
// -0.05, ground at 0, path at 0.02. The banks are 1 wide and centred half a unit outside the
// field, so a width of 30 puts them at x -15.5 and 15.5 with their inner faces on the edge.
void Scenery(engine::World& w, SceneObject* root, const BattlefieldLayout& l) {
  // A start of -12 and a length of 160 give 68, the centre of a ground running from -12 to 148.
  const float midZ = l.groundStartZ + l.groundLength / 2;
  // The land beyond the walkable field (not under the surface: not walkable); an endless
  // floor takes its place.
  if (!l.hasEndlessFloor)
    Prim(w, "Surroundings", root, PrimitiveType::Plane, {0, -0.05f, midZ}, {14, 1, l.groundLength / 10 + 6},
         l.borderColor);
  Prim(w, "Path", root, PrimitiveType::Plane, {0, 0.02f, midZ}, {0.7f, 1, l.groundLength / 10}, l.pathColor);
  // Low banks along both sides.
  for (float side : {-1.0f, 1.0f})
    Prim(w, side < 0 ? "LeftBank" : "RightBank", root, PrimitiveType::Box,
         {side * (l.groundWidth / 2 + 0.5f), 0.4f, midZ}, {1, 0.8f, l.groundLength}, l.borderColor);
  SceneObject* props = w.CreateObject("Props", root);
  for (const auto& p : l.props) Prop(w, props, p);
}

// The boss area's stand-in while no boss area can be built: the entrance starts the boss fight.
void StandInBossArea(engine::World& w, SceneObject* root, const BossAreaPlacement& p) {
  SceneObject* area = w.CreateObject("BossArea", root);
  SceneObject* door = Marker(w, "BossAreaDoor", area, p.doorPosition);
  door->transform().SetLocalEulerAngles({0, p.doorYawDegrees, 0});
  // Each leaf is half the door and is shifted by half of itself, so both meet in the middle: a
  // width of 6 gives leaves 3 wide, centred at -1.5 and 1.5.
  const float leaf = p.doorWidth / 2;
  Prim(w, "LeftDoor", door, PrimitiveType::Box, {-leaf / 2, 1.5f, 0}, {leaf, 3, 0.6f}, kDoor);
  Prim(w, "RightDoor", door, PrimitiveType::Box, {leaf / 2, 1.5f, 0}, {leaf, 3, 0.6f}, kDoor);
  door->SetActive(false);
  // The X markers give their x and the Z markers their z; their other coordinates are ignored.
  // Bounds of -10 to 10 and 100 to 120 give the middle (0, 0, 110).
  const Vec3 middle{(p.minClampPointX.x + p.maxClampPointX.x) / 2, 0, (p.minClampPointZ.z + p.maxClampPointZ.z) / 2};
  SceneObject* ring = Marker(w, "BossMarker", area, middle);
  Prim(w, "BossCircle", ring, PrimitiveType::Cylinder, {0, 0.03f, 0}, {8, 0.02f, 8}, kBossMark);
  SceneObject* entrance = Marker(w, "BossAreaTrigger", area, p.triggerPosition);
  auto* box = entrance->AddComponent<engine::BoxCollider>();
  box->SetSize(p.triggerSize);
  box->SetIsTrigger(true);
  auto* trigger = entrance->AddComponent<BossFightStartTrigger>();
  trigger->minX = p.minClampPointX.x;
  trigger->maxX = p.maxClampPointX.x;
  trigger->minZ = p.minClampPointZ.z;
  trigger->maxZ = p.maxClampPointZ.z;
  trigger->door = door;
}

}  // namespace

// The layout must name at least one template, since front() on an empty list is undefined;
// ParseBattlefieldLayout refuses such a layout. Callers must expect a field whose
// arenaEnemyController was not set here when container is null.
Battlefield* BuildBattlefield(engine::World& world, engine::di::Container* container, const BattlefieldLayout& layout,
                              SceneObject* parent) {
  return world.Build([&]() -> Battlefield* {
    SceneObject* root = world.CreateObject(layout.templates.front(), parent);
    auto* field = root->AddComponent<Battlefield>();

    // First in the tree: the surface is baked before any agent on it is switched on.
    SceneObject* ground = world.CreateObject("Ground", root);
    ground->transform().SetPosition({0, 0, layout.groundStartZ + layout.groundLength / 2});
    ground->transform().SetLocalScale({layout.groundWidth / 10, 1, layout.groundLength / 10});
    ground->AddComponent<engine::MeshRenderer>(PrimitiveType::Plane, layout.groundColor);
    auto* surface = ground->AddComponent<engine::nav::NavMeshSurface>();
    // Baking keeps the surface this far from obstacles and edges, so a larger radius closes narrow
    // gaps between props.
    surface->agentRadius = 0.45f;
    surface->cellSize = 0.3f;
    ground->AddComponent<SelfBakerNavMeshSurface>()->navMeshSurface = surface;
    Scenery(world, root, layout);
    if (layout.hasEndlessFloor) field->arenaAreaGenerator = EndlessFloor(world, root, layout.endlessFloor);

    SceneObject* points = world.CreateObject("MapPoints", root);
    for (std::size_t i = 0; i < layout.mapPoints.size(); ++i) {
      const BattlefieldMapPointData& d = layout.mapPoints[i];
      SceneObject* o = Marker(world, "MapPoint", points, d.position);
      auto* point = o->AddComponent<MapPoint>();
      point->mapPointType = d.mapPointType;
      point->skillPointID = d.skillPointID;
      point->mapPointSphere = Prim(world, "MapPointSphere", o, PrimitiveType::Sphere, {0, 1, 0}, Vec3(0.6f), kFinish);
    }
    field->mapPoints = points;
    for (const BattlefieldLayout::Placed& piece : layout.placed) {
      if (!engine::Templates::Has(piece.templateName)) {
        engine::Log::Warning("Battlefield '" + layout.file + "': no template '" + piece.templateName + "' to place");
        continue;
      }
      // A null result is skipped. The position is local to the battlefield root, while props and
      // markers go through SetPosition.
      if (SceneObject* o = engine::Templates::Instantiate(world, piece.templateName, root, piece.fields))
        o->transform().SetLocalPosition(piece.position);
    }
    SceneObject* finish = Marker(world, "FinishPoint", root, layout.finishPoint);
    field->finishPoint = finish;

    // Leaves with ground, points and finish already built, and with an entrance that can still
    // start the boss fight.
    if (!container) {
      engine::Log::Error("Battlefield '" + layout.file + "': no container to make its enemies with");
      StandInBossArea(world, root, layout.bossArea);
      return field;
    }
    GamePart scene{world, *container};
    ArenaEnemyController& enemies = BuildArenaEnemyRoot(scene, *root);
    field->arenaEnemyController = &enemies;
    // Each placement has its own try, so one that throws is logged and the rest are still built.
    for (const ArenaEnemyPlacement& placement : layout.enemies) {
      try {
        BuildArenaEnemy(scene, enemies, placement);
      } catch (const std::exception& e) {
        engine::Log::Error("Battlefield '" + layout.file + "': " + e.what());
      }
    }
    // Comes after the enemy root because the boss is built with the same controller as the other
    // enemies.
    try {
      BuildBossArea(scene, *root, layout.bossArea);
      if (layout.hasBoss) {
        BuildBoss(scene, enemies, layout.boss);
        // The chest the boss leaves, in the middle of its area.
        const BossAreaPlacement& a = layout.bossArea;
        BuildBossLootChest(scene, *root,
                           {(a.minClampPointX.x + a.maxClampPointX.x) * 0.5f, 0, (a.minClampPointZ.z + a.maxClampPointZ.z) * 0.5f});
      }
    } catch (const std::exception& e) {
      engine::Log::Warning("Battlefield '" + layout.file + "': " + e.what() + "; the boss area's entrance stands in");
      StandInBossArea(world, root, layout.bossArea);
    }
    return field;
  });
}
