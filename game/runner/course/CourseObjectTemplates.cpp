/*
 * Builds the course's objects from code and registers each builder under a template name. A
 * builder creates a root under the given parent, adds components, fills their fields from the JSON
 * or from defaults, and hangs primitive shapes, triggers and marker points below it. Larger
 * objects reuse others, either by calling a builder directly, as the horde does with its walkers,
 * or by instantiating a template by name. RegisterRoadObjects has to run before these names can be
 * instantiated.
 */
#include "game/runner/course/CourseObjectTemplates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/AssetLibrary.h"
#include "game/foundation/Health.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/runner/course/BlockTower.h"
#include "game/runner/course/EnemyHorde.h"
#include "game/runner/course/NarrowArea.h"
#include "game/runner/course/RoadConveyor.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/SwordArea.h"
#include "game/ui/UiBuilder.h"

namespace course_templates {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using json = nlohmann::json;
using runner_templates::Field;
using runner_templates::Prim;

// The fallback serves only a missing key or a value that is not an array. Entries that are not
// integers are skipped, so [0, 1.5, "a", 2] gives {0, 2}, and an empty array gives an empty list
// and not the fallback.
std::vector<int> IntList(const json& fields, const char* key, std::vector<int> fallback) {
  if (!fields.is_object() || !fields.contains(key) || !fields[key].is_array()) return fallback;
  std::vector<int> out;
  for (const json& v : fields[key])
    if (v.is_number_integer()) out.push_back(v.get<int>());
  return out;
}

// All or nothing: the value must be an array of exactly three numbers. [4, 2] or [4, 2, "a"]
// returns the whole fallback and does not mix it with the numbers that could be read.
Vec3 Vec3Field(const json& fields, const char* key, Vec3 fallback) {
  if (!fields.is_object() || !fields.contains(key)) return fallback;
  const json& v = fields[key];
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

SceneObject* Empty(World& w, const char* name, SceneObject* parent, Vec3 pos = Vec3(0)) {
  auto* obj = w.CreateObject(name, parent);
  obj->transform().SetLocalPosition(pos);
  return obj;
}

// Center and size are in the object's own space, so the trigger moves, turns and scales with it.
engine::BoxCollider* Trigger(SceneObject* obj, Vec3 center, Vec3 size) {
  auto* c = obj->AddComponent<engine::BoxCollider>();
  c->SetIsTrigger(true);
  c->SetCenter(center);
  c->SetSize(size);
  return c;
}

// ---- Block tower ----------------------------------------------------------------------

constexpr float kFloorSize = 2.4f, kFloorHeight = 1.2f;

// Materials rise from wood through metals to gems with the tower level.
Color FloorColor(int towerLevel) {
  static const Color colors[] = {
      {0.62f, 0.42f, 0.22f, 1}, {0.5f, 0.5f, 0.52f, 1},   {0.68f, 0.72f, 0.78f, 1}, {1.0f, 0.8f, 0.2f, 1},
      {0.55f, 0.95f, 1.0f, 1},  {0.2f, 0.8f, 0.4f, 1},    {0.85f, 0.12f, 0.2f, 1},  {0.6f, 0.35f, 0.85f, 1},
      {1.0f, 0.6f, 0.15f, 1},   {0.15f, 0.35f, 0.95f, 1}, {0.18f, 0.12f, 0.25f, 1}, {0.95f, 0.93f, 0.88f, 1},
      {0.95f, 0.7f, 0.85f, 1},  {0.98f, 0.85f, 0.9f, 1},  {0.2f, 0.85f, 0.8f, 1}};
  // The index is clamped to the table: with its 15 colours, level 20 takes the last one, index 14,
  // and a negative level takes the first.
  const int n = static_cast<int>(std::size(colors));
  return colors[std::clamp(towerLevel, 0, n - 1)];
}

SceneObject* BuildFloor(World& w, SceneObject* parent, const TowerFloorData& kind) {
  auto* obj = w.CreateObject(kind.name, parent);
  auto* floor = obj->AddComponent<TowerFloor>();
  auto* detector = obj->AddComponent<FloorDamageDetector>();
  detector->towerFloor = floor;
  // Only the address of kind is stored, so the entry must outlive the floor. Passing a temporary
  // copy here would leave the floor with a dangling pointer.
  floor->towerFloorData = &kind;
  floor->floorCollider = Trigger(obj, {0, kFloorHeight * 0.5f, 0}, {kFloorSize, kFloorHeight * 0.95f, kFloorSize});
  const Color c = FloorColor(kind.towerLevel);
  floor->towerFloorMesh = Prim(w, "Mesh", obj, PrimitiveType::Box, {0, kFloorHeight * 0.5f, 0},
                               {kFloorSize, kFloorHeight * 0.92f, kFloorSize}, c);
  const Color rim{c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1};
  Prim(w, "Rim", obj, PrimitiveType::Box, {0, kFloorHeight * 0.96f, 0}, {kFloorSize + 0.1f, 0.08f, kFloorSize + 0.1f},
       rim);
  floor->swordHitParticleTarget = Empty(w, "SwordHitTarget", obj, {0, kFloorHeight * 0.5f, 0});
  // The floor's bar, on the face toward the road.
  auto* barObj = Empty(w, "HealthSystem", obj);
  auto* health = barObj->AddComponent<Health>();
  health->isEnabledOnStart = true;
  auto* canvas = ui_build::Canvas(w, "HealthBar", 5, barObj);
  canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  // The canvas is laid out in 200 x 22 units and scaled by 0.01, which makes the bar 2.0 x 0.22 in
  // the world, narrower than the 2.4 wide floor. Its z of -1.25 lies 0.05 in front of the mesh
  // face at -1.2, so the mesh does not hide it.
  engine::ui::RequireRectTransform(canvas->gameObject()).SetSizeDelta({200, 22});
  canvas->gameObject().transform().SetLocalPosition({0, kFloorHeight * 0.5f, -kFloorSize * 0.5f - 0.05f});
  canvas->gameObject().transform().SetLocalScale(Vec3(0.01f));
  auto* back = ui_build::Image(w, "Back", &canvas->gameObject(), ui_build::Place::Stretch(), {0.1f, 0.1f, 0.12f, 0.85f});
  auto* fill = ui_build::Image(w, "Fill", &back->gameObject(), ui_build::Place::Stretch(), {0.35f, 0.95f, 0.35f, 1});
  // A filled image is cut off by its fill amount, so the bar can shorten without its rectangle
  // being resized.
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  health->healthBar = &canvas->gameObject();
  health->healthBarFillImg = fill;
  return obj;
}

SceneObject* BuildFloorPart(World& w, SceneObject* parent, const json&) {
  auto* obj = w.CreateObject(kTowerFloorPart, parent);
  obj->AddComponent<engine::MeshRenderer>(PrimitiveType::Box, Color{0.6f, 0.45f, 0.25f, 1});
  obj->AddComponent<engine::BoxCollider>();
  auto* body = obj->AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the piece stays where it is placed until other code releases it
  // or moves it.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return obj;
}

// fields: floors (tower level of each slot, bottom first), floorHeight.
SceneObject* BuildBlockTower(World& w, SceneObject* parent, const json& fields) {
  // Prepares the generator only; no floor is created here. The generator keeps pointers into the
  // loaded list, so that list has to stay alive and unmoved as long as the tower does.
  const auto& kinds = AssetLibrary::Shipped().LoadList<TowerFloorData>(GameAssets::TowerFloors);
  auto* obj = w.CreateObject(kBlockTower, parent);
  auto* tower = obj->AddComponent<TowerGenerator>();
  tower->floorHeightDistance = Field(fields, "floorHeight", kFloorHeight);
  for (const TowerFloorData& k : kinds) tower->towerFloorDatas.push_back(&k);
  for (int level : IntList(fields, "floors", {0, 0, 1, 1, 2})) {
    // Finds the floor kind for the requested level. If several kinds share the level, the last one
    // wins. A level without a kind adds no slot, so floors [0, 99, 1] with no kind of level 99
    // makes a tower of two slots, not one with a hole.
    const TowerFloorData* slot = nullptr;
    for (const TowerFloorData& k : kinds)
      if (k.towerLevel == level) slot = &k;
    if (slot) tower->towerFloorPropertyList.push_back({slot});
  }
  Prim(w, "Plinth", obj, PrimitiveType::Box, {0, 0.05f, 0}, {kFloorSize + 0.5f, 0.1f, kFloorSize + 0.5f},
       {0.3f, 0.3f, 0.33f, 1});
  // The floors' root stands at 0.1, the top of the plinth, so the lowest floor rests on it.
  tower->floors = Empty(w, "Floors", obj, {0, 0.1f, 0});
  return obj;
}

// ---- Horde and hammer stand -----------------------------------------------------------

const Color kGoblinSkin{0.45f, 0.75f, 0.3f, 1}, kGoblinCloth{0.6f, 0.25f, 0.2f, 1};

// Builds either half of a walker around its own centre, with one box collider for the whole half.
// The body starts kinematic and weightless, so the half holds its pose until it is released.
SceneObject* Half(World& w, const char* name, SceneObject* parent, bool upper) {
  auto* obj = w.CreateObject(name, parent);
  if (upper) {
    Prim(w, "Torso", obj, PrimitiveType::Box, {0, 0, 0}, {0.45f, 0.35f, 0.3f}, kGoblinCloth);
    Prim(w, "Head", obj, PrimitiveType::Sphere, {0, 0.35f, 0}, Vec3(0.35f), kGoblinSkin);
  } else {
    Prim(w, "Hips", obj, PrimitiveType::Box, {0, 0.1f, 0}, {0.45f, 0.2f, 0.3f}, kGoblinCloth);
    for (float side : {-1.0f, 1.0f})
      Prim(w, "Leg", obj, PrimitiveType::Box, {0.12f * side, -0.15f, 0}, {0.14f, 0.35f, 0.14f}, {0.3f, 0.2f, 0.15f, 1});
  }
  auto* c = obj->AddComponent<engine::BoxCollider>();
  c->SetSize({0.45f, 0.5f, 0.3f});
  auto* body = obj->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return obj;
}

// fields: moveSpeed, moneyAmount.
SceneObject* BuildMovingEnemy(World& w, SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject(kMovingEnemy, parent);
  auto* enemy = obj->AddComponent<MovingEnemy>();
  enemy->moveSpeed = Field(fields, "moveSpeed", 2.0f);
  enemy->moneyAmount = Field(fields, "moneyAmount", 1);
  Trigger(obj, {0, 0.6f, 0}, {0.7f, 1.2f, 0.7f});
  auto* model = Empty(w, "Model", obj);
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Leg", model, PrimitiveType::Box, {0.12f * side, 0.2f, 0}, {0.14f, 0.4f, 0.14f}, {0.3f, 0.2f, 0.15f, 1});
  Prim(w, "Body", model, PrimitiveType::Box, {0, 0.62f, 0}, {0.45f, 0.45f, 0.3f}, kGoblinCloth);
  Prim(w, "Head", model, PrimitiveType::Sphere, {0, 1.05f, 0}, Vec3(0.38f), kGoblinSkin);
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Ear", model, PrimitiveType::Box, {0.22f * side, 1.1f, 0}, {0.14f, 0.06f, 0.06f}, kGoblinSkin,
         {0, 0, 25.0f * side});
  Prim(w, "Knife", model, PrimitiveType::Box, {0.3f, 0.6f, 0.18f}, {0.05f, 0.05f, 0.4f}, {0.8f, 0.82f, 0.86f, 1});
  // These two are bare marker points without a mesh, at chest and leg height; the visible walker
  // is all under Model.
  enemy->upperBody = Empty(w, "UpperBody", obj, {0, 0.85f, 0});
  enemy->lowerBody = Empty(w, "LowerBody", obj, {0, 0.3f, 0});
  return obj;
}

// fields: count, columns, spacing, moveSpeed, moneyAmount, facing (yaw of the walkers),
// triggerDistance (how far before the horde the player wakes it), triggerWidth.
SceneObject* BuildEnemyHorde(World& w, SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject(kEnemyHorde, parent);
  auto* horde = obj->AddComponent<EnemyHord>();
  // A negative count makes an empty horde. At least one column is forced because the column count
  // divides below, and 0 would be an integer division by zero.
  const int count = std::max(0, Field(fields, "count", 8));
  const int columns = std::max(1, Field(fields, "columns", 4));
  const float spacing = Field(fields, "spacing", 1.1f);
  const float facing = Field(fields, "facing", 180.0f);
  // The walkers' settings are packed back into JSON so that a horde member goes through the same
  // builder and field names as a walker placed alone.
  const json each{{"moveSpeed", Field(fields, "moveSpeed", 2.0f)}, {"moneyAmount", Field(fields, "moneyAmount", 1)}};
  for (int i = 0; i < count; ++i) {
    const int col = i % columns, row = i / columns;
    SceneObject* e = BuildMovingEnemy(w, obj, each);
    // Centres the columns on x 0 and shifts every odd row by 0.3 so that walkers do not stand
    // exactly behind each other. With 4 columns and spacing 1.1, walker 5 is in column 1 of row 1:
    // x = (1 - 1.5) * 1.1 + 0.3 = -0.25, z = 1.1.
    const float x = (static_cast<float>(col) - static_cast<float>(columns - 1) * 0.5f) * spacing + (row % 2) * 0.3f;
    e->transform().SetLocalPosition({x, 0, static_cast<float>(row) * spacing});
    e->transform().SetLocalEulerAngles({0, facing, 0});
  }
  // Rows extend toward +z from the root, so a negative z puts the trigger ahead of the first row,
  // on the side that the default facing of 180 looks to.
  auto* trigger = Empty(w, "StartTrigger", obj, {0, 0, -Field(fields, "triggerDistance", 14.0f)});
  Trigger(trigger, {0, 1.5f, 0}, {Field(fields, "triggerWidth", 12.0f), 3, 1});
  horde->startTrigger = trigger->AddComponent<HordSpawnTrigger>();
  return obj;
}

// fields: swordDamage, increase (the sword on the stand), hammerHitDamage, targets.
SceneObject* BuildHammerStand(World& w, SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject(kHammerStand, parent);
  auto* stand = obj->AddComponent<HammerStand>();
  stand->hammerHitDamage = Field(fields, "hammerHitDamage", 10);
  const Color wood{0.45f, 0.3f, 0.18f, 1}, iron{0.4f, 0.42f, 0.46f, 1};
  Prim(w, "Anvil", obj, PrimitiveType::Box, {0, 0.15f, 0}, {1.4f, 0.3f, 1.0f}, iron);
  // The sword comes from its own template. If that yields nothing, the stand is still built with
  // its hammer and targets, and its sword and label handles stay empty.
  SceneObject* swordObj = engine::Templates::Instantiate(
      w, runner_templates::kCollectableSword, obj,
      json{{"damage", Field(fields, "swordDamage", 5)}, {"increase", Field(fields, "increase", 1)}});
  if (swordObj) {
    swordObj->transform().SetLocalPosition({0, 0.3f, 0});
    if (auto* sword = swordObj->GetComponentInChildren<CollectableSword>(true)) {
      sword->isHammerSword = true;
      stand->collectableSword = sword;
      // The stand keeps the parent of the damage display, not the display itself, so moving it
      // carries everything under that parent.
      if (auto* display = sword->swordDamageCanvas.get()) stand->swordDamageCanvas = display->parent();
    }
  }
  stand->swordDamageCanvasInitTr = Empty(w, "SwordLabelOnStand", obj, {0, 4.2f, 0});
  // The post and the hammer swinging over the sword from the side.
  Prim(w, "Post", obj, PrimitiveType::Box, {1.5f, 1.6f, 0}, {0.3f, 3.2f, 0.3f}, wood);
  // The hammer's origin is its pivot on the post, and its handle and head extend from there toward
  // -x. Turning this object about z therefore swings the head around the post; moving the parts
  // relative to the origin would change the arc.
  auto* hammer = Empty(w, "Hammer", obj, {1.5f, 3.0f, 0});
  Prim(w, "Handle", hammer, PrimitiveType::Box, {-0.8f, 0, 0}, {1.6f, 0.14f, 0.14f}, wood);
  Prim(w, "Head", hammer, PrimitiveType::Box, {-1.5f, -0.2f, 0}, {0.5f, 0.7f, 0.6f}, {0.3f, 0.3f, 0.34f, 1});
  hammer->transform().SetLocalEulerAngles({0, 0, 30});
  stand->hammer = hammer;
  // The two hammer poses are stored as the rotations of empty objects, so the stand reads them
  // from transforms; their positions at the stand's root carry no meaning for the swing.
  auto* raised = Empty(w, "HammerRaised", obj);
  raised->transform().SetLocalEulerAngles({0, 0, 55});
  stand->hammerInitRefTr = raised;
  auto* striking = Empty(w, "HammerStrike", obj);
  striking->transform().SetLocalEulerAngles({0, 0, -5});
  stand->hammerHitRefTr = striking;
  // The turnstile before the stand: the player's swords meet it first.
  auto* turnstile = Empty(w, "Turnstile", obj, {0, 0, -3});
  Prim(w, "Hub", turnstile, PrimitiveType::Cylinder, {0, 0.6f, 0}, {0.4f, 0.6f, 0.4f}, iron);
  // At least one target is forced, which also keeps the angle below from dividing by zero. Six
  // targets give arms at 0, 60, 120, 180, 240 and 300 degrees.
  const int count = std::max(1, Field(fields, "targets", 6));
  for (int i = 0; i < count; ++i) {
    auto* arm = Empty(w, "Arm", turnstile);
    arm->transform().SetLocalEulerAngles({0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0});
    Prim(w, "Bar", arm, PrimitiveType::Box, {0, 0.9f, 0.6f}, {0.08f, 0.08f, 1.2f}, iron);
    // The target hangs 1.3 out along its arm, so turning the arm alone places it on the circle and
    // turns the board with it. The trigger is 0.5 deep against a board of 0.12, which gives a fast
    // sword more depth to be noticed in.
    auto* target = Empty(w, "Target", arm, {0, 0.9f, 1.3f});
    Prim(w, "Board", target, PrimitiveType::Box, {0, 0, 0}, {0.6f, 0.6f, 0.12f}, {0.95f, 0.95f, 0.95f, 1});
    Prim(w, "Bull", target, PrimitiveType::Box, {0, 0, -0.07f}, {0.3f, 0.3f, 0.02f}, {0.9f, 0.15f, 0.15f, 1});
    Trigger(target, Vec3(0), {0.7f, 0.7f, 0.5f});
    stand->targets.push_back(target->AddComponent<SpinnerTarget>());
  }
  stand->targetsParent = turnstile;
  return obj;
}

// ---- Road, speed strips and the conveyor -----------------------------------------------

constexpr float kSegmentLength = 20, kRoadWidth = 6;

SceneObject* BuildRoadSegment(World& w, SceneObject* parent, const json&) {
  auto* obj = w.CreateObject(kRoadSegment, parent);
  Prim(w, "Slab", obj, PrimitiveType::Box, {0, -0.02f, 0}, {kRoadWidth, 0.1f, kSegmentLength - 0.3f},
       {0.42f, 0.44f, 0.5f, 1});
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Edge", obj, PrimitiveType::Box, {side * (kRoadWidth * 0.5f - 0.15f), 0.04f, 0},
         {0.12f, 0.02f, kSegmentLength - 0.3f}, {0.95f, 0.95f, 0.95f, 1});
  for (int i = 0; i < 4; ++i)
    Prim(w, "Dash", obj, PrimitiveType::Box, {0, 0.04f, -7.5f + 5.0f * static_cast<float>(i)}, {0.12f, 0.02f, 2.5f},
         {0.98f, 0.85f, 0.25f, 1});
  return obj;
}

