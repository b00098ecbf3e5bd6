/*
 * Turns the hub's JSON layout into scene objects. BuildHubLayout makes an inactive root, parses
 * the file and hands each entry to a Builder, which picks a template by name and puts together
 * primitives, labels, triggers, navigation obstacles and the gameplay components. What those
 * components need from outside comes in through HubBuildRefs, and the start point, pads, gates and
 * areas are collected in HubBuild for the caller. A layout that can't be read still yields a bare
 * ground and a start point. The root is handed back inactive, so the caller has to switch it on.
 */
#include "game/hub/HubBuilder.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Light.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/data/AssetLibrary.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/flow/CurrencyManager.h"
#include "game/hub/HubAreaHighlighter.h"
#include "game/hub/HubCharacterController.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubManager.h"
#include "game/runner/RunnerTemplates.h"
#include "game/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using engine::World;
using runner_templates::Field;
using runner_templates::Prim;
using ui_build::Place;

constexpr Color kGrass{0.45f, 0.72f, 0.38f, 1};
constexpr Color kGrassDark{0.33f, 0.55f, 0.3f, 1};
constexpr Color kSand{0.9f, 0.8f, 0.58f, 1};
constexpr Color kStone{0.62f, 0.6f, 0.58f, 1};
constexpr Color kWood{0.55f, 0.36f, 0.2f, 1};
constexpr Color kLeaf{0.2f, 0.55f, 0.25f, 1};

