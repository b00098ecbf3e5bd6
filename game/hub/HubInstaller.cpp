/*
 * Assembles the hub from code and wires its parts to each other. Install creates the driver and
 * gives it its services, then builds the canvas, the panels and the world in that order, because
 * each step reads what an earlier one left on the driver or in the container. HubCanvas leaves the
 * joystick and the canvas root there, HubCharacter picks up the joystick and the clothes
 * controller, and BuildHubWorld joins the character, the areas and the camera. The currency
 * manager, the view manager and the camera handler must already be in the scene's container.
 */
#include "game/hub/HubInstaller.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "game/data/AssetLibrary.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/data/TarnwickConfig.h"
#include "game/hub/HubAreaHighlighter.h"
#include "game/hub/HubBuilder.h"
#include "game/hub/HubCharacterController.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubUIManager.h"
#include "game/hub/NavMeshBasedCharacterController.h"
#include "game/runner/RunnerInstaller.h"
#include "game/runner/RunnerTemplates.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/ProgressionBuilder.h"
#include "game/ui/SpriteRendererFeedback.h"
#include "game/ui/UIFeedbackManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/hub/HubCurrencyPanelView.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubPanelsInstaller.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/player/PlayerController.h"
#include "game/ui/HubCanvasPointerView.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using ui_build::Place;

namespace {

// Builds one column of the currency bar. The number's text is the return value, while the counter
// object and its icon come back through the two handle parameters, so one call fills all three
// fields the view keeps per currency.
engine::ui::Text* Counter(engine::World& world, const char* name, const char* textName,
                          engine::SceneObject* bar, float x, engine::Handle<engine::SceneObject>& counter,
                          engine::Handle<engine::ui::Image>& image) {
  counter = ui_build::Rect(world, name, bar, Place::At({0, 0.5f}, {x, 0}, {240, 100}));
  // The currency's icon left of its number (the view gives it the currency's picture).
  auto* icon = ui_build::Image(world, std::string(name) + "Icon", counter.get(), Place::At({0, 0.5f}, {40, 0}, {62, 62}),
                               Color::White());
  // The picture arrives later from the view and need not be square; this fits it into the 62 by 62
  // box without stretching it.
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);
  image = icon;
  // The label stretches with its counter but is 80 narrower and shifted right by 40. In a counter
  // 240 wide that leaves 160 for the number, clear of the icon on the left. The "0" stands until
  // the view writes an amount.
  return ui_build::Text(world, textName, counter.get(), Place{{0, 0}, {1, 1}, {40, 0}, {-80, 0}}, "0", 44,
                        Color::White());
}

using TarnwickPackages::NavMeshBasedCharacterControl::NavMeshBasedCharacterController;

// The stick: a press anywhere on the lower screen puts its ring under the finger.
engine::ui::Joystick* HubJoystick(engine::World& world, ViewManager* views, engine::SceneObject* root) {
  // The image is fully transparent but still takes presses, which makes it the touch surface: full
  // width and the lower 82 percent of the height. The ring and the knob lie on top of it and turn
  // their raycasts off so that they don't catch the press instead.
  auto* area = ui_build::Image(world, "HubJoystickArea", root, Place{{0, 0}, {1, 0.82f}, {0, 0}, {0, 0}},
                               Color::Clear());
  ui_build::AddView<HubJoystickCanvasPointerView>(views, &area->gameObject());
  auto* ring = ui_build::Image(world, "JoystickBackground", &area->gameObject(),
                               Place::At({0.5f, 0.22f}, {0, 0}, {300, 300}), {1, 1, 1, 0.28f});
  ring->SetSprite("UiCircle");
  ring->SetRaycastTarget(false);
  // The knob is a child of the ring, so it travels along when the ring moves under the finger.
  auto* knob = ui_build::Image(world, "JoystickHandle", &ring->gameObject(), Place::At({0.5f, 0.5f}, {0, 0}, {130, 130}),
                               {1, 1, 1, 0.75f});
  knob->SetSprite("UiCircle");
  knob->SetRaycastTarget(false);
  auto* stick = area->gameObject().AddComponent<engine::ui::Joystick>();
  stick->SetBackground(ring->gameObject().GetComponent<engine::ui::RectTransform>());
  stick->SetHandle(knob->gameObject().GetComponent<engine::ui::RectTransform>());
  stick->SetJoystickType(engine::ui::JoystickType::Floating);
  // The stick starts switched off, and the ring and knob are hidden with it as its children.
  area->gameObject().SetActive(false);
  return stick;
}