// fields: roadCount, dstBetweenRoadParts, useWiderRoads, widthOffSet, useEmptySegments,
// emptyRoadIndexes, levelEndOffSet, endObject (name of a level object moved beyond the road).
SceneObject* BuildRoadGenerator(World& w, SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject(kRoadGenerator, parent);
  auto* start = Empty(w, "RoadStartPoint", obj);
  // Fields first: the builder lays the road when it is enabled, at the end of construction.
  auto* road = obj->AddComponent<RoadGenerator>();
  // The segment is given by template name and not as an object, so kRoadSegment must be registered
  // by the time the road is laid.
  road->roadPrefab = kRoadSegment;
  road->roadStartPointTr = start;
  road->roadCount = Field(fields, "roadCount", 3);
  road->dstBetweenRoadParts = Field(fields, "dstBetweenRoadParts", kSegmentLength);
  road->useWiderRoads = Field(fields, "useWiderRoads", false);
  road->widthOffSet = Field(fields, "widthOffSet", 0.0f);
  road->useEmptySegments = Field(fields, "useEmptySegments", false);
  road->emptyRoadIndexes = IntList(fields, "emptyRoadIndexes", {});
  road->levelEndOffSet = Field(fields, "levelEndOffSet", 37.5f);
  const std::string end = Field(fields, "endObject", std::string());
  // The end object is looked up by name under the same parent at this moment, so it must already
  // have been created there. With no name, no parent or no match, endObjTr stays unset.
  if (!end.empty() && parent)
    if (engine::Transform* t = parent->transform().Find(end)) road->endObjTr = &t->gameObject();
  return obj;
}

