#pragma once
// The runner's end panels: the win panel (it carries the skin fill offer and the reward
// multiplier bar, shows the bar's ticket price and switches the banner off on tablets while
// it is up), the lost panel, and the one-time arena invitation that takes the first win
// panel's place after the swordman has crossed the pop-up trigger on the level-end road:
// a pop-up whose next button swings the camera to the level-end sword and back, then shows
// the win panel. The pass-to-hub buttons of the start screen are hidden until the pop-up has
// been seen, locked (they reopen it) until a level-end sword is claimed, then unlocked.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/ViewBase.h"
#include "game/runner/levelend/EndPanelSeams.h"

class WinPanelView : public ViewBase, public engine::di::Injectable {
 public:
  engine::Handle<engine::ui::Text> skipItPriceText;
  bool isArenaPopUpOpenable = false;
  IAdService* adService = nullptr;
  // From the container: the ticket claim button's price (3 when none is bound).
  ITicketClaimPrice* ticketClaimPrice = nullptr;

  void Inject(engine::di::Injector& in) override {
    in.OptionalField(adService);
    in.OptionalField(ticketClaimPrice);
  }
  void Show() override;
  void Hide() override;
  void SetSkipItPriceText();
  int GetSkipItPriceFromRemote() const { return ticketClaimPrice ? ticketClaimPrice->TicketClaimPrice() : 3; }
  void OnEnable() override { SetSkipItPriceText(); }

 private:
  void DetectTablet();
};

class LostPanelView : public ViewBase {
 public:
  engine::Handle<engine::ui::Text> levelText;
  void OnEnable() override;
};

class ArenaPopUpView : public ViewBase {
 public:
  engine::Handle<engine::SceneObject> panelBase, panelBG;
  engine::Handle<engine::ui::Button> nextButton;
  float scaleTime = 0.35f;
  engine::tween::Ease enabledScaleEase = engine::tween::Ease::OutBack;
  engine::tween::Ease disabledScaleEase = engine::tween::Ease::InBack;
  float showLevelEndSwordCameraZoomInTime = 1, showLevelEndSwordCameraZoomOutTime = 1;
  float showLevelEndSwordTime = 1.5f, showWinPanelDelay = 0.3f;
  engine::Vec3 panelBaseInitialScale{1};
  bool isOpenFromLevelEnd = false;
  engine::Handle<engine::ui::Button> lockedButton;
  engine::RoutineId showLevelEndSwordRoutine = 0;

  void OpenFromLevelEnd();
  void PanelBaseEnabled(bool status);
  void EnableAnim();
  void DisableAnim();
  void StartShowLevelEndSwordRoutine();
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowLevelEndSword();
};

class ArenaPopUpDetector : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class PassToHubButtonView : public ViewBase {
 public:
  engine::Handle<engine::ui::Button> lockedButton, unlockedButton;
  // Raised when the player leaves for the hub from this button: the start screen's taken
  // rewards are restored at the next level load (the restore handler listens).
  engine::Event<> onPassedToHubFromHubButton;

  void ShowPopUp();
  void PassToHub();
  void SetButtonState();
  engine::ui::Button* GetLockedButton() const { return lockedButton.get(); }
  void OnEnable() override { SetButtonState(); }
  void OnDisable() override;
};
