#pragma once
// The first-time tour through the arena and the hub. On creation it makes the tour's machine
// with its first step and starts it; every frame it steps the machine once (OnboardingStates.h).
// The steps move the cameras, lock and free the joysticks and show the tour's caption through
// the operations below.
//
// The caption: ShowOnboardingText fades its group in over 0.5 s and pulses the text (scale to
// 1.1 over 0.9 s, back and forth for ever); a non-zero auto-hide time fades it out after that
// many unscaled seconds. A new caption takes over the fade and the pulse of the one before.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/data/CurrencySO.h"
#include "game/foundation/PlaySceneType.h"
#include "game/onboarding/OnboardingStates.h"

class HubManager;
class ForestArenaGate;
class HubCharacterUpgPanelView;
class BlackSmithPanelView;
class ArenaEndlessJoystickSymbolView;
class ArenaCharacterMovementController;
class ArenaCharacterController;

class OnboardingManager : public engine::Component {
 public:
  std::unique_ptr<OnboardingStateMachine> stateMachine;
  bool logsEnabled = false;  // kept for the editor: nothing reads it
  engine::Handle<HubManager> hubManager;
  engine::Handle<ForestArenaGate> forestArenaGate;
  engine::Handle<engine::SceneObject> mountainsGateArrow, runwayGateArrow, spoilsOfWarSellAreaArrow,
      heroUpgradeAreaArrow, swordUpgradeAreaArrow;
  engine::Handle<HubCharacterUpgPanelView> hubCharacterUpgPanelView;
  engine::Handle<::BlackSmithPanelView> BlackSmithPanelView;
  engine::Handle<engine::ui::Text> onboardingText;
  engine::Handle<engine::SceneObject> onboardingTextParent;  // carries the caption's group alpha
  engine::Handle<ArenaEndlessJoystickSymbolView> arenaEndlessJoystickSymbolView;
  engine::Handle<ArenaCharacterMovementController> arenaCharacterMovementController;
  engine::Handle<ArenaCharacterController> arenaCharacterController;
  engine::Handle<engine::ui::Joystick> arenaJoystick;
  std::vector<engine::Handle<engine::ui::Joystick>> joysticks;  // entry 0: the hub's
  const CurrencySystem::CurrencySO* coinCurrencySO = nullptr;
  const CurrencySystem::CurrencySO* spoilsOfWarCurrencySO = nullptr;

  void ShowOnboardingText(const std::string& text, float autoHideTime);
  void HideOnboardingText();
  void SetArenaJoysticksEnabled(bool enabled);
  void SetHubJoystickEnabled(bool enabled);
  void MoveCamToHubCam(float transitionTime);
  void HideHubUIs();
  void ShowJoystickEndlessIcon();
  void HideJoystickEndlessIcon();
  void SetCharacterTireless(bool tireless);
  void SetArrowEnabled(engine::SceneObject* arrow, bool enabled);

  // What the steps read of the game.
  void MoveCam(const char* camId, float transitionTime);
  engine::Vec2 ArenaJoystickDirection() const;
  bool IsOnPlayScene(PlaySceneType type) const;
  int EnteredArenaCount() const;
  float SpoilsOfWarAmount() const;
  bool IsHeroUpgradePanelOpen() const;
  bool IsForestGateOpen() const;
  bool IsShopOrOfferShowing() const;

  BaseState* CurrentStep() const { return stateMachine ? stateMachine->Current() : nullptr; }

  void Awake() override;
  void Update() override;

 private:
  engine::tween::Tween fade_, pulse_, autoHide_;
};
