/*
 * Switches the player between the scene's hub, runner and arena roots behind a black panel, and
 * keeps the hub timer, the play counters and the analytics in step with it. The runner and arena
 * passes stop the timer and report at once, then leave the root switch to the callback that FadeTo
 * runs when the screen is black; that callback starts the fade back. Both hub entries go through
 * OnHubEnabled, which restarts the timer and raises onHubLoaded. The fade callbacks hold a Handle
 * to the component and test it first, because they can run long after the pass has returned.
 */
#include "game/hub/HubManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/hub/HubCharacterController.h"
#include "game/hub/HubCurrencyPanelView.h"
#include "game/hub/HubPanelSeams.h"
#include "game/hub/NavMeshBasedCharacterController.h"

using Managers::GameManager;
using Managers::UIManager;
using Managers::UIState;

using TarnwickPackages::NavMeshBasedCharacterControl::NavMeshBasedCharacterController;

// A field with nothing bound keeps its null default, so the methods below test these pointers
// before each use.
void HubManager::Inject(engine::di::Injector& in) {
  in.OptionalField(signalBus);
  in.OptionalField(playSceneCycleController);
  in.OptionalField(shopService);
  in.OptionalField(arenaController);
  in.OptionalField(arenaSwordState);
  in.OptionalField(heroStats);
  in.OptionalField(hubOffers);
}

// Without a level manager the answer is 1, so the tracking calls still have a number to send.
int HubManager::LevelNumber() const {
  auto* lm = Managers::LevelManager::Find();
  return lm ? lm->LevelNumber() : 1;
}

void HubManager::Start() {
  const ArenaGeneralConfig& cycle = RemoteConfigData::I()->arenaGeneralConfig.value;
  // A play count of 0 or less in the remote config leaves both controller fields as they were,
  // runnerCycleLimit included.
  if (playSceneCycleController && cycle.subsequentRunnerPlayCountForRunnerCycle > 0) {
    playSceneCycleController->runnerCycleTriggerCount = cycle.subsequentRunnerPlayCountForRunnerCycle;
    playSceneCycleController->runnerCycleLimit = cycle.runnerCycleLimit;
  }
  // A missing key counts as false. When the flag is true the canvas keeps its present state here;
  // the passes below switch it off when their fade-in ends.
  if (!SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false) &&
      fadePanelCanvas)
    fadePanelCanvas->SetActive(false);
  // No entry work has run at this point: the timer, the entry signal and the play-scene type are
  // untouched. A listener must not take this event as proof that the player is in the hub.
  onHubLoaded.Invoke();
}

void HubManager::CameraCut(const char* camId) {
  if (camTransitionHandler)
    camTransitionHandler->CamTransitionVirtual(camId, 0, engine::camera::BlendStyle::EaseIn);
}

// Without a panel the delay and duration are skipped and done runs inside this call. Code that
// follows a FadeTo therefore runs before the callback when there is a panel and after it when
// there is none.
void HubManager::FadeTo(float alpha, float delay, float duration, std::function<void()> done) {
  if (!fadePassPanel) {
    if (done) done();
    return;
  }
  auto tween = engine::tween::DOFade(*fadePassPanel, alpha, duration).SetDelay(delay);
  if (done) tween.OnComplete(std::move(done));
}

// Clearing the id lets this be called again with no timer running. hubElapsedSeconds is kept,
// because the passes report it after the stop; CountSeconds resets it on the next entry.
void HubManager::StopHubTimer() {
  if (hubTimerRoutine_) StopRoutine(hubTimerRoutine_);
  hubTimerRoutine_ = 0;
}

// Counts completed seconds, so leaving after 7.9 s reports 7. The loop has no exit of its own and
// runs until StopHubTimer stops the routine.
engine::Routine HubManager::CountSeconds() {
  hubElapsedSeconds = 0;
  for (;;) {
    co_await engine::WaitForSeconds{1};
    hubElapsedSeconds += 1;
  }
}

// PassToRunner turns this canvas off and PassToArena turns it on; the hub entries do not touch it.
void HubManager::HubCanvasSetActiveToggle(bool status) {
  if (hubCanvas) hubCanvas->SetActive(status);
}

void HubManager::JoystickActiveToggle(bool status) {
  if (hubJoystick) hubJoystick->gameObject().SetActive(status);
}

void HubManager::ResetCharacterContact() {
  if (hubCharacterController) hubCharacterController->ResetCharacterCollisionDetection();
}

void HubManager::ReleaseJoystick() {
  if (navMeshBasedCharacterController) navMeshBasedCharacterController->TriggerOnJoyStickPointerUp();
}

void HubManager::ResetCharacterPosition() {
  if (navMeshBasedCharacterController) navMeshBasedCharacterController->ResetAgentPosition();
}

// One second after a hub entry (real time): the offers' part of it.
engine::Routine HubManager::ShowHubEntryOffer() {
  co_await engine::WaitForSecondsRealtime{1};
  if (hubOffers) hubOffers->ShowRandomShownBeforeBundleOfferOnFirstHubSession();
}

