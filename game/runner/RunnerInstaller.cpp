/*
 * Builds the runner's player from primitives and components and wires it into the game scene.
 * BuildRunnerPlayer creates the object tree first, then fills in the references between
 * controllers, all inside one World::Build call, and returns the pieces in RunnerPlayerParts.
 * Install expects the runner and start views to exist already: it adds views of its own, binds the
 * player's parts in the container, then moves the drag panel under the runner canvas and the
 * cameras onto a rig carried by the mover. Shared data assets are held by address, so they have to
 * outlive the player.
 */
#include "game/runner/RunnerInstaller.h"

#include "engine/core/Light.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/ComboTexts.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelButtons.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/Keys.h"
#include "game/runner/RunnerAnimator.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/course/CoursePartPool.h"
#include "game/runner/levelend/LevelEndTemplates.h"
#include "game/runner/player/ComboManager.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/RunnerCam.h"
#include "game/runner/player/RunnerDamageNumbers.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/player/SwordHolder.h"
#include "game/runner/progression/PlayerCompanions.h"
#include "game/runner/progression/ProgressionBuilder.h"
#include "game/runner/progression/UpgradeViews.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;
using engine::World;
using ui_build::Place;

// Eight holders in steps of 45 degrees close the full circle. BuildHolderRing writes the 45 out by
// hand, so a different count needs a different step there too.
constexpr int kHolderCount = 8;
// Largest sideways offset from the mover's centre line. On the default road, 6 wide with edges at
// -3 and 3, it leaves 0.6 beside the centre of a body whose capsule radius is 0.5.
constexpr float kClampX = 2.4f;

using runner_templates::Prim;

engine::SceneObject* Empty(World& w, const char* name, engine::SceneObject* parent, Vec3 pos = Vec3(0)) {
  auto* obj = w.CreateObject(name, parent);
  obj->transform().SetLocalPosition(pos);
  return obj;
}

// Holder i of the ring faces outward at i x 45 degrees (offset for the double-sword layout).
void BuildHolderRing(World& w, engine::SceneObject* parent, float offsetDegrees, std::vector<SwordHolder*>* out) {
  for (int i = 0; i < kHolderCount; ++i) {
    // The angle runs from +Z towards +X on a circle of radius 1: with no offset, holder 2 has a =
    // 90 degrees and stands at (1, 0, 0). The yaw below reuses the same angle, so position and
    // facing turn together.
    const float a = glm::radians(offsetDegrees + 45.0f * static_cast<float>(i));
    auto* obj = Empty(w, "SwordHolder", parent, {std::sin(a), 0, std::cos(a)});
    obj->transform().SetLocalEulerAngles({90, glm::degrees(a), 0});
    auto* holder = obj->AddComponent<SwordHolder>();
    auto* trail = Prim(w, "Trail", obj, PrimitiveType::Box, {0, 1.0f, 0}, {0.02f, 1.4f, 0.5f}, {1, 1, 1, 0.25f});
    trail->SetActive(false);
    holder->swordTrail = trail;
    // The list is optional: both rings below pass null, and SwordController gets the ring's parent
    // object instead of the single holders.
    if (out) out->push_back(holder);
  }
}

// Makes one hand under the given holder. Its swordList gets one template per entry of the main
// sword data in the same order, so index i means the same sword in both lists. The hand keeps the
// addresses of the data, not copies.
PlayerSword* BuildHand(World& w, engine::SceneObject* holder, const char* name) {
  auto* obj = Empty(w, name, holder);
  auto* hand = obj->AddComponent<PlayerSword>();
  const auto& mains = AssetLibrary::Shipped().LoadList<MainSwordData>(GameAssets::MainSwords);
  for (std::size_t i = 0; i < mains.size(); ++i) hand->swordList.push_back(runner_templates::MainSwordTemplate(static_cast<int>(i)));
  hand->mainSwordDataList = &mains;
  hand->levelEndSwordAreaData = &AssetLibrary::Shipped().Load<LevelEndSwordAreaData>(GameAssets::LevelEndSwords);
  return hand;
}

}  // namespace