void HubCanvas(engine::World& world, ViewManager* views, HubManager* hub) {
  auto* canvas = ui_build::Canvas(world, "HubCanvas", 20);
  engine::SceneObject* root = &canvas->gameObject();
  hub->hubCanvas = root;
  // On the canvas itself: the hub view state brings the whole canvas back.
  ui_build::AddView<HubCanvasPointerView>(views, root);
  // Kept on the driver because HubCharacter later passes the stick to the mover and listens for
  // its release. The canvas therefore has to be built before the world.
  hub->hubJoystick = HubJoystick(world, views, root);
  auto* side = ui_build::PanelView<HubSideButtonsView>(
      world, views, "HubSideButtons", root, Place::At({1, 1}, {-130, -470}, {220, 500}), Color::Clear());
  // Hidden until the currency bar's hub layout switches it on.
  side->gameObject().SetActive(false);
  auto* shop = ui_build::Button(world, "HubShopButton", &side->gameObject(), Place::At({0.5f, 1}, {0, -70}, {220, 120}),
                                "SHOP", ui_build::kOrange);
  auto* shopButton = shop->gameObject().AddComponent<HubShopButton>();
  shopButton->hubManager = hub;
  // No view manager yet: the shop panel has no content nor a way back to the hub, so the
  // button stands down (its own rule without one) until the shop assigns it.
  auto* runway = ui_build::Button(world, "HubRunwayButton", root, Place::At({0, 0}, {170, 330}, {260, 130}),
                                  "RUN", ui_build::kGreen);
  // This button sits on the canvas root, not in the side panel, so hiding the side buttons doesn't
  // hide it; the currency bar gets its own handle to it below.
  runway->gameObject().AddComponent<HubRunwayButton>()->hubManager = hub;
  auto* bar = ui_build::PanelView<HubCurrencyPanelView>(
      world, views, "HubCurrencyPanel", root, Place::At({0.5f, 1}, {0, -120}, {1000, 120}), {0.08f, 0.09f, 0.13f, 0.6f});
  engine::SceneObject* barObj = &bar->gameObject();
  // The columns start at 130 and are 250 apart (130, 380, 630, 880). With counters 240 wide this
  // leaves a gap of 10 between neighbours, and all four fit the bar's width of 1000. A wider
  // counter needs a wider step.
  bar->softCurrencyCoinText =
      Counter(world, "Coins", "CoinText", barObj, 130, bar->softCurrencyCoinObject, bar->softCurrencyCoinImage);
  bar->softCurrencySpoilsOfWarText = Counter(world, "Spoils", "SpoilsText", barObj, 380,
                                             bar->softCurrencySpoilsOfWarObject, bar->softCurrencySpoilsOfWarImage);
  bar->softCurrencyDiamondText = Counter(world, "Diamonds", "HubDiamondText", barObj, 630,
                                         bar->softCurrencyDiamondObject, bar->softCurrencyDiamondImage);
  bar->hardCurrencySkipItText = Counter(world, "Tickets", "HubSkipItText", barObj, 880,
                                        bar->hardCurrencySkipItObject, bar->hardCurrencySkipItImage);
  bar->hubSideButtons = &side->gameObject();
  bar->hubRunwayButton = &runway->gameObject();
  hub->hubCurrencyPanelView = bar;
  // Switched off last, with everything in it. Bringing the canvas back doesn't wake children that
  // were switched off themselves, such as the joystick area and the side buttons; they need their
  // own activation.
  root->SetActive(false);

  // The black panel of the passes between play scenes.
  auto* fadeCanvas = ui_build::Canvas(world, "FadePanelCanvas", 100);
  // Black with alpha 0, so it can't be seen until its alpha is raised. It has a canvas of its own
  // and can therefore be shown while the hub canvas is off.
  auto* fade =
      ui_build::Image(world, "FadePassPanel", &fadeCanvas->gameObject(), Place::Stretch(), {0, 0, 0, 0});
  // The panel covers its whole canvas even while invisible; with raycasts on it would swallow the
  // presses meant for the screens beneath.
  fade->SetRaycastTarget(false);
  hub->fadePassPanel = fade;
  hub->fadePanelCanvas = &fadeCanvas->gameObject();
}

