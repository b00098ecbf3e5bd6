#pragma once
// The hub canvas: when it comes up, the hub side offer buttons reload their state.
#include "game/foundation/ViewBase.h"
#include "game/monetisation/HubSideOfferButtonsHandler.h"

class HubCanvasPointerView : public ViewBase {
 public:
  engine::Handle<HubSideOfferButtonsHandler> hubSideOfferButtonsHandler;
  void OnEnable() override {
    if (hubSideOfferButtonsHandler) hubSideOfferButtonsHandler->LoadAllHubSideButtonsState();
  }
};