// Joints are unscaled empty objects and the visible parts are scaled primitives hung on them, so
// turning a joint swings its parts without stretching anything below it. Stacked heights put the
// soles at the ground: hips 0.95, boot centre 0.9 lower, half a boot 0.06, which gives about
// -0.01.
engine::SceneObject* BuildSwordmanModel(World& w, engine::SceneObject* parent) {
  const Color suit{0.18f, 0.42f, 0.86f, 1};
  const Color dark{0.12f, 0.16f, 0.3f, 1};
  const Color skin{0.98f, 0.8f, 0.64f, 1};
  const Color band{0.92f, 0.2f, 0.22f, 1};
  auto* model = Empty(w, "SwordmanModel", parent);
  auto* hips = Empty(w, "Hips", model, {0, 0.95f, 0});
  // The side factor mirrors x: -1 puts LeftLeg at -0.17 and 1 puts RightLeg at 0.17. The thigh's
  // centre hangs 0.45 below the joint, so the leg swings from the hip and not about its own
  // middle.
  for (int side : {-1, 1}) {
    auto* leg = Empty(w, side < 0 ? "LeftLeg" : "RightLeg", hips, {0.17f * side, 0, 0});
    Prim(w, "Thigh", leg, PrimitiveType::Capsule, {0, -0.45f, 0}, {0.24f, 0.45f, 0.24f}, dark);
    Prim(w, "Boot", leg, PrimitiveType::Box, {0, -0.9f, 0.06f}, {0.24f, 0.12f, 0.36f}, {0.3f, 0.2f, 0.14f, 1});
  }
  auto* spine = Empty(w, "Spine", hips, {0, 0.05f, 0});
  Prim(w, "Torso", spine, PrimitiveType::Capsule, {0, 0.42f, 0}, {0.62f, 0.42f, 0.42f}, suit);
  Prim(w, "Belt", spine, PrimitiveType::Cylinder, {0, 0.08f, 0}, {0.6f, 0.05f, 0.42f}, {0.95f, 0.78f, 0.2f, 1});
  auto* head = Empty(w, "Head", spine, {0, 0.98f, 0});
  Prim(w, "Face", head, PrimitiveType::Sphere, {0, 0.2f, 0}, Vec3(0.46f), skin);
  Prim(w, "Band", head, PrimitiveType::Cylinder, {0, 0.3f, 0}, {0.48f, 0.05f, 0.48f}, band);
  // The model faces +Z, so the knot's negative z puts it at the back of the head and the eyes'
  // positive z puts them on the face.
  Prim(w, "Knot", head, PrimitiveType::Box, {0, 0.3f, -0.26f}, {0.1f, 0.1f, 0.18f}, band, {20, 0, 0});
  for (int side : {-1, 1}) {
    Prim(w, "Eye", head, PrimitiveType::Sphere, {0.09f * side, 0.24f, 0.21f}, Vec3(0.07f), {0.1f, 0.1f, 0.12f, 1});
    auto* arm = Empty(w, side < 0 ? "LeftArm" : "RightArm", spine, {0.4f * side, 0.72f, 0});
    Prim(w, "Sleeve", arm, PrimitiveType::Capsule, {0, -0.3f, 0}, {0.18f, 0.3f, 0.18f}, suit);
    Prim(w, "Hand", arm, PrimitiveType::Sphere, {0, -0.62f, 0}, Vec3(0.16f), skin);
  }
  return model;
}