// fields: addSpeedAmount (signed), length, width.
SceneObject* BuildSpeedStrip(World& w, SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject(kSpeedStrip, parent);
  const int amount = Field(fields, "addSpeedAmount", 3);
  const float length = Field(fields, "length", 6.0f), width = Field(fields, "width", 2.0f);
  // Only the sign picks the colour: a negative amount is red, while 0 and above are blue.
  const Color glow = amount < 0 ? Color{1.0f, 0.3f, 0.2f, 1} : Color{0.2f, 0.95f, 1.0f, 1};
  Prim(w, "Glow", obj, PrimitiveType::Box, {0, 0.04f, 0}, {width + 0.3f, 0.02f, length + 0.3f},
       {glow.r, glow.g, glow.b, 0.35f});
  Prim(w, "Strip", obj, PrimitiveType::Box, {0, 0.05f, 0}, {width, 0.03f, length}, {glow.r * 0.5f, glow.g * 0.5f, glow.b * 0.5f, 1});
  // Chevrons point along the strip's forward axis; the strip turns round for a slow-down.
  for (int i = 0; i < 3; ++i) {
    // Spaces three chevrons evenly around the middle: for length 6 they sit at -1.68, 0 and 1.68.
    // Each is a mirrored pair of bars turned 45 degrees, scaled with the width so that the arrow
    // keeps its shape.
    const float z = (static_cast<float>(i) - 1) * length * 0.28f;
    for (float side : {-1.0f, 1.0f})
      Prim(w, "Chevron", obj, PrimitiveType::Box, {side * width * 0.2f, 0.08f, z}, {0.18f, 0.02f, width * 0.55f},
           {1, 1, 1, 1}, {0, -45.0f * side, 0});
  }
  Trigger(obj, {0, 1, 0}, {width, 2, length});
  obj->AddComponent<SpeedChangerRoad>()->addSpeedAmount = amount;
  return obj;
}

