/*
 * Leads the player through the first arena visit and then the hub, one step object after another.
 * A step's Start loads its stored status and arms the countdowns it needs; its UpdateStep waits
 * for its game conditions, then moves an internal state forward and has the manager show captions,
 * move cameras and lock joysticks. SaveCompleted stores the step and makes the next update hand
 * over through GetNextState. Internal states are not stored, so a step cut short by closing the
 * game begins again at its first sub-step.
 */
#include "game/onboarding/OnboardingStates.h"

#include "engine/core/Time.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaPanels.h"
#include "game/data/CurrencyTypes.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/HubCharacterUpgPanelView.h"
#include "game/onboarding/OnboardingManager.h"

namespace {

// The stick counts as moved from a direction once the squared difference reaches this.
constexpr float kStickMoved = 1e-10f;

// Measures from the recorded direction, not from the centre, so a stick held still does not count.
// A shift of (0.00002, 0) gives 4e-10 and counts; (0.000005, 0) gives 2.5e-11 and does not.
bool StickMoved(engine::Vec2 now, engine::Vec2 from) {
  const engine::Vec2 d = now - from;
  return d.x * d.x + d.y * d.y >= kStickMoved;
}

// A hub area's three timed stages, with the arena joysticks off until the last: from `from`,
// its arrow, camera and text; at `show`, the hub camera again; at `shown`, the joysticks back,
// `done` and the step saved.
template <class S>
void TourHubArea(BaseState& step, S& state, S from, S show, S shown, S done, engine::SceneObject* arrow,
                 const char* camera, const char* text, float transitionTime) {
  OnboardingManager* om = step.om;
  // With transitionTime 1.5 the camera moves to the area over 1.5 s, returns over 1.0 s, and the
  // sticks come back 1.5 s after the return began, leaving 0.5 s of rest. The first wait is
  // whatever the step's Start armed.
  if (state == from) {
    // Repeated on each frame of the stage, so a stick that other code switches on meanwhile is
    // switched off again.
    om->SetArenaJoysticksEnabled(false);
    if (!step.Wait()) {
      state = show;
      om->SetArrowEnabled(arrow, true);
      om->MoveCam(camera, transitionTime);
      om->ShowOnboardingText(text, transitionTime);
      step.SetWaitSeconds(transitionTime);
    }
  }
  if (state == show) {
    om->SetArenaJoysticksEnabled(false);
    if (!step.Wait()) {
      state = shown;
      om->MoveCamToHubCam(transitionTime - 0.5f);
      step.SetWaitSeconds(transitionTime);
    }
  }
  if (state == shown && !step.Wait()) {
    om->SetArenaJoysticksEnabled(true);
    state = done;
    step.SaveCompleted();
  }
}

}  // namespace

// ---- the shared rule ----

IState* BaseState::Update() {
  // This path does not save, so a step passed this way keeps its stored status.
  if (goToNextState) {
    goToNextState = false;
    completed = true;
    return GetNextState();
  }
  if (completed) return GetNextState();
  return UpdateStep();
}

template <class T>
BaseState* BaseState::Make() {
  // Each call creates a new step that the machine keeps, so GetNextState is called only where its
  // result is returned as the successor.
  return om->stateMachine->Adopt(new T(om));
}

// Changing a step's Name changes its key, and players' stored progress for it is no longer found;
// kStoredOnboardingSteps must carry the same name.
std::string BaseState::GetSaveName() const { return std::string("OnboardingManager_") + Name(); }

void BaseState::LoadCompleted() {
  completed = SaveManager::LoadValue<int>(GetSaveName(), static_cast<int>(StateStatus::Init)) ==
              static_cast<int>(StateStatus::Completed);
}

void BaseState::SaveCompleted() {
  completed = true;
  SaveManager::SaveValue<int>(GetSaveName(), static_cast<int>(StateStatus::Completed));
}

bool BaseState::Wait() {
  // Asking is what makes time pass, so a sub-step tests its state first and asks once a frame.
  // Armed with 0.5 at 0.2 s a frame, the countdown goes 0.3, 0.1, -0.1 and ends on the third call.
  waitTime -= engine::Time::deltaTime();
  return waitTime >= 0;
}

