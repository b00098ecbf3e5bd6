/*
 * Builds the arena's objects in code and wires them together through plain fields and the scene's
 * container. The helpers in the unnamed namespace make the markers, bars, gates, hero and cameras,
 * and Install runs them in dependency order. The panels come first because the hero takes its
 * joystick from them, and the hero comes before the cameras that follow it and the controller that
 * refers to it. Bindings then publish the controller and the hero's parts under their interfaces.
 * The double sword button is made at the end, as it needs the hero's swords, and is handed back to
 * both the controller and the hero.
 */
#include "game/arena/ArenaInstaller.h"

#include "game/arena/ArenaDoubleSwordButtonView.h"

#include "engine/anim/AnimJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/ArenaCharacterClothController.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaCharacterStaminaController.h"
#include "game/arena/ArenaCharacterSwordController.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/ArenaPanels.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/arena/ArenaStartGate.h"
#include "game/arena/Battlefield.h"
#include "game/arena/BossBuilder.h"
#include "game/data/AssetLibrary.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/hub/HubManager.h"
#include "game/runner/RunnerInstaller.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/ProgressionBuilder.h"
#include "game/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using runner_templates::Prim;

// Makes a bare object to serve as a holder, marker or stored pose. Position and angles are local
// to the parent, so a marker under the hero travels with it and one under the arena stays put.
SceneObject* Empty(engine::World& w, const char* name, SceneObject* parent, Vec3 local = Vec3(0),
                   Vec3 euler = Vec3(0)) {
  SceneObject* o = w.CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  o->transform().SetLocalEulerAngles(euler);
  return o;
}

// A world-space bar of two fills above the hero; its fill image is returned.
engine::ui::Image* Bar(engine::World& w, const char* name, SceneObject* parent, float height, Color fillColor,
                       SceneObject** barOut) {
  auto* canvas = ui_build::Canvas(w, name, 5, parent);
  canvas->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  engine::ui::RequireRectTransform(canvas->gameObject()).SetSizeDelta({180, 20});
  canvas->gameObject().transform().SetLocalPosition({0, height, 0});
  canvas->gameObject().transform().SetLocalEulerAngles({40, 0, 0});
  // At this scale the 180 by 20 canvas measures 1.8 by 0.2 units in the world, before any scaling
  // of the parent.
  canvas->gameObject().transform().SetLocalScale(Vec3(0.01f));
  auto* back = ui_build::Image(w, std::string(name) + "Back", &canvas->gameObject(), ui_build::Place::Stretch(),
                               {0.08f, 0.08f, 0.1f, 0.85f});
  auto* fill = ui_build::Image(w, std::string(name) + "Fill", &back->gameObject(), ui_build::Place::Stretch(), fillColor);
  // A horizontally filled image can be cut along its width, so the owner shows a value without
  // resizing the bar or its background.
  fill->SetType(engine::ui::ImageType::Filled);
  fill->SetFillMethod(engine::ui::FillMethod::Horizontal);
  *barOut = &canvas->gameObject();
  return fill;
}

// Each gate carries its type in gateType and in its object name, which is how gates built by the
// same code are told apart.
ArenaStartGate* StartGate(engine::World& w, SceneObject* parent, ArenaType type, Color ring, Color swirl) {
  const std::string name = std::string(EnumName(type)) + "StartGate";
  SceneObject* obj = w.CreateObject(name, parent);
  // Every gate is put on this same spot, so showing two of them together would overlap them.
  obj->transform().SetLocalPosition({0, 0, -4});
  // The quarter turn about X stands the flat cylinders upright. The swirl is narrower than the
  // ring, 3.6 against 4.2, and sits 0.05 towards -Z, so its face shows in front instead of being
  // buried inside the ring.
  Prim(w, "Ring", obj, PrimitiveType::Cylinder, {0, 2.2f, 0}, {4.2f, 0.1f, 4.2f}, ring, {90, 0, 0});
  Prim(w, "Swirl", obj, PrimitiveType::Cylinder, {0, 2.2f, -0.05f}, {3.6f, 0.08f, 3.6f}, swirl, {90, 0, 0});
  auto* gate = obj->AddComponent<ArenaStartGate>();
  gate->gateType = type;
  gate->gateTarget = Empty(w, "GateTarget", obj, {0, 1.2f, 0.5f});
  return gate;
}

// The parts of the hero that Install still has to give to the ArenaController and bind in the
// container.
struct Hero {
  ArenaCharacterController* controller = nullptr;
  ArenaCharacterMovementController* movement = nullptr;
  ArenaCharacterStaminaController* stamina = nullptr;
};

