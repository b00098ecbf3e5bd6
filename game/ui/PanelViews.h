#pragma once
// Views with no behaviour of their own: the interface state table addresses their part
// of the canvas by type.
#include "engine/core/SceneObject.h"
#include "game/foundation/ViewBase.h"

class RunnerUICanvasView : public ViewBase {};
class StartPanelView : public ViewBase {};
class SwordProgressView : public ViewBase {};
class MainMenuButtonsView : public ViewBase {};
class GesturePanelView : public ViewBase {};
class HubSideButtonsView : public ViewBase {};
class HubJoystickCanvasPointerView : public ViewBase {};

// Marks the runner canvas.
class RunnerUICanvasPointer : public engine::Component {};

// The in-run panel with the no-ads button.
class GamePanelView : public ViewBase {
 public:
  engine::Handle<engine::SceneObject> noAdsButton;

  void GamePanelNoAdsButtonToggle(bool status) {
    if (noAdsButton) noAdsButton->SetActive(status);
  }
  void OnEnable() override;
};