void HubManager::PassToHub() {
  GameManager* gm = GameManager::I();
  if (gm->IsOnPlayScene(PlaySceneType::Hub)) return;
  ResetCharacterContact();
  // The camera and the UI state change as the fade begins, while the environment roots wait for
  // OnHubEnabled, when the screen is black.
  CameraCut("HubCam");
  if (fadePanelCanvas) fadePanelCanvas->SetActive(true);
  UIManager::I()->SetState(UIState::HubView);
  engine::Handle<HubManager> self(this);
  FadeTo(1, 0, 0.5f, [self] {
    if (!self) return;
    self->OnHubEnabled();
    // Counted from the call, black is reached at 0.5 s and the fade-in runs from 0.6 s to 1.1 s,
    // when the shop gets its turn. The entry offer, started by OnHubEnabled at 0.5 s, follows at
    // about 1.5 s.
    self->FadeTo(0, 0.1f, 0.5f, [self] {
      if (!self) return;
      if (self->shopService) self->shopService->AutoShowShop();
      if (self->fadePanelCanvas) self->fadePanelCanvas->SetActive(false);
    });
  });
}

void HubManager::OnHubEnabled() {
  // Stopping first keeps a repeated entry from leaving two routines adding to the same counter.
  StopHubTimer();
  hubTimerRoutine_ = StartRoutine(CountSeconds());
  GameManager* gm = GameManager::I();
  // Must come before SetPlaySceneType below: the report carries the scene the player is coming
  // from.
  Tracker::I()->TrackSpawnOnHub(gm->GetPlaySceneType());
  StatisticsManager* stats = StatisticsManager::I();
  // Asked before the session count is raised further down, so this entry cannot influence the
  // answer.
  if (stats && stats->IsFirstTimePlayerEnteredHub())
    Tracker::I()->Track("first_time_spawn_on_hub", LevelNumber());
  HapticManager::I()->Haptic("Warning");
  if (signalBus) signalBus->Fire(sword::events::EnteredHubEvent{});
  if (stats) stats->IncreaseEnteredHubSessionCountNonSaved();
  gm->SetPlaySceneType(PlaySceneType::Hub);
  if (hubEnvironmentParent) hubEnvironmentParent->SetActive(true);
  if (battleFieldArena) battleFieldArena->SetActive(false);
  if (hubCurrencyPanelView) hubCurrencyPanelView->SetUIElementsActiveForHub();
  // Raised after the type and the roots are set, so listeners find the hub already current.
  onHubLoaded.Invoke();
  StartRoutine(ShowHubEntryOffer());
}

void HubManager::PassToRunner() {
  StopHubTimer();
  GameManager* gm = GameManager::I();
  if (gm->IsOnPlayScene(PlaySceneType::Runner)) return;
  // The cycle controller hears of the change when the pass is requested, not when the fade
  // completes.
  if (playSceneCycleController) playSceneCycleController->RegisterPlaySceneChange(PlaySceneType::Runner);
  Tracker::I()->TrackEnteredRunnerFromHub(hubElapsedSeconds);
  HubCanvasSetActiveToggle(false);
  if (fadePanelCanvas) fadePanelCanvas->SetActive(true);
  engine::Handle<HubManager> self(this);
  FadeTo(1, 0, 0.5f, [self] {
    if (!self) return;
    HapticManager::I()->Haptic("Warning");
    GameManager::I()->SetPlaySceneType(PlaySceneType::Runner);
    if (self->signalBus) self->signalBus->Fire(sword::events::EnteredRunnerEvent{});
    self->ResetCharacterPosition();
    if (self->hubEnvironmentParent) self->hubEnvironmentParent->SetActive(false);
    // The runner has no root to switch on here; entering it means that both other roots go dark.
    if (self->battleFieldArena) self->battleFieldArena->SetActive(false);
    self->FadeTo(0, 0, 0.5f, [self] {
      if (self && self->fadePanelCanvas) self->fadePanelCanvas->SetActive(false);
    });
  });
  // The event carries the counts as they stood before this pass. Coming from one arena visit it
  // reports runner 0 and arena 1, and the counters then become 1 and 0.
  int level = LevelNumber();
  Tracker::I()->Track("sequential_play_count", level,
                      {{"hub_elapsed_time", hubElapsedSeconds},
                       {"sequential_runner_play_count", sequentialRunnerPlayCount},
                       {"sequential_arena_play_count", sequentialArenaPlayCount}});
  engine::Log::Error(
      fmt::format("sequential_play_count, levelNo: {0}, sequential_runner_play_count: {1}, "
                  "sequential_arena_play_count: {2}",
                  level, sequentialRunnerPlayCount, sequentialArenaPlayCount));
  // A hub visit does not touch these counters, so runner, hub, runner counts as two runs in
  // sequence.
  sequentialRunnerPlayCount += 1;
  sequentialArenaPlayCount = 0;
}

