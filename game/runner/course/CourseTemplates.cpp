/*
 * Builds the gates, enemies, patrolling breakables and bamboo pieces of a course out of
 * primitives, and registers a builder for each under its template name. A builder creates a tree
 * of objects, adds the gameplay components, fills their settings from the layout's JSON and hands
 * them pointers to the child objects they work with. Each setting has its default written where it
 * is read. The barrel, chest, goblin and armour stand share the same path: PatrolAssembly makes
 * the moving frame, the target goes under its mover, and BreakableBody and AddMoney then fill the
 * target. Register has to run before a layout asks for these names.
 */
#include "game/runner/course/CourseTemplates.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/AssetLibrary.h"
#include "game/foundation/EnumTable.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/runner/course/CourseDrops.h"
#include "game/runner/course/CourseObjectTemplates.h"
#include "game/runner/course/Enemy.h"
#include "game/runner/course/ExplosiveObj.h"
#include "game/runner/course/GateObstacle.h"
#include "game/runner/course/IncrementalGate.h"
#include "game/runner/course/PatrolBreakables.h"
#include "game/runner/course/PatrolObject.h"
#include "game/runner/player/RunnerNames.h"
#include "game/ui/UiBuilder.h"

namespace course_templates {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;
using engine::World;
using json = nlohmann::json;
using runner_templates::Field;
using runner_templates::Prim;
using ui_build::Place;

// Enum settings are written as names in the layout. A name that EnumFromName does not know gives
// the fallback, so a misspelt gateType builds a Range gate without any message from here.
template <class E>
E EnumField(const json& f, const char* key, E fallback) {
  const std::string name = Field(f, key, std::string());
  return EnumFromName<E>(name).value_or(fallback);
}

// Takes the array whole or not at all: [0, 0, 8] is used, while [0, 8] or [0, "a", 8] gives the
// fallback instead of a half-filled vector. The checks come first because get<float>() throws on a
// non-number and the const operator[] needs a key that is present.
Vec3 VecField(const json& f, const char* key, Vec3 fallback) {
  if (!f.is_object() || !f.contains(key)) return fallback;
  const json& v = f[key];
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Returns the text, not the canvas around it. The text is a direct child of the canvas, so a
// caller that wants to hide or store the whole label goes through gameObject().parent().
engine::ui::Text* Label(World& w, const char* name, engine::SceneObject* parent, Vec3 pos, const std::string& text,
                        float size, Color color = Color::White(), engine::Vec2 box = {300, 100}) {
  auto* canvas = runner_templates::WorldCanvas(w, name, parent, pos, box);
  return ui_build::Text(w, "Text", &canvas->gameObject(), Place::Stretch(), text, size, color);
}

engine::BoxCollider* Trigger(engine::SceneObject* obj, Vec3 centre, Vec3 size) {
  auto* c = obj->AddComponent<engine::BoxCollider>();
  c->SetIsTrigger(true);
  c->SetCenter(centre);
  c->SetSize(size);
  return c;
}

// Turns the player's layer index into a mask with that one bit set; an index of 3, for example,
// would give 8.
int PlayerMask() { return 1 << RunnerLayers::Player(); }

// ---- patrol assembly: root > Patrol (PatrolObject, markers, trigger) > Mover > target ----

struct Assembly {
  // What the builder returns; the rest of the assembly hangs below it.
  engine::SceneObject* root;
  PatrolObject* patrol;
  // The part that travels between the markers. A target has to be put under it, or it stays
  // behind.
  engine::SceneObject* mover;
  // Handed out so that a builder can add its own reaction to the player's arrival, as the goblin
  // does.
  PatrolTrigger* trigger;
};

// "patrol": {"loop": bool, "speed": units/s, "begin": [x,y,z], "end": [x,y,z],
// "triggerDistance": how far ahead the player wakes a one-shot patrol}. No "patrol": the
// target stands still.
Assembly PatrolAssembly(World& w, const char* name, engine::SceneObject* parent, const json& fields) {
  Assembly a{};
  a.root = w.CreateObject(name, parent);
  auto* patrolObj = w.CreateObject("Patrol", a.root);
  a.patrol = patrolObj->AddComponent<PatrolObject>();
  a.mover = w.CreateObject("Mover", patrolObj);
  // Only Mover is moved. The markers and the trigger are its siblings, so they stay where they
  // were placed while the target travels.
  a.patrol->patrolObj = a.mover;
  const bool hasPatrol = fields.is_object() && fields.contains("patrol") && fields["patrol"].is_object();
  // Without a patrol this is an empty object, so the reads below need no further checks and give
  // their defaults.
  const json patrol = hasPatrol ? fields["patrol"] : json::object();
  a.patrol->isMovementEnabled = hasPatrol;
  a.patrol->isPatrolLoopEnabled = Field(patrol, "loop", false);
  a.patrol->patrolSpeed = Field(patrol, "speed", 4.0f);
  auto* begin = w.CreateObject("PatrolBegin", patrolObj);
  begin->transform().SetLocalPosition(VecField(patrol, "begin", Vec3(0)));
  auto* end = w.CreateObject("PatrolEnd", patrolObj);
  // With the defaults the path runs from 0 to 8, which takes two seconds at a speed of 4.
  end->transform().SetLocalPosition(VecField(patrol, "end", Vec3(0, 0, 8)));
  a.patrol->patrolBeginTr = begin;
  a.patrol->patrolEndTr = end;
  auto* triggerObj = w.CreateObject("PatrolTrigger", patrolObj);
  const float distance = Field(patrol, "triggerDistance", 14.0f);
  // The minus sign puts the trigger on the side the player comes from. It is a wall 14 wide, 4
  // high and 1 deep: with the default distance of 14 it covers z from -14.5 to -13.5 and y from -1
  // to 3.
  Trigger(triggerObj, {0, 1, -distance}, {14, 4, 1});
  a.trigger = triggerObj->AddComponent<PatrolTrigger>();
  a.trigger->triggerLayers = PlayerMask();
  a.patrol->patrolTrigger = triggerObj;
  PatrolObject* p = a.patrol;
  // Captures the component pointer, not the local struct, which is gone by the time the event
  // fires.
  a.trigger->onPatrolColliderTrigger.AddListener([p] { p->StartMovement(); });
  return a;
}

// The hidden money group: `coins` pickups of "coinValue" (1) each.
void AddMoney(World& w, engine::SceneObject* parent, PatrolBreakable* target, const json& f, int defaultCoins) {
  auto* money = w.CreateObject("Money", parent);
  const int coins = Field(f, "money", defaultCoins);
  const int value = Field(f, "coinValue", 1);
  // Coins lie three across and steadily deeper: coin 4 lands at x = 0.3 * 1 - 0.3 = 0 and z = 0.4.
  // The value is per coin, so 5 coins with a coinValue of 2 are worth 10. A count of zero leaves
  // an empty group, and moneyParent is still set.
  for (int i = 0; i < coins; ++i)
    course_drops::MoneyPickup(w, money, value, {0.3f * static_cast<float>(i % 3) - 0.3f, 0, 0.1f * i});
  money->SetActive(false);
  target->moneyParent = money;
}

// The body sits under a punch parent; the health and its label ride above.
engine::SceneObject* BreakableBody(World& w, engine::SceneObject* target, PatrolBreakable* b, int health,
                                   float labelHeight, Color labelColor) {
  // The returned Body is where the caller puts the visible model. Health, its label and the sphere
  // hang on the target beside PunchParent, so scaling the punch parent does not distort them.
  auto* punch = w.CreateObject("PunchParent", target);
  auto* body = w.CreateObject("Body", punch);
  b->animatingBody = body;
  auto* healthObj = w.CreateObject("Health", target);
  auto* h = healthObj->AddComponent<Health>();
  h->maxHealth = static_cast<float>(health);
  b->health = h;
  // Written from the integer, not from the float in Health: std::to_string would turn 10.0f into
  // "10.000000".
  b->valueText = Label(w, "HealthCanvas", healthObj, {0, labelHeight, 0}, std::to_string(health), 60, labelColor);
  auto* dollar = Prim(w, "DollarVfx", target, PrimitiveType::Sphere, {0, 1.5f, 0}, Vec3(0.4f), {0.4f, 1, 0.4f, 0.7f});
  dollar->SetActive(false);
  b->dollarVfx = dollar;
  return body;
}

// ---- gate ----

void AddBamboo(World& w, engine::SceneObject* gateObj, IncrementalGate* gate, const json& bamboo, float width) {
  // The address of this config goes into each stack below, so it must be the library's own object
  // and not a local copy that dies with this call.
  const auto& config = AssetLibrary::Shipped().Load<BambooConfig>(GameAssets::Bamboo);
  gate->bambooGateActive = true;
  // Here row counts the stacks across the width and column counts the ranks in depth. Raising them
  // to at least 1 also keeps the division of the width by row valid.
  gate->row = std::max(1, Field(bamboo, "row", 2));
  gate->column = std::max(1, Field(bamboo, "column", 2));
  gate->bambooHeight = std::max(1, Field(bamboo, "height", 4));
  auto* areaObj = w.CreateObject("GateObstacleArea", gateObj);
  // The layout gives a positive distance; the minus sign places the stacks in front of the gate,
  // where the player reaches them first.
  areaObj->transform().SetLocalPosition({0, 0, -Field(bamboo, "distance", 6.0f)});
  auto* area = areaObj->AddComponent<GateObstacleArea>();
  area->xOffset = width / static_cast<float>(gate->row);
  area->zOffset = 1.4f;
  // The slab reaches half a rank beyond the first and last stacks. With 2 columns its centre is z
  // = -0.7 and its depth 2.8, so it spans 0.7 to -2.1 around ranks at 0 and -1.4. Its top is at
  // 0.95 + 0.05 = 1.0, the height at which the stacks are placed.
  Prim(w, "Base", areaObj, PrimitiveType::Box, {0, 0.95f, -0.7f * static_cast<float>(gate->column - 1)},
       {width, 0.1f, 1.4f * static_cast<float>(gate->column)}, {0.45f, 0.35f, 0.2f, 1});
  for (int i = 0; i < gate->column; ++i)
    for (int j = 0; j < gate->row; ++j) {
      auto* stackObj = w.CreateObject("Bamboo", areaObj);
      // Each stack stands in the middle of its cell. A width of 2.8 with a row of 2 gives cells of
      // 1.4 and stacks at x = -0.7 and 0.7.
      const float x = -width * 0.5f + area->xOffset * (static_cast<float>(j) + 0.5f);
      stackObj->transform().SetLocalPosition({x, 1.0f, -area->zOffset * static_cast<float>(i)});
      auto* stack = stackObj->AddComponent<GateObstacle>();
      stack->bambooConfig = &config;
      stack->health = Field(bamboo, "health", 10.0f);
      stack->spawnOffset = 0.5f;
      // The settings are assigned before this call so that they are in place when the pieces are
      // built.
      stack->BuildPieces(0, gate->bambooHeight);
      // The box grows with the stack: a height of 4 gives a trigger 2.0 tall centred at 1.25, from
      // 0.25 to 2.25. It takes 80 percent of the cell's width, so neighbours in a rank do not
      // overlap.
      Trigger(stackObj, {0, 0.25f * static_cast<float>(gate->bambooHeight + 1), 0},
              {area->xOffset * 0.8f, 0.5f * static_cast<float>(gate->bambooHeight), 0.8f});
      area->obstacles.emplace_back(stack);
    }
  auto* indicatorObj = w.CreateObject("GateIndicator", gateObj);
  indicatorObj->transform().SetLocalPosition({0, 3.9f, 0.05f});
  auto* indicator = indicatorObj->AddComponent<GateIndicator>();
  Prim(w, "Track", indicatorObj, PrimitiveType::Box, Vec3(0), {4.2f * width / 6, 0.12f, 0.05f}, {0.2f, 0.2f, 0.2f, 1});
  auto* pointerRoot = w.CreateObject("PointerRoot", indicatorObj);
  // The pointer is laid out for a gate 6 wide and scaled from there. Its left edge, -2 - 0.1 =
  // -2.1, meets the end of the 4.2 track at any width; at 2.8 both come to -0.98. Changing the
  // track's size or the pointer's position alone breaks that fit.
  pointerRoot->transform().SetLocalScale({width / 6, 1, 1});
  auto* pointer = Prim(w, "Pointer", pointerRoot, PrimitiveType::Box, {-2, 0, -0.03f}, {0.2f, 0.35f, 0.06f},
                       {0.55f, 0.85f, 0.3f, 1});
  indicator->indicatorPointer = pointer;
  indicatorObj->SetActive(false);
  gate->gateIndicator = indicator;
}

// BuildGate passes the punch parent as gateObj, so the parts move along when the gate is punched.
// Only the parent and the list of the chosen material are filled; those of the other material are
// left as they were.
void AddBreakableParts(World& w, engine::SceneObject* gateObj, IncrementalGate* gate, const json& f, float width) {
  gate->isGateBreakable = true;
  gate->breakableType = EnumField(f, "breakableType", BreakableType::Stone);
  const int parts = std::max(1, Field(f, "breakableParts", 6));
  const bool wood = gate->breakableType == BreakableType::Wood;
  auto* parent = w.CreateObject(wood ? "WoodParts" : "StoneParts", gateObj);
  (wood ? gate->breakableWoodParent : gate->breakableStoneParent) = parent;
  const Color color = wood ? Color{0.55f, 0.36f, 0.18f, 1} : Color{0.55f, 0.55f, 0.58f, 1};
  // Rounds up so that the parts fit into two rows: 5 parts give (5 + 1) / 2 = 3 per row, three at
  // y = 0.8 and two at y = 2.1.
  const int perRow = std::max(1, (parts + 1) / 2);
  const float cell = width / static_cast<float>(perRow);
  for (int i = 0; i < parts; ++i) {
    // At a width of 2.8 with 3 per row a cell is about 0.93 wide, which puts the parts at about
    // -0.93, 0 and 0.93. Each box takes 92 percent of its cell, leaving a seam between neighbours.
    const float x = -width * 0.5f + cell * (static_cast<float>(i % perRow) + 0.5f);
    const float y = 0.8f + 1.3f * static_cast<float>(i / perRow);
    auto* part = Prim(w, "Part", parent, PrimitiveType::Box, {x, y, -0.2f}, {cell * 0.92f, 1.2f, 0.45f}, color);
    (wood ? gate->woodBreakableParts : gate->stoneBreakableParts).emplace_back(part);
  }
  parent->SetActive(false);
  auto* healthObj = w.CreateObject("Health", gateObj);
  auto* h = healthObj->AddComponent<Health>();
  // Fixed at 100 whatever the layout holds; a layout can set only the material and the number of
  // the parts.
  h->maxHealth = h->currentHealth = 100;
  gate->health = h;
}

engine::SceneObject* BuildGate(World& w, engine::SceneObject* parent, const json& f) {
  const float width = Field(f, "width", 2.8f);
  // root (removed when the gate goes; what an aura or orb gate switches off in the level
  // loop) > Gate (the component and its trigger) > PunchParent (what punches on hits).
  auto* root = w.CreateObject("IncrementalGate", parent);
  auto* gateObj = w.CreateObject("Gate", root);
  auto* punch = w.CreateObject("PunchParent", gateObj);
  // The component and its trigger sit on Gate and not on PunchParent, so a punch does not change
  // the area the player can touch.
  auto* gate = gateObj->AddComponent<IncrementalGate>();
  gate->rootObj = root;
  gate->punchScaleParent = punch;
  gate->gateConfig = &AssetLibrary::Shipped().Load<IncrementalGateConfig>(GameAssets::Gates);
  gate->gateType = EnumField(f, "gateType", GateType::Range);
  gate->mysteriousGateType = EnumField(f, "mysteriousGateType", GateType::Range);
  gate->auraType = EnumField(f, "auraType", AuraType::Damage);
  gate->gateValue = Field(f, "value", 5);
  gate->isIncremental = Field(f, "incremental", true);
  gate->isDamageable = Field(f, "damageable", true);
  gate->rangeMultiplier = Field(f, "rangeMultiplier", 0.1f);
  gate->fireRateMultiplier = Field(f, "fireRateMultiplier", 0.1f);
  gate->bulletCountToRemoveMystery = Field(f, "bulletCountToRemoveMystery", 5);
  gate->bulletCountPerExtraction = Field(f, "bulletCountPerExtraction", 3);
  gate->partCountPerExtraction = Field(f, "partCountPerExtraction", 1);
  gate->isHeaderEnabled = Field(f, "header", true);
  // Only a string switches the custom title on. A number or a null leaves useCustomGateTitle
  // untouched.
  if (f.is_object() && f.contains("customTitle") && f["customTitle"].is_string()) {
    gate->useCustomGateTitle = true;
    gate->customGateTitle = f["customTitle"].get<std::string>();
  }
  gate->gateTriggerLayers = PlayerMask();
  const auto& auras = AssetLibrary::Shipped().LoadList<AuraConfig>(GameAssets::Auras);
  // The gate keeps addresses of list entries, so both the list and the loop variable have to be
  // references; with copies the pointers would dangle. If an aura type is listed twice the last
  // entry wins, and if it is missing its pointer is not set here.
  for (const AuraConfig& a : auras) {
    if (a.auraType == AuraType::Damage) gate->damageAuraConfig = &a;
    if (a.auraType == AuraType::Length) gate->lengthAuraConfig = &a;
    if (a.auraType == AuraType::RotateSpeed) gate->rotateSpeedAuraConfig = &a;
  }
  // Frame: two posts and a lintel, coloured by the gate.
  auto* changer = punch->AddComponent<MrColorChanger>();
  const Color frame{0.2f, 0.5f, 0.95f, 1};
  // The posts stand at the edges of the opening. At a width of 2.8 their centres are at -1.5 and
  // 1.5, and with a thickness of 0.25 they reach out to 1.625, exactly half of the lintel's 3.25.
  // The two sizes have to be changed together.
  for (int side : {-1, 1})
    changer->colorChangeMrList.emplace_back(
        Prim(w, "Post", punch, PrimitiveType::Box, {side * (width * 0.5f + 0.1f), 1.8f, 0}, {0.25f, 3.6f, 0.3f}, frame)
            ->GetComponent<engine::MeshRenderer>());
  changer->colorChangeMrList.emplace_back(
      Prim(w, "Lintel", punch, PrimitiveType::Box, {0, 3.7f, 0}, {width + 0.45f, 0.3f, 0.3f}, frame)
          ->GetComponent<engine::MeshRenderer>());
  gate->mrColorChanger = changer;
  auto* pane = Prim(w, "Pane", punch, PrimitiveType::Box, {0, 1.8f, 0}, {width, 3.6f, 0.05f}, {0.3f, 0.6f, 1, 0.35f});
  gate->gateAreaSprite = pane->GetComponent<engine::MeshRenderer>();
  gate->gateValueText = Label(w, "ValueCanvas", punch, {0, 2.1f, -0.1f}, "+0", 110, Color::White(), {280, 130});
  auto* header = w.CreateObject("Header", punch);
  header->transform().SetLocalPosition({0, 4.3f, 0});
  Prim(w, "Plate", header, PrimitiveType::Box, Vec3(0), {width + 0.4f, 0.7f, 0.1f}, {0.1f, 0.1f, 0.15f, 0.9f});
  gate->headerObj = header;
  gate->gateTitleText = Label(w, "TitleCanvas", header, {0, 0, -0.1f}, "", 46, {1, 0.9f, 0.4f, 1}, {320, 70});
  auto* maxMarker = Label(w, "MaxCanvas", punch, {0, 1.1f, -0.1f}, "MAX", 60, {1, 0.3f, 0.3f, 1}, {200, 70});
  maxMarker->gameObject().parent()->SetActive(false);
  gate->maxText = maxMarker->gameObject().parent();
  auto* mark = w.CreateObject("QuestionMark", punch);
  auto* markCanvas = runner_templates::WorldCanvas(w, "QuestionCanvas", mark, {0, 2.0f, -0.1f}, {160, 160});
  auto* back = ui_build::Image(w, "Back", &markCanvas->gameObject(), Place::Stretch(), {0.1f, 0.1f, 0.15f, 0.8f});
  (void)back;
  auto* fill = ui_build::Image(w, "Fill", &markCanvas->gameObject(), Place::Stretch(), {0.95f, 0.75f, 0.2f, 0.9f});
  // Vertical filling from 0 lets the gate raise this colour over the dark plate as a progress
  // display.
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Vertical);
  fill->SetFillAmount(0);
  gate->questionMarkFillImg = fill;
  ui_build::Text(w, "Mark", &markCanvas->gameObject(), Place::Stretch(), "?", 140);
  mark->SetActive(false);
  gate->questionMark = mark;
  // The icons share one spot and start hidden, so the gate has to show the one that fits its type.
  auto icon = [&](const char* name, PrimitiveType type, Color c) {
    auto* o = Prim(w, name, punch, type, {0, 2.0f, -0.15f}, {0.9f, 0.9f, 0.2f}, c);
    o->SetActive(false);
    return o;
  };
  gate->doubleSwordImage = icon("DoubleSwordIcon", PrimitiveType::Box, {0.95f, 0.85f, 0.3f, 1});
  gate->damageAuraGateImage = icon("DamageAuraIcon", PrimitiveType::Sphere, {1, 0.3f, 0.2f, 1});
  gate->lengthAuraGateImage = icon("LengthAuraIcon", PrimitiveType::Sphere, {0.3f, 0.6f, 1, 1});
  gate->rotateSpeedAuraGateImage = icon("RotateAuraIcon", PrimitiveType::Sphere, {0.3f, 1, 1, 1});
  gate->orbitalOrbGateImage = icon("OrbIcon", PrimitiveType::Sphere, {0.75f, 0.45f, 1, 1});
  gate->auraGateDescriptionText = Label(w, "AuraCanvas", punch, {0, 1.0f, -0.1f}, "", 40, Color::White(), {300, 60});
  // One point serves both the sword hits and the pass effect, so moving it shifts both. HitMin and
  // HitMax below mark the edges of the opening, -1.4 and 1.4 at a width of 2.8.
  auto* hit = w.CreateObject("SwordHitPoint", gateObj);
  hit->transform().SetLocalPosition({0, 1.2f, -0.2f});
  gate->swordHitParticleTr = hit;
  auto* minP = w.CreateObject("HitMin", gateObj);
  minP->transform().SetLocalPosition({-width * 0.5f, 0, 0});
  auto* maxP = w.CreateObject("HitMax", gateObj);
  maxP->transform().SetLocalPosition({width * 0.5f, 0, 0});
  gate->swordHitParticleMinPoint = minP;
  gate->swordHitParticleMaxPoint = maxP;
  gate->gatePassParticleTr = hit;
  gate->gateCollider = Trigger(gateObj, {0, 1.8f, 0}, {width, 3.6f, 0.4f});
  // The breakable parts hang under the punch parent, but the bamboo hangs under Gate itself, so
  // the stacks stay still when the gate is punched.
  if (Field(f, "breakable", false)) AddBreakableParts(w, punch, gate, f, width);
  if (f.is_object() && f.contains("bamboo") && f["bamboo"].is_object()) AddBamboo(w, gateObj, gate, f["bamboo"], width);
  return root;
}

// ---- road enemy ----

engine::SceneObject* BuildRoadEnemy(World& w, engine::SceneObject* parent, const json& f) {
  // The root stays in place, while Enemy carries the component and is what walks. The type decides
  // the equipment: sword and shield, spear, or a sword together with a ring of swords.
  auto* root = w.CreateObject("RoadEnemy", parent);
  auto* obj = w.CreateObject("Enemy", root);
  auto* enemy = obj->AddComponent<Enemy>();
  enemy->enemyType = EnumField(f, "enemyType", RunnerEnemyType::SwordAndShield);
  enemy->health = Field(f, "health", 10);
  enemy->bounceCount = Field(f, "bounceCount", 1);
  enemy->devolveAmount = Field(f, "devolveAmount", 0.0f);
  enemy->collectableSword = runner_templates::kCollectableSword;
  enemy->collectableSwordDamageValue = Field(f, "swordDamage", 1);
  enemy->hitCountForScaleDown = Field(f, "hitCountForScaleDown", 3);
  enemy->shieldScaleDownAmount = Field(f, "shieldScaleDownAmount", 0.2f);
  enemy->demolishPower = Field(f, "demolishPower", 1.0f);
  const auto& swords = AssetLibrary::Shipped().Load<CollectableSwordContainerData>(GameAssets::CollectableSwords);
  auto* model = w.CreateObject("Model", obj);
  // Turns the figure towards negative z, where the player comes from. This affects only the
  // model's children, such as the sword hand; the shield, the spear and the ring hang on Enemy and
  // use its unturned axes.
  model->transform().SetLocalEulerAngles({0, 180, 0});
  enemy->enemyMeshTr = model;
  const RunnerEnemyType type = enemy->enemyType;
  const Color skin{0.55f, 0.8f, 0.45f, 1};
  const Color armour = type == RunnerEnemyType::Spear      ? Color{0.25f, 0.35f, 0.65f, 1}
                       : type == RunnerEnemyType::Spinning ? Color{0.55f, 0.3f, 0.65f, 1}
                                                           : Color{0.55f, 0.22f, 0.25f, 1};
  // Lists a part's renderer in enemyMesh. The helmet is built without this call, so whatever is
  // done to that list does not reach it.
  auto add = [&](engine::SceneObject* o) { enemy->enemyMesh.emplace_back(o->GetComponent<engine::MeshRenderer>()); };
  for (int side : {-1, 1})
    add(Prim(w, "Leg", model, PrimitiveType::Capsule, {0.16f * side, 0.45f, 0}, {0.22f, 0.45f, 0.22f}, {0.25f, 0.2f, 0.2f, 1}));
  add(Prim(w, "Body", model, PrimitiveType::Capsule, {0, 1.25f, 0}, {0.6f, 0.45f, 0.45f}, armour));
  add(Prim(w, "Head", model, PrimitiveType::Sphere, {0, 1.95f, 0}, Vec3(0.45f), skin));
  Prim(w, "Helmet", model, PrimitiveType::Cylinder, {0, 2.12f, 0}, {0.5f, 0.08f, 0.5f}, {0.5f, 0.5f, 0.55f, 1});
  for (int side : {-1, 1})
    add(Prim(w, "Arm", model, PrimitiveType::Capsule, {0.42f * side, 1.3f, 0}, {0.16f, 0.35f, 0.16f}, armour,
             {0, 0, 20.0f * side}));
  // Only the spear type has no sword in hand; the spinning type gets one here in addition to its
  // ring.
  if (type != RunnerEnemyType::Spear) {
    auto* hand = w.CreateObject("SwordHand", model);
    hand->transform().SetLocalPosition({0.55f, 0.6f, 0.2f});
    hand->transform().SetLocalScale(Vec3(0.7f));
    auto* sword = hand->AddComponent<EnemySword>();
    sword->collectableSwordContainerData = &swords;
    enemy->enemySword = sword;
  }
  if (type == RunnerEnemyType::SwordAndShield) {
    // The shield faces the player: whole until the first hit, then its pieces.
    const Color shield{0.75f, 0.62f, 0.25f, 1};
    enemy->shieldMesh = Prim(w, "Shield", obj, PrimitiveType::Box, {-0.35f, 1.25f, -0.45f}, {0.9f, 1.1f, 0.12f}, shield);
    auto* parts = w.CreateObject("ShieldParts", obj);
    // Same position as the whole shield, so the pieces appear exactly where it was.
    parts->transform().SetLocalPosition({-0.35f, 1.25f, -0.45f});
    const int pieces = std::max(1, Field(f, "shieldPieces", 4));
    for (int i = 0; i < pieces; ++i) {
      // The pieces take the four corners: 0 at (-0.22, 0.27), 1 at (0.22, 0.27), 2 at (-0.22,
      // -0.27) and 3 at (0.22, -0.27). The pattern then repeats, so piece 4 lies on piece 0.
      const float x = (i % 2 ? 0.22f : -0.22f), y = (i / 2 % 2 ? -0.27f : 0.27f);
      Prim(w, "ShieldPiece", parts, PrimitiveType::Box, {x, y, 0}, {0.43f, 0.53f, 0.12f}, shield);
    }
    parts->SetActive(false);
    enemy->shieldParts = parts;
    auto* effect = obj->AddComponent<SwordSkillDamageEffect>();
    effect->iceBlockInitialTarget = model;
    enemy->swordSkillDamageEffect = effect;
  } else if (type == RunnerEnemyType::Spear) {
    auto* spear = w.CreateObject("Spear", obj);
    spear->transform().SetLocalPosition({0.45f, 1.3f, 0});
    spear->transform().SetLocalEulerAngles({-20, 0, 0});
    Prim(w, "Shaft", spear, PrimitiveType::Cylinder, {0, 0, -0.6f}, {0.08f, 1.3f, 0.08f}, {0.5f, 0.33f, 0.18f, 1}, {90, 0, 0});
    Prim(w, "Head", spear, PrimitiveType::Box, {0, 0, -1.95f}, {0.16f, 0.16f, 0.4f}, {0.85f, 0.85f, 0.9f, 1}, {0, 0, 45});
    spear->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    enemy->spearTr = spear;
    // An empty object that only holds a pose: a pitch of 10 degrees against the spear's resting
    // -20, a swing of 30 degrees between them.
    auto* attack = w.CreateObject("SpearAttack", obj);
    attack->transform().SetLocalEulerAngles({10, 0, 0});
    enemy->spearAttackTarget = attack;
  } else {
    auto* ringObj = w.CreateObject("SwordRing", obj);
    auto* ring = ringObj->AddComponent<SpinningEnemySwordController>();
    ring->collectableSwordContainerData = &swords;
    ring->rotateSpeed = Field(f, "rotateSpeed", 1.5f);
    auto* rotator = w.CreateObject("Rotator", ringObj);
    rotator->transform().SetLocalPosition({0, 1.2f, 0});
    auto* rb = rotator->AddComponent<engine::Rigidbody>();
    // A kinematic body is not pushed by forces or contacts, so the ring turns only when code turns
    // it.
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    auto* holders = w.CreateObject("SwordHolders", rotator);
    ring->rotator = rotator;
    ring->swordHolders = holders;
    std::vector<int> levels = {0, 1, 0, 1};
    // A ringLevels array replaces the default completely. Entries that are not integers are
    // dropped, so [0, 1.5, 2] leaves two levels. A list with none left gives a ring without
    // holders.
    if (f.is_object() && f.contains("ringLevels") && f["ringLevels"].is_array()) {
      levels.clear();
      for (const auto& v : f["ringLevels"])
        if (v.is_number_integer()) levels.push_back(v.get<int>());
    }
    ring->swordLevels = levels;
    // Spreads the holders evenly on a circle of radius 0.5, one per level. With four levels,
    // holder 1 gets 90 degrees and stands at (0.5, 0, 0). An empty list skips the loop, so the
    // division by its size is not reached.
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(levels.size());
      const float rad = glm::radians(angle);
      auto* holder = w.CreateObject("Holder", holders);
      holder->transform().SetLocalPosition({std::sin(rad) * 0.5f, 0, std::cos(rad) * 0.5f});
      holder->transform().SetLocalEulerAngles({90, angle, 0});
      Prim(w, "Socket", holder, PrimitiveType::Sphere, Vec3(0), Vec3(0.15f), {0.3f, 0.3f, 0.3f, 1})->SetActive(false);
    }
    enemy->spinningEnemySwordController = ring;
    auto* c = holders->AddComponent<engine::BoxCollider>();
    c->SetSize({2.6f, 0.3f, 2.6f});
    // Off from the start, so the ring touches nothing until this collider is enabled.
    c->SetEnabled(false);
  }
  enemy->obstacleCollider = Trigger(obj, {0, 1.1f, 0}, {1.0f, 2.2f, 0.8f});
  auto* canvasText = Label(w, "HealthCanvas", obj, {0, 2.8f, 0}, "10", 56, {1, 0.55f, 0.5f, 1}, {200, 80});
  // The canvas object serves twice: as the health display and as the target of the damage
  // feedback.
  enemy->healthCanvas = canvasText->gameObject().parent();
  enemy->healthText = canvasText;
  enemy->damageFeedbackTarget = canvasText->gameObject().parent();
  auto* blood = w.CreateObject("BloodPoint", obj);
  blood->transform().SetLocalPosition({0, 1.3f, -0.4f});
  enemy->bloodParticleTarget = blood;
  course_drops::AddThrownMoney(w, *enemy, Field(f, "money", 3));
  // An enemy walks only when its level gives it a patrol: its markers are siblings.
  if (f.is_object() && f.contains("patrol") && f["patrol"].is_object()) {
    const json& patrol = f["patrol"];
    auto* p = obj->AddComponent<PatrolObject>();
    p->patrolObj = obj;
    // Unlike in PatrolAssembly, looping is the default and no trigger is built. The default path
    // from x = -2 to 2 takes about 1.3 seconds at a speed of 3.
    p->isPatrolLoopEnabled = Field(patrol, "loop", true);
    p->patrolSpeed = Field(patrol, "speed", 3.0f);
    // The markers hang on the root because the component moves Enemy itself; as its children they
    // would travel along with it.
    auto* begin = w.CreateObject("PatrolBegin", root);
    begin->transform().SetLocalPosition(VecField(patrol, "begin", {-2, 0, 0}));
    auto* end = w.CreateObject("PatrolEnd", root);
    end->transform().SetLocalPosition(VecField(patrol, "end", {2, 0, 0}));
    p->patrolBeginTr = begin;
    p->patrolEndTr = end;
  }
  return root;
}