bool BaseState::Wait(const std::string& key) {
  // A key that was never armed starts at 0 and so ends on the first frame with time in it.
  float& left = waitTimes[key];
  left -= engine::Time::deltaTime();
  return left >= 0;
}

// ---- 1. the first frame ----

BaseState* InitState::GetNextState() { return Make<EnteredArenaFirstTime>(); }

// ---- 2. the endless joystick's hint on the first arena visit ----

void EnteredArenaFirstTime::Start() {
  LoadCompleted();
  om->HideOnboardingText();
  initialJoystickInput = om->ArenaJoystickDirection();
  OnboardingManager* manager = om;
  // Starting the battle hides the hint but does not complete the step; that takes a stick
  // movement. The connection is kept so that Exit can drop it.
  startBattle_ = StartBattlePanelView::OnStartBattleButtonClicked.Connect([manager] { manager->HideJoystickEndlessIcon(); });
}

void EnteredArenaFirstTime::Exit() {
  startBattle_.Disconnect();
  om->HideJoystickEndlessIcon();
}

BaseState* EnteredArenaFirstTime::UpdateStep() {
  // When the count is above 1 the step hands over without saving, so its stored status stays Init.
  const int entries = om->EnteredArenaCount();
  enteredArena = entries > 0;
  if (entries == 0 || !om->IsOnPlayScene(PlaySceneType::Arena)) return nullptr;
  // A later visit than the first: the hint is not for this player.
  if (entries > 1) return GetNextState();
  if (internalState == InternalState::Init) {
    om->ShowJoystickEndlessIcon();
    internalState = InternalState::ShowJoystickEndlessIcon;
  }
  if (internalState == InternalState::ShowJoystickEndlessIcon &&
      StickMoved(om->ArenaJoystickDirection(), initialJoystickInput))
    SaveCompleted();
  return nullptr;
}

BaseState* EnteredArenaFirstTime::GetNextState() { return Make<FirstEnemiesKilledState>(); }

// ---- 3. the boss preview ----

void FirstEnemiesKilledState::Start() {
  LoadCompleted();
  // A named countdown, apart from waitTime, which stays 0. The ShowBoss sub-step therefore has
  // nothing to wait for, and the camera leaves on the same frame as the first caption appears.
  SetWaitSeconds("ShowBossText", 2);
  initialJoystickInput = om->ArenaJoystickDirection();
}

void FirstEnemiesKilledState::Exit() { om->HideOnboardingText(); }

BaseState* FirstEnemiesKilledState::UpdateStep() {
  // Outside the arena no countdown is asked, so the sequence stands still and resumes where it
  // stopped.
  if (!om->IsOnPlayScene(PlaySceneType::Arena)) {
    om->HideOnboardingText();
    return nullptr;
  }
  using S = InternalState;
  // Only frames with the stick away from where it was count toward the boss text.
  if (internalState == S::Init && StickMoved(om->ArenaJoystickDirection(), initialJoystickInput) &&
      !Wait("ShowBossText")) {
    om->HideOnboardingText();
    om->ShowOnboardingText("MOVE FORWARD TO DEFEAT THE BOSS", 3);
    internalState = S::ShowFirstText;
  }
  if (internalState == S::ShowFirstText) internalState = S::ShowBoss;
  if (internalState == S::ShowBoss && !Wait()) {
    om->SetCharacterTireless(true);
    LogHelper::Log("moving cam to boss", engine::Color{1, 1, 1, 1});
    om->MoveCam("OnboardingForestArenaBossCam", transitionTime);
    om->SetArenaJoysticksEnabled(false);
    internalState = S::ShowingBoss;
    // 4 s in all: 3 for the camera's move and 1 to look at the boss.
    SetWaitSeconds(transitionTime + 1);
  }
  if (internalState == S::ShowingBoss && !Wait()) {
    // The way back takes 2 s, the same as the wait below, so the sticks return as the camera
    // arrives.
    om->MoveCam("ArenaCharacterFollowCam", transitionTime - 1);
    internalState = S::BossShown;
    SetWaitSeconds(2);
  }
  if (internalState == S::BossShown && !Wait()) {
    om->SetCharacterTireless(false);
    om->HideOnboardingText();
    om->SetArenaJoysticksEnabled(true);
    internalState = S::ShowSecondText;
    SetWaitSeconds(2);
  }
  if (internalState == S::ShowSecondText && !Wait()) {
    om->ShowOnboardingText("KILL ENEMIES TO COLLECT LOOT", 3);
    internalState = S::SecondTextShown;
    SetWaitSeconds(3);
  }
  if (internalState == S::SecondTextShown && !Wait()) {
    internalState = S::Done;
    SaveCompleted();
  }
  return nullptr;
}

