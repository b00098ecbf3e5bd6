#pragma once
// When the game flow passes to the next runner level, the shop opens itself if due and the
// bundle pop-up trigger fires for the new level number, in that order. Hooked onto the game
// manager in charge while this component lives (the game manager outlives a reload, the
// offers do not).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/flow/GameManager.h"

class NextLevelOffers : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<Managers::GameManager> gameManager_;
  engine::Event<>::Id subscription_ = 0;
};