// ---- patrolling breakables ----

engine::SceneObject* BuildBarrel(World& w, engine::SceneObject* parent, const json& f) {
  Assembly a = PatrolAssembly(w, "PatrolBarrel", parent, f);
  auto* target = w.CreateObject("Barrel", a.mover);
  auto* barrel = target->AddComponent<PatrolBarrel>();
  barrel->barrelHealth = Field(f, "health", 10);
  barrel->jumpDuration = Field(f, "jumpDuration", 0.75f);
  auto* body = BreakableBody(w, target, barrel, barrel->barrelHealth, 3.0f, {1, 0.85f, 0.4f, 1});
  // Holds everything visible and sits at the barrel's centre, 0.9 up, so turning it spins the
  // barrel in place instead of swinging it around its foot.
  auto* roll = w.CreateObject("Roll", body);
  roll->transform().SetLocalPosition({0, 0.9f, 0});
  auto* explosive = target->AddComponent<ExplosiveObj>();
  auto* whole = w.CreateObject("Whole", roll);
  // Turned 90 degrees about z, so the cylinder lies along x and can roll in the z direction.
  Prim(w, "Staves", whole, PrimitiveType::Cylinder, Vec3(0), {1.3f, 0.8f, 1.3f}, {0.6f, 0.38f, 0.2f, 1}, {0, 0, 90});
  for (float x : {-0.5f, 0.5f})
    Prim(w, "Hoop", whole, PrimitiveType::Cylinder, {x, 0, 0}, {1.36f, 0.06f, 1.36f}, {0.3f, 0.3f, 0.32f, 1}, {0, 0, 90});
  auto* broken = w.CreateObject("Broken", roll);
  for (int i = 0; i < 6; ++i) {
    // Six staves from x = -0.6 to 0.6, every second one set back by 0.2. Each is a separate object
    // so that the explosion can throw them one by one.
    auto* stave = Prim(w, "Stave", broken, PrimitiveType::Box, {-0.6f + 0.24f * i, 0, 0.2f * (i % 2)},
                       {0.2f, 1.2f, 0.3f}, {0.6f, 0.38f, 0.2f, 1}, {0, 0, 90});
    explosive->explosives.emplace_back(stave);
  }
  broken->SetActive(false);
  explosive->originalModel = whole;
  explosive->brokenModel = broken;
  explosive->scaleAnimDelayTime = 1.2f;
  explosive->explosionForce = 6;
  // The lid hangs on Roll beside Whole and Broken and is not among the explosives, so hiding
  // either model leaves it visible.
  barrel->exceptionPart = Prim(w, "Lid", roll, PrimitiveType::Cylinder, {0.82f, 0, 0}, {1.1f, 0.04f, 1.1f},
                               {0.45f, 0.28f, 0.15f, 1}, {0, 0, 90});
  barrel->targetCollider = Trigger(target, {0, 0.9f, 0}, {1.8f, 1.6f, 1.4f});
  AddMoney(w, target, barrel, f, 5);
  // Ties the rolling to the patrol: a barrel that never starts to move does not start its
  // animation from here.
  a.patrol->onMoveStarted.AddListener([barrel] { barrel->StartAnimLoop(); });
  return a.root;
}

