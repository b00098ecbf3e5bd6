/*
 * Dresses the loading screen with a random tip and the version, then runs one completion step
 * after loadingDuration, from the bar's tween or, without a bar, from a plain timer.
 */
#include "game/flow/LoadingController.h"

#include "engine/core/Random.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void LoadingController::Start() {
  if (loadingText && !loadingTexts.empty())
    loadingText->SetText(loadingTexts[engine::Random::Range(0, static_cast<int>(loadingTexts.size()))]);
  if (versionText) versionText->SetText("v" + engine::SystemInfo::version());
  if (loadingBar) loadingBar->SetFillAmount(0);
  if (mainMenu) mainMenu->SetActive(false);
  if (loadingPanel) loadingPanel->SetActive(true);
  engine::Handle<LoadingController> self(this);
  auto done = [self] {
    // The callback fires later, when this controller may be gone, so it goes through a handle and
    // not through this.
    if (!self) return;
    if (self->mainMenu) self->mainMenu->SetActive(true);
    self->world().LoadScene(2);
  };
  if (!loadingBar) {
    engine::tween::DelayedCall(loadingDuration, done, false);
    return;
  }
  engine::tween::DOFillAmount(*loadingBar, 1, loadingDuration)
      .SetEase(engine::tween::Ease::InOutExpo)
      .OnComplete(done);
}