// fields: length (along the road, 12), clampX (how far either side of its centre the player
// may go inside it, 1). An entry detector at its start and an exit detector at its end, each
// across the whole road; walls just outside the clamps show the narrowing.
SceneObject* BuildNarrowArea(World& w, SceneObject* parent, const json& fields) {
  // The root sits at the start of the area and everything extends toward +z, so the entry detector
  // is at 0 and the exit detector at length. Both clamps are children of the root and move with
  // it.
  auto* obj = w.CreateObject(kNarrowArea, parent);
  const float length = Field(fields, "length", 12.0f), clampX = Field(fields, "clampX", 1.0f);
  auto* area = obj->AddComponent<NarrowArea>();
  area->minClampTr = Empty(w, "MinClamp", obj, {-clampX, 0, 0});
  area->maxClampTr = Empty(w, "MaxClamp", obj, {clampX, 0, 0});
  const Color stone{0.5f, 0.46f, 0.42f, 1};
  // Each wall is 1.2 wide and centred 1.2 beyond its clamp, so its inner face is 0.6 outside it.
  // With clampX 1 the wall runs from 1.6 to 2.8, leaving room for the half of a body whose centre
  // stands at the clamp.
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Wall", obj, PrimitiveType::Box, {side * (clampX + 1.2f), 0.6f, length * 0.5f}, {1.2f, 1.2f, length},
         stone);
  engine::Handle<NarrowArea> handle(area);
  // Creates one detector and links its trigger event to the area. The helper itself captures by
  // reference and is used only inside this function, but the listener outlives it and so copies
  // the two handles and the entry flag. The handles are checked at each event, because the area or
  // the detector may have been destroyed first.
  auto detector = [&](const char* name, float z, bool entry) {
    auto* d = Empty(w, name, obj, {0, 0, z});
    // 30 wide against a road of 6, so a player at any x on the road crosses the detector.
    Trigger(d, {0, 1.5f, 0}, {30, 3, 1});
    auto* det = d->AddComponent<NarrowAreaDetector>();
    engine::Handle<NarrowAreaDetector> dh(det);
    det->onTriggerEnter.AddListener([handle, dh, entry] {
      NarrowArea* a = handle.get();
      NarrowAreaDetector* x = dh.get();
      if (!a || !x) return;
      if (entry)
        a->NarrowAreaOnEnter(*x);
      else
        a->NarrowAreaOnExit(*x);
    });
  };
  detector("EntryDetector", 0, true);
  detector("ExitDetector", length, false);
  return obj;
}

