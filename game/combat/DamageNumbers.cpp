/*
 * Makes a floating number for each hit report that asks for one. OnHitReported chooses between
 * starting it under the hit's source and the general path through SpawnDamageFeedback, and both
 * get their object from MakeNumber. Derived fights steer placement through the virtual methods.
 */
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
  engine::SceneObject* source = report.source.get();
  // Ticks of damage over time, and hits whose source is gone, take the general path even in a
  // fight that rides under the source. That path does not enlarge critical hits.
  if (!RidesUnderSource() || !source || report.overTime) {
    SpawnDamageFeedback(static_cast<float>(report.amount), report.position, report.color, report.overTime);
    return;
  }
  engine::SceneObject* obj = MakeNumber(report.position);
  auto* number = obj ? obj->GetComponent<DamageFeedback>() : nullptr;
  if (!number) return;
  number->SpawnUnder(static_cast<float>(report.amount), source->transform(), report.color,
                     report.critical ? 1.25f : 1.0f);
}

engine::SceneObject* DamageNumbers::MakeNumber(engine::Vec3 spawnPos) {
  if (damageFeedback.empty()) return nullptr;
  if (!pooled) return engine::Templates::Instantiate(world(), damageFeedback, spawnPos, engine::Identity());
  if (!pool_) {
    // Copied so the pool's maker does not depend on this component. The name is fixed with the
    // first number: changing damageFeedback later does not affect an existing pool.
    std::string name = damageFeedback;
    pool_ = std::make_shared<engine::ObjectPool>(
        world(), [name](engine::World& w) { return engine::Templates::Instantiate(w, name); });
  }
  engine::SceneObject* obj = pool_->Get(spawnPos, engine::Identity());
  // Shares ownership, so a number still in flight can return to its pool even after this spawner
  // is gone.
  if (auto* number = obj ? obj->GetComponent<DamageFeedback>() : nullptr) number->pool = pool_;
  return obj;
}

void DamageNumbers::SpawnDamageFeedback(float damageValue, engine::Vec3 spawnPos, engine::Color color,
                                        bool isDamageOverTime) {
  engine::SceneObject* obj = MakeNumber(spawnPos);
  auto* number = obj ? obj->GetComponent<DamageFeedback>() : nullptr;
  if (!number) return;
  if (isDamageOverTime) {
    // Returns before NumberParent and NumberDepth are asked, as a tick is placed in the world
    // without a parent.
    number->SpawnWithDamageOverTime(damageValue, color, OverTimeCentreX());
    return;
  }
  number->Spawn(damageValue, NumberParent(), color, NumberDepth());
}

}  // namespace combat