engine::SceneObject* BuildChest(World& w, engine::SceneObject* parent, const json& f) {
  Assembly a = PatrolAssembly(w, "PatrolChest", parent, f);
  auto* target = w.CreateObject("Chest", a.mover);
  auto* chest = target->AddComponent<PatrolChest>();
  chest->chestHealth = Field(f, "health", 10);
  chest->jumpDuration = Field(f, "jumpDuration", 0.75f);
  chest->chestType = EnumField(f, "chestType", ChestType::ChainedChest);
  chest->chestDropItem = EnumField(f, "drop", ChestDropItem::Money);
  chest->chestColor = EnumField(f, "chestColor", ChestColor::Original);
  chest->collectableSwordPrefab = runner_templates::kCollectableSword;
  chest->collectableSwordDamage = Field(f, "swordDamage", 1);
  auto* body = BreakableBody(w, target, chest, chest->chestHealth, 2.6f, {1, 0.9f, 0.5f, 1});
  static const Color tints[] = {{0.6f, 0.4f, 0.2f, 1}, {0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1},
                                {0.2f, 0.4f, 0.85f, 1}, {0.6f, 0.3f, 0.8f, 1}};
  // The colour's enum value is the index into the tints. The clamp keeps the read within the five
  // entries, so a colour added beyond them would get the last tint.
  const Color wood = tints[std::clamp(static_cast<int>(chest->chestColor), 0, 4)];
  chest->chestMatContainerSO = &AssetLibrary::Shipped().Load<MaterialContainerSO>(GameAssets::ChestMaterials);
  // A chained chest: box, lid, gold trim and a chain across. A loot box: a crate that blows apart.
  auto* chained = w.CreateObject("ChainedChest", body);
  // Lists the renderer for recolouring and returns the object, so a call can wrap Prim. The trim,
  // the chain links and the planks are not wrapped and stay out of that list.
  auto paint = [chest](engine::SceneObject* o) {
    chest->colorableMeshRenderers.emplace_back(o->GetComponent<engine::MeshRenderer>());
    return o;
  };
  paint(Prim(w, "Box", chained, PrimitiveType::Box, {0, 0.5f, 0}, {1.6f, 1.0f, 1.1f}, wood));
  auto* cover = w.CreateObject("Cover", chained);
  // This is the hinge: it sits on the top back edge of the box, and the lid is shifted by -0.55 to
  // lie over the box again. Turning Cover therefore swings the lid open from behind.
  cover->transform().SetLocalPosition({0, 1.0f, 0.55f});
  paint(Prim(w, "Lid", cover, PrimitiveType::Box, {0, 0.15f, -0.55f}, {1.65f, 0.3f, 1.15f}, wood));
  Prim(w, "Trim", cover, PrimitiveType::Box, {0, 0.15f, -1.12f}, {0.3f, 0.32f, 0.05f}, {1, 0.82f, 0.25f, 1});
  auto* chain = w.CreateObject("Chain", chained);
  // Five links from x = -0.8 to 0.8, alternating in height and tilt so that they read as a chain.
  // At z = -0.6 they lie just in front of the box, whose face is at -0.55.
  for (int i = 0; i < 5; ++i)
    Prim(w, "Link", chain, PrimitiveType::Box, {-0.8f + 0.4f * i, 0.7f - 0.1f * (i % 2), -0.6f}, {0.3f, 0.12f, 0.06f},
         {0.7f, 0.7f, 0.75f, 1}, {0, 0, 20.0f * (i % 2 ? 1 : -1)});
  chest->chainedChestObjects.emplace_back(chained);
  chest->chain = chain;
  chest->chestCover = cover;
  auto* loot = w.CreateObject("LootBox", body);
  auto* explosive = loot->AddComponent<ExplosiveObj>();
  auto* whole = paint(Prim(w, "Crate", loot, PrimitiveType::Box, {0, 0.6f, 0}, Vec3(1.2f), wood));
  auto* broken = w.CreateObject("Broken", loot);
  for (int i = 0; i < 6; ++i)
    explosive->explosives.emplace_back(Prim(w, "Plank", broken, PrimitiveType::Box,
                                            {-0.5f + 0.2f * i, 0.6f, 0.1f * (i % 3)}, {0.2f, 1.2f, 0.3f}, wood));
  broken->SetActive(false);
  explosive->originalModel = whole;
  explosive->brokenModel = broken;
  explosive->scaleAnimDelayTime = 1.2f;
  explosive->explosionForce = 6;
  chest->lootBox = loot;
  chest->targetCollider = Trigger(target, {0, 0.7f, 0}, {1.8f, 1.4f, 1.4f});
  AddMoney(w, target, chest, f, 6);
  a.patrol->onMoveStarted.AddListener([chest] { chest->StartAnimLoop(); });
  return a.root;
}

