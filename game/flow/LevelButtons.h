#pragma once
// The win panel's next-level button, the reload button and the asset-mode level set-up.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/PlaySceneCycleController.h"

class TarnwickUIButtonNextLevel : public engine::Component, public engine::di::Injectable {
 public:
  engine::Handle<engine::ui::Button> button;
  // From the container: the hub driver, the ads and the shared play-scene cycle.
  IHubPass* hubManager = nullptr;
  IAdService* adService = nullptr;
  PlaySceneCycleController* playSceneCycleController = nullptr;

  // Interstitial if due, then the next runner level, or the hub when the cycle says so.
  // The runner multiplier bar leaves the win panel the same way.
  static void GoOn(IHubPass* hub, PlaySceneCycleController* cycle, IAdService* ads);
  void OnClick() { GoOn(hubManager, playSceneCycleController, adService); }

  void Inject(engine::di::Injector& in) override {
    in.OptionalField(hubManager);
    in.OptionalField(adService);
    in.OptionalField(playSceneCycleController);
  }
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Connection click_;
};

class TarnwickUIButtonReloadLevel : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> button;
  void OnClick();
  void Start() override;
};

// Sets up the first runner level on its first frame (asset level mode).
class SoModeLevelSetupHandler : public engine::Component {
 public:
  void Start() override;
};