// Builds the hub character and registers it and its mover with the driver, whose joystick and
// clothes controller must be set by then because they are copied here. The body carries the agent,
// the trigger and the controllers; the visible model hangs below it under a root of its own.
// Returns the body, which the caller places once the ground exists.
engine::SceneObject* HubCharacter(engine::World& world, engine::SceneObject* parent, HubManager& hub) {
  // Registered first, because the body is put on one of these layers right away.
  HubLayers::Register();
  auto* body = world.CreateObject("HubCharacter", parent);
  body->SetLayer(HubLayers::kHubCharacterCol);
  auto* agent = body->AddComponent<engine::nav::NavMeshAgent>();
  agent->speed = 6;
  agent->angularSpeed = 900;
  agent->acceleration = 40;
  agent->radius = 0.45f;
  agent->avoidancePriority = 0;
  auto* collider = body->AddComponent<engine::CapsuleCollider>();
  collider->SetRadius(0.4f);
  // A height of 2 around a centre at 1 makes the capsule reach from 0 to 2, so the body's origin
  // is at the feet. Change the height and the centre together.
  collider->SetHeight(2);
  collider->SetCenter({0, 1, 0});
  collider->SetIsTrigger(true);
  body->AddComponent<CollidableObject>();
  auto* mover = body->AddComponent<NavMeshBasedCharacterController>();
  auto* character = body->AddComponent<HubCharacterController>();
  auto* cloth = body->AddComponent<HubCharacterClothController>();

  auto* modelRoot = world.CreateObject("HubCharacterModel", body);
  // The scale sits on the model's root, so the agent and the capsule on the body keep the sizes
  // given above.
  modelRoot->transform().SetLocalScale(engine::Vec3(1.25f));
  engine::SceneObject* model = BuildSwordmanModel(world, modelRoot);
  progression::DressOutfits(world, *model, "SM_Character_");
  auto* animator = model->AddComponent<engine::Animator>();
  // Both tables are static: they are read on the first install and shared by later ones. A failed
  // load is kept as well, so it is logged again on each install and not retried; the character is
  // then built without that part of its animation.
  static const auto controller = engine::LoadAnimatorController(std::string(TARNWICK_ASSETS_DIR) + "/anim/HubCharacterAnimator.json");
  static const auto poses = engine::LoadPoseTable(std::string(TARNWICK_ASSETS_DIR) + "/anim/HubCharacterPoses.json");
  if (controller) animator->SetController(controller.value); else engine::Log::Error(controller.error);
  if (poses) model->AddComponent<engine::PoseDriver>()->SetTable(poses.value); else engine::Log::Error(poses.error);
  // The walk's step events call the hub character's step sound.
  model->AddComponent<HubStepRelay>()->character = character;

  auto* back = world.CreateObject("SwordHolderOnBack", model);
  back->transform().SetLocalPosition({0, 1.4f, -0.35f});
  back->transform().SetLocalEulerAngles({0, 0, 35});
  engine::SceneObject* hand = nullptr;
  // If the model has no bone at this path, the sword holder hangs from the model itself. The
  // character always gets a holder, but its offset then counts from the model's origin and not
  // from the arm.
  if (engine::Transform* arm = model->transform().Find("Hips/Spine/RightArm")) hand = &arm->gameObject();
  auto* smithHolder = world.CreateObject("BlackSmithSwordHolder", hand ? hand : model);
  smithHolder->transform().SetLocalPosition({0, -0.65f, 0});
  auto* preview = world.CreateObject("ThreeDimPreviewTools", body);
  runner_templates::Prim(world, "PreviewPlinth", preview, engine::PrimitiveType::Cylinder, {0, 0.05f, 0},
                         {2.2f, 0.05f, 2.2f}, {1, 0.85f, 0.3f, 0.6f});
  auto* sparkle = world.CreateObject("UpgradeParticle", body);
  sparkle->transform().SetLocalPosition({0, 1, 0});
  auto* particle = sparkle->AddComponent<engine::ParticleSystem>();
  // It doesn't start by itself, and with a rate of 0 nothing trickles out: one play throws a
  // single burst of 30 particles.
  particle->playOnAwake = false;
  particle->settings.startColor = {1, 0.9f, 0.35f, 1};
  particle->settings.shapeRadius = 0.8f;
  particle->settings.startSpeed = 2.5f;
  particle->settings.emission.burstCount = 30;
  particle->settings.emission.rateOverTime = 0;

  // The destination is a sibling of the body. As its child it would move along with the character
  // and could never be reached.
  auto* destination = world.CreateObject("HubAgentDestination", parent);
  mover->charModel = modelRoot;
  mover->animator = animator;
  mover->agentDestination = destination;
  mover->navMeshAgent = agent;
  mover->variableJoystick = hub.hubJoystick;
  mover->hubCharacterController = character;
  // The same 6 as the agent's speed above. The two are separate settings, so change them together
  // to keep them equal.
  mover->movementSpeed = 6;
  character->navMeshBasedCharacterController = mover;
  character->hubManager = &hub;
  character->charModel = modelRoot;
  character->charAC = animator;
  character->threeDimPreviewTools = preview;
  character->upgradeParticle = particle;
  character->swordHolderOnBack = back;
  character->blackSmithSwordHolder = smithHolder;
  cloth->hubManager = &hub;
  cloth->clothesController = hub.clothesController;
  cloth->characterModel = model;
  hub.hubCharacterController = character;
  hub.navMeshBasedCharacterController = mover;
  // The stick belongs to the canvas and can outlive the character. The callback holds a handle and
  // tests it, so a release after the character is gone does nothing.
  engine::Handle<HubCharacterController> self(character);
  if (hub.hubJoystick) hub.hubJoystick->onPointerUp.Add([self] {
      if (self) self->OnCharacterPointerUp();
    });
  return body;
}

