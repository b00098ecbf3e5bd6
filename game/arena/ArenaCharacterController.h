#pragma once
// The arena hero's controller. For now only its presence matters: a Health on the
// hero (or below it) plays the hero's hurt sound.
#include "game/feedback/SFXManager.h"
#include "game/foundation/Health.h"

class ArenaCharacterController : public PlayerCharacter {
 public:
  void OnHealthDamaged(Health& health) override {
    if (SFXManager* sfx = SFXManager::I())
      sfx->PlaySound(SoundType::ArenaPlayerGetDamage, health.gameObject().GetInstanceID());
  }
};
