/*
 * Leaves the finished or failed runner level: moving on goes through the ad service and then the
 * game manager or hub, while reloading flags the surviving level manager and loads scene 2 again.
 */
#include "game/flow/LevelButtons.h"

#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

void TarnwickUIButtonNextLevel::GoOn(IHubPass* hub, PlaySceneCycleController* cycle, IAdService* ads) {
  if (ads) ads->ShowInterstitialIfCan(IAdService::LevelCompleteSource);
  auto* gm = Managers::GameManager::I();
  // Until the saved flag is true, or when no cycle was injected, the cycle has no say and the next
  // level follows directly.
  if (!SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false) || !cycle) {
    gm->PassToNextLevel();
    return;
  }
  if (!gm->PassToNextLevelByPlaySceneCycle(*cycle) && hub) hub->PassToHub();
}

void TarnwickUIButtonNextLevel::Start() {
  if (!button) button = GetComponent<engine::ui::Button>();
  if (button) click_ = button->onClick.Connect([this] { OnClick(); });
}

void TarnwickUIButtonNextLevel::OnDestroy() {
  // Only our own listener: others may listen to the same button.
  click_.Disconnect();
}

void TarnwickUIButtonReloadLevel::Start() {
  if (!button) button = GetComponent<engine::ui::Button>();
  if (button) Listen(button->onClick, [this] { OnClick(); });
}

void TarnwickUIButtonReloadLevel::OnClick() {
  // Set before the scene load: LoadCurrentLevel advances when the picked index equals the previous
  // one, so without the flag a retry could skip ahead.
  if (auto* lm = Managers::LevelManager::Find()) lm->isRestarted = true;
  world().LoadScene(2);
}

void SoModeLevelSetupHandler::Start() {
  auto* gm = Managers::GameManager::I();
  // The null test keeps two unset managers from counting as a match.
  if (gm->levelManager && gm->levelManager == static_cast<Managers::LevelManager*>(gm->lmSoMode.get()))
    gm->SetupStartLevel();
}
