/*
 * Builds the first-time tour's objects and wires them to its manager. Install creates the manager,
 * fills its handles from the hub, the area arrows and whatever the container can resolve, then has
 * Caption and Cameras add the caption and the views, and binds the manager last. The steps later
 * reach the views by id string, through the manager's MoveCam. A handle that finds nothing stays
 * null, and the manager tests for that before use. The hub manager and the camera handler must
 * already be in the scene.
 */
#include "game/onboarding/OnboardingInstaller.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubAreaHighlighter.h"
#include "game/hub/HubCharacterUpgPanelView.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubManager.h"
#include "game/onboarding/OnboardingManager.h"
#include "game/ui/UiBuilder.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using ui_build::Place;

// The boss of a battlefield exists only while it is played: the view finds it when it goes live.
class OnboardingBossCamTarget : public engine::Component {
 public:
  engine::Handle<engine::camera::VirtualCamera> cam;

  // cam is assigned after AddComponent returns, so an OnEnable that runs before that finds it
  // empty and leaves. The boss is looked up afresh on each enable, which lets one view serve
  // whichever battlefield is live.
  void OnEnable() override {
    auto* registry = world().FindObjectOfType<ArenaEnemyController>();
    ArenaEnemyBase* boss = registry ? registry->GetBoss() : nullptr;
    if (!cam || !boss) return;
    cam->follow = &boss->gameObject();
    cam->lookAt = &boss->gameObject();
  }
};

void Caption(engine::World& w, OnboardingManager& om) {
  auto* canvas = ui_build::Canvas(w, "OnboardingCanvas", 35);
  SceneObject* parent =
      ui_build::Rect(w, "OnboardingTextParent", &canvas->gameObject(), Place::At({0.5f, 1}, {0, -620}, {900, 150}));
  auto* group = parent->AddComponent<engine::ui::CanvasGroup>();
  // Alpha 0 keeps the caption invisible until ShowOnboardingText fades this group in. The raycast
  // switches here and on the plate let touches through to what lies beneath.
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  auto* plate = ui_build::Image(w, "OnboardingTextPlate", parent, Place::Stretch(), {0.08f, 0.09f, 0.13f, 0.72f});
  plate->SetRaycastTarget(false);
  om.onboardingText = ui_build::Text(w, "OnboardingText", parent, Place{{0, 0}, {1, 1}, {0, 0}, {-40, 0}}, "", 56,
                                     ui_build::kGold);
  om.onboardingText->SetEnableAutoSizing(true);  // a long line shrinks to the plate
  om.onboardingText->SetFontSizeMin(28);
  om.onboardingText->SetFontSizeMax(56);
  om.onboardingTextParent = parent;
}

// A view from the south and above that looks a little over the spot, so the spot and its arrow
// stand in the screen's middle, under the caption.
void SpotCam(CamTransitionHandler& cams, const char* id, SceneObject* spot, Vec3 offset) {
  if (!spot) return;
  // The position is computed once, from where the spot stands at install time. For a spot at (4,
  // 0, 20) and the offset {0, 11, -10} the camera stands at (4, 11, 10) and aims at (4, 3, 20).
  auto* cam = cams.AddVirtualCamera(&cams.gameObject(), id, spot->transform().position() + offset, {0, 0, 0});
  cam->aim = engine::camera::VirtualCamera::Aim::LookAtTarget;
  cam->lookAt = spot;
  cam->aimOffset = {0, 3, 0};
}

