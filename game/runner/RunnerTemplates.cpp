/*
 * Builds the runner's objects in code and registers a builder for each under the name by which it
 * is later instantiated. A builder creates the object tree under the given parent, adds the
 * components, hands them pointers to the parts they drive and returns the root. The sword kinds
 * share one model builder, and names that come from asset lists are registered in loops over those
 * lists. Register is the way in and also pulls in the course's and the level end's templates.
 */
#include "game/runner/RunnerTemplates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/DamageFeedback.h"
#include "game/data/AssetLibrary.h"
#include "game/runner/course/CountObstacleBase.h"
#include "game/runner/course/CourseDrops.h"
#include "game/runner/course/CourseTemplates.h"
#include "game/runner/course/Enemy.h"
#include "game/runner/levelend/LevelEndGoal.h"
#include "game/runner/levelend/LevelEndTemplates.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/LevelEndSword.h"
#include "game/runner/player/MainSword.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/SwordArea.h"
#include "game/ui/TextFeedback.h"
#include "game/ui/UiBuilder.h"

namespace runner_templates {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;
using engine::World;
using json = nlohmann::json;
using ui_build::Place;

// Blade colours rise from wood through metals to gems with the level.
Color BladeColor(int level) {
  static const Color colors[] = {{0.62f, 0.45f, 0.28f, 1}, {0.72f, 0.5f, 0.3f, 1},  {0.7f, 0.72f, 0.76f, 1},
                                 {0.86f, 0.88f, 0.92f, 1}, {1.0f, 0.82f, 0.25f, 1}, {0.3f, 0.85f, 0.5f, 1},
                                 {0.3f, 0.6f, 1.0f, 1},    {0.65f, 0.4f, 0.95f, 1}, {0.95f, 0.3f, 0.6f, 1},
                                 {1.0f, 0.35f, 0.2f, 1},   {0.25f, 0.95f, 0.95f, 1}, {1.0f, 1.0f, 1.0f, 1}};
  const int n = static_cast<int>(std::size(colors));
  // Levels beyond the table take its nearest end: with twelve colours, level 15 gets the last one
  // and -1 the first.
  return colors[std::clamp(level, 0, n - 1)];
}

// A sword standing on its point at the origin, blade up +Y.
engine::SceneObject* SwordModel(World& w, engine::SceneObject* parent, Color blade, float length) {
  // Blade and tip are placed from length while guard, grip and pommel have fixed heights, so a
  // longer sword grows upward only. The blade's centre lies half its length above 0.45: a length
  // of 2 puts the centre at 1.45 and the end at 2.45.
  auto* root = w.CreateObject("Model", parent);
  Prim(w, "Blade", root, PrimitiveType::Box, {0, 0.45f + length * 0.5f, 0}, {0.16f, length, 0.05f}, blade);
  // A square box turned 45 degrees about z at the blade's end, so that one corner points up.
  Prim(w, "Tip", root, PrimitiveType::Box, {0, 0.45f + length, 0}, {0.11f, 0.11f, 0.05f}, blade, {0, 0, 45});
  Prim(w, "Guard", root, PrimitiveType::Box, {0, 0.42f, 0}, {0.5f, 0.08f, 0.12f}, {0.95f, 0.78f, 0.2f, 1});
  Prim(w, "Grip", root, PrimitiveType::Cylinder, {0, 0.22f, 0}, {0.08f, 0.16f, 0.08f}, {0.35f, 0.2f, 0.12f, 1});
  Prim(w, "Pommel", root, PrimitiveType::Sphere, {0, 0.04f, 0}, Vec3(0.13f), {0.95f, 0.78f, 0.2f, 1});
  return root;
}

// A sword's place in the asset list is its level, so reordering the list changes both colour and
// size of the models.
void RegisterCollectableModels() {
  const auto& data = AssetLibrary::Shipped().Load<CollectableSwordContainerData>(GameAssets::CollectableSwords);
  for (std::size_t i = 0; i < data.collectableSwordDataList.size(); ++i) {
    const int level = static_cast<int>(i);
    // The level is captured by value because the builder runs long after this loop has ended.
    // Length grows by 0.06 a level: level 5 gives 1.1 + 0.3 = 1.4.
    engine::Templates::Register(data.collectableSwordDataList[i].collectableSwordPrefab,
                                [level](World& w, engine::SceneObject* parent, const json&) {
                                  return SwordModel(w, parent, BladeColor(level), 1.1f + 0.06f * level);
                                });
  }
}

// The returned root is the container, not the sword: the CollectableSword component sits on the
// child, so a caller has to look below the root for it.
engine::SceneObject* BuildCollectableSword(World& w, engine::SceneObject* parent, const json& fields) {
  auto* container = w.CreateObject("CollectableSwordContainer", parent);
  auto* obj = w.CreateObject("CollectableSword", container);
  auto* sword = obj->AddComponent<CollectableSword>();
  // Field gives back 1 when the key is missing or holds something other than a number, so a bare
  // entry in a level file still makes a usable sword.
  sword->collectableSwordDamage = Field(fields, "damage", 1);
  sword->increaseCollectableSwordDamageValue = Field(fields, "increase", 1);
  // Points at the library's own data instead of copying it, so that data has to stay loaded for as
  // long as the sword lives.
  sword->collectibleSwordContainerData =
      &AssetLibrary::Shipped().Load<CollectableSwordContainerData>(GameAssets::CollectableSwords);
  auto* collider = obj->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  // Centred at 1 with a height of 2.4, the trigger reaches from -0.2 to 2.2, a little below the
  // sword's origin.
  collider->SetCenter({0, 1, 0});
  collider->SetSize({1.4f, 2.4f, 1.4f});
  sword->swordCollider = collider;
  // Its body joins the physics only when the sword is dropped: lying and held it needs none.
  auto* body = obj->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  body->SetEnabled(false);
  sword->swordObject = w.CreateObject("SwordObject", obj);

  // The display punches around scale 1, so it sits under the canvas, not on it.
  auto* display = WorldCanvas(w, "SwordDamageCanvas", obj, {0, 3.0f, 0}, {200, 120});
  engine::SceneObject* root = ui_build::Rect(w, "SwordDamageDisplay", &display->gameObject(), Place::Stretch());
  sword->swordDamageCanvas = root;
  auto* barPanel = ui_build::Image(w, "DamageBarPanel", root, Place::At({0.5f, 0.5f}, {0, -10}, {180, 34}),
                                   {0.1f, 0.1f, 0.14f, 0.9f});
  sword->swordDamageBarPanel = &barPanel->gameObject();
  auto* fill = ui_build::Image(w, "DamageFill", &barPanel->gameObject(), Place::Stretch(), {0.3f, 0.9f, 0.4f, 1});
  // Filled horizontally, so the bar can show a share of its width while its rectangle stays
  // stretched over the whole panel.
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  sword->swordDamageFillBar = fill;
  sword->swordDamageText = ui_build::Text(w, "DamageText", &barPanel->gameObject(), Place::Stretch(), "1", 28);
  auto* increase = ui_build::Rect(w, "IncreasePanel", root, Place::At({0.5f, 0.5f}, {0, -50}, {180, 40}));
  sword->swordIncreaseValuePanel = increase;
  sword->swordIncreaseDamageText = ui_build::Text(w, "IncreaseText", increase, Place::Stretch(), "+1", 26,
                                                  {0.6f, 1, 0.6f, 1});
  auto* indicator = ui_build::Rect(w, "DamageIndicator", root, Place::At({0.5f, 0.5f}, {0, -10}, {180, 34}));
  // The indicator has the same place and size as the bar panel, so it starts inactive and the two
  // do not show together from the start.
  indicator->SetActive(false);
  sword->swordDamageIndicator = indicator;
  // The level label has a canvas of its own beside the damage display, so scaling or hiding the
  // display root leaves the label as it is.
  auto* level = WorldCanvas(w, "LevelCanvas", obj, {0, 3.55f, 0}, {200, 60});
  sword->levelCanvas = &level->gameObject();
  sword->levelText = ui_build::Text(w, "LevelText", &level->gameObject(), Place::Stretch(), "LVL 1", 40,
                                    {1, 0.85f, 0.2f, 1});
  sword->damageFeedbackTarget = root;
  sword->swordHitParticleTarget = obj;
  return container;
}

// Takes the level as an argument instead of reading it from the fields; Register wraps it in one
// lambda per level.
engine::SceneObject* BuildMainSword(World& w, engine::SceneObject* parent, int level) {
  const auto& list = AssetLibrary::Shipped().LoadList<MainSwordData>(GameAssets::MainSwords);
  auto* obj = w.CreateObject("MainSword", parent);
  obj->SetLayer(RunnerLayers::CollectedSword());  // held like the collected swords: they never touch
  auto* sword = obj->AddComponent<MainSword>();
  // Only a level that the list holds gets data, and the pointer goes into the library's list,
  // which must outlive the sword. For other levels the model is still built but mainSwordData is
  // not set here.
  if (level >= 0 && level < static_cast<int>(list.size())) sword->mainSwordData = &list[static_cast<std::size_t>(level)];
  // Main swords start longer than collectable ones and grow faster: level 3 gives 1.9 + 0.24 =
  // 2.14.
  const float length = 1.9f + 0.08f * static_cast<float>(level);
  // The colour runs two steps ahead of the level: a level 0 main sword looks like a level 2
  // collectable one, and from level 9 on the table's last colour stays.
  sword->mainSwordObject = SwordModel(w, obj, BladeColor(level + 2), length);
  sword->swordSkillTarget = obj;
  auto* collider = obj->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  // Same centre and length as the blade box in SwordModel, so the blade is what touches things and
  // the grip is not. If the 0.45 offset changes there, it has to change here too.
  collider->SetCenter({0, 0.45f + length * 0.5f, 0});
  collider->SetSize({0.4f, length, 0.4f});
  auto* body = obj->AddComponent<engine::Rigidbody>();
  // A kinematic body without gravity goes where its transform is moved, so the held sword neither
  // falls nor gets pushed.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return obj;
}

// The width field drives the wall, the cap and the trigger together, so a wide obstacle is also
// hit over its full width.
engine::SceneObject* BuildCountObstacle(World& w, engine::SceneObject* parent, const json& fields) {
  const float width = Field(fields, "width", 2.0f);
  auto* obj = w.CreateObject("CountObstacle", parent);
  auto* obstacle = obj->AddComponent<CountObstacleBase>();
  obstacle->health = Field(fields, "health", 10);
  obstacle->bounceCount = Field(fields, "bounceCount", 1);
  obstacle->devolveAmount = Field(fields, "devolveAmount", 0.0f);
  const Color color{0.82f, 0.36f, 0.24f, 1};
  Prim(w, "Wall", obj, PrimitiveType::Box, {0, 0.75f, 0}, {width, 1.5f, 0.6f}, color);
  Prim(w, "Cap", obj, PrimitiveType::Box, {0, 1.55f, 0}, {width + 0.15f, 0.12f, 0.75f}, {0.95f, 0.86f, 0.7f, 1});
  auto* collider = obj->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetCenter({0, 0.75f, 0});
  // Matches the wall's centre and size exactly; the cap, which overhangs by 0.15 in width, is only
  // for show.
  collider->SetSize({width, 1.5f, 0.6f});
  obstacle->obstacleCollider = collider;
  auto* canvas = WorldCanvas(w, "HealthCanvas", obj, {0, 2.3f, 0}, {200, 80});
  // The same canvas object serves as the health display and as the target of damage feedback, so
  // hiding it affects both.
  obstacle->healthCanvas = &canvas->gameObject();
  obstacle->healthText = ui_build::Text(w, "HealthText", &canvas->gameObject(), Place::Stretch(), "10", 56);
  obstacle->damageFeedbackTarget = &canvas->gameObject();
  // Comes last, when the obstacle's own parts are in place. A level file without a money field
  // gets 3.
  course_drops::AddThrownMoney(w, *obstacle, Field(fields, "money", 3));
  return obj;
}

// A level-end reward sword: its model under a model parent, in the config's colour.
engine::SceneObject* BuildLevelEndSwordModel(World& w, engine::SceneObject* parent, const std::string& name,
                                             Color blade) {
  auto* swordObj = w.CreateObject(name, parent);
  auto* sword = swordObj->AddComponent<LevelEndSword>();
  // The instance carries the name it was registered under, so it can be told apart from the other
  // reward swords later.
  sword->templateName = name;
  // Blade model and gem both hang under this parent, so moving or turning it carries them
  // together, while mesh refers to the sword model without the gem.
  auto* modelParent = w.CreateObject("ModelParent", swordObj);
  sword->modelParent = modelParent;
  sword->mesh = SwordModel(w, modelParent, blade, 2.4f);
  Prim(w, "Gem", modelParent, PrimitiveType::Sphere, {0, 0.42f, 0.07f}, Vec3(0.16f), blade);
  return swordObj;
}

// Builds only the pedestal itself; the sword on it comes from the template registry, by the name
// in the sword field.
engine::SceneObject* BuildLevelEndSword(World& w, engine::SceneObject* parent, const json& fields) {
  auto* root = w.CreateObject("LevelEndSwordPedestal", parent);
  Prim(w, "Base", root, PrimitiveType::Cylinder, {0, 0.2f, 0}, {2.6f, 0.2f, 2.6f}, {0.55f, 0.55f, 0.62f, 1});
  Prim(w, "Column", root, PrimitiveType::Cylinder, {0, 0.9f, 0}, {1.6f, 0.55f, 1.6f}, {0.7f, 0.7f, 0.78f, 1});
  Prim(w, "Top", root, PrimitiveType::Cylinder, {0, 1.5f, 0}, {2.0f, 0.08f, 2.0f}, {0.95f, 0.78f, 0.2f, 1});
  const std::string model = Field(fields, "sword", std::string("FrostBlade"));
  // The name is resolved here, at build time, so the model must be registered before a pedestal is
  // instantiated. When nothing comes back, the pedestal is returned without a sword.
  engine::SceneObject* sword = engine::Templates::Instantiate(w, model, root);
  // Puts the model's origin just over the top disc, whose centre is at 1.5.
  if (sword) sword->transform().SetLocalPosition({0, 1.6f, 0});
  return root;
}

void RegisterLevelEndSwordModels() {
  const auto& data = AssetLibrary::Shipped().Load<LevelEndSwordAreaData>(GameAssets::LevelEndSwords);
  for (const LevelEndSwordConfig& config : data.levelEndSwordConfigs) {
    // Name and colour are copied out because the builder keeps them after the loop's config
    // reference is gone.
    const std::string name = config.levelEndSwordModel;
    const Color blade = config.levelEndSwordImageMat.color;
    engine::Templates::Register(name, [name, blade](World& w, engine::SceneObject* p, const json&) {
      return BuildLevelEndSwordModel(w, p, name, blade);
    });
  }
}

engine::SceneObject* BuildLevelEndGoal(World& w, engine::SceneObject* parent, const json& fields) {
  const float width = Field(fields, "width", 6.0f);
  auto* obj = w.CreateObject("LevelEndGoal", parent);
  obj->AddComponent<LevelEndGoal>()->levelEndRowIndex = Field(fields, "row", 0);
  // The whole number of 1.5-wide tiles that fit, and at least one, which keeps the division below
  // from hitting zero. The step is then stretched to fill the row: width 6 gives 4 tiles of 1.5,
  // width 7 gives 4 tiles of 1.75.
  const int tiles = std::max(1, static_cast<int>(width / 1.5f));
  const float step = width / static_cast<float>(tiles);
  for (int i = 0; i < tiles; ++i) {
    // Centres of equal slots, symmetric about x = 0: for width 6 they are -2.25, -0.75, 0.75 and
    // 2.25.
    const float x = -width * 0.5f + step * (static_cast<float>(i) + 0.5f);
    const Color c = i % 2 ? Color{0.98f, 0.78f, 0.22f, 1} : Color{0.96f, 0.52f, 0.2f, 1};
    // Drawn at 95 percent of the step, which leaves a thin gap between neighbours.
    Prim(w, "Hex", obj, PrimitiveType::Cylinder, {x, 0.3f, 0}, {step * 0.95f, 0.3f, step * 0.95f}, c);
  }
  // One trigger spans the whole row, so the number of tiles makes no difference to what counts as
  // reaching the goal.
  auto* collider = obj->AddComponent<engine::BoxCollider>();
  collider->SetIsTrigger(true);
  collider->SetCenter({0, 0.6f, 0});
  collider->SetSize({width, 1.2f, 1.2f});
  return obj;
}

engine::SceneObject* BuildTextFeedback(World& w, engine::SceneObject* parent, const json&) {
  auto* root = w.CreateObject("TextFeedback", parent);
  auto* feedback = root->AddComponent<TextFeedback>();
  // The feedback sizes its world text as a 5 x 2 box: a third of a metre a unit.
  auto* worldCanvas = WorldCanvas(w, "WorldCanvas", root, Vec3(0), {5, 2});
  // Replaces the 0.01 scale that WorldCanvas sets, so it has to come after that call; the 5 units
  // then span 1.75 metres.
  worldCanvas->gameObject().transform().SetLocalScale(Vec3(0.35f));
  feedback->worldText = ui_build::Text(w, "WorldText", &worldCanvas->gameObject(), Place::Stretch(), "", 72);
  // The component gets two texts, one on the world-space canvas above and one on this separate
  // canvas; both start empty.
  auto* overlay = ui_build::Canvas(w, "FeedbackCanvas", 30, root);
  auto* part = ui_build::Rect(w, "CanvasPart", &overlay->gameObject(), Place::Stretch());
  feedback->canvasText = ui_build::Text(w, "CanvasText", part, Place::At({0, 0}, {0, 0}, {300, 300}), "", 72);
  return root;
}

engine::SceneObject* BuildDamageFeedback(World& w, engine::SceneObject* parent, const json&) {
  auto* root = w.CreateObject("DamageFeedback", parent);
  auto* feedback = root->AddComponent<DamageFeedback>();
  auto* canvas = WorldCanvas(w, "NumberCanvas", root, Vec3(0), {240, 100});
  // Starts empty, so no number is visible until one is written into it.
  feedback->popUpText = ui_build::Text(w, "Number", &canvas->gameObject(), Place::Stretch(), "", 64);
  return root;
}

engine::SceneObject* BuildCapacityFeedback(World& w, engine::SceneObject* parent, const json&) {
  auto* root = w.CreateObject("SwordCapacityFeedback", parent);
  auto* feedback = root->AddComponent<SwordCapacityFeedback>();
  auto* canvas = WorldCanvas(w, "FeedbackCanvas", root, Vec3(0), {400, 90});
  feedback->feedbackTr = &canvas->gameObject();
  feedback->feedbackText =
      ui_build::Text(w, "FeedbackText", &canvas->gameObject(), Place::Stretch(), "FULL!", 60, {1, 0.3f, 0.3f, 1});
  // A bare marker 1.2 above the root. It is a sibling of the canvas, not its child, so it keeps
  // its place when the canvas moves.
  auto* target = w.CreateObject("FeedbackTarget", root);
  target->transform().SetLocalPosition({0, 1.2f, 0});
  feedback->feedbackTarget = target;
  return root;
}

}  // namespace