// Unlike the road slab, the belt fills the whole 20 units, so joined segments look like one belt.
// Slats run from -9 to 9 in steps of 2; the next segment's first slat is at 20 - 9 = 11, which
// keeps the step of 2 across the joint.
SceneObject* BuildConveyorSegment(World& w, SceneObject* parent, const json&) {
  auto* obj = w.CreateObject(kConveyorSegment, parent);
  Prim(w, "Frame", obj, PrimitiveType::Box, {0, 0.25f, 0}, {2.4f, 0.5f, kSegmentLength}, {0.25f, 0.26f, 0.3f, 1});
  Prim(w, "Belt", obj, PrimitiveType::Box, {0, 0.52f, 0}, {1.9f, 0.05f, kSegmentLength}, {0.12f, 0.12f, 0.14f, 1});
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Rail", obj, PrimitiveType::Box, {side * 1.1f, 0.65f, 0}, {0.15f, 0.25f, kSegmentLength},
         {0.95f, 0.75f, 0.15f, 1});
  for (int i = 0; i < 10; ++i)
    Prim(w, "Slat", obj, PrimitiveType::Box, {0, 0.56f, -kSegmentLength * 0.5f + 1 + 2.0f * static_cast<float>(i)},
         {1.85f, 0.03f, 0.25f}, {0.35f, 0.36f, 0.4f, 1});
  return obj;
}