// All or nothing: anything but an array of exactly three numbers gives the whole fallback, so [1,
// 2] doesn't become (1, 2, 0). The element types are checked first because get<float> throws on a
// string.
Vec3 ReadVec3(const nlohmann::json& j, Vec3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  for (const auto& v : j)
    if (!v.is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// The key is tested with contains because reading a missing key from a const json object is
// undefined. Four numbers are required: a color without alpha, such as [1, 0, 0], gives the
// fallback.
Color ReadColor(const nlohmann::json& fields, const char* key, Color fallback) {
  if (!fields.is_object() || !fields.contains(key)) return fallback;
  const auto& j = fields[key];
  if (!j.is_array() || j.size() != 4) return fallback;
  for (const auto& v : j)
    if (!v.is_number()) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

// The center is relative to the object and defaults to its origin, so for an object whose origin
// is on the ground the caller passes half the height as y.
engine::nav::NavMeshObstacle* BoxObstacle(SceneObject* obj, Vec3 size, Vec3 center = Vec3(0)) {
  auto* o = obj->AddComponent<engine::nav::NavMeshObstacle>();
  o->shape = engine::nav::NavMeshObstacleShape::Box;
  o->size = size;
  o->center = center;
  return o;
}

engine::nav::NavMeshObstacle* RoundObstacle(SceneObject* obj, float radius, float height) {
  auto* o = obj->AddComponent<engine::nav::NavMeshObstacle>();
  o->shape = engine::nav::NavMeshObstacleShape::Capsule;
  o->radius = radius;
  o->height = height;
  // Raised by half its height, the obstacle stands on the object's origin: a height of 3 puts the
  // center at 1.5.
  o->center = {0, height / 2, 0};
  return o;
}

// A sign: tilted toward the camera, or lying on the ground (tilt 90).
engine::ui::Text* Label(World& w, SceneObject* parent, const char* name, Vec3 pos, const std::string& text,
                        Color color, float size = 64, float tilt = 40) {
  auto* canvas = runner_templates::WorldCanvas(w, name, parent, pos, {420, 110});
  canvas->gameObject().transform().SetLocalEulerAngles({tilt, 0, 0});
  auto* back = ui_build::Image(w, "LabelBack", &canvas->gameObject(), Place::Stretch(), {0.1f, 0.1f, 0.14f, 0.55f});
  // The sign only shows text, so it mustn't catch pointer hits meant for something else.
  back->SetRaycastTarget(false);
  return ui_build::Text(w, "LabelText", &back->gameObject(), Place::Stretch(), text, size, color);
}

// Raised by half its height so that the box starts at the object's origin: with a y size of 2 it
// reaches from 0 to 2 instead of being half buried. As a trigger it reports the character without
// blocking it, which is what the pads' OnTriggerStay needs.
engine::BoxCollider* Trigger(SceneObject* obj, Vec3 size) {
  auto* c = obj->AddComponent<engine::BoxCollider>();
  c->SetSize(size);
  c->SetCenter({0, size.y / 2, 0});
  c->SetIsTrigger(true);
  return c;
}

// A flat ring on the ground with a fill image that a pad charges.
engine::ui::Image* PadFill(World& w, SceneObject* parent, float diameter, Color color) {
  // The canvas is sized at 100 units per unit of diameter, so 3.0 gives 300 by 300. The lift of
  // 0.06 keeps it above the discs, which are centered at 0.04 or lower.
  auto* canvas = runner_templates::WorldCanvas(w, "PadCanvas", parent, {0, 0.06f, 0}, {diameter * 100, diameter * 100});
  canvas->gameObject().transform().SetLocalEulerAngles({90, 0, 0});
  auto* ring = ui_build::Image(w, "PadRing", &canvas->gameObject(), Place::Stretch(), {1, 1, 1, 0.35f});
  ring->SetSprite("UiCircle");
  ring->SetRaycastTarget(false);
  // Made after the ring, so it is drawn over it and the pale ring shows where the fill hasn't
  // reached yet.
  auto* fill = ui_build::Image(w, "PadFill", &canvas->gameObject(), Place::Stretch(), color);
  fill->SetSprite("UiCircle");
  // The fill amount only has an effect on an image of the Filled type. WaitForActionHubArea drives
  // it from 0 to 1, so 0.25 shows a quarter of the circle.
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Radial360);
  fill->SetFillAmount(0);
  fill->SetRaycastTarget(false);
  return fill;
}

// A bouncing arrow over an area.
HubAreaHighlighter* Highlighter(World& w, SceneObject* area, HightLighterType type, Color color) {
  // The highlighter gets an object of its own below the area. HubAreaHighlighter hides itself by
  // deactivating its own object, and on the area's object that would take the whole area with it.
  auto* obj = w.CreateObject("AreaHighlighter", area);
  auto* h = obj->AddComponent<HubAreaHighlighter>();
  h->highLighterType = type;
  auto* arrow = w.CreateObject("HighlighterArrow", obj);
  arrow->transform().SetLocalPosition({0, 3.6f, 0});
  Prim(w, "ArrowShaft", arrow, PrimitiveType::Box, {0, 0.45f, 0}, {0.28f, 0.7f, 0.28f}, color);
  // Turned on two axes, the cube shows a corner downward and reads as an arrow tip.
  Prim(w, "ArrowHead", arrow, PrimitiveType::Box, {0, 0, 0}, {0.55f, 0.55f, 0.55f}, color, {45, 0, 45});
  auto* target = w.CreateObject("HighlighterTarget", obj);
  // Arrow and target share a parent, so their local positions compare directly. The arrow moves
  // between 3.6 and 2.9, taking 0.6 s each way.
  target->transform().SetLocalPosition({0, 2.9f, 0});
  h->highlighterArrow = arrow;
  h->targetAnimPos = target;
  h->animDuration = 0.6f;
  h->highlightEase = engine::tween::Ease::InOutSine;
  return h;
}

// The rim is wider than the disc and set lower, so a white border of 0.2 stays visible around it:
// (3.4 - 3.0) / 2. The disc is returned, not the rim.
SceneObject* AreaDisc(World& w, SceneObject* area, Color color) {
  Prim(w, "AreaRim", area, PrimitiveType::Cylinder, {0, 0.02f, 0}, {3.4f, 0.02f, 3.4f}, {1, 1, 1, 1});
  return Prim(w, "AreaDisc", area, PrimitiveType::Cylinder, {0, 0.04f, 0}, {3.0f, 0.02f, 3.0f}, color);
}

// Lives for one build. It keeps references to the refs and the result, so both must outlive it,
// and the result is filled in while entries are processed.
class Builder {
 public:
  Builder(World& w, const HubBuildRefs& refs, HubBuild& out) : w_(w), refs_(refs), out_(out) {}

  // The object is made and placed before the template is known, so an entry with an unknown
  // template leaves an empty object behind along with the warning. Without a name the entry is
  // called after its template.
  void Object(const nlohmann::json& entry) {
    const std::string tmpl = entry.value("template", "");
    const std::string name = entry.value("name", tmpl);
    // Missing fields become an empty object, which lets the template methods fall back to their
    // own defaults.
    const nlohmann::json fields = entry.contains("fields") ? entry["fields"] : nlohmann::json::object();
    SceneObject* obj = w_.CreateObject(name, out_.root);
    obj->transform().SetLocalPosition(ReadVec3(entry.contains("position") ? entry["position"] : nlohmann::json(), Vec3(0)));
    // The layout can turn an object around the vertical axis only; any tilt belongs to the parts
    // that a template builds.
    obj->transform().SetLocalEulerAngles({0, entry.value("yaw", 0.0f), 0});
    if (tmpl == "HubGround") return Ground(obj, fields);
    if (tmpl == "HubPath") return Path(obj, fields);
    if (tmpl == "HubCharacterStart") {
      // The start is a bare object of which only the transform matters. If the layout has several,
      // the last one counts.
      out_.characterStart = obj;
      return;
    }
    if (tmpl == "RunwayPad") return Runway(obj);
    if (tmpl == "LootSellArea" || tmpl == "DiamondSellArea") return SellArea(obj, fields, tmpl == "LootSellArea");
    if (tmpl == "BlackSmithArea") return BlackSmith(obj, fields);
    if (tmpl == "HeroUpgradeArea") return HeroArea(obj, fields);
    if (tmpl == "ArenaGate") return Gate(obj, fields);
    if (tmpl == "Fountain") return Fountain(obj, fields);
    if (tmpl == "Tree") return Tree(obj, fields);
    if (tmpl == "Rock") return Rock(obj, fields);
    if (tmpl == "Fence") return Fence(obj, fields);
    engine::Log::Warning("Hub layout: no template named '" + tmpl + "'");
  }

  SceneObject* ground = nullptr;

 private:
  void Ground(SceneObject* obj, const nlohmann::json& f) {
    ground = obj;
    const float width = Field(f, "width", 30.0f), length = Field(f, "length", 46.0f);
    obj->AddComponent<engine::MeshRenderer>(PrimitiveType::Plane, kGrass);
    // A plane measures 10 by 10 at scale 1, hence the division: a width of 30 gives a scale of 3
    // and a length of 46 gives 4.6.
    obj->transform().SetLocalScale({width / 10, 1, length / 10});
    auto* surface = obj->AddComponent<engine::nav::NavMeshSurface>();
    // The walkable mesh keeps this distance from edges and obstacles, so gaps between props
    // narrower than about 0.9 are closed to the character.
    surface->agentRadius = 0.45f;
    surface->cellSize = 0.25f;
    auto* baker = obj->AddComponent<SelfBakerNavMeshSurface>();
    baker->navMeshSurface = surface;
    // The meadow around the walkable yard (not under the surface: not walkable).
    SceneObject* meadow = w_.CreateObject("Meadow", out_.root);
    // Slightly lower than the yard, so the two planes don't flicker where they overlap. It hangs
    // under the root because the ground's uneven scale would stretch a child. Its scale of 12
    // makes it 120 by 120.
    meadow->transform().SetLocalPosition({0, -0.05f, 0});
    meadow->transform().SetLocalScale({12, 1, 12});
    meadow->AddComponent<engine::MeshRenderer>(PrimitiveType::Plane, kGrassDark);
  }

  void Path(SceneObject* obj, const nlohmann::json& f) {
    obj->AddComponent<engine::MeshRenderer>(PrimitiveType::Box, kSand);
    // A box measures 1 at scale 1, so the sizes go in undivided, unlike the ground plane's. It is
    // centered on its object, so at height 0 only the upper 0.02 shows above the ground.
    obj->transform().SetLocalScale({Field(f, "width", 4.0f), 0.04f, Field(f, "length", 10.0f)});
    // Drawn on the ground, outside the surface: the ground alone is what is walked.
  }

  void Runway(SceneObject* obj) {
    Prim(w_, "RunwayStrip", obj, PrimitiveType::Box, {0, 0.03f, -1.2f}, {3.6f, 0.04f, 4.2f}, {0.25f, 0.27f, 0.32f, 1});
    // The marks sit at z -2.6, -1.4 and -0.2, all within the strip, which runs from -3.3 to 0.9.
    for (int i = 0; i < 3; ++i)
      Prim(w_, "RunwayMark", obj, PrimitiveType::Box, {0, 0.06f, -2.6f + 1.2f * static_cast<float>(i)},
           {0.3f, 0.02f, 0.7f}, {1, 1, 1, 1});
    AreaDisc(w_, obj, {0.25f, 0.55f, 0.95f, 1});
    auto* pad = obj->AddComponent<WaitForActionHubArea>();
    // The trigger has to be on the pad's own object, because the pad's Awake looks for its
    // collider there. It is smaller than the disc, so the character must be properly on it to
    // start charging.
    Trigger(obj, {2.6f, 2, 2.6f});
    // Pads are gate pads by default. Left at true, a full charge would start a jump into a portal
    // instead of passing to the runner.
    pad->isArenaGateArea = false;
    pad->hubManager = refs_.hub;
    pad->hubCharacterController = refs_.character;
    pad->areaChargingFillImg = PadFill(w_, obj, 3.0f, {0.4f, 0.8f, 1, 0.9f});
    Label(w_, obj, "RunwayLabel", {0, 0.07f, 2.0f}, "TO THE RUNNER", {0.7f, 0.9f, 1, 1}, 52, 90);
    out_.pads.push_back(pad);
  }

  // The part that the sell, blacksmith and hero areas share: disc, component, trigger, ground
  // label and the entry in the area list. Area must have the three fields set here and convert to
  // the list's element type. The concrete type is returned so that the caller can set the fields
  // only that type has. Gates don't come through here, as their trigger sits on a separate pad.
  template <class Area>
  Area* AreaBase(SceneObject* obj, AreaType type, Color color, const std::string& label) {
    AreaDisc(w_, obj, color);
    auto* area = obj->AddComponent<Area>();
    area->areaType = type;
    area->interactionCollider = Trigger(obj, {3.0f, 2, 3.0f});
    area->interactionAreaIndicator = obj;
    Label(w_, obj, "AreaLabel", {0, 0.07f, -2.2f}, label, {1, 1, 1, 1}, 56, 90);
    out_.areas.push_back(area);
    return area;
  }

  // Both kinds differ in component, currency, prop and side of the disc. The wiring they share is
  // done once at the end through the base pointer, which both branches set.
  void SellArea(SceneObject* obj, const nlohmann::json& f, bool loot) {
    const Color color = loot ? Color{0.85f, 0.6f, 0.25f, 1} : Color{0.35f, 0.75f, 0.95f, 1};
    SellingAreaBase* area = nullptr;
    // The sold currency's crate or crystal beside the disc.
    SceneObject* prop = w_.CreateObject("SellProp", obj);
    prop->transform().SetLocalPosition({loot ? -2.4f : 2.4f, 0, 0.6f});
    if (loot) {
      auto* a = AreaBase<LootSellingArea>(obj, AreaType::LootSellArea, color, Field<std::string>(f, "label", "SELL"));
      // Without a currency library the field is null and the area is built all the same.
      a->spoilSo = refs_.currencies ? refs_.currencies->GetCurrencySO(CurrencySystem::CurrencyType::Soft,
                                                                       CurrencySystem::SoftCurrencyType::SpoilsOfWar)
                                    : nullptr;
      // The prop, not the disc, is the animation target, so it is made before the area's fields
      // are set.
      a->lootFbTargetAnimPoint = prop;
      Prim(w_, "Chest", prop, PrimitiveType::Box, {0, 0.45f, 0}, {1.3f, 0.9f, 0.9f}, kWood);
      Prim(w_, "ChestLid", prop, PrimitiveType::Box, {0, 0.95f, 0}, {1.36f, 0.18f, 0.96f}, {0.95f, 0.75f, 0.2f, 1});
      Highlighter(w_, obj, HightLighterType::SpoilsOfWarSellArea, {1, 0.8f, 0.25f, 1});
      area = a;
    } else {
      auto* a = AreaBase<DiamondSellingArea>(obj, AreaType::DiamondSellArea, color, Field<std::string>(f, "label", "SELL"));
      a->diamondSo = refs_.currencies ? refs_.currencies->GetCurrencySO(CurrencySystem::CurrencyType::Soft,
                                                                         CurrencySystem::SoftCurrencyType::Diamond)
                                      : nullptr;
      a->diamondFbTargetAnimPoint = prop;
      Prim(w_, "Pedestal", prop, PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.9f, 0.3f, 0.9f}, kStone);
      Prim(w_, "Crystal", prop, PrimitiveType::Box, {0, 1.1f, 0}, {0.6f, 0.6f, 0.6f}, {0.45f, 0.85f, 1, 1}, {45, 0, 45});
      // None listens for no event, so a change of spoils leaves this arrow alone. Of the
      // highlighter's own rules only the arena count in Start can hide it.
      Highlighter(w_, obj, HightLighterType::None, {0.5f, 0.85f, 1, 1});
      area = a;
    }
    // The prop is 2.4 to the side and the obstacle's radius is 0.8, so the obstacle begins 1.6
    // from the center and stays clear of the trigger, which ends at 1.5.
    RoundObstacle(prop, 0.8f, 1.5f);
    area->hubManager = refs_.hub;
    area->hubCurrencyTransferHandler = refs_.transfer;
    area->interactionColliderObj = obj;
  }

  void BlackSmith(SceneObject* obj, const nlohmann::json& f) {
    auto* area = AreaBase<SwordBuyingArea>(obj, AreaType::BlackSmithArea, {0.8f, 0.4f, 0.25f, 1},
                                           Field<std::string>(f, "label", "BLACKSMITH"));
    area->hubUIManager = refs_.ui;
    // The forge: a hut with a chimney and an anvil by the disc.
    SceneObject* forge = w_.CreateObject("Forge", obj);
    forge->transform().SetLocalPosition({-2.6f, 0, 2.4f});
    Prim(w_, "ForgeWalls", forge, PrimitiveType::Box, {0, 1.1f, 0}, {2.6f, 2.2f, 2.2f}, {0.7f, 0.55f, 0.42f, 1});
    Prim(w_, "ForgeRoof", forge, PrimitiveType::Box, {0, 2.45f, 0}, {3.0f, 0.5f, 2.6f}, {0.6f, 0.22f, 0.18f, 1});
    Prim(w_, "Chimney", forge, PrimitiveType::Box, {0.8f, 3.0f, 0.4f}, {0.5f, 1.2f, 0.5f}, kStone);
    Prim(w_, "ForgeGlow", forge, PrimitiveType::Box, {0, 0.6f, -1.12f}, {1.0f, 0.7f, 0.05f}, {1, 0.55f, 0.15f, 1});
    // One box stands for the whole hut. It is 0.1 wider than the walls on each side, and its
    // center at half the height puts its base on the ground.
    BoxObstacle(forge, {2.8f, 3, 2.4f}, {0, 1.5f, 0});
    SceneObject* anvil = w_.CreateObject("Anvil", obj);
    anvil->transform().SetLocalPosition({2.1f, 0, 1.6f});
    Prim(w_, "AnvilFoot", anvil, PrimitiveType::Box, {0, 0.3f, 0}, {0.4f, 0.6f, 0.4f}, {0.3f, 0.3f, 0.33f, 1});
    Prim(w_, "AnvilTop", anvil, PrimitiveType::Box, {0, 0.7f, 0}, {0.9f, 0.25f, 0.45f}, {0.35f, 0.35f, 0.4f, 1});
    RoundObstacle(anvil, 0.5f, 1);
    // No event hides this arrow; AreaHighlightHandler switches the blacksmith area's highlight
    // from the sword state instead.
    Highlighter(w_, obj, HightLighterType::None, {1, 0.55f, 0.3f, 1});
  }

  void HeroArea(SceneObject* obj, const nlohmann::json& f) {
    auto* area = AreaBase<HubCharUpgradeArea>(obj, AreaType::CharacterUpgradeArea, {0.55f, 0.4f, 0.9f, 1},
                                              Field<std::string>(f, "label", "HERO"));
    area->hubUIManager = refs_.ui;
    // A training dummy and a banner.
    SceneObject* dummy = w_.CreateObject("TrainingDummy", obj);
    dummy->transform().SetLocalPosition({2.5f, 0, 2.0f});
    Prim(w_, "DummyPole", dummy, PrimitiveType::Cylinder, {0, 0.8f, 0}, {0.15f, 0.8f, 0.15f}, kWood);
    Prim(w_, "DummyBody", dummy, PrimitiveType::Capsule, {0, 1.4f, 0}, {0.6f, 0.5f, 0.6f}, {0.85f, 0.75f, 0.5f, 1});
    Prim(w_, "DummyHead", dummy, PrimitiveType::Sphere, {0, 2.1f, 0}, Vec3(0.45f), {0.85f, 0.75f, 0.5f, 1});
    RoundObstacle(dummy, 0.5f, 2.3f);
    SceneObject* banner = w_.CreateObject("Banner", obj);
    banner->transform().SetLocalPosition({-2.4f, 0, 2.2f});
    Prim(w_, "BannerPole", banner, PrimitiveType::Cylinder, {0, 1.5f, 0}, {0.12f, 1.5f, 0.12f}, kWood);
    // Shifted sideways so that the cloth hangs from 0.05 to 0.85, on one side of the pole.
    Prim(w_, "BannerCloth", banner, PrimitiveType::Box, {0.45f, 2.3f, 0}, {0.8f, 1.0f, 0.05f}, {0.55f, 0.4f, 0.9f, 1});
    RoundObstacle(banner, 0.3f, 3);
    // This type makes the highlighter hide itself at the first hero upgrade, provided an upgrade
    // manager was injected.
    Highlighter(w_, obj, HightLighterType::HeroUpgradeArea, {0.75f, 0.6f, 1, 1});
  }

  // The class and the arena type are separate fields: the class picks the gate component, the type
  // picks the battlefields its pad can start. An unknown value falls back to Forest in both, each
  // on its own, so a new gate needs both set.
  void Gate(SceneObject* obj, const nlohmann::json& f) {
    const std::string cls = Field<std::string>(f, "gateClass", "Forest");
    ArenaGateBase* gate = nullptr;
    if (cls == "Desert") gate = obj->AddComponent<DesertArenaGate>();
    else if (cls == "Volcano") gate = obj->AddComponent<VolcanoArenaGate>();
    else gate = obj->AddComponent<ForestArenaGate>();
    const ArenaType type = EnumFromName<ArenaType>(Field<std::string>(f, "arenaType", "Forest")).value_or(ArenaType::Forest);
    const Color color = ReadColor(f, "color", {0.6f, 0.6f, 0.6f, 1});
    const std::string title = Field<std::string>(f, "title", "ARENA");
    gate->alwaysActivated = Field(f, "alwaysActivated", false);
    // Held by reference on purpose: the gate and its pad keep pointers to elements of this list,
    // so it must outlive the hub and must not be copied here or reallocated later.
    const auto& battlefields = AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields);
    const std::string prev = Field<std::string>(f, "prevBattlefield", "");
    // The title has to match exactly. If no battlefield has it, the field keeps its default.
    for (const auto& b : battlefields)
      if (b.battleFieldTitle == prev) gate->prevArenaBattleFieldSO = &b;
    gate->areaType = AreaType::BlackSmithArea;  // gates are reached through their pads, not by type
    gate->gateAreaStr = title;
    gate->gateAreaLockedStr = title + " - LOCKED";
    // The arch.
    for (int side : {-1, 1}) {
      // The pillars stand at -1.9 and 1.9 and are 0.7 wide, which leaves an opening of 3.1 between
      // them, the width of the portal surface.
      SceneObject* pillar = Prim(w_, "GatePillar", obj, PrimitiveType::Box, {1.9f * static_cast<float>(side), 1.8f, 0},
                                 {0.7f, 3.6f, 0.7f}, kStone);
      BoxObstacle(pillar, {1, 1, 1});
    }
    Prim(w_, "GateLintel", obj, PrimitiveType::Box, {0, 3.85f, 0}, {4.6f, 0.6f, 0.9f}, color);
    // Closes the opening for navigation, so the character can't walk through the arch; the way in
    // is the jump that the pad starts.
    BoxObstacle(w_.CreateObject("GateWall", obj), {4.6f, 4, 0.6f}, {0, 2, 0.2f});
    SceneObject* portal = w_.CreateObject("ArenaGatePortal", obj);
    // The disc is turned upright, so its third size becomes its height: 3.4 around 1.75 reaches
    // from 0.05 to 3.45. The gate's red and green are scaled and lifted while blue stays at 1, so
    // a red or green of 0.5 becomes 0.6 and each portal keeps a bluish tint.
    Prim(w_, "PortalSurface", portal, PrimitiveType::Cylinder, {0, 1.75f, 0}, {3.1f, 0.05f, 3.4f},
         {color.r * 0.6f + 0.3f, color.g * 0.6f + 0.3f, 1, 0.85f}, {90, 0, 0});
    auto* particle = portal->AddComponent<engine::ParticleSystem>();
    particle->settings.loop = true;
    particle->settings.startColor = {1, 1, 1, 0.8f};
    particle->settings.shapeRadius = 1.2f;
    particle->settings.startSpeed = 0.6f;
    particle->settings.startLifetime = 1.2f;
    particle->settings.startSize = 0.15f;
    // The pad's Awake reads this as the normal rate and returns to it after charging, so a change
    // here also changes the resting look.
    particle->emission().rateOverTime = 8;
    portal->transform().SetLocalPosition({0, 0, -0.1f});
    // Surface and particles hang under this one object, so switching it shows or hides both.
    gate->arenaGatePortal = portal;
    SceneObject* chain = w_.CreateObject("ArenaChainLock", obj);
    // Further forward than the portal at -0.1, so the crossed chains and the padlock appear in
    // front of it, on the side of the pad.
    chain->transform().SetLocalPosition({0, 1.75f, -0.3f});
    Prim(w_, "ChainA", chain, PrimitiveType::Box, {0, 0, 0}, {4.2f, 0.25f, 0.12f}, {0.3f, 0.3f, 0.33f, 1}, {0, 0, 40});
    Prim(w_, "ChainB", chain, PrimitiveType::Box, {0, 0, 0}, {4.2f, 0.25f, 0.12f}, {0.3f, 0.3f, 0.33f, 1}, {0, 0, -40});
    Prim(w_, "Padlock", chain, PrimitiveType::Box, {0, 0, -0.1f}, {0.7f, 0.6f, 0.3f}, {0.95f, 0.75f, 0.2f, 1});
    gate->arenaChainLockObj = chain;
    gate->gateAreaText = Label(w_, obj, "GateLabel", {0, 4.9f, 0}, title, {1, 1, 1, 1}, 54);
    // The charging pad in front of the arch.
    SceneObject* padObj = w_.CreateObject("GatePad", obj);
    // The pad stays a child of the gate's object because its Awake searches the parents for the
    // gate, and without one it would charge regardless of the gate's state.
    padObj->transform().SetLocalPosition({0, 0, -3.0f});
    Prim(w_, "PadBase", padObj, PrimitiveType::Cylinder, {0, 0.03f, 0}, {2.8f, 0.03f, 2.8f}, color);
    auto* pad = padObj->AddComponent<WaitForActionHubArea>();
    // Gate and pad share this one collider: the gate gets it here, and the pad finds it on its own
    // object in Awake.
    gate->interactionCollider = Trigger(padObj, {2.4f, 2, 2.4f});
    pad->isArenaGateArea = true;
    pad->arenaType = type;
    // The order of the shipped list is kept, and it matters: the pad falls back to the first entry
    // when the remote map style matches none.
    for (const auto& b : battlefields)
      if (b.arenaType == type) pad->battlefieldConfigs.push_back(&b);
    pad->hubManager = refs_.hub;
    pad->hubCharacterController = refs_.character;
    pad->areaChargingFillImg = PadFill(w_, padObj, 2.6f, {1, 1, 1, 0.85f});
    // The jump aims at the portal object's origin, which is at ground level, not at the middle of
    // the surface.
    pad->hubCharacterJumpTarget = portal;
    pad->portalParticle = particle;
    out_.pads.push_back(pad);
    out_.gates.push_back(gate);
    out_.areas.push_back(gate);
  }

  void Fountain(SceneObject* obj, const nlohmann::json& f) {
    const float r = Field(f, "radius", 1.6f);
    // A cylinder's scale gives its diameter but only half its height, so the basin is 2r wide and
    // reaches from 0 to 0.7. The water is 0.4 narrower, which leaves a stone rim of 0.2 around it.
    Prim(w_, "Basin", obj, PrimitiveType::Cylinder, {0, 0.35f, 0}, {2 * r, 0.35f, 2 * r}, kStone);
    Prim(w_, "Water", obj, PrimitiveType::Cylinder, {0, 0.62f, 0}, {2 * r - 0.4f, 0.05f, 2 * r - 0.4f},
         {0.35f, 0.65f, 0.95f, 1});
    Prim(w_, "Spout", obj, PrimitiveType::Cylinder, {0, 1.1f, 0}, {0.4f, 0.6f, 0.4f}, kStone);
    Prim(w_, "Splash", obj, PrimitiveType::Sphere, {0, 1.8f, 0}, Vec3(0.5f), {0.7f, 0.88f, 1, 0.8f});
    RoundObstacle(obj, r, 2);
  }

  void Tree(SceneObject* obj, const nlohmann::json& f) {
    const float h = Field(f, "height", 3.5f);
    // Position and scale both use 0.3 of the height, so the trunk runs from the ground to 0.6 of
    // it: 2.1 for a tree of 3.5. The crown's center, at 0.75, moves with the height, but the
    // crown's size is fixed.
    Prim(w_, "Trunk", obj, PrimitiveType::Cylinder, {0, h * 0.3f, 0}, {0.45f, h * 0.3f, 0.45f}, kWood);
    Prim(w_, "Crown", obj, PrimitiveType::Sphere, {0, h * 0.75f, 0}, {2.2f, 2.0f, 2.2f}, kLeaf);
    Prim(w_, "CrownTop", obj, PrimitiveType::Sphere, {0.2f, h * 0.75f + 0.9f, 0.1f}, Vec3(1.4f), {0.28f, 0.65f, 0.3f, 1});
    // Only the trunk blocks the way; the crown is 2.2 wide and the character can pass under its
    // edge.
    RoundObstacle(obj, 0.5f, h);
  }

  void Rock(SceneObject* obj, const nlohmann::json& f) {
    const float s = Field(f, "size", 1.0f);
    // At size 1 the center is at 0.35 and half the height is 0.45, so before the tilt the rock
    // sinks about 0.1 into the ground instead of balancing on it.
    Prim(w_, "Rock", obj, PrimitiveType::Sphere, {0, 0.35f * s, 0}, {1.4f * s, 0.9f * s, 1.2f * s}, kStone, {0, 30, 10});
    RoundObstacle(obj, 0.7f * s, 0.9f * s);
  }

  void Fence(SceneObject* obj, const nlohmann::json& f) {
    const float length = Field(f, "length", 40.0f);
    // Posts stand 2 apart along the local z axis, so the entry's yaw sets the fence's direction. A
    // length of 40 gives 21 posts from -20 to 20; the 0.01 keeps rounding from dropping the last
    // one. With a length that isn't a multiple of 2, the rails run on past the last post.
    for (float z = -length / 2; z <= length / 2 + 0.01f; z += 2.0f)
      Prim(w_, "FencePost", obj, PrimitiveType::Box, {0, 0.5f, z}, {0.2f, 1.0f, 0.2f}, kWood);
    Prim(w_, "FenceRail", obj, PrimitiveType::Box, {0, 0.7f, 0}, {0.1f, 0.12f, length}, kWood);
    Prim(w_, "FenceRailLow", obj, PrimitiveType::Box, {0, 0.35f, 0}, {0.1f, 0.12f, length}, kWood);
    // A single box covers the full length, so the gaps between the posts are closed too.
    BoxObstacle(obj, {0.6f, 1.2f, length}, {0, 0.6f, 0});
  }

  World& w_;
  const HubBuildRefs& refs_;
  HubBuild& out_;
};

}  // namespace

