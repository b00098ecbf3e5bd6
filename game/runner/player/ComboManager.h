#pragma once
// The run's damage total and best, a subscriber of the combat layer's hit report: every hit
// a course target reports adds to the total (hits after the win do not), and a total past
// the best shows as the best at once; the best is stored at the win. The floating numbers and
// combo texts are the combat layer's subscribers beside it (RunnerDamageNumbers, ComboTexts).
// It listens while enabled: the player's hierarchy is disabled in the hub and the arena.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace Managers {
class LevelManager;
}

class ComboManager : public engine::Component, public engine::di::Injectable {
 public:
  int totalDamage = 0;
  int bestDamage = 0;
  engine::Handle<Managers::LevelManager> levelManager;
  engine::di::SignalBus* signalBus = nullptr;

  void IncreaseTotalDamage(int damageValue);
  void SetHighScoreText();
  void SaveBestDamage();

  void Inject(engine::di::Injector& in) override { in.OptionalField(signalBus); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Connection afterLoaded_;
  engine::Connection hits_;
};
