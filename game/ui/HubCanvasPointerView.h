#pragma once
// The hub canvas: when it comes up it says so, and the hub side offer buttons (hooked on
// by the offers' part of the scene) reload their state.
#include "engine/core/Event.h"
#include "game/foundation/ViewBase.h"

class HubCanvasPointerView : public ViewBase {
 public:
  engine::Event<> onEnabled;
  void OnEnable() override { onEnabled.Invoke(); }
};
