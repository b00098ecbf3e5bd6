/*
 * Builds the level-end objects from primitives in code and registers each builder under a template
 * name. A builder creates its object under the given parent, adds the components, links their
 * handles to the child objects and returns the root. Larger templates hold the names of smaller
 * ones: the road names the row, end and pop-up templates, a row names its enemy group and the
 * sword area names the portal, so those parts are built later, on demand. Sizes, switches and row
 * values come from JSON fields, with defaults for what is absent.
 */
#include "game/runner/levelend/LevelEndTemplates.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/data/AssetLibrary.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/runner/course/ExplosiveObj.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/levelend/LevelEndPieces.h"
#include "game/runner/levelend/LevelEndRoad.h"
#include "game/runner/levelend/LevelEndSwordArea.h"
#include "game/runner/player/RunnerNames.h"
#include "game/ui/UiBuilder.h"

namespace level_end_templates {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;
using engine::World;
using json = nlohmann::json;
using runner_templates::Field;
using runner_templates::Prim;
using runner_templates::WorldCanvas;
using ui_build::Place;

template <class T>
TarnwickPackages::HighScoreLevelEnding::ConfigTriple<T> Triple(const json& row, const char* key) {
  TarnwickPackages::HighScoreLevelEnding::ConfigTriple<T> t;
  // A missing key, a value that isn't an array or a length other than 3 gives the default triple,
  // all 0 or all false.
  if (!row.contains(key) || !row[key].is_array() || row[key].size() != 3) return t;
  const json& a = row[key];
  if constexpr (std::is_same_v<T, bool>) {
    // Each entry is checked by itself, so a bad one loses only its own place: 10, "a", 30 reads as
    // 10, 0, 30. For booleans a number doesn't count, so 1 reads as false.
    t = {a[0].is_boolean() && a[0].get<bool>(), a[1].is_boolean() && a[1].get<bool>(),
         a[2].is_boolean() && a[2].get<bool>()};
  } else {
    t = {a[0].is_number() ? a[0].get<T>() : T{}, a[1].is_number() ? a[1].get<T>() : T{},
         a[2].is_number() ? a[2].get<T>() : T{}};
  }
  return t;
}

engine::BoxCollider* Trigger(engine::SceneObject* obj, Vec3 center, Vec3 size) {
  auto* c = obj->AddComponent<engine::BoxCollider>();
  c->SetIsTrigger(true);
  c->SetCenter(center);
  c->SetSize(size);
  return c;
}

// Rows warm from gold through orange and red to violet along the road.
Color RowColor(int row) {
  static const Color colors[] = {{1.0f, 0.82f, 0.25f, 1}, {0.98f, 0.64f, 0.2f, 1}, {0.96f, 0.45f, 0.22f, 1},
                                 {0.9f, 0.3f, 0.3f, 1},   {0.82f, 0.28f, 0.5f, 1}, {0.62f, 0.32f, 0.78f, 1},
                                 {0.42f, 0.36f, 0.86f, 1}, {0.3f, 0.5f, 0.9f, 1}};
  const int n = static_cast<int>(std::size(colors));
  // The clamp keeps a negative row from giving a negative index. The eight colours repeat, so row
  // 8 is gold again and row 9 has the second colour.
  return colors[std::clamp(row, 0, 1 << 20) % n];
}

// Moves each channel the fraction k of the way to 1 and keeps alpha. A channel of 0.6 with k at
// 0.45 becomes 0.6 + 0.4 * 0.45 = 0.78.
Color Lighter(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

CollectableMoney* BuildMoney(World& w, engine::SceneObject* parent) {
  auto* obj = w.CreateObject("CollectableMoney", parent);
  auto* money = obj->AddComponent<CollectableMoney>();
  auto* coin = Prim(w, "Coin", obj, PrimitiveType::Cylinder, {0, 0.45f, 0}, {0.7f, 0.06f, 0.7f}, {1, 0.8f, 0.15f, 1},
                    {90, 0, 0});
  Prim(w, "Mark", coin, PrimitiveType::Box, {0, 1.1f, 0}, {0.18f, 0.5f, 0.5f}, {0.95f, 0.62f, 0.1f, 1});
  auto* c = Trigger(obj, {0, 0.5f, 0}, {1.2f, 1.2f, 1.2f});
  // The coin starts inside a standing block, so its trigger stays off until it is enabled;
  // otherwise reaching the block would already touch the coin.
  c->SetEnabled(false);
  return money;
}

CollectableDiamond* BuildDiamond(World& w, engine::SceneObject* parent) {
  auto* obj = w.CreateObject("CollectableDiamond", parent);
  auto* diamond = obj->AddComponent<CollectableDiamond>();
  auto* model = w.CreateObject("DiamondModel", obj);
  model->transform().SetLocalPosition({0, 0.55f, 0});
  Prim(w, "Gem", model, PrimitiveType::Box, Vec3(0), Vec3(0.5f), {0.35f, 0.8f, 1, 1}, {45, 0, 45});
  diamond->diamondModelTr = model;
  auto* c = Trigger(obj, {0, 0.5f, 0}, {1.2f, 1.2f, 1.2f});
  c->SetEnabled(false);
  // The whole diamond starts inactive while the coin starts active, so a fresh block holds a
  // visible coin until its currency is set.
  obj->SetActive(false);
  return diamond;
}

// Holds two models of the same block, the whole one shown and the broken one hidden, and gives
// both to ExplosiveObj. The drop is a child of the block and not of either model, so hiding a
// model leaves the drop as it is.
HexObstacle* BuildHex(World& w, engine::SceneObject* parent, float x, Color color) {
  auto* obj = w.CreateObject("HexObstacle", parent);
  obj->transform().SetLocalPosition({x, 0, 0});
  auto* hex = obj->AddComponent<HexObstacle>();
  auto* whole = w.CreateObject("HexModel", obj);
  Prim(w, "Body", whole, PrimitiveType::Cylinder, {0, 0.9f, 0}, {1.85f, 0.9f, 1.85f}, color);
  Prim(w, "Top", whole, PrimitiveType::Cylinder, {0, 1.82f, 0}, {1.6f, 0.03f, 1.6f}, Lighter(color, 0.45f));
  auto* broken = w.CreateObject("HexBroken", obj);
  auto* explosive = obj->AddComponent<ExplosiveObj>();
  for (int i = 0; i < 6; ++i) {
    // Six shards stand in a ring, 60 degrees apart from 30 on, each turned to its own angle. The
    // first is at x = 0.5 * sin 30 = 0.25 and z = 0.5 * cos 30, about 0.43.
    const float a = glm::radians(60.0f * static_cast<float>(i) + 30.0f);
    auto* part = Prim(w, "Shard", broken, PrimitiveType::Box, {0.5f * std::sin(a), 0.9f, 0.5f * std::cos(a)},
                      {0.75f, 1.7f, 0.75f}, i % 2 ? color : Lighter(color, 0.25f), {0, glm::degrees(a), 0});
    auto* c = part->AddComponent<engine::BoxCollider>();
    // Off from the start, as the shards overlap one another and the whole block.
    c->SetEnabled(false);
    explosive->explosives.push_back(part);
  }
  broken->SetActive(false);
  explosive->originalModel = whole;
  explosive->brokenModel = broken;
  explosive->explosionForce = 9;
  explosive->explosionRadius = 4;
  explosive->upwardsModifier = 2.5f;
  explosive->scaleAnimDelayTime = 1;
  hex->explosiveObj = explosive;
  // At 1.8 wide with blocks 2 apart, neighbouring triggers leave a gap of 0.2 and never overlap.
  hex->hexCollider = Trigger(obj, {0, 1.1f, 0}, {1.8f, 2.2f, 1.6f});
  auto* drop = w.CreateObject("DropItem", obj);
  drop->transform().SetLocalPosition({0, 0.4f, 0});
  hex->dropItem = drop;
  hex->collectableMoney = BuildMoney(w, drop);
  hex->collectableDiamond = BuildDiamond(w, drop);
  auto* point = w.CreateObject("DropItemPoint", obj);
  // With a row length of 6 this is the far edge of the block's own row.
  point->transform().SetLocalPosition({0, 0, 3.0f});
  hex->dropItemPoint = point;
  // The body's radius is about 0.93, so at z -0.96 the number floats just in front of the side the
  // player comes from.
  auto* canvas = WorldCanvas(w, "ValueCanvas", obj, {0, 1.0f, -0.96f}, {180, 90});
  // The text is only a starting value; SetObstacleValText replaces it when the row is configured.
  hex->obstacleValueText = ui_build::Text(w, "ValueText", &canvas->gameObject(), Place::Stretch(), "50", 64);
  hex->damageFeedbackTarget = &canvas->gameObject();
  return hex;
}

// The row is centred on its own origin: with a length of 6 the floor runs from -3 to 3. The length
// must match the spacing between rows, or floors would overlap or leave gaps.
engine::SceneObject* BuildRow(World& w, engine::SceneObject* parent, const json& fields) {
  const float length = Field(fields, "length", 6.0f);
  const Color color = RowColor(Field(fields, "row", 0));
  auto* obj = w.CreateObject("LevelEndHexRow", parent);
  auto* group = obj->AddComponent<LevelEndHexGroup>();
  auto* blocks = w.CreateObject("Blocks", obj);
  // The order from left to right fixes which config value each block gets, since LevelEndHexGroup
  // reads sibling positions. For the same reason Blocks should hold nothing else in front of them.
  for (float x : {-2.0f, 0.0f, 2.0f}) group->allHexObstacles.push_back(BuildHex(w, blocks, x, color));
  group->enemyGroup = {kLevelEndEnemyGroup};
  auto* floor = Prim(w, "Floor", obj, PrimitiveType::Box, {0, -0.25f, 0}, {6.4f, 0.5f, length}, {0.8f, 0.78f, 0.74f, 1});
  floor->AddComponent<engine::BoxCollider>();
  // The inner faces of the rails lie at 3.35 - 0.15 = 3.2, exactly the edge of the 6.4 wide floor.
  for (int side : {-1, 1})
    Prim(w, "Rail", obj, PrimitiveType::Box, {3.35f * static_cast<float>(side), 0.1f, 0}, {0.3f, 0.5f, length},
         Lighter(color, 0.2f));
  auto* triggerObj = w.CreateObject("EndlessTrigger", obj);
  // On the row's near edge, so the next endless row is asked for before the player reaches this
  // row's blocks.
  triggerObj->transform().SetLocalPosition({0, 0, -length * 0.5f});
  auto* spawner = triggerObj->AddComponent<EndlessRoadSpawnerTrigger>();
  Trigger(triggerObj, {0, 1, 0}, {6, 2, 0.5f});
  // The callback keeps a handle and not the raw pointer, so a trigger that fires after the group
  // is gone does nothing.
  engine::Handle<LevelEndHexGroup> g(group);
  spawner->onTriggerEnter.Add([g](EndlessRoadSpawnerTrigger& t) {
    if (auto* row = g.get()) row->OnGroupAreaTriggerEnter(t);
  });
  return obj;
}

LevelEndEnemy* BuildEnemy(World& w, engine::SceneObject* parent, float x) {
  auto* obj = w.CreateObject("LevelEndEnemy", parent);
  obj->transform().SetLocalPosition({x, 0, 0});
  auto* enemy = obj->AddComponent<LevelEndEnemy>();
  // Only the body parts hang under Model. The trigger and the health bar belong to the enemy
  // itself, so turning or scaling the model doesn't move them.
  auto* model = w.CreateObject("Model", obj);
  enemy->model = model;
  const Color armour{0.35f, 0.2f, 0.45f, 1};
  for (int side : {-1, 1})
    Prim(w, "Leg", model, PrimitiveType::Capsule, {0.2f * side, 0.5f, 0}, {0.28f, 0.5f, 0.28f}, {0.2f, 0.16f, 0.2f, 1});
  Prim(w, "Body", model, PrimitiveType::Capsule, {0, 1.4f, 0}, {0.8f, 0.55f, 0.6f}, armour);
  Prim(w, "Head", model, PrimitiveType::Sphere, {0, 2.2f, 0}, Vec3(0.55f), {0.55f, 0.78f, 0.45f, 1});
  Prim(w, "Horn", model, PrimitiveType::Box, {0, 2.55f, 0}, {0.5f, 0.12f, 0.12f}, {0.95f, 0.9f, 0.8f, 1});
  enemy->enemyCollider = Trigger(obj, {0, 1.2f, 0}, {1.4f, 2.4f, 1});
  auto* bar = WorldCanvas(w, "HealthBar", obj, {0, 3.1f, 0}, {200, 80});
  enemy->healthBar = &bar->gameObject();
  enemy->healthText = ui_build::Text(w, "HealthText", &bar->gameObject(), Place::Stretch(), "10", 60, {1, 0.5f, 0.5f, 1});
  return enemy;
}

engine::SceneObject* BuildEnemyGroup(World& w, engine::SceneObject* parent, const json&) {
  auto* obj = w.CreateObject("LevelEndEnemyGroup", parent);
  auto* group = obj->AddComponent<LevelEndEnemyGroup>();
  // The enemies stand at the same x as the blocks they replace. They are created before the
  // trigger object, so their sibling positions are 0, 1 and 2.
  for (float x : {-2.0f, 0.0f, 2.0f}) group->enemies.push_back(BuildEnemy(w, obj, x));
  auto* near = w.CreateObject("EnemyTrigger", obj);
  // With rows 6 apart this point lies on the floor of the row before, 2 units ahead of that row's
  // centre, so the group is triggered well before the player gets to it.
  near->transform().SetLocalPosition({0, 0, -8});
  near->AddComponent<EnemyTrigger>()->enemyGroup = group;
  Trigger(near, {0, 1, 0}, {6, 2, 1});
  return obj;
}

// Plain scenery that adds no trigger, so passing under it sets nothing off here. The pillars'
// inner faces at 3.3 stay clear of the 6.4 wide floor.
engine::SceneObject* BuildArch(World& w, engine::SceneObject* parent, const json&) {
  auto* obj = w.CreateObject("LevelEndArch", parent);
  for (int side : {-1, 1})
    Prim(w, "Pillar", obj, PrimitiveType::Box, {3.6f * static_cast<float>(side), 2.5f, 0}, {0.6f, 5, 0.6f},
         {0.95f, 0.95f, 0.98f, 1});
  Prim(w, "Beam", obj, PrimitiveType::Box, {0, 5.2f, 0}, {7.8f, 0.6f, 0.7f}, {0.2f, 0.7f, 0.4f, 1});
  return obj;
}

engine::SceneObject* BuildPopUpDetector(World& w, engine::SceneObject* parent, const json&) {
  auto* obj = w.CreateObject("ArenaPopUpDetector", parent);
  // Two units before the row's centre, so the player crosses it ahead of the blocks, whose
  // triggers begin at -0.8.
  obj->transform().SetLocalPosition({0, 0, -2});
  obj->AddComponent<engine::MeshRenderer>(PrimitiveType::Box, Color{1, 0, 1, 0.3f});
  obj->AddComponent<ArenaPopUpDetector>();
  Trigger(obj, {0, 1, 0}, {6, 2, 0.5f});
  return obj;
}

engine::SceneObject* BuildPortal(World& w, engine::SceneObject* parent, const json&) {
  auto* obj = w.CreateObject("RunnerToHubPortal", parent);
  auto* portal = obj->AddComponent<sword::portals::RunnerToHubPortal>();
  Prim(w, "Ring", obj, PrimitiveType::Cylinder, {0, 2.2f, 0}, {4.2f, 0.1f, 4.2f}, {0.55f, 0.3f, 0.95f, 1},
       {90, 0, 0});
  Prim(w, "Swirl", obj, PrimitiveType::Cylinder, {0, 2.2f, -0.05f}, {3.6f, 0.08f, 3.6f}, {0.2f, 0.85f, 1, 0.85f},
       {90, 0, 0});
  auto* target = w.CreateObject("JumpTarget", obj);
  // Behind the ring as seen from the road, so the jump leads through it.
  target->transform().SetLocalPosition({0, 0, 1.5f});
  portal->runnerCharacterJumpTarget = target;
  // Keeps the battlefields of the portal's own arena type, which is Mountain here because nothing
  // changes the default. The portal stores addresses of list elements, so the library must keep
  // the list in place as long as the portal exists.
  for (const BattlefieldConfigSO& config : AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields))
    if (config.arenaType == portal->arenaType) portal->targetBattlefieldConfigs.push_back(&config);
  // With no battlefield of that type the portal takes them all, so ChooseBattlefield still has a
  // first entry to fall back on.
  if (portal->targetBattlefieldConfigs.empty())
    for (const BattlefieldConfigSO& config :
         AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields))
      portal->targetBattlefieldConfigs.push_back(&config);
  Trigger(obj, {0, 1.2f, 0}, {3.5f, 2.4f, 1});
  return obj;
}

