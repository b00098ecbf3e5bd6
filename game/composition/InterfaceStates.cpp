/*
 * Builds the table that tells the interface manager which views to show and hide in each state.
 * FillInterfaceStates runs once over the state numbers, asks OptionsFor for each row and stores it
 * in the manager's stateViews. OfferView alone also gets a follow-up function, because what an
 * offer should leave on screen depends on the scene under it, which a fixed row cannot express.
 */
#include "game/composition/InterfaceStates.h"

#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/ViewManager.h"
#include "game/merge/MergeViews.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/monetisation/OfferManager.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/progression/UpgradeViews.h"
#include "game/ui/HubCanvasPointerView.h"
#include "game/ui/PanelViews.h"
#include "game/ui/RunnerCurrencyPanelView.h"

namespace game {
namespace {

using Managers::UIState;

// There is no default case, so a compiler can warn when a new state lacks a row. Such a state
// would fall through to the last return and get empty options, naming no view at all.
VisibilityOptions OptionsFor(UIState state) {
  auto o = VisibilityOptions::New();
  switch (state) {
    case UIState::Init:
      return o
          .Show(ViewTypes<RunnerUICanvasView, StartPanelView, GamePanelView, RunnerCurrencyPanelView,
                          IncrementalStartView, SwordManStatsView, SwordProgressView, ShopButtonView,
                          DoubleSwordButtonView, DamageAuraRewardedButtonView, PassToHubButtonView,
                          MainMenuButtonsView, MergeButtonView>())
          .Hide(ViewTypes<WinPanelView, LostPanelView, IncrementalEndView, ShopPanelView>());
    // The start controls go once the run begins, while the double sword and damage aura buttons
    // that Init shows are not named here.
    case UIState::Playing:
      return o.Show(ViewTypes<GamePanelView, RunnerCurrencyPanelView, SwordProgressView>())
          .Hide(ViewTypes<StartPanelView, WinPanelView, LostPanelView, IncrementalStartView,
                          SwordManStatsView, ShopButtonView, PassToHubButtonView, MergeButtonView>());
    // Three of the aura and orb buttons hidden here appear in no other row, so this is the table's
    // only say over them.
    case UIState::Won:
      return o.Show(ViewTypes<WinPanelView, IncrementalEndView, RunnerCurrencyPanelView>())
          .Hide(ViewTypes<StartPanelView, GamePanelView, LostPanelView, DoubleSwordButtonView, ShopButtonView,
                          DamageAuraRewardedButtonView, LengthAuraRewardedButtonView,
                          RotateSpeedAuraRewardedButtonView, OrbitalOrbRewardedButtonView>());
    case UIState::Lost:
      return o.Show(ViewTypes<LostPanelView, IncrementalEndView>())
          .Hide(ViewTypes<StartPanelView, GamePanelView, WinPanelView, RunnerCurrencyPanelView,
                          ShopButtonView>());
    case UIState::LevelEnd:
      return o.Show(ViewTypes<GamePanelView, RunnerCurrencyPanelView>())
          .Hide(ViewTypes<StartPanelView, WinPanelView, LostPanelView, IncrementalStartView,
                          SwordProgressView, ShopButtonView>());
    case UIState::OfferView:
      return o.Hide(
          ViewTypes<StartPanelView, WinPanelView, LostPanelView, IncrementalStartView, SwordProgressView,
                    GamePanelView, RunnerCurrencyPanelView, ShopButtonView, MergeButtonView>());
    case UIState::HubView:
      return o.Show(ViewTypes<HubCanvasPointerView, HubJoystickCanvasPointerView, HubSideButtonsView>())
          .Hide(ViewTypes<RunnerUICanvasView, SwordManStatsView, RunnerCurrencyPanelView,
                          MainMenuButtonsView>());
    // Hides the same four views as HubView but shows none.
    case UIState::ArenaView:
      return o.Hide(
          ViewTypes<RunnerUICanvasView, SwordManStatsView, RunnerCurrencyPanelView, MainMenuButtonsView>());
    // Hides every view that Init names, in either of its lists, except RunnerUICanvasView. A view
    // added to Init usually needs a place here too, or it may stay visible beside the merge panel.
    case UIState::MergePanelView:
      return o.Show(ViewTypes<MergePanelView>())
          .Hide(ViewTypes<WinPanelView, LostPanelView, IncrementalEndView, ShopPanelView, StartPanelView,
                          GamePanelView, RunnerCurrencyPanelView, IncrementalStartView, SwordManStatsView,
                          SwordProgressView, ShopButtonView, DoubleSwordButtonView,
                          DamageAuraRewardedButtonView, PassToHubButtonView, MainMenuButtonsView,
                          MergeButtonView>());
  }
  return o;
}

// An offer over the runner or the hub keeps the runner canvas; over the hub it also
// clears the hub's own controls and the offers that do not belong there.
void AfterOfferView(ViewManager& views) {
  Managers::GameManager* gm = Managers::GameManager::I();
  // Without a game manager the runner is assumed, so the canvas is still shown and the hub step is
  // skipped.
  PlaySceneType scene = gm ? gm->GetPlaySceneType() : PlaySceneType::Runner;
  if (scene != PlaySceneType::Arena)
    views.SetVisibilityByOptions(VisibilityOptions::New().Show(ViewTypes<RunnerUICanvasView>()));
  if (scene == PlaySceneType::Hub) {
    views.SetVisibilityByOptions(
        VisibilityOptions::New().Hide(ViewTypes<HubJoystickCanvasPointerView, HubCanvasPointerView,
                                                HubSideButtonsView, MainMenuButtonsView>()));
    if (auto* offers = OfferManager::I()) offers->HideAllNonHubRelatedOffers();
  }
}

}  // namespace

void FillInterfaceStates(Managers::UIManager& ui) {
  // The index is cast straight to a state, so the states must be numbered from 0 without gaps and
  // kUIStateCount must match them.
  for (int i = 0; i < Managers::kUIStateCount; ++i)
    ui.stateViews[i].options = OptionsFor(static_cast<UIState>(i));
  ui.stateViews[static_cast<int>(UIState::OfferView)].then = AfterOfferView;
}

}  // namespace game