SceneObject* Child(SceneObject* root, const char* name) {
  engine::Transform* t = root ? root->transform().Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

// An area's bouncing arrow: its highlighter hides itself once the area has served (a change of
// loot, a hero upgrade), and the tour shows it again where it points the camera.
SceneObject* ArrowOf(SceneObject* area) {
  // The true argument takes in inactive objects, which a highlighter that has hidden itself is.
  HubAreaHighlighter* h = area ? area->GetComponentInChildren<HubAreaHighlighter>(true) : nullptr;
  return h ? &h->gameObject() : nullptr;
}

void Cameras(GamePart& scene, HubManager& hub) {
  auto* cams = scene.Get<CamTransitionHandler>();
  SceneObject* env = hub.hubEnvironmentParent.get();
  const Vec3 area{0, 11, -10}, gate{0, 10, -14};
  // The ids must stay letter for letter those the steps pass to MoveCam; the compiler cannot check
  // the match. A spot that Child does not find gets no view.
  SpotCam(*cams, "OnboardingSellAreaCam", Child(env, "LootSellArea"), area);
  SpotCam(*cams, "OnboardingHeroUpgradeAreaCam", Child(env, "HeroUpgradeArea"), area);
  SpotCam(*cams, "OnboardingSwordAreaCam", Child(env, "BlackSmithArea"), area);
  SpotCam(*cams, "OnboardingMountaintGateCam", Child(env, "MountainArenaGate"), gate);
  SpotCam(*cams, "OnboardingRunwayGateCam", Child(env, "RunwayPad"), {0, 10, -10});
  SpotCam(*cams, "OnboardingForestArenaCam", Child(env, "ForestArenaGate"), gate);

  // This view starts at the origin without a target. The component added below fills in follow and
  // lookAt, and the offset then holds the camera 11 up and 13 back from the boss.
  auto* boss = cams->AddVirtualCamera(&cams->gameObject(), "OnboardingForestArenaBossCam", Vec3(0), {45, 0, 0});
  boss->body = engine::camera::VirtualCamera::Body::FollowTarget;
  boss->followOffset = {0, 11, -13};
  boss->aim = engine::camera::VirtualCamera::Aim::LookAtTarget;
  boss->aimOffset = {0, 1.5f, 0};
  boss->gameObject().AddComponent<OnboardingBossCamTarget>()->cam = boss;
}

}  // namespace

void OnboardingInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  auto* hub = scene.Get<HubManager>();
  // Awake may run inside AddComponent, before the fields below are filled. That works because it
  // only starts InitState, whose Start reads nothing but the save store.
  auto* om = world.CreateObject("OnboardingManager")->AddComponent<OnboardingManager>();
  om->hubManager = hub;
  om->forestArenaGate = world.FindObjectOfType<ForestArenaGate>(true);
  SceneObject* env = hub->hubEnvironmentParent.get();
  om->spoilsOfWarSellAreaArrow = ArrowOf(Child(env, "LootSellArea"));
  om->heroUpgradeAreaArrow = ArrowOf(Child(env, "HeroUpgradeArea"));
  om->swordUpgradeAreaArrow = ArrowOf(Child(env, "BlackSmithArea"));
  // The gates and the runway carry no arrows of their own; the tour never shows theirs.
  om->hubCharacterUpgPanelView = scene.container.TryResolve<HubCharacterUpgPanelView>();
  om->BlackSmithPanelView = scene.container.TryResolve<BlackSmithPanelView>();
  om->arenaEndlessJoystickSymbolView = scene.container.TryResolve<ArenaEndlessJoystickSymbolView>();
  om->arenaCharacterMovementController = scene.container.TryResolve<ArenaCharacterMovementController>();
  om->arenaCharacterController = scene.container.TryResolve<ArenaCharacterController>();
  om->arenaJoystick = scene.container.TryResolve<engine::ui::Joystick>("arenaJoystick");
  // SetHubJoystickEnabled takes entry 0 for the hub's stick, so this order must hold.
  om->joysticks = {hub->hubJoystick, om->arenaJoystick};
  // Without a currency manager both assets stay null; SpoilsOfWarAmount then answers 0 and the
  // sell area step keeps waiting.
  if (CurrencySystem::CurrencyManager* currencies = hub->currencyManager.get()) {
    om->coinCurrencySO = currencies->GetCurrencySO(CurrencySystem::CurrencyType::Soft, CurrencySystem::SoftCurrencyType::Coin);
    om->spoilsOfWarCurrencySO = currencies->GetCurrencySO(CurrencySystem::CurrencyType::Soft,
                                                         CurrencySystem::SoftCurrencyType::SpoilsOfWar);
  }
  Caption(world, *om);
  Cameras(scene, *hub);
  scene.container.Bind(om);
}