// A flying coin, diamond or loot icon of the sell areas.
engine::SceneObject* CurrencyIcon(engine::World& w) {
  auto* obj = w.CreateObject("CurrencyFeedback");
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  sr->color = {1, 0.85f, 0.3f, 1};
  obj->AddComponent<SpriteRendererFeedback>();
  obj->transform().SetLocalScale(engine::Vec3(0.6f));
  return obj;
}

// Builds the world in an order that matters: the character, the layout that refers to it, the
// character's move under the layout, its placing, and last the camera, which starts from the
// body's final position.
void BuildHubWorld(GamePart& scene, HubManager& hub, HubUIManager& hubUi) {
  engine::World& world = scene.world;
  auto* transferObj = world.CreateObject("HubCurrencyTransferHandler");
  auto* transfer = transferObj->AddComponent<HubCurrencyTransferHandler>();
  transfer->uiFeedbackManager = world.FindObjectOfType<UIFeedbackSystem::UIFeedbackManager>(true);
  transfer->spriteRendererFeedback = CurrencyIcon;
  // The null is the character's place; it is filled in below, before BuildHubLayout reads these
  // references.
  HubBuildRefs refs{&hub, &hubUi, nullptr, transfer, hub.currencyManager.get()};
  // The character is made first so the pads and areas can point at it.
  auto* holder = world.CreateObject("HubCharacterHolder");
  engine::SceneObject* body = HubCharacter(world, holder, hub);
  refs.character = body->GetComponent<HubCharacterController>();
  HubBuild built = BuildHubLayout(world, HubLayoutPath(), refs);
  // After the ground in the tree: the surface is baked before the agent is enabled.
  holder->transform().SetParent(&built.root->transform(), false);
  // Placed after the change of parent, since that can shift the body. The start marker also
  // becomes the mover's reset point.
  body->transform().SetPosition(built.characterStart->transform().position());
  body->GetComponent<NavMeshBasedCharacterController>()->characterResetPosTransform = built.characterStart;
  hub.hubEnvironmentParent = built.root;
  auto* highlights = built.root->AddComponent<AreaHighlightHandler>();
  for (HubInteractionAreaBase* area : built.areas) highlights->hubInteractionAreas.emplace_back(area);
  scene.container.BindAs<IArenaSwordHighlights>(highlights);
  scene.container.BindAs<IHubCharacterPanelHooks>(refs.character);
  scene.container.BindAs<IHubCurrencySwitch>(&hub);
  scene.container.Bind(transfer);

  // The hub camera follows the character from behind and above.
  auto* cams = scene.Get<CamTransitionHandler>();
  // The camera starts at the same offset it later follows with, so it has no distance to catch up
  // at first. The pitch of 54 degrees belongs to that offset: 21 up and 15 back give an angle of
  // about 54.5 degrees, which points the view almost at the body's origin. A new offset has to go
  // into both places and usually needs a new pitch.
  auto* cam = cams->AddVirtualCamera(&cams->gameObject(), "HubCam", body->transform().position() + engine::Vec3(0, 21, -15),
                                     {54, 0, 0});
  cam->body = engine::camera::VirtualCamera::Body::FollowTarget;
  cam->follow = body;
  cam->followOffset = {0, 21, -15};
  cam->damping = {0.15f, 0.15f, 0.15f};
}

}  // namespace

void HubInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  auto* hub = world.CreateObject("HubManager")->AddComponent<HubManager>();
  auto* currency = scene.Get<CurrencySystem::CurrencyManager>();
  // Set before the canvas is built, because the currency bar takes its manager from the driver in
  // Awake.
  hub->currencyManager = currency;
  currency->disableCurrencySystemInHub = hub->disableCurrencySystemInHub;
  auto* cams = scene.Get<CamTransitionHandler>();
  hub->camTransitionHandler = cams;

  // Needed before BuildHubWorld, where the character's cloth controller copies it.
  hub->clothesController = world.FindObjectOfType<ClothesController>(true);
  hub->tarnwickConfig = &AssetLibrary::Shipped().Load<TarnwickConfig>(GameAssets::TarnwickConfig);
  // The first forest battlefield in the list wins and later ones are passed over. The driver keeps
  // a pointer to the entry, not a copy.
  for (const auto& b : AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields))
    if (!hub->forestBattleFieldSo && b.arenaType == ArenaType::Forest) hub->forestBattleFieldSo = &b;

  auto* views = scene.Get<ViewManager>();
  auto* hubUi = world.CreateObject("HubUIManager")->AddComponent<HubUIManager>();
  scene.container.Bind(hubUi);
  HubCanvas(world, views, hub);

  // Needs the canvas just built as the parent of the panels, and must run before the lookups by id
  // further down.
  InstallHubPanels(scene, hub->hubCanvas.get());
  scene.container.Bind(hub);
  scene.container.BindAs<IHubPass>(hub);
  scene.container.BindAs<IRunnerHub>(hub);
  // The runner player was made before the hub: it gets the hub's passes now.
  if (auto* player = world.FindObjectOfType<PlayerController>(true); player && !player->hubManager)
    player->hubManager = hub;
  // Only bars without a driver get this one; a bar that already has one keeps it.
  for (auto* bar : world.FindObjectsOfType<CollectableMultiplierBar>(true))
    if (!bar->hubManager) bar->hubManager = hub;
  scene.container.Bind(views->GetView<HubCanvasPointerView>());

  // The hub's world and its panel manager, whose two panels the hub panels bind by id.
  hubUi->hubCanvas = hub->hubCanvas;
  if (auto* side = views->GetView<HubSideButtonsView>()) hubUi->hubSideButtons = &side->gameObject();
  hubUi->hubSwordBuyPanel = scene.container.TryResolve<engine::SceneObject>("hubSwordBuyPanel");
  hubUi->hubCharacterUpgPanel = scene.container.TryResolve<engine::SceneObject>("hubCharacterUpgPanel");
  hubUi->blackSmithPanelCloseButton = scene.container.TryResolve<engine::ui::Button>("blackSmithPanelCloseButton");
  hubUi->characterUpgPanelCloseButton = scene.container.TryResolve<engine::ui::Button>("characterUpgPanelCloseButton");
  // Taken from the panel manager and not looked up again, so the driver and the manager hold the
  // same two panels.
  hub->swordUpgradePanel = hubUi->hubSwordBuyPanel;
  hub->characterUpgradePanel = hubUi->hubCharacterUpgPanel;
  // Comes last: the layout and the character take the joystick, the clothes controller, the
  // currency manager and the panel manager from the steps above.
  BuildHubWorld(scene, *hub, *hubUi);
}