engine::SceneObject* BuildGoblin(World& w, engine::SceneObject* parent, const json& f) {
  Assembly a = PatrolAssembly(w, "PatrolGoblin", parent, f);
  auto* target = w.CreateObject("Goblin", a.mover);
  auto* goblin = target->AddComponent<PatrolGoblin>();
  goblin->goblinHealth = Field(f, "health", 10);
  auto* body = BreakableBody(w, target, goblin, goblin->goblinHealth, 2.6f, {0.6f, 1, 0.5f, 1});
  const Color skin{0.35f, 0.7f, 0.3f, 1};
  Prim(w, "Legs", body, PrimitiveType::Capsule, {0, 0.35f, 0}, {0.4f, 0.35f, 0.3f}, {0.35f, 0.25f, 0.15f, 1});
  Prim(w, "Torso", body, PrimitiveType::Sphere, {0, 0.9f, 0}, {0.7f, 0.75f, 0.6f}, skin);
  Prim(w, "Head", body, PrimitiveType::Sphere, {0, 1.5f, 0}, Vec3(0.5f), skin);
  for (int side : {-1, 1})
    Prim(w, "Ear", body, PrimitiveType::Box, {0.32f * side, 1.6f, 0}, {0.35f, 0.08f, 0.12f}, skin, {0, 0, 25.0f * side});
  Prim(w, "Bag", body, PrimitiveType::Sphere, {0, 1.0f, 0.45f}, {0.8f, 0.8f, 0.7f}, {0.75f, 0.6f, 0.3f, 1});
  Prim(w, "BagSign", body, PrimitiveType::Box, {0, 1.0f, 0.05f}, {0.25f, 0.25f, 0.05f}, {1, 0.84f, 0.2f, 1});
  goblin->targetCollider = Trigger(target, {0, 0.9f, 0}, {1.2f, 1.8f, 1.2f});
  AddMoney(w, target, goblin, f, 6);
  // The same trigger already carries StartMovement from PatrolAssembly, so the goblin wakes as its
  // patrol starts. Going back to idle hangs on the end of the movement and not on a timer, so it
  // fits any distance and speed.
  a.trigger->onPatrolColliderTrigger.AddListener([goblin] { goblin->OnGoblinTriggered(); });
  a.patrol->onMoveStopped.AddListener([goblin] { goblin->BackToIdle(); });
  return a.root;
}

