#pragma once
// Combo texts, a subscriber of the hit report. Every combo report counts one hit; the count
// falls back to 0 after textConfig's comboResetTime seconds (scaled) without one. When the
// count equals an indicator text's hitAmount exactly, the first such text shows on the
// canvas, made from the textFeedback template at this object's position and rotation, so
// each text shows once a streak. It listens while enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/routine/Routine.h"
#include "game/data/DamageTextConfig.h"

namespace combat {

struct HitReport;

class ComboTexts : public engine::Component, public engine::di::Injectable {
 public:
  std::string textFeedback = "TextFeedback";  // template name
  const DamageTextConfig* textConfig = nullptr;
  engine::RoutineId comboResetRoutine = 0;
  float waitForSeconds = 0;
  int hitCount = 0;
  engine::di::SignalBus* signalBus = nullptr;

  void IncreaseHitCount();
  void SpawnDamageText();
  void StartComboResetRoutine();
  void StopComboResetRoutine();

  void Inject(engine::di::Injector& in) override { in.OptionalField(signalBus); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ComboResetRoutine();
  engine::Connection hits_;
};

}  // namespace combat