BaseState* FirstEnemiesKilledState::GetNextState() { return Make<ShowHubSellArea>(); }

// ---- 4. the loot sell area ----

void ShowHubSellArea::Start() {
  LoadCompleted();
  SetWaitSeconds(transitionTime);
}

BaseState* ShowHubSellArea::UpdateStep() {
  if (!om->IsOnPlayScene(PlaySceneType::Hub)) {
    om->HideOnboardingText();
    return nullptr;
  }
  // Leaving before TourHubArea keeps the countdown untouched: the 1.5 s from Start run only on hub
  // frames with loot in hand.
  if (om->SpoilsOfWarAmount() <= 0) return nullptr;
  using S = InternalState;
  TourHubArea(*this, internalState, S::Init, S::ShowSellArea, S::SellAreaShown, S::Done,
              om->spoilsOfWarSellAreaArrow.get(), "OnboardingSellAreaCam", "You can sell your loot here!",
              transitionTime);
  return nullptr;
}

BaseState* ShowHubSellArea::GetNextState() { return Make<ShowHeroUpgradeArea>(); }

// ---- 5. the hero upgrade area, once the loot is sold ----

void ShowHeroUpgradeArea::Start() {
  LoadCompleted();
  ShowHeroUpgradeArea* self = this;
  currencyChanged_ = CurrencySystem::EventManager::OnCurrencyChanged().Connect(
      [self](const CurrencySystem::CurrencySO& so, float) {
        // Assets are compared by address, and any change to this one is taken as the sale,
        // whatever the amount. The Init test keeps later changes from restarting the sequence.
        if (&so == self->om->spoilsOfWarCurrencySO && self->internalState == InternalState::Init)
          self->internalState = InternalState::SpoilsOfWarSold;
      });
  // Begins to run only after the sale, since TourHubArea asks no countdown while the state is
  // Init.
  SetWaitSeconds(1);
}

void ShowHeroUpgradeArea::Exit() { currencyChanged_.Disconnect(); }

BaseState* ShowHeroUpgradeArea::UpdateStep() {
  if (!om->IsOnPlayScene(PlaySceneType::Hub)) {
    om->HideOnboardingText();
    return nullptr;
  }
  using S = InternalState;
  TourHubArea(*this, internalState, S::SpoilsOfWarSold, S::ShowArea, S::AreaShown, S::Done,
              om->heroUpgradeAreaArrow.get(), "OnboardingHeroUpgradeAreaCam", "You can upgrade your Hero!",
              transitionTime);
  return nullptr;
}

BaseState* ShowHeroUpgradeArea::GetNextState() { return Make<ShowRestOfTheHubState>(); }

// ---- 6. the blacksmith, the arena gates and the runway ----

void ShowRestOfTheHubState::Start() {
  LoadCompleted();
  SetWaitSeconds(0.5f);
}

void ShowRestOfTheHubState::Exit() { om->HideOnboardingText(); }

