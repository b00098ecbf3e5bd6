/*
 * Counts combo hits and shows a text when a streak reaches a configured length. Each combo report
 * raises the count, restarts the reset routine, then looks for a text to spawn. With a reset time
 * of 2 seconds, hits at 0, 1.5 and 3 count to three, and the count drops to 0 at 5.
 */
#include "game/combat/ComboTexts.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/combat/HitReport.h"
#include "game/ui/TextFeedback.h"

namespace combat {

// Copied once, so a textConfig assigned after Start does not change the reset time.
void ComboTexts::Start() { waitForSeconds = textConfig ? textConfig->comboResetTime : 0.0f; }

void ComboTexts::OnEnable() {
  if (signalBus)
    hits_ = signalBus->Connect<HitReport>([this](const HitReport& r) {
      if (r.combo) IncreaseHitCount();
    });
}

void ComboTexts::OnDisable() { hits_.Disconnect(); }

void ComboTexts::IncreaseHitCount() {
  hitCount += 1;
  StartComboResetRoutine();
  SpawnDamageText();
}

void ComboTexts::SpawnDamageText() {
  if (!textConfig) return;
  for (const IndicatorText& entry : textConfig->indicatorTexts) {
    if (entry.hitAmount != hitCount) continue;
    engine::SceneObject* obj =
        engine::Templates::Instantiate(world(), textFeedback, transform().position(), transform().rotation());
    if (auto* text = obj ? obj->GetComponent<TextFeedback>() : nullptr)
      text->ApplyFeedbackFromCanvas(entry.text, entry.color, entry.spawnSize, entry.punchAmount,
                                    entry.spawnOffset);
    return;
  }
}

void ComboTexts::StartComboResetRoutine() {
  StopComboResetRoutine();
  comboResetRoutine = StartRoutine(ComboResetRoutine());
}

void ComboTexts::StopComboResetRoutine() {
  if (comboResetRoutine) StopRoutine(comboResetRoutine);
  comboResetRoutine = 0;
}

engine::Routine ComboTexts::ComboResetRoutine() {
  co_await engine::WaitForSeconds{waitForSeconds};
  hitCount = 0;
  // The routine forgets its own id as it ends, so the next hit does not try to stop a finished
  // routine.
  comboResetRoutine = 0;
}

}  // namespace combat