engine::SceneObject* BuildArmorStand(World& w, engine::SceneObject* parent, const json& f) {
  // The stand adds no listeners to its patrol, unlike the other three breakables, so a path in the
  // layout simply carries it along.
  Assembly a = PatrolAssembly(w, "EmptyArmorStand", parent, f);
  auto* target = w.CreateObject("ArmorStand", a.mover);
  auto* stand = target->AddComponent<EmptyArmorStand>();
  stand->armorHealth = Field(f, "health", 25);
  stand->hitCountForExtraction = Field(f, "hitCountForExtraction", 3);
  stand->limitExtraction = Field(f, "limitExtraction", false);
  stand->extractionLimit = Field(f, "extractionLimit", 0);
  stand->extractionOption = EnumField(f, "extractionOption", ExtractionOption::Random);
  stand->chestDropItem = EnumField(f, "drop", ChestDropItem::Money);
  stand->collectableSwordPrefab = runner_templates::kCollectableSword;
  stand->collectableSwordDamage = Field(f, "swordDamage", 1);
  auto* body = BreakableBody(w, target, stand, stand->armorHealth, 3.3f, {0.8f, 0.85f, 1, 1});
  const Color wood{0.45f, 0.3f, 0.18f, 1}, iron{0.72f, 0.74f, 0.8f, 1};
  Prim(w, "Base", body, PrimitiveType::Cylinder, {0, 0.08f, 0}, {1.1f, 0.08f, 1.1f}, wood);
  Prim(w, "Pole", body, PrimitiveType::Cylinder, {0, 1.2f, 0}, {0.12f, 1.1f, 0.12f}, wood);
  Prim(w, "Bar", body, PrimitiveType::Box, {0, 1.95f, 0}, {1.2f, 0.1f, 0.1f}, wood);
  const struct {
    const char* name;
    Vec3 pos, scale;
    PrimitiveType type;
  } pieces[] = {{"Helm", {0, 2.45f, 0}, Vec3(0.55f), PrimitiveType::Sphere},
                {"Chest", {0, 1.5f, 0}, {0.8f, 0.8f, 0.45f}, PrimitiveType::Box},
                {"LeftPauldron", {-0.55f, 1.9f, 0}, {0.35f, 0.25f, 0.45f}, PrimitiveType::Box},
                {"RightPauldron", {0.55f, 1.9f, 0}, {0.35f, 0.25f, 0.45f}, PrimitiveType::Box},
                {"Belt", {0, 1.0f, 0}, {0.85f, 0.2f, 0.5f}, PrimitiveType::Box}};
  // The upper bound is the number of rows in the table, so the loop cannot read past its end; a
  // new row needs a new bound. Parts are taken from the top of the table: a value of 2 gives only
  // the helm and the chest.
  const int count = std::clamp(Field(f, "pieces", 5), 1, 5);
  for (int i = 0; i < count; ++i)
    stand->armorBreakableParts.emplace_back(
        Prim(w, pieces[i].name, body, pieces[i].type, pieces[i].pos, pieces[i].scale, iron));
  stand->targetCollider = Trigger(target, {0, 1.3f, 0}, {1.4f, 2.6f, 1.0f});
  AddMoney(w, target, stand, f, 6);
  return a.root;
}