// Nested nodes keep the motions apart: Movement carries everything, LeftRight takes the swerve,
// Player holds the collider and controllers, Tilt is the swerve controller's rotating part, and
// Swordman has the rigidbody for the spin. Merging two of them would make their motions overwrite
// each other.
RunnerPlayerParts BuildRunnerPlayer(World& world) {
  // Layers come first because the body asks for the player layer while the tree is being built.
  RunnerLayers::Register();
  runner_templates::Register();
  const SwordmanData& swordman = AssetLibrary::Shipped().Load<SwordmanData>(GameAssets::Swordman);
  RunnerPlayerParts parts;
  // The callback fills parts through a captured reference, so it has to have run by the time Build
  // returns and parts is handed back.
  world.Build([&] {
    parts.root = world.CreateObject("RunnerPlayer");
    auto* moverObj = Empty(world, "Movement", parts.root);
    parts.mover = moverObj->AddComponent<MovementController>();
    auto* leftRight = Empty(world, "LeftRight", moverObj);
    parts.mover->swerveParent = leftRight;
    // The clamp marks are children of the mover and not of LeftRight: they travel down the road
    // with the player but stay put when he swerves, which keeps the limits fixed.
    auto* minClamp = Empty(world, "MinClamp", moverObj, {-kClampX, 0, 0});
    auto* maxClamp = Empty(world, "MaxClamp", moverObj, {kClampX, 0, 0});

    auto* body = Empty(world, "Player", leftRight);
    body->SetTag(Keys::TAG_PLAYER);
    body->SetLayer(RunnerLayers::Player());
    parts.player = body->AddComponent<PlayerController>();
    parts.swords = body->AddComponent<SwordController>();
    parts.combo = body->AddComponent<ComboManager>();
    // Subscribed in this order: the total first, then the number, then the combo count.
    parts.numbers = body->AddComponent<RunnerDamageNumbers>();
    parts.comboTexts = body->AddComponent<combat::ComboTexts>();
    auto* upgrades = body->AddComponent<PlayerUpgradeController>();
    auto* clothes = body->AddComponent<ClothesController>();
    auto* auras = body->AddComponent<AuraController>();
    auto* orbs = progression::BuildOrbs(world, *body);
    // With its centre at 1 and a height of 2, the capsule reaches from the ground to y = 2. As a
    // trigger it gives no support on the road, so the rigidbody below has to stay kinematic and
    // free of gravity.
    auto* collider = body->AddComponent<engine::CapsuleCollider>();
    collider->SetIsTrigger(true);
    collider->SetCenter({0, 1, 0});
    collider->SetRadius(0.5f);
    collider->SetHeight(2);
    auto* bodyRb = body->AddComponent<engine::Rigidbody>();
    bodyRb->SetIsKinematic(true);
    bodyRb->SetUseGravity(false);

    auto* tilt = Empty(world, "Tilt", body);
    auto* swordmanObj = Empty(world, "Swordman", tilt);
    // A second rigidbody, apart from the body's own, becomes the player's swordmanRb. Turning this
    // node turns the model and the sword holders, while the capsule, shadow and capacity canvas
    // hang on the body and keep their heading.
    auto* spinRb = swordmanObj->AddComponent<engine::Rigidbody>();
    spinRb->SetIsKinematic(true);
    spinRb->SetUseGravity(false);
    auto* model = BuildSwordmanModel(world, swordmanObj);
    // The companions are set up on the finished model, so this has to follow BuildSwordmanModel.
    progression::SetUpCompanions(world, *body, *model, *clothes, *auras);
    Prim(world, "Shadow", body, PrimitiveType::Cylinder, {0, 0.01f, 0}, {1.1f, 0.005f, 1.1f}, {0, 0, 0, 0.3f});
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetController(SwordmanAnimatorController());
    model->AddComponent<engine::PoseDriver>()->SetTable(SwordmanPoseTable());

    auto* holders = Empty(world, "SwordHolders", swordmanObj);
    BuildHolderRing(world, holders, 0, nullptr);
    auto* doubleHolders = Empty(world, "SwordHoldersForDoubleSword", swordmanObj);
    // The offset is half of the 45 degree step, so these holders stand midway between those of the
    // first ring: 22.5, 67.5 and so on against 0, 45, 90.
    BuildHolderRing(world, doubleHolders, 22.5f, nullptr);
    auto* mainHolder = Empty(world, "MainSwordHolder", swordmanObj);
    auto* secondHolder = Empty(world, "SecondSwordHolder", swordmanObj);
    auto* idleRef = Empty(world, "SecondSwordIdleRef", swordmanObj, {-0.35f, 1.1f, 0.1f});
    idleRef->transform().SetLocalEulerAngles({0, 0, 45});
    PlayerSword* mainHand = BuildHand(world, mainHolder, "MainHand");
    PlayerSword* secondHand = BuildHand(world, secondHolder, "SecondHand");
    // Just the hand is switched off; its holder and the trail beside it stay active here.
    secondHand->gameObject().SetActive(false);
    auto* mainTrail = Prim(world, "MainSwordTrail", mainHolder, PrimitiveType::Box, {0, 0, 1.4f}, {0.02f, 0.6f, 2.2f},
                           {1, 1, 1, 0.2f});
    // Mirrors the main trail to the other side: this one reaches from z = -0.3 to -2.5, the main
    // one from 0.3 to 2.5.
    auto* secondTrail = Prim(world, "SecondSwordTrail", secondHolder, PrimitiveType::Box, {0, 0, -1.4f},
                             {0.02f, 0.6f, 2.2f}, {1, 1, 1, 0.2f});

    // The indicator above the swordman: capacity text and the place capacity feedback rises from.
    auto* indicator = ui_build::Canvas(world, "IndicatorCanvas", 6, body);
    indicator->SetRenderMode(engine::ui::RenderMode::WorldSpace);
    engine::ui::RequireRectTransform(indicator->gameObject()).SetSizeDelta({240, 90});
    indicator->gameObject().transform().SetLocalPosition({0, 3.7f, 0});
    // Canvas units shrink to world size here: 240 by 90 at 0.012 is about 2.9 by 1.1 units above
    // the head.
    indicator->gameObject().transform().SetLocalScale(Vec3(0.012f));
    auto* capacity = ui_build::Text(world, "SwordCapacityText", &indicator->gameObject(), Place::Stretch(), "1/1", 64);
    auto* feedbackTarget = Empty(world, "CapacityFeedbackTarget", body, {0, 3.6f, 0});

    // The references are set once the whole tree exists, yet still inside the Build callback. A
    // new field on a controller belongs here as well.
    PlayerController* player = parts.player;
    player->swordmanData = &swordman;
    player->playerParent = parts.root;
    player->swordmanTr = swordmanObj;
    player->swordmanModel = model;
    player->playerAC = animator;
    player->textFeedback = runner_templates::kTextFeedback;
    player->indicatorCanvas = &indicator->gameObject();
    player->swordController = parts.swords;
    player->playerUpgradeController = upgrades;
    player->clothesController = clothes;
    player->comboManager = parts.combo;
    player->auraController = auras;
    player->orbitalOrbController = orbs;
    player->swordmanRb = spinRb;
    player->playerCollider = collider;

    SwordController* swords = parts.swords;
    swords->swordmanData = &swordman;
    swords->playerController = player;
    swords->playerSword = mainHand;
    swords->secondSword = secondHand;
    // The target points hang on the body, so they follow the swerve but not the swordman's spin.
    swords->levelBarTargetPoint = Empty(world, "LevelBarTarget", body, {0, 4, 0});
    swords->swordCapacityCanvas = &indicator->gameObject();
    swords->swordCapacityText = capacity;
    swords->swordCapacityFeedback = runner_templates::kSwordCapacityFeedback;
    swords->swordCapacityFeedbackTarget = feedbackTarget;
    swords->swordHolders = holders;
    swords->swordHoldersForDoubleSword = doubleHolders;
    swords->mainSwordHolder = mainHolder;
    swords->secondSwordHolder = secondHolder;
    swords->secondPlayerSwordIdleRef = idleRef;
    swords->mainSwordCustomTrail = mainTrail;
    swords->doubledSwordCustomTrail = secondTrail;
    swords->levelEndSwordCollectTarget = Empty(world, "LevelEndSwordCollectTarget", body, {0, 4.5f, 1.5f});

    parts.comboTexts->textConfig = &AssetLibrary::Shipped().Load<DamageTextConfig>(GameAssets::DamageTexts);
    parts.comboTexts->textFeedback = runner_templates::kTextFeedback;
    parts.numbers->damageFeedback = runner_templates::kDamageFeedback;

    // The drag input: a full-screen image that receives the touches behind every button.
    auto* swerveObj = world.CreateObject("SwerveTouchPanel");
    // The panel starts at the top level, outside the player's root. Install moves it under the
    // runner canvas later; a player built alone keeps it where it is.
    auto* image = swerveObj->AddComponent<engine::ui::Image>();
    image->SetColor(Color::Clear());
    parts.swerve = swerveObj->AddComponent<SwerveTouchController>();
    parts.swerve->leftRightTR = leftRight;
    parts.swerve->initMinClampTR = minClamp;
    parts.swerve->initMaxClampTR = maxClamp;
    parts.swerve->rotatingTr = tilt;
    parts.mover->swerveTouchController = parts.swerve;
    // The instances are published last, so code that reaches the player through them finds the
    // references above already set.
    SwerveTouchController::SetInstance(parts.swerve);
    MovementController::SetInstance(parts.mover);
    PlayerController::SetInstance(player);
  });
  return parts;
}

