/*
 * Builds the flow part of the game scene in a fixed order: level managers, shared managers, game
 * manager, level generator, cameras and last the first-level set-up. Fields are wired by hand
 * right after creation, and the managers are put into the scene's container for later parts. The
 * two small adapter classes and the launch hook look the current manager up when they are called,
 * so they keep working after a reload has replaced it. The storage manager must already be in the
 * scene, while the play-scene cycle is optional.
 */
#include "game/flow/FlowInstaller.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/CurrencySaveManager.h"
#include "game/flow/DeviceTypeChecker.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelButtons.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/flow/LevelManagerSceneMode.h"
#include "game/flow/RateUsManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/PlaySceneCycleController.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"

namespace {

// The level manager in charge (after a reload: the one that survived), read at each call.
// It holds nothing, so one instance serves every scene.
class LevelCounterOfTheManagerInCharge final : public ILevelCounter {
 public:
  int LevelCounter() const override {
    auto* lm = Managers::LevelManager::Find();
    // Without a level manager the counter reads 0, the same as on the first level.
    return lm ? lm->levelCounter : 0;
  }
};

// The tickets of the currency manager in charge (after a reload: the new one), read at each
// call by the storage facade, which outlives it.
class SkipItAmountOfTheCurrencyManagerInCharge final : public ISkipItAmount {
 public:
  float CurrentSkipItAmount() const override {
    auto* currencies = CurrencySystem::CurrencyManager::Find();
    // No manager reads as 0 tickets, which is different from -1, the amount that means unlimited.
    return currencies ? currencies->GetCurrentSkipItAmount() : 0.0f;
  }
};

// Raises the unsaved entry count of the launched scene type. The game manager is looked up at the
// launch, so Install can hook this on before creating it, but one must exist by the first counted
// launch.
void CountLaunchForGameManager(PlaySceneType type) {
  auto* gm = Managers::GameManager::I();
  if (type == PlaySceneType::Hub) gm->enteredHubSessionCountNonSaved += 1;
  if (type == PlaySceneType::Runner) gm->enteredRunnerCountNonSaved += 1;
  if (type == PlaySceneType::Arena) gm->enteredArenaCountNonSaved += 1;
}

void Cameras(GamePart& scene) {
  engine::World& world = scene.world;
  auto* mainCam = world.CreateObject("Main Camera");
  mainCam->SetTag(engine::camera::kMainCameraTag);
  mainCam->AddComponent<engine::camera::Camera>();
  auto* brain = mainCam->AddComponent<engine::camera::CameraBrain>();
  auto* rig = world.CreateObject("CameraRig");
  auto* cams = rig->AddComponent<CamTransitionHandler>();
  cams->cameraBrain = brain;
  // From height 9 and a pitch of 28 degrees the view's centre meets the ground about 16.9 ahead,
  // near z = 6.
  cams->defaultVirtualCam = cams->AddVirtualCamera(rig, "startCam", {0, 9, -11}, {28, 0, 0});
  cams->AddVirtualCamera(rig, "defaultCam", {0, 10, -13}, {30, 0, 0});
  cams->AddVirtualCamera(rig, "levelEndCam", {0, 14, -16}, {35, 0, 0});
  cams->defaultVirtualCam->gameObject().SetActive(true);
  scene.container.Bind(cams);
  auto* sun = world.CreateObject("Directional Light");
  sun->transform().SetEulerAngles({50, -30, 0});
}

}  // namespace

void FlowInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  auto* soMode = world.CreateObject("LevelManagerSOMode")->AddComponent<Managers::LevelManagerSOMode>();
  auto* sceneModeObj = world.CreateObject("LevelManagerSceneMode");
  // Stays off until GameManager::Start picks scene mode and switches the object on; in asset mode
  // it is left as it is.
  sceneModeObj->SetActive(false);
  auto* sceneMode = sceneModeObj->AddComponent<Managers::LevelManagerSceneMode>();
  scene.Get<SaveManager>()->levelManagerSOMode = soMode;
  scene.container.Bind(soMode);
  scene.container.Bind(sceneMode);
  // Static, because the container and the event hook below go on using it after Install has
  // returned; the hook's lambda can also name it without a capture.
  static LevelCounterOfTheManagerInCharge levelCounter;
  scene.container.Bind<ILevelCounter>(&levelCounter);

  auto* managers = world.CreateObject("Managers");
  auto* currencyObj = world.CreateObject("CurrencyManager", managers);
  auto* currencySave = currencyObj->AddComponent<CurrencySystem::CurrencySaveManager>();
  auto* currency = currencyObj->AddComponent<CurrencySystem::CurrencyManager>();
  currency->currencySaveManager = currencySave;
  currency->CurrencySOList = CurrencySystem::CurrencyManager::ShippedCurrencies();
  scene.container.Bind(currencySave);
  scene.container.Bind(currency);
  static SkipItAmountOfTheCurrencyManagerInCharge skipItAmount;
  scene.container.Bind<ISkipItAmount>(&skipItAmount);

  auto* views = world.CreateObject("ViewManager", managers)->AddComponent<ViewManager>();
  auto* ui = world.CreateObject("UIManager", managers)->AddComponent<Managers::UIManager>();
  ui->viewManager = views;
  scene.container.Bind(views);
  scene.container.Bind(ui);
  auto* stats = world.CreateObject("StatisticsManager", managers)->AddComponent<StatisticsManager>();
  stats->onLaunchCounted.Add(CountLaunchForGameManager);
  scene.container.Bind(stats);
  scene.container.Bind(world.CreateObject("DeviceTypeChecker", managers)->AddComponent<DeviceTypeChecker>());
  scene.container.Bind(world.CreateObject("RateUsManager", managers)->AddComponent<RateUsManager>());

  auto* gm = world.CreateObject("GameManager")->AddComponent<Managers::GameManager>();
  // GameManager::Start chooses between these two on the first frame, so both have to be set by
  // then.
  gm->lmSoMode = soMode;
  gm->lmSceneMode = sceneMode;
  auto* generator = world.CreateObject("LevelGenerator")->AddComponent<LevelGenerator>();
  generator->levelParent = world.CreateObject("LevelParent", &generator->gameObject());
  scene.container.Bind(gm);
  scene.container.Bind(generator);

  // Without a cycle controller nothing is hooked on. The counter is zero-based and sent plus one,
  // so a counter of 4 is tracked as level 5; it is read when the event fires, not when the hook is
  // added.
  if (auto* cycle = scene.Get<PlaySceneCycleController>())
    cycle->onTrackEvent.Add(
        [](const std::string& name) { Tracker::I()->Track(name, levelCounter.LevelCounter() + 1); });

  Cameras(scene);

  // Asset level mode: the first level is set up on the first frame, after the game
  // manager's, and before every part installed after this one reads a second-batch block.
  world.CreateObject("SoModeLevelSetupHandler")->AddComponent<SoModeLevelSetupHandler>();
}
