#include "game/arena/ArenaDamageNumbers.h"

#include "game/combat/HitReport.h"

void ArenaDamageNumbers::OnEnable() {
  // Heard before the number is made: a number without a parent takes its depth from here.
  if (signalBus)
    where_ = signalBus->Connect<combat::HitReport>([this](const combat::HitReport& r) {
      lastZ_ = r.position.z;
      lastX_ = r.position.x;
    });
  combat::DamageNumbers::OnEnable();
}

void ArenaDamageNumbers::OnDisable() {
  where_.Disconnect();
  combat::DamageNumbers::OnDisable();
}