BaseState* ShowRestOfTheHubState::UpdateStep() {
  if (!om->IsOnPlayScene(PlaySceneType::Hub)) {
    om->HideOnboardingText();
    return nullptr;
  }
  using S = InternalState;
  // Without a hero panel there is nothing to wait for, so the first two sub-steps are skipped. The
  // comparison relies on the enum's order.
  if (!om->hubCharacterUpgPanelView && internalState < S::UIsClosed) internalState = S::UIsClosed;
  if (internalState == S::Init) {
    // The tour goes on only once the player has opened the hero panel (and closed it again).
    if (om->IsHeroUpgradePanelOpen()) {
      SetWaitSeconds("UITimeout", 0.1f);
      internalState = S::WaitingForUIsToClose;
    }
    return nullptr;
  }
  // The timeout is asked last, so it counts only frames with the panel closed. With the 0.5 s from
  // Start, the first caption comes about 0.6 s after closing.
  if (internalState == S::WaitingForUIsToClose && !om->IsHeroUpgradePanelOpen() && !Wait("UITimeout"))
    internalState = S::UIsClosed;
  if (internalState == S::UIsClosed) {
    om->HideHubUIs();
    if (!Wait()) {
      om->SetHubJoystickEnabled(false);
      // Time 0 keeps the caption up until the next one replaces it. Each stop lasts 3 s, 2 of
      // camera movement and 1 of rest, while HideHubUIs runs every frame to keep the panels shut.
      om->ShowOnboardingText("You can buy new swords here!", 0);
      om->MoveCam("OnboardingSwordAreaCam", transitionTime);
      internalState = S::ShowSwordArea;
      SetWaitSeconds(transitionTime + 1);
    }
  }
  if (internalState == S::ShowSwordArea) {
    om->HideHubUIs();
    if (!Wait()) {
      om->ShowOnboardingText("You can fight the bosses in arenas!", 0);
      om->MoveCam("OnboardingMountaintGateCam", transitionTime);
      internalState = S::SwordAreaShown;
      SetWaitSeconds(transitionTime + 1);
    }
  }
  if (internalState == S::SwordAreaShown) {
    om->HideHubUIs();
    if (!Wait()) {
      om->ShowOnboardingText("You can go back to runway here!", transitionTime + 1);
      om->MoveCam("OnboardingRunwayGateCam", transitionTime);
      internalState = S::ShowRunwayGate;
      SetWaitSeconds(transitionTime + 1);
    }
  }
  if (internalState == S::ShowRunwayGate) {
    om->HideHubUIs();
    // The state is not advanced here: SaveCompleted sets completed, so this block does not run
    // again.
    if (!Wait()) {
      om->MoveCamToHubCam(transitionTime);
      om->HideOnboardingText();
      om->SetHubJoystickEnabled(true);
      SaveCompleted();
    }
  }
  return nullptr;
}

BaseState* ShowRestOfTheHubState::GetNextState() { return Make<ShowSecondArenaState>(); }

// ---- 7. the forest arena, once it opens ----

void ShowSecondArenaState::Start() {
  LoadCompleted();
  SetWaitSeconds(1);
}

void ShowSecondArenaState::Exit() { om->HideOnboardingText(); }

BaseState* ShowSecondArenaState::UpdateStep() {
  // Checks no play scene: the gate, the shop and the offers alone hold it back.
  if (!om->IsForestGateOpen() || om->IsShopOrOfferShowing()) return nullptr;
  using S = InternalState;
  if (internalState == S::Init && !Wait()) {
    om->HideHubUIs();
    om->SetArenaJoysticksEnabled(false);
    om->ShowOnboardingText("FOREST ARENA IS UNLOCKED!", transitionTime);
    om->MoveCam("OnboardingForestArenaCam", transitionTime);
    internalState = S::ShowSecondArena;
    // The caption, the camera's move and this wait all take 2 s; the way back takes another 2
    // before the sticks return.
    SetWaitSeconds(transitionTime);
  }
  if (internalState == S::ShowSecondArena && !Wait()) {
    om->MoveCamToHubCam(transitionTime);
    internalState = S::SecondArenaShown;
    SetWaitSeconds(transitionTime);
  }
  if (internalState == S::SecondArenaShown && !Wait()) {
    om->SetArenaJoysticksEnabled(true);
    internalState = S::Done;
    SaveCompleted();
  }
  return nullptr;
}

// LastState answers no successor, so the machine rests there and the tour is over.
BaseState* ShowSecondArenaState::GetNextState() { return Make<LastState>(); }
