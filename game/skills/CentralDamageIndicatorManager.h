#pragma once
// The arena's damage numbers and combo texts. A hit is reported on the scene's signal bus as
// the combat layer's HitReport (game/combat/HitReport.h), so the numbers and texts are the
// runner's own: ArenaDamageNumbers below and a combat::ComboTexts on this object subscribe.
// The report: the damage, the place 4 units above the target's feedback transform, white or
// red for a critical hit, counted toward the combo, with the feedback transform as its
// source (the number starts its move under it). A target without a feedback transform (the
// hero) shows no number; the hit still counts toward the combo.
// The runner fires the same report, so the arena's subscribers sit on their own object that
// ArenaFeedbackSwitch turns on when the player enters the arena and off when it enters the hub
// or the runner (the runner's own subscribers are off in the arena likewise).
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/combat/DamageNumbers.h"

namespace SkillSystem {

class CentralDamageIndicatorManager : public engine::Component, public engine::di::Injectable {
 public:
  engine::di::SignalBus* signalBus = nullptr;

  void SpawnDamageIndicator(int damage, engine::Transform* target, bool isCritical);

  void Inject(engine::di::Injector& in) override { in.OptionalField(signalBus); }
};

class ArenaFeedbackSwitch : public engine::Component, public engine::di::Injectable {
 public:
  engine::Handle<engine::SceneObject> feedback;  // the arena's numbers and combo texts
  engine::di::SignalBus* signalBus = nullptr;

  void Inject(engine::di::Injector& in) override { in.OptionalField(signalBus); }
  void Awake() override;
  void OnDestroy() override;

 private:
  void Switch(bool on);
  engine::Connection arena_, hub_, runner_;
};

// Pooled numbers that start under the hit target and stay in the world.
class ArenaDamageNumbers : public combat::DamageNumbers {
 public:
  ArenaDamageNumbers() { pooled = true; }

 protected:
  engine::Transform* NumberParent() override { return nullptr; }
  float NumberDepth() override { return 0; }
  float OverTimeCentreX() override { return 0; }
  bool RidesUnderSource() override { return true; }
};

}  // namespace SkillSystem