// fields: beltCount, conveyorSpeed, rackX (the rack's x from the belt, on the road),
// rackGap (how far past the end machine the rack stands), rackPlaces, rackWidth.
// The belt is laid by the level's RoadGenerator (it finds the belt among the level's objects).
SceneObject* BuildSwordConveyor(World& w, SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject(kSwordConveyor, parent);
  auto* belt = obj->AddComponent<Conveyor>();
  belt->conveyorSpeed = Field(fields, "conveyorSpeed", 10.0f);
  belt->conveyorCenterRefTr = Empty(w, "ConveyorCenterRef", obj);
  const int count = std::max(1, Field(fields, "beltCount", 3));
  auto* builderObj = Empty(w, "ConveyorGenerator", obj);
  auto* start = Empty(w, "BeltStartPoint", builderObj);
  auto* builder = builderObj->AddComponent<ConveyorGenerator>();
  builder->roadPrefab = kConveyorSegment;
  builder->roadStartPointTr = start;
  builder->roadCount = count;
  // The spacing is fixed to the segment's length and not read from the fields, because the end
  // position below is computed from the same length.
  builder->dstBetweenRoadParts = kSegmentLength;
  // Segments are taken as centred every 20 units from the start point, so the belt ends half a
  // segment past the last centre. With 3 segments the centres are 0, 20 and 40, and the machine
  // stands at 2 * 20 + 10 = 50.
  const float endZ = static_cast<float>(count - 1) * kSegmentLength + kSegmentLength * 0.5f;
  // The end machine: an arch over the belt's end whose trigger takes what the belt brings.
  auto* machineObj = Empty(w, "ConveyorMachine", obj, {0, 0, endZ});
  const Color body{0.9f, 0.45f, 0.15f, 1};
  for (float side : {-1.0f, 1.0f})
    Prim(w, "Pillar", machineObj, PrimitiveType::Box, {side * 1.4f, 1.2f, 0}, {0.4f, 2.4f, 1.6f}, body);
  Prim(w, "Roof", machineObj, PrimitiveType::Box, {0, 2.6f, 0}, {3.2f, 0.5f, 1.8f}, body);
  Prim(w, "Lamp", machineObj, PrimitiveType::Sphere, {0, 3.0f, 0}, Vec3(0.4f), {0.3f, 1.0f, 0.4f, 1});
  Trigger(machineObj, {0, 1.2f, 0}, {2.2f, 2.4f, 1.0f});
  auto* machine = machineObj->AddComponent<ConveyorMachine>();
  // The rack on the road past the machine: swords hang point down from its bar.
  const float rackX = Field(fields, "rackX", 6.0f);
  const float width = Field(fields, "rackWidth", kRoadWidth);
  // The rack is measured from the belt's end and not from the root, so a longer belt pushes it on
  // along the road. With the defaults it stands at z 50 + 8 = 58 and x 6.
  auto* rackObj = Empty(w, "SwordArea", obj, {rackX, 0, endZ + Field(fields, "rackGap", 8.0f)});
  auto* rack = rackObj->AddComponent<SwordArea>();
  rack->areaPlane = Prim(w, "AreaPlane", rackObj, PrimitiveType::Box, {0, 0.03f, 0}, {width, 0.04f, 1.6f},
                         {0.3f, 0.8f, 0.95f, 0.8f});
  const Color frame{0.55f, 0.35f, 0.2f, 1};
  for (float side : {-1.0f, 1.0f})
    Prim(w, "RackPost", rackObj, PrimitiveType::Box, {side * (width * 0.5f + 0.2f), 2.9f, 0}, {0.25f, 5.8f, 0.25f}, frame);
  Prim(w, "RackBar", rackObj, PrimitiveType::Box, {0, 5.75f, 0}, {width + 0.7f, 0.25f, 0.3f}, frame);
  auto* places = Empty(w, "SwordTargets", rackObj);
  const int placeCount = std::max(1, Field(fields, "rackPlaces", 3));
  for (int i = 0; i < placeCount; ++i) {
    // Splits the width into equal cells and puts a place in the middle of each. Three places over
    // width 6 give cells of 2 and x values of -2, 0 and 2, so the outer places stay 1 unit inside
    // the edges.
    const float x = (static_cast<float>(i) - static_cast<float>(placeCount - 1) * 0.5f) * (width / static_cast<float>(placeCount));
    auto* place = Empty(w, "Place", places, {x, 0, 0});
    Prim(w, "Hook", place, PrimitiveType::Box, {0, 5.55f, 0}, {0.12f, 0.2f, 0.12f}, {0.2f, 0.2f, 0.22f, 1});
  }
  // The rack receives the parent of the places. Hooks hang under their own place, so the direct
  // children of this object are the places alone; anything else added here would be counted among
  // them.
  rack->swordTargets = places;
  Trigger(rackObj, {0, 1, 0}, {width, 2, 1.5f});
  machine->swordArea = rack;
  return obj;
}

