/*
 * Pays out money and diamond pickups, then plays their effects and removes them. Money outside the
 * level end watches the player's position and collects itself, while a diamond spins until
 * something calls OnCollected.
 */
#include "game/runner/course/Pickups.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/LogHelper.h"
#include "game/runner/player/PlayerController.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace TarnwickPackages::HighScoreLevelEnding {

void CollectableMoney::Update() {
  if (isLevelEnd) return;
  auto* player = PlayerController::Peek();
  // Only z is compared, so the player collects by drawing level at any sideways distance.
  if (player && player->transform().position().z >= transform().position().z) OnCollected();
}

void CollectableMoney::OnCollected() {
  // Guards against paying twice when a second call arrives after the object has been marked for
  // destruction.
  if (IsBeingDestroyed()) return;
  LogHelper::Warning("Give money to player here.", engine::Color::Yellow());
  if (auto* currencies = CurrencySystem::CurrencyManager::Peek()) currencies->IncreaseMoney(static_cast<float>(moneyAmount));
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::OnMoneyCollect, gameObject().GetInstanceID());
  if (auto* vfx = VFXManager::I())
    vfx->PlayParticle(ParticleType::MoneyCollect, transform().position(), engine::Euler({-90, 0, 0}), nullptr);
  tween::Kill(&transform());
  world().Destroy(&gameObject());
}

void CollectableDiamond::Awake() {
  // Stored before Start launches the spin, which uses this angle as its base.
  if (auto* model = diamondModelTr.get()) initialEuler_ = model->transform().localEulerAngles();
}

void CollectableDiamond::Start() {
  engine::SceneObject* model = diamondModelTr.get();
  if (!model) return;
  // One full turn in 4 s from the model's own angle: a y of 30 runs to 390, which looks the same
  // as 30, so the restart doesn't show.
  const Vec3 end = initialEuler_ + Vec3(0, 360, 0);
  tween::DOLocalRotate(model->transform(), end, 4, tween::RotateMode::FastBeyond360)
      .SetEase(tween::Ease::Linear)
      .SetLoops(-1, tween::LoopType::Restart)
      .SetLink(model);
}

void CollectableDiamond::OnCollected() {
  if (IsBeingDestroyed()) return;
  LogHelper::Warning("Give diamond to player here.", engine::Color::Yellow());
  if (auto* currencies = CurrencySystem::CurrencyManager::Peek())
    currencies->IncreaseDiamond(static_cast<float>(diamondAmount));
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::OnDiamondCollect, gameObject().GetInstanceID());
  if (auto* vfx = VFXManager::I())
    vfx->PlayParticle(ParticleType::OnDiamondCollected, transform().position() + Vec3(0, 1, 0),
                      engine::Euler({-90, 0, 0}), nullptr);
  // The spin runs on the model, not on this transform, so the root, its first child and the model
  // are each cleared before the destruction.
  tween::Kill(&transform());
  if (!gameObject().children().empty()) tween::Kill(&gameObject().children().front()->transform());
  if (auto* model = diamondModelTr.get()) tween::Kill(&model->transform());
  world().Destroy(&gameObject());
}

}  // namespace TarnwickPackages::HighScoreLevelEnding