engine::SceneObject* BambooPiece(World& w, engine::SceneObject* parent, int level, bool top) {
  static const Color greens[] = {{0.45f, 0.75f, 0.25f, 1}, {0.3f, 0.7f, 0.35f, 1}, {0.7f, 0.75f, 0.25f, 1},
                                 {0.25f, 0.6f, 0.55f, 1}, {0.85f, 0.7f, 0.2f, 1}};
  // Levels above 4 reuse the last tint, so a config with more entries than colours still builds.
  const Color c = greens[std::clamp(level, 0, 4)];
  auto* piece = w.CreateObject(top ? "BambooTop" : "BambooPiece", parent);
  Prim(w, "Stalk", piece, PrimitiveType::Cylinder, Vec3(0), {0.35f, 0.22f, 0.35f}, c);
  // The ring is the stalk's colour at 70 percent: level 0 turns (0.45, 0.75, 0.25) into (0.315,
  // 0.525, 0.175).
  Prim(w, "Node", piece, PrimitiveType::Cylinder, {0, 0.22f, 0}, {0.4f, 0.03f, 0.4f},
       {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1});
  if (top) Prim(w, "Leaf", piece, PrimitiveType::Box, {0.2f, 0.3f, 0}, {0.4f, 0.03f, 0.15f}, {0.3f, 0.85f, 0.3f, 1}, {0, 0, 30});
  return piece;
}

}  // namespace