// fields: damage, increase.
SceneObject* BuildConveyorSword(World& w, SceneObject* parent, const json& fields) {
  // Wraps the ordinary collectable sword and returns null if its template gives no object. The
  // container stays the root that is placed and named, while the changes below are made on the
  // sword component inside it.
  SceneObject* container = engine::Templates::Instantiate(
      w, runner_templates::kCollectableSword, parent,
      json{{"damage", Field(fields, "damage", 1)}, {"increase", Field(fields, "increase", 1)}});
  if (!container) return nullptr;
  container->SetName(kConveyorSword);
  if (auto* sword = container->GetComponentInChildren<CollectableSword>(true)) {
    sword->directCollect = false;
    // The transport component goes on the sword's own object, not on the container. Its offset of
    // 0.55 matches the top of the belt, whose centre is at 0.52 with a thickness of 0.05.
    auto* element = sword->gameObject().AddComponent<TransportableElement>();
    element->yOffSetOnConveyor = 0.55f;
  }
  // A belt marker under the sword says where it goes.
  Prim(w, "ConveyorMark", container, PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.2f, 0.01f, 1.2f},
       {0.95f, 0.75f, 0.15f, 0.8f});
  return container;
}

// fields: size ([x, y, z] of the trigger).
SceneObject* BuildSwordCollector(World& w, SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject(kSwordCollector, parent);
  // One size drives both the visible field and the trigger, so what the player sees is what
  // reacts. Both are raised by half the height to stand on the ground: the default height of 2
  // puts the centre at y 1.
  const Vec3 size = Vec3Field(fields, "size", {6, 2, 1});
  Prim(w, "Field", obj, PrimitiveType::Box, {0, size.y * 0.5f, 0}, size, {0.7f, 0.3f, 0.95f, 0.25f});
  Trigger(obj, {0, size.y * 0.5f, 0}, size);
  obj->AddComponent<SwordCollector>();
  return obj;
}

}  // namespace

