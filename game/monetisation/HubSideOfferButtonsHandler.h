#pragma once
// The hub's side offer buttons: reloads every button and shows each group of buttons only
// while at least one of its buttons is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/monetisation/HubSideOfferButton.h"

class HubSideOfferButtonsHandler : public engine::Component {
 public:
  std::vector<engine::Handle<HubSideOfferButton>> hubSideOfferButtons;

  void LoadAllHubSideButtonsState();
  // Every side offer button of the loaded scenes, inactive ones included (done on creation;
  // again once the buttons are built).
  void Collect();
  // Direct children whose own active flag is set.
  static int CountActiveChildren(const engine::Transform& parent);

  void Awake() override;
};