// Adds the components first and connects them afterwards, since they refer to each other in both
// directions: the hero points at its movement, stamina and swords, and those point back at the
// hero. A new part therefore needs both links set here.
Hero BuildHero(engine::World& w, SceneObject* arena, SceneObject* resetMarker, CamTransitionHandler* cams,
               HubManager* hub, engine::ui::Joystick* joystick) {
  ArenaLayers::Register();
  Hero out;
  SceneObject* root = w.CreateObject("ArenaCharacter", arena);
  root->SetLayer(ArenaLayers::kArenaHero);
  auto* agent = root->AddComponent<engine::nav::NavMeshAgent>();
  agent->speed = 8;
  agent->acceleration = 60;
  agent->radius = 0.5f;
  // With this off the agent moves the root without turning it, so the facing has to come from
  // other code.
  agent->updateRotation = false;
  agent->avoidancePriority = 0;
  auto* collider = root->AddComponent<engine::CapsuleCollider>();
  collider->SetRadius(0.6f);
  collider->SetHeight(2.2f);
  // Half the height of 2.2, so the capsule runs from 0 to 2.2 and its bottom rests at the root's
  // origin. Change the two together.
  collider->SetCenter({0, 1.1f, 0});
  // A trigger reports overlaps but blocks nothing, so contacts do not disturb the path the agent
  // takes.
  collider->SetIsTrigger(true);
  auto* hero = root->AddComponent<ArenaCharacterController>();
  auto* movement = root->AddComponent<ArenaCharacterMovementController>();
  auto* stamina = root->AddComponent<ArenaCharacterStaminaController>();
  auto* swords = root->AddComponent<ArenaCharacterSwordController>();
  auto* cloth = root->AddComponent<ArenaCharacterClothController>();

  SceneObject* body = w.CreateObject("Swordman", root);
  // A kinematic body without gravity is moved only through its transform, so it stays where its
  // parent carries it instead of falling away from the root.
  auto* bodyRb = body->AddComponent<engine::Rigidbody>();
  bodyRb->SetIsKinematic(true);
  bodyRb->SetUseGravity(false);
  SceneObject* model = BuildSwordmanModel(w, body);
  model->transform().SetLocalScale(Vec3(1.25f));
  for (Clothes* outfit : progression::DressOutfits(w, *model, "SM_Character_")) cloth->clothes.emplace_back(outfit);
  auto* animator = model->AddComponent<engine::Animator>();
  // Static results are loaded on the first build and reused for the rest of the process, a failed
  // load included.
  static const auto controller =
      engine::LoadAnimatorController(std::string(TARNWICK_ASSETS_DIR) + "/arena/ArenaCharacterAnimator.json");
  static const auto poses = engine::LoadPoseTable(std::string(TARNWICK_ASSETS_DIR) + "/arena/ArenaCharacterPoses.json");
  // A failed load is logged and building goes on, so the hero still exists, only without its
  // animation graph or its poses.
  if (controller) animator->SetController(controller.value); else engine::Log::Error(controller.error);
  if (poses) model->AddComponent<engine::PoseDriver>()->SetTable(poses.value); else engine::Log::Error(poses.error);

  // The holders spin with the body; the refs are the poses copied onto them.
  SceneObject* mainHolder = Empty(w, "MainSwordHolder", body, {0.55f, 1.05f, 0.3f}, {70, 0, 0});
  SceneObject* secondHolder = Empty(w, "SecondSwordHolder", body, {-0.55f, 1.05f, 0.3f}, {70, 0, 0});
  SceneObject* mainInitial = Empty(w, "MainSwordInitialTr", mainHolder);
  SceneObject* secondInitial = Empty(w, "SecondSwordInitialTr", secondHolder);
  // The holders keep a scale of 1; the enlargement to 2.2 lives on these child transforms alone.
  mainInitial->transform().SetLocalScale(Vec3(2.2f));
  secondInitial->transform().SetLocalScale(Vec3(2.2f));
  swords->mainSwordHolder = mainHolder;
  swords->secondSwordHolder = secondHolder;
  swords->mainSwordInitialTr = mainInitial;
  swords->secondSwordInitialTr = secondInitial;
  // The idle refs repeat the position and angles the holders start with, so copying one back
  // returns its holder to its first pose. Edit the holder and its ref as a pair.
  swords->mainSwordHolderIdleRef = Empty(w, "MainSwordHolderIdleRef", body, {0.55f, 1.05f, 0.3f}, {70, 0, 0});
  swords->secondSwordHolderIdleRef = Empty(w, "SecondSwordHolderIdleRef", body, {-0.55f, 1.05f, 0.3f}, {70, 0, 0});
  // The double pose sits 0.1 lower than the single one, level with the second sword at 1.45 and
  // mirrored to it across X.
  swords->mainSwordHolderSpinningRefSingle = Empty(w, "MainSwordHolderSpinningRefSingle", body, {0.95f, 1.55f, 0}, {0, 0, -90});
  swords->mainSwordHolderSpinningRefDouble = Empty(w, "MainSwordHolderSpinningRefDouble", body, {0.95f, 1.45f, 0}, {0, 0, -90});
  swords->secondSwordSpinningRef = Empty(w, "SecondSwordSpinningRef", body, {-0.95f, 1.45f, 0}, {0, 0, 90});
  // The trails: faint discs of the swords' sweep.
  swords->mainSwordCustomTrail =
      Prim(w, "MainSwordTrail", body, PrimitiveType::Cylinder, {0, 1.55f, 0}, {7.2f, 0.01f, 7.2f}, {1, 1, 1, 0.18f});
  swords->secondSwordCustomTrail =
      Prim(w, "SecondSwordTrail", body, PrimitiveType::Cylinder, {0, 1.45f, 0}, {7.2f, 0.01f, 7.2f}, {0.7f, 0.9f, 1, 0.18f});
  swords->mainSwordCustomTrail->SetActive(false);
  swords->secondSwordCustomTrail->SetActive(false);
  // A thin floor that travels with the hero. Its centre at -0.05 and thickness of 0.1 put the top
  // face at the root's own height, and the sword layer keeps it from touching the hero's collider.
  SceneObject* drop = Empty(w, "SwordDropCollider", root, {0, -0.05f, 0});
  drop->SetLayer(ArenaLayers::kArenaSword);
  auto* dropBox = drop->AddComponent<engine::BoxCollider>();
  dropBox->SetSize({10, 0.1f, 10});
  swords->swordDropCollider = dropBox;
  swords->arenaCharacterController = hero;

  SceneObject* healthObj = w.CreateObject("HealthSystem", root);
  auto* health = healthObj->AddComponent<Health>();
  health->maxHealth = 100;
  health->damageFillFxAnimDuration = 0.3f;
  SceneObject* healthBar = nullptr;
  health->healthBarFillImg = Bar(w, "HeroHealthBar", healthObj, 3.5f, {0.35f, 0.9f, 0.3f, 1}, &healthBar);
  health->healthBar = healthBar;
  // The listener holds a handle and not the raw pointer, so a death reported after the hero is
  // destroyed does nothing.
  engine::Handle<ArenaCharacterController> self(hero);
  health->onDead.AddListener([self] {
    if (self) self->StartReviveSystemForHealth();
  });
  SceneObject* staminaBar = nullptr;
  // Hung 0.3 below the health bar at 3.5; each bar is 0.2 tall, so the two do not run into each
  // other.
  stamina->staminaBarImage = Bar(w, "HeroStaminaBar", root, 3.2f, {1, 0.8f, 0.2f, 1}, &staminaBar);
  stamina->staminaBar = staminaBar;
  stamina->arenaCharacterController = hero;

  hero->arenaCharacterMovementController = movement;
  hero->arenaCharacterStaminaController = stamina;
  hero->arenaCharacterSwordController = swords;
  hero->arenaCharacterClothController = cloth;
  hero->camTransitionHandler = cams;
  hero->swordman = body;
  hero->swordmanModel = model;
  hero->swordmanAC = animator;
  hero->lootCollectTarget = Empty(w, "LootCollectTarget", root, {0, 1.2f, 0});
  hero->arenaCharacterHealthSystem = health;
  hero->arenaCharacterConfig = &ArenaCharacterConfigSO::Shipped();
  hero->arenaStartGates.emplace_back(StartGate(w, arena, ArenaType::Forest, {0.3f, 0.65f, 0.25f, 1}, {0.55f, 1, 0.45f, 0.85f}));
  hero->arenaStartGates.emplace_back(StartGate(w, arena, ArenaType::Mountain, {0.55f, 0.6f, 0.7f, 1}, {0.8f, 0.92f, 1, 0.85f}));
  hero->arenaStartGates.emplace_back(StartGate(w, arena, ArenaType::Island, {0.95f, 0.75f, 0.35f, 1}, {0.3f, 0.85f, 0.95f, 0.85f}));

  movement->arenaCharacterController = hero;
  movement->variableJoystick = joystick;
  movement->charModel = model;
  movement->animator = animator;
  // Parented to the arena and not to the hero, so the destination does not shift as the hero walks
  // towards it.
  movement->agentDestination = Empty(w, "ArenaAgentDestination", arena);
  movement->characterResetPosTransform = resetMarker;
  movement->navMeshAgent = agent;
  movement->characterCollider = collider;
  cloth->hubManager = hub;

  // Done once every component is added and wired, so that whoever switches the hero on gets a
  // complete one.
  root->SetActive(false);
  out.controller = hero;
  out.movement = movement;
  out.stamina = stamina;
  return out;
}