void RegisterRoadObjects() {
  for (const TowerFloorData& kind : AssetLibrary::Shipped().LoadList<TowerFloorData>(GameAssets::TowerFloors)) {
    // Each floor kind gets its own template, named by its prefab. The lambda copies the pointer k,
    // which differs for each pass of the loop, and uses it whenever a floor is instantiated later,
    // so the library's list must outlive the registrations.
    const TowerFloorData* k = &kind;
    engine::Templates::Register(kind.towerFloorPrefab,
                                [k](World& w, SceneObject* p, const json&) { return BuildFloor(w, p, *k); });
  }
  engine::Templates::Register(kTowerFloorPart, BuildFloorPart);
  engine::Templates::Register(kBlockTower, BuildBlockTower);
  // A template builder takes only world, parent and fields, so the lambdas supply the name and the
  // upper or lower flag that the shared Half builder needs.
  engine::Templates::Register("MovingEnemyUpperHalf",
                              [](World& w, SceneObject* p, const json&) { return Half(w, "MovingEnemyUpperHalf", p, true); });
  engine::Templates::Register("MovingEnemyLowerHalf",
                              [](World& w, SceneObject* p, const json&) { return Half(w, "MovingEnemyLowerHalf", p, false); });
  engine::Templates::Register(kMovingEnemy, BuildMovingEnemy);
  engine::Templates::Register(kEnemyHorde, BuildEnemyHorde);
  engine::Templates::Register(kHammerStand, BuildHammerStand);
  engine::Templates::Register(kRoadSegment, BuildRoadSegment);
  engine::Templates::Register(kRoadGenerator, BuildRoadGenerator);
  engine::Templates::Register(kSpeedStrip, BuildSpeedStrip);
  engine::Templates::Register(kNarrowArea, BuildNarrowArea);
  engine::Templates::Register(kConveyorSegment, BuildConveyorSegment);
  engine::Templates::Register(kSwordConveyor, BuildSwordConveyor);
  engine::Templates::Register(kConveyorSword, BuildConveyorSword);
  engine::Templates::Register(kSwordCollector, BuildSwordCollector);
}

}  // namespace course_templates