void RunnerInstaller::Install(GamePart& scene) {
  World& world = scene.world;

  auto* views = scene.Get<ViewManager>();
  engine::SceneObject* root = &views->GetView<RunnerUICanvasView>()->gameObject();
  engine::SceneObject* start = &views->GetView<StartPanelView>()->gameObject();
  // This view hangs under the start panel and so is hidden along with it, while the stats view
  // sits on the runner canvas itself.
  ui_build::PanelView<IncrementalStartView>(world, views, "IncrementalStart", start,
                                            Place::At({0.5f, 0}, {0, 500}, {1000, 200}), Color::Clear());
  ui_build::PanelView<SwordManStatsView>(world, views, "SwordManStats", root,
                                         Place::At({0, 0.5f}, {200, 0}, {320, 300}), Color::Clear());
  LevelEndInstaller::Install(scene);

  // Both managers are bound ahead of the player, so they are in the container by the time
  // progression::Install receives the scene.
  scene.container.Bind(world.CreateObject("UpgradeManager")->AddComponent<UpgradeManager>());
  scene.container.Bind(world.CreateObject("CoursePartPool")->AddComponent<CoursePartPool>());
  RunnerPlayerParts parts = BuildRunnerPlayer(world);
  scene.container.Bind(parts.player);
  scene.container.Bind(parts.mover);
  scene.container.Bind(parts.swerve);
  progression::Install(scene, *parts.player);
  // The same object is bound a second time under its interface, for users that need no more than
  // the clamp point.
  scene.container.BindAs<ISwerveClampPoint>(parts.swerve);
  // The drag panel lies under every other runner interface object.
  if (engine::SceneObject* canvas = world.Find("RunnerCanvas")) {
    engine::SceneObject* panel = &parts.swerve->gameObject();
    panel->SetParent(canvas, false);
    ui_build::PlaceRect(*panel, ui_build::Place::Stretch());
    panel->SetSiblingIndex(0);
    if (engine::SceneObject* hint = world.Find("RunnerCanvas/StartPanel/StartHint")) parts.swerve->gesturePanel = hint;
  }
  // The three runner cameras ride on a rig that follows the mover down the road; the rig
  // zooms out for wide roads between its normal and its zoomed-out marks.
  auto* rig = Empty(world, "RunnerCameraRig", &parts.mover->gameObject());
  auto* runnerCam = rig->AddComponent<RunnerCam>();
  // The marks are siblings of the rig and not its children, so they stay in place while the rig
  // moves between them. The normal mark lies at the mover's origin, where the rig starts; the far
  // one is 4 up and 5 back.
  runnerCam->gameCamDefZoomTr = Empty(world, "GameCamDefZoom", &parts.mover->gameObject());
  runnerCam->gameCamMaxZoomTr = Empty(world, "GameCamMaxZoom", &parts.mover->gameObject(), {0, 4, -5});
  auto* cams = world.FindObjectOfType<CamTransitionHandler>(true);
  if (cams)
    for (const VirtualCamInfo& info : cams->allVirtualCameras)
      if (info.camId == "startCam" || info.camId == "defaultCam" || info.camId == "levelEndCam")
        if (auto* cam = info.virtualCamera.get()) {
          // The cameras keep their world pose when they change parent, so the framing set in the
          // scene survives and moves along with the rig from then on. RunnerCam is given just the
          // default one.
          cam->gameObject().SetParent(rig, true);
          if (info.camId == "defaultCam") runnerCam->virtualCamera = cam;
        }
  // In a scene without a CamTransitionHandler this is null, and no camera has been moved to the
  // rig.
  parts.player->camTransitionHandler = cams;
  parts.player->runnerCamera = rig;
  // The runner's light casts the soft shadows of the road; the sky sits behind it.
  if (engine::SceneObject* light = world.Find("Directional Light")) {
    parts.player->runnerLight = light;
    // Soft shadows are set just on a Light added here; one that already exists keeps its own
    // settings.
    if (!light->GetComponent<engine::Light>()) light->AddComponent<engine::Light>()->shadows = engine::LightShadows::Soft;
    if (!light->GetComponent<engine::Sky>()) light->AddComponent<engine::Sky>();
  }

  // The runner's player, while it lives (the game manager survives scene loads).
  if (auto* gm = world.FindObjectOfType<Managers::GameManager>(true))
    parts.player->Listen(gm->onNextLevelSetUp, [] {
      // The player is looked up when the event fires and not captured, so a call that comes after
      // he is gone does nothing.
      if (auto* p = PlayerController::Peek()) p->SetState(PlayerState::Idle);
    });
}