void Register() {
  RegisterCollectableModels();
  RegisterLevelEndSwordModels();
  const auto& mains = AssetLibrary::Shipped().LoadList<MainSwordData>(GameAssets::MainSwords);
  // The number of templates follows the asset list: three entries give levels 0 to 2, so levels
  // coming from here are always valid indices in BuildMainSword.
  for (std::size_t i = 0; i < mains.size(); ++i) {
    const int level = static_cast<int>(i);
    engine::Templates::Register(MainSwordTemplate(level), [level](World& w, engine::SceneObject* p, const json&) {
      return BuildMainSword(w, p, level);
    });
  }
  engine::Templates::Register(kCollectableSword, BuildCollectableSword);
  engine::Templates::Register(kCountObstacle, BuildCountObstacle);
  // The pedestal looks up its sword only when it is built, so the order of these registrations
  // does not matter to it.
  engine::Templates::Register(kLevelEndSwordPedestal, BuildLevelEndSword);
  engine::Templates::Register(kLevelEndGoal, BuildLevelEndGoal);
  engine::Templates::Register(kTextFeedback, BuildTextFeedback);
  engine::Templates::Register(kDamageFeedback, BuildDamageFeedback);
  engine::Templates::Register(kSwordCapacityFeedback, BuildCapacityFeedback);
  course_templates::Register();
  level_end_templates::Register();
}

}  // namespace runner_templates
