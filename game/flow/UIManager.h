#pragma once
// Owns the interface state of the game scene's canvas: every state change shows one
// fixed set of views and hides another, through the view manager. The sets name views of
// every subsystem, so the scene's composition fills them in (stateViews).
#include <array>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/ManagerBase.h"
#include "game/foundation/VisibilityOptions.h"

class ViewManager;

namespace Managers {

class LevelManager;

enum class UIState {
  Init = 0,
  Playing = 1,
  Won = 2,
  Lost = 3,
  LevelEnd = 4,
  OfferView = 5,
  HubView = 6,
  ArenaView = 7,
  MergePanelView = 8
};
const char* UIStateName(UIState state);

// What one state shows and hides, and a step of its own run after that.
struct UIStateViews {
  VisibilityOptions options;
  std::function<void(ViewManager&)> then;
};
constexpr int kUIStateCount = 9;

class UIManager : public ManagerBase<UIManager, UIState>, public engine::di::Injectable {
 public:
  UIState currentState = UIState::Init;
  UIState previousState = UIState::Init;
  std::array<UIStateViews, kUIStateCount> stateViews;  // by UIState value
  // From the container: the icon bursts and the merge panel.
  ICurrencyBurst* currencyCollectionAnimation = nullptr;
  IMergePanel* mergePanel = nullptr;
  engine::Handle<engine::ui::Text> levelNumberText;
  engine::Handle<engine::ui::Text> totalDamageText;
  engine::Handle<engine::ui::Text> highScoreText;
  engine::Vec3 initScale{1, 1, 1};
  engine::Handle<engine::ui::RectTransform> noAdsButton;
  engine::Handle<engine::ui::RectTransform> settingsButton;
  LevelManager* levelManager = nullptr;
  engine::Handle<ViewManager> viewManager;

  void BackToPrevState() { SetState(previousState); }
  void SetPrevState(UIState state) { previousState = state; }
  void TestState(UIState state) { SetState(state); }
  void SetLevelNumberText(int n);
  void SetLevelNumberFromLevelData();
  void SetTotalDamage(int amount);
  void SetHighScoreText(int score);
  void PlayDollarCurrencyAnim();
  void PlayDiamondCurrencyAnim();
  void SetNoAdsButton();
  void OnGameIsStarted() { SetState(UIState::Playing); }

  void Inject(engine::di::Injector& in) override {
    in.OptionalField(currencyCollectionAnimation);
    in.OptionalField(mergePanel);
  }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnStateChanged();
  void OnLevelLoaded();
  void OpenMergePanel();
  ViewManager* Views();
  int LevelNumber() const;
  engine::Connection stateSubscription_;
  engine::Connection levelSubscription_;
};

}  // namespace Managers