// The folder is a macro, so it is fixed when the program is compiled.
std::string HubLayoutPath() { return std::string(TARNWICK_ASSETS_DIR) + "/hub/HubLayout.json"; }

HubBuild BuildHubLayout(World& world, const std::string& path, const HubBuildRefs& refs) {
  HubBuild out;
  out.root = world.CreateObject("HubEnvironment");
  // Switched off before anything is added: the template methods add a component first and fill in
  // its fields afterwards, so nothing below the root is active while only half wired.
  out.root->SetActive(false);
  std::ifstream in(path);
  // With exceptions off, a missing file and broken JSON both end as a discarded value, which the
  // next check handles.
  nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
  if (layout.is_discarded() || !layout.is_object()) {
    engine::Log::Error("Hub layout " + path + " does not read");
    // The substitute layout has only the ground with its default size; the start point is added
    // further down.
    layout = {{"objects", nlohmann::json::array({{{"template", "HubGround"}, {"name", "HubGround"}}})}};
  }
  // Entries are placed relative to the root, so the origin moves the whole hub at once. By default
  // it lies 500 units from the world's center.
  out.root->transform().SetPosition(ReadVec3(layout.value("origin", nlohmann::json()), {0, 0, -500}));
  // The hub's own light and sky: the runner's go dark with the runner.
  SceneObject* sun = world.CreateObject("HubLight", out.root);
  sun->transform().SetEulerAngles({50, -35, 0});
  sun->AddComponent<engine::Light>()->shadows = engine::LightShadows::Soft;
  sun->AddComponent<engine::Sky>();
  Builder builder(world, refs, out);
  // A layout without this list is accepted and gives a hub with only its light and a start point.
  const nlohmann::json objects = layout.value("objects", nlohmann::json::array());
  for (const auto& entry : objects)
    if (entry.is_object()) builder.Object(entry);
  // The caller can count on a start point: without one in the layout it is the hub's own origin.
  if (!out.characterStart) {
    out.characterStart = world.CreateObject("HubCharacterStart", out.root);
  }
  return out;
}
