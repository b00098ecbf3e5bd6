#include "game/combat/DamageNumbers.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/combat/DamageFeedback.h"
#include "game/combat/HitReport.h"

namespace combat {

void DamageNumbers::OnEnable() {
  if (signalBus) hits_ = signalBus->Connect<HitReport>([this](const HitReport& r) { OnHitReported(r); });
}

void DamageNumbers::OnDisable() { hits_.Disconnect(); }

void DamageNumbers::OnHitReported(const HitReport& report) {
  if (!report.number) return;
  SpawnDamageFeedback(static_cast<float>(report.amount), report.position, report.color, report.overTime);
}

void DamageNumbers::SpawnDamageFeedback(float damageValue, engine::Vec3 spawnPos, engine::Color color,
                                        bool isDamageOverTime) {
  if (damageFeedback.empty()) return;
  engine::SceneObject* obj =
      engine::Templates::Instantiate(world(), damageFeedback, spawnPos, engine::Identity());
  auto* number = obj ? obj->GetComponent<DamageFeedback>() : nullptr;
  if (!number) return;
  if (isDamageOverTime) {
    number->SpawnWithDamageOverTime(damageValue, color, OverTimeCentreX());
    return;
  }
  number->Spawn(damageValue, NumberParent(), color, NumberDepth());
}

}  // namespace combat