void Cameras(CamTransitionHandler* cams, SceneObject* hero) {
  struct View {
    const char* id;
    Vec3 offset;
    Vec3 euler;
  };
  // A positive Z offset with a 180 degree yaw looks back at the hero's front, while a negative one
  // with no yaw looks from behind. The pitch has to match the offset: 17 up and 13 back gives an
  // angle of about 52.6 degrees, so a pitch of 52 keeps the hero near the middle. The boss view
  // has the same pitch but stands 30 units away instead of about 21.
  const View views[] = {{"ArenaCharacterJumpOutOfThePortalCam", {0, 9, -14}, {28, 0, 0}},
                        {"ArenaCharacterStartCamFirstEnter", {0, 7, 13}, {22, 180, 0}},
                        {"ArenaCharacterStartCam", {0, 6, 10}, {22, 180, 0}},
                        {"ArenaCharacterFollowCam", {0, 17, -13}, {52, 0, 0}},
                        {"ArenaCharacterBossFightCam", {0, 24, -18}, {52, 0, 0}}};
  for (const View& v : views) {
    // The offset is used twice, as the camera's starting place and as its followOffset from the
    // hero.
    auto* cam = cams->AddVirtualCamera(&cams->gameObject(), v.id, v.offset, v.euler);
    cam->body = engine::camera::VirtualCamera::Body::FollowTarget;
    cam->follow = hero;
    cam->followOffset = v.offset;
    cam->damping = {0.1f, 0.1f, 0.1f};
  }
}

}  // namespace

void ArenaInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  // The hub and the camera handler must already be in the scene, because both are used below
  // without a check.
  auto* hub = scene.Get<HubManager>();
  auto* cams = scene.Get<CamTransitionHandler>();
  ArenaPanels& panels = InstallArenaPanels(scene);
  InstallArenaEnemies(scene);
  InstallArenaBosses(scene);

  SceneObject* arena = world.CreateObject("BattleFieldArena");
  SceneObject* resetMarker = Empty(world, "ArenaCharacterResetPosition", arena);
  resetMarker->AddComponent<ArenaCharacterResetPositionTarget>();
  SceneObject* fields = Empty(world, "BattlefieldController", arena);
  auto* marker = fields->AddComponent<BattlefieldController>();
  Hero hero = BuildHero(world, arena, resetMarker, cams, hub, panels.joystick);
  Cameras(cams, &hero.controller->gameObject());
  arena->SetActive(false);
  hub->battleFieldArena = arena;

  // Created outside the arena's root, so switching the battlefield off does not switch the
  // controller off with it.
  auto* controller = world.CreateObject("ArenaController")->AddComponent<ArenaController>();
  controller->diContainer = &scene.container;
  controller->arenaCharacterController = hero.controller;
  controller->arenaCharacterMovementController = hero.movement;
  controller->arenaCharacterStaminaController = hero.stamina;
  controller->battleField = marker;
  controller->panels = &panels;
  // The loop variable has to stay a reference: its address is stored, and a copy would leave the
  // controller with dangling pointers.
  for (const BattlefieldConfigSO& config : AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields))
    controller->battlefieldConfigs.push_back(&config);

  // One object is bound under several interfaces, so whichever of them a class asks for, it
  // reaches the same controller or the same hero.
  scene.container.Bind(controller);
  scene.container.BindAs<IArenaBattle>(controller);
  scene.container.BindAs<IArenaLevelSetup>(controller);
  scene.container.Bind(hero.controller);
  scene.container.BindAs<IArenaHero>(hero.controller);
  scene.container.BindAs<IArenaHeroImmortality>(hero.controller);
  scene.container.Bind(hero.movement);
  scene.container.BindAs<IArenaHeroMovement>(hero.movement);
  scene.container.BindAs<IBossAreaClamp>(hero.movement);
  scene.container.BindAs<IArenaStartScreen>(controller);
  InstallArenaResultPanels(scene);
  InstallArenaLoot(scene);
  ArenaDoubleSwordButtonView& doubleSword =
      InstallArenaDoubleSwordButton(scene, hero.controller->arenaCharacterSwordController.get());
  controller->arenaDoubleSwordButtonView = &doubleSword;
  hero.controller->arenaDoubleSwordButtonView = &doubleSword;
}