void Register() {
  engine::Templates::Register(kIncrementalGate, BuildGate);
  engine::Templates::Register(kRoadEnemy, BuildRoadEnemy);
  engine::Templates::Register(kPatrolBarrel, BuildBarrel);
  engine::Templates::Register(kPatrolChest, BuildChest);
  engine::Templates::Register(kPatrolGoblin, BuildGoblin);
  engine::Templates::Register(kEmptyArmorStand, BuildArmorStand);
  // The bamboo names come from the config and not from constants. Each entry gives two templates,
  // an ordinary piece and a top piece with a leaf.
  const auto& bamboo = AssetLibrary::Shipped().Load<BambooConfig>(GameAssets::Bamboo);
  for (std::size_t i = 0; i < bamboo.bambooConfigs.size(); ++i) {
    // The lambdas capture this by value because they run after the loop has ended. Entry 2 of the
    // config thus keeps level 2 and the third tint.
    const int level = static_cast<int>(i);
    engine::Templates::Register(bamboo.bambooConfigs[i].bambooPart, [level](World& w, engine::SceneObject* p, const json&) {
      return BambooPiece(w, p, level, false);
    });
    engine::Templates::Register(bamboo.bambooConfigs[i].bambooLastPart,
                                [level](World& w, engine::SceneObject* p, const json&) { return BambooPiece(w, p, level, true); });
  }
  // Includes the road objects, so a single call to Register covers them as well.
  RegisterRoadObjects();
}

}  // namespace course_templates