void HubManager::PassToArena(const BattlefieldConfigSO* arenaConfig, PassToArenaConfig config) {
  StopHubTimer();
  GameManager* gm = GameManager::I();
  if (gm->IsOnPlayScene(PlaySceneType::Arena)) return;
  if (playSceneCycleController) playSceneCycleController->RegisterPlaySceneChange(PlaySceneType::Arena);
  // The forest config may be unset as well, which is why arenaType below has a fallback of its
  // own.
  if (!arenaConfig) arenaConfig = forestBattleFieldSo;
  // On a first visit the canvas waits for the callback, so it does not appear over the scene the
  // player is still leaving.
  if (!config.isFirstTimeInArena) HubCanvasSetActiveToggle(true);
  CameraCut("ArenaCharacterJumpOutOfThePortalCam");
  if (hubCharacterController) hubCharacterController->CharacterCollisionToggle(false);
  ReleaseJoystick();
  UIManager::I()->SetState(UIState::ArenaView);
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::PortalTransport, GetInstanceID());
  // Read once before the fade, so that the first-entry event and the play-count event carry the
  // same level.
  int level = LevelNumber();
  if (fadePanelCanvas) fadePanelCanvas->SetActive(true);
  engine::Handle<HubManager> self(this);
  ArenaType arenaType = arenaConfig ? arenaConfig->arenaType : ArenaType::Forest;
  // arenaConfig is captured as a plain pointer, so the object must outlive the 0.5 s fade. The
  // other options are copied.
  FadeTo(1, 0, 0.5f, [self, config, arenaType, arenaConfig, level] {
    if (!self) return;
    HapticManager::I()->Haptic("Warning");
    Tracker::I()->TrackedEnteredArena(arenaType, self->hubElapsedSeconds);
    StatisticsManager* stats = StatisticsManager::I();
    if (stats && stats->IsFirstTimePlayerEnteredArena()) {
      // The equipped sword's damage from its data: on the very first entry no arena sword
      // exists yet to read it from.
      const int totalDamage = self->arenaSwordState ? self->arenaSwordState->GetEquippedSwordArenaDamage() : 0;
      Tracker::I()->Track("first_time_spawn_on_arena", level,
                          {{"total_damage", totalDamage},
                           {"collectable_sword_level", SaveManager::LoadValue<int>("collectableSwordLevel", 0)},
                           {"gate_capacity_level", SaveManager::LoadValue<int>("gateCapacity", 0)},
                           {"block_level", SaveManager::LoadValue<int>("blockLevel", 0)}});
    }
    if (self->signalBus) self->signalBus->Fire(sword::events::EnteredArenaEvent{arenaType});
    GameManager::I()->SetPlaySceneType(PlaySceneType::Arena);
    if (self->hubEnvironmentParent) self->hubEnvironmentParent->SetActive(false);
    // The arena root is activated before SetupArenaLevel, so the setup runs with its root already
    // on.
    if (self->battleFieldArena) self->battleFieldArena->SetActive(true);
    if (self->arenaController) self->arenaController->SetupArenaLevel(arenaConfig);
    if (config.isFirstTimeInArena) self->HubCanvasSetActiveToggle(true);
    if (self->hubCurrencyPanelView) self->hubCurrencyPanelView->SetUIElementsActivesForArena();
    self->ResetCharacterPosition();
    self->FadeTo(0, 0, 0.5f, [self] {
      if (self && self->fadePanelCanvas) self->fadePanelCanvas->SetActive(false);
    });
  });
  Tracker::I()->Track("sequential_play_count", level,
                      {{"sequential_runner_play_count", sequentialRunnerPlayCount},
                       {"sequential_arena_play_count", sequentialArenaPlayCount}});
  engine::Log::Info(
      fmt::format("sequential_play_count, levelNo: {0}, sequential_runner_play_count: {1}, "
                  "sequential_arena_play_count: {2}",
                  level, sequentialRunnerPlayCount, sequentialArenaPlayCount));
  sequentialRunnerPlayCount = 0;
  sequentialArenaPlayCount += 1;
}

// Unlike PassToHub, this has no check of the current scene, no fade to black and no automatic
// shop. The panel is painted black directly and the hub is set up within the call.
void HubManager::OnSessionBeganPassToHub() {
  if (fadePanelCanvas) fadePanelCanvas->SetActive(true);
  if (fadePassPanel) fadePassPanel->SetColor(engine::Color::Black());
  UIManager::I()->SetState(UIState::HubView);
  ResetCharacterContact();
  ReleaseJoystick();
  CameraCut("HubCam");
  OnHubEnabled();
  engine::Handle<HubManager> self(this);
  // With the default duration of 1 s the view is clear 1.1 s after the call.
  FadeTo(0, 0.1f, firstSessionFadeDuration, [self] {
    if (self && self->fadePanelCanvas) self->fadePanelCanvas->SetActive(false);
  });
}