engine::SceneObject* BuildSwordArea(World& w, engine::SceneObject* parent, const json&) {
  auto* root = w.CreateObject("LevelEndSwordArea", parent);
  Prim(w, "Base", root, PrimitiveType::Cylinder, {0, 0.2f, 0}, {2.6f, 0.2f, 2.6f}, {0.55f, 0.55f, 0.62f, 1});
  Prim(w, "Column", root, PrimitiveType::Cylinder, {0, 0.9f, 0}, {1.6f, 0.55f, 1.6f}, {0.7f, 0.7f, 0.78f, 1});
  Prim(w, "Top", root, PrimitiveType::Cylinder, {0, 1.5f, 0}, {2.0f, 0.08f, 2.0f}, {0.95f, 0.78f, 0.2f, 1});
  auto* area = root->AddComponent<LevelEndSwordArea>();
  area->levelEndSwordAreaData = &AssetLibrary::Shipped().Load<LevelEndSwordAreaData>(GameAssets::LevelEndSwords);
  auto* target = w.CreateObject("LevelEndSwordTarget", root);
  target->transform().SetLocalPosition({0, 1.6f, 0});
  area->levelEndSwordTarget = target;
  // Runs from z -4 to 12, which covers the approach, the pedestal and the portal's place at 8.
  auto* floor = Prim(w, "Floor", root, PrimitiveType::Box, {0, -0.25f, 4}, {6.4f, 0.5f, 16}, {0.8f, 0.78f, 0.74f, 1});
  floor->AddComponent<engine::BoxCollider>();
  // Spans z -2 to -1, in front of the base with its radius of 1.3, so the player is stopped before
  // running into the pedestal.
  Trigger(root, {0, 1, -1.5f}, {6, 2, 1});
  auto* generatorObj = w.CreateObject("PortalGenerator", root);
  generatorObj->transform().SetLocalPosition({0, 0, 8});
  auto* generator = generatorObj->AddComponent<sword::portals::RunnerToHubPortalGenerator>();
  generator->prefab = kRunnerToHubPortal;
  // Points at the generator object itself, so the portal opens behind the pedestal and not at the
  // sword.
  generator->LevelEndSwordTransform = generatorObj;
  auto* charge = Prim(w, "ChargeParticle", generatorObj, PrimitiveType::Sphere, {0, 2.2f, 0}, Vec3(1),
                      {0.7f, 0.45f, 1, 0.8f});
  // Hidden until GeneratePortal switches it on and grows it from 0.1 to the target scale of 3.
  charge->SetActive(false);
  generator->chargeParticle = charge;
  generator->portalChargeTargetScale = Vec3(3);
  return root;
}

