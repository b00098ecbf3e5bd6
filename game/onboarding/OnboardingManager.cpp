/*
 * Carries out what the tour's steps ask for: captions, camera moves, joystick locks, panel hiding
 * and questions about the state of the game. Awake builds the step machine and Update drives it,
 * and the running step calls back into the operations here. A missing target is tolerated:
 * commands skip it, and queries answer zero or false. The three tweens are kept between calls so
 * that a new caption can stop what the last one started.
 */
#include "game/onboarding/OnboardingManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/StatisticsManager.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubCharacterUpgPanelView.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopManager.h"

void OnboardingManager::Awake() {
  // The machine is stored before it starts because steps reach it through om->stateMachine to make
  // their successors. It takes ownership of the raw InitState.
  stateMachine = std::make_unique<OnboardingStateMachine>(new InitState(this));
  stateMachine->Start();
}

void OnboardingManager::Update() {
  if (stateMachine) stateMachine->Update();
}

void OnboardingManager::ShowOnboardingText(const std::string& text, float autoHideTime) {
  if (onboardingText) {
    onboardingText->SetText(text);
    engine::Transform& t = onboardingText->transform();
    pulse_.Kill();
    // Back to full size before the new pulse, which swings between the scale it starts from and
    // 1.1: started from a leftover 1.06 it would only swing between 1.06 and 1.1.
    t.SetLocalScale(engine::Vec3(1));
    pulse_ = engine::tween::DOScale(t, 1.1f, 0.9f).SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
  if (auto* group = onboardingTextParent ? onboardingTextParent->GetComponent<engine::ui::CanvasGroup>() : nullptr) {
    fade_.Kill();
    fade_ = engine::tween::DOFade(*group, 1, 0.5f);
  }
  // Killed before the early return, so that a caption meant to stay (time 0) is not faded out by
  // the timer of the one before.
  autoHide_.Kill();
  if (autoHideTime == 0) return;
  // The callback runs later, so it goes through a handle it can test instead of a bare this.
  engine::Handle<OnboardingManager> self(this);
  autoHide_ = engine::tween::DelayedCall(autoHideTime, [self] {
                if (self) self->HideOnboardingText();
              }).SetLink(&gameObject());
}

void OnboardingManager::HideOnboardingText() {
  auto* group = onboardingTextParent ? onboardingTextParent->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  if (!group) return;
  fade_.Kill();
  // Only the alpha changes: the text and its pulse go on unseen until the next caption. A pending
  // auto-hide is left alone and would merely fade to 0 again.
  fade_ = engine::tween::DOFade(*group, 0, 0.5f);
}

void OnboardingManager::SetArenaJoysticksEnabled(bool enabled) {
  // The arena's stick panel lies over the hub's canvas: shown in the hub it would take the hub
  // stick's touches, so out of the arena it stays as the interface state left it.
  if (arenaCharacterMovementController && IsOnPlayScene(PlaySceneType::Arena))
    arenaCharacterMovementController->JoystickPanelEnabled(enabled);
  // The list holds the hub's stick too, so the hub steps lock it through this call as well.
  for (auto& stick : joysticks) {
    if (!stick) continue;
    stick->Release();
    stick->SetEnabled(enabled);
  }
}

void OnboardingManager::SetHubJoystickEnabled(bool enabled) {
  if (joysticks.empty() || !joysticks[0]) return;
  engine::ui::Joystick* stick = joysticks[0].get();
  stick->Release();
  stick->SetEnabled(enabled);
  // Unlike SetArenaJoysticksEnabled, this also switches the stick's whole object off and on.
  stick->gameObject().SetActive(enabled);
}

void OnboardingManager::MoveCam(const char* camId, float transitionTime) {
  if (CamTransitionHandler* cams = hubManager ? hubManager->camTransitionHandler.get() : nullptr)
    cams->CamTransitionVirtual(camId, transitionTime, engine::camera::BlendStyle::EaseIn);
}

void OnboardingManager::MoveCamToHubCam(float transitionTime) { MoveCam("HubCam", transitionTime); }

void OnboardingManager::HideHubUIs() {
  if (hubCharacterUpgPanelView) hubCharacterUpgPanelView->Hide();
  if (BlackSmithPanelView) BlackSmithPanelView->Hide();
}

void OnboardingManager::ShowJoystickEndlessIcon() {
  if (arenaEndlessJoystickSymbolView) arenaEndlessJoystickSymbolView->Show();
}

void OnboardingManager::HideJoystickEndlessIcon() {
  if (arenaEndlessJoystickSymbolView) arenaEndlessJoystickSymbolView->Hide();
}

void OnboardingManager::SetCharacterTireless(bool tireless) {
  if (arenaCharacterController) arenaCharacterController->SetTirelessStatus(tireless);
}

void OnboardingManager::SetArrowEnabled(engine::SceneObject* arrow, bool enabled) {
  if (arrow) arrow->SetActive(enabled);
}

engine::Vec2 OnboardingManager::ArenaJoystickDirection() const {
  // A missing stick reads as zero every time, so StickMoved sees no change and the sub-steps
  // waiting for a movement stay put.
  return arenaJoystick ? arenaJoystick->Direction() : engine::Vec2(0);
}

bool OnboardingManager::IsOnPlayScene(PlaySceneType type) const {
  Managers::GameManager* gm = Managers::GameManager::Find();
  // With no game manager the answer is false for every play scene, and the steps tied to a scene
  // stay idle.
  return gm && gm->IsOnPlayScene(type);
}

int OnboardingManager::EnteredArenaCount() const {
  StatisticsManager* stats = StatisticsManager::Find();
  return stats ? stats->enteredArenaCount : 0;
}

float OnboardingManager::SpoilsOfWarAmount() const {
  CurrencySystem::CurrencyManager* currencies = hubManager ? hubManager->currencyManager.get() : nullptr;
  return currencies && spoilsOfWarCurrencySO ? currencies->GetAmount(spoilsOfWarCurrencySO) : 0;
}

bool OnboardingManager::IsHeroUpgradePanelOpen() const {
  return hubCharacterUpgPanelView && hubCharacterUpgPanelView->gameObject().activeInHierarchy();
}

bool OnboardingManager::IsForestGateOpen() const {
  // Any state but NotActivated counts as open.
  return forestArenaGate && forestArenaGate->currentGateState != GateState::NotActivated;
}

bool OnboardingManager::IsShopOrOfferShowing() const {
  const ShopManager* shop = ShopManager::Find();
  const OfferManager* offers = OfferManager::Find();
  return (shop && shop->IsShopOpenOnHub()) || (offers && offers->isAnyOfferDisplaying);
}