engine::SceneObject* BuildRoad(World& w, engine::SceneObject* parent, const json& fields) {
  auto* obj = w.CreateObject("LevelEndRoad", parent);
  auto* start = w.CreateObject("RoadStart", obj);
  auto* generator = obj->AddComponent<LevelEndRoadGenerator>();
  generator->roadStartPointTr = start;
  generator->roadPrefab = kLevelEndHexRow;
  generator->arenaPopUpDetector = kArenaPopUpDetector;
  // Replaces the component's own default of 60. The fallback of 6 equals the one for length in
  // BuildRow.
  generator->dstBetweenRoadParts = Field(fields, "distance", 6.0f);
  generator->arenaPopUpDetectorHexGroupIndex = Field(fields, "popUpRow", 0);
  generator->endlessLevelEndEnabled = Field(fields, "endless", true);
  generator->enemyEnabled = Field(fields, "enemies", false);
  // Without this field the arch closes the road; GenerateRoads places no end object when the name
  // is empty.
  generator->levelEndTarget = Field(fields, "end", std::string(kLevelEndArch));
  generator->addObsValueForEndless = Field(fields, "addObsValueForEndless", 50);
  if (fields.contains("rows") && fields["rows"].is_array())
    for (const json& row : fields["rows"]) {
      LevelEndRoadPartConfig config;
      config.giveDiamond = Triple<bool>(row, "diamond");
      config.moneyValues = Triple<int>(row, "money");
      config.diamondValues = Triple<int>(row, "diamonds");
      config.hexObsValues = Triple<int>(row, "hex");
      generator->levelEndRoadPartConfigs.push_back(config);
    }
  return obj;
}

}  // namespace

// Only ties names to builders. The templates find one another by name when they are instantiated,
// so the order of these calls is free, but all of them must have run before a road or sword area
// is used. GenerateRoads, for one, gives up with a warning if the row template isn't registered.
void Register() {
  engine::Templates::Register(kLevelEndRoad, BuildRoad);
  engine::Templates::Register(kLevelEndHexRow, [](World& w, engine::SceneObject* p, const json& f) {
    return BuildRow(w, p, f);
  });
  engine::Templates::Register(kLevelEndEnemyGroup, BuildEnemyGroup);
  engine::Templates::Register(kLevelEndArch, BuildArch);
  engine::Templates::Register(kArenaPopUpDetector, BuildPopUpDetector);
  engine::Templates::Register(kLevelEndSwordArea, BuildSwordArea);
  engine::Templates::Register(kRunnerToHubPortal, BuildPortal);
}

}  // namespace level_end_templates
