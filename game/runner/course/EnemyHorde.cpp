/*
 * Drives two course pieces: a horde that starts walking when the player enters its trigger, and a
 * hammer stand whose targets set off a blow on a collectable sword. The horde relays one trigger
 * event to its enemies, and each of them dies at the first hit or player contact, leaving two
 * pooled halves behind. On the stand, a struck target calls HammerHit, which blocks the targets,
 * turns them one step and chains the raise and strike of the hammer. Delayed callbacks go through
 * handles, because the object they act on may be gone by then.
 */
#include "game/runner/course/EnemyHorde.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Virtual.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/LevelGenerator.h"
#include "game/foundation/RigidbodyExt.h"
#include "game/runner/course/CoursePartPool.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/PlayerController.h"

namespace tween = engine::tween;
using engine::Vec3;

void HordSpawnTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().GetComponent<PlayerController>()) onStartTriggerEnter.Invoke();
}

void EnemyHord::Start() {
  // The callback captures this, so the subscription is kept and cut in OnDestroy; otherwise a
  // later trigger could call into a destroyed horde.
  if (auto* trigger = startTrigger.get())
    triggerSubscription_ = trigger->onStartTriggerEnter.Connect([this] { StartMoving(); });
  enemies.clear();
  // Only direct children are looked at, so an enemy nested deeper would never be told to move.
  for (auto& child : gameObject().children())
    if (auto* enemy = child->GetComponent<MovingEnemy>()) enemies.push_back(enemy);
}

void EnemyHord::OnDestroy() {
  triggerSubscription_.Disconnect();
}

void EnemyHord::StartMoving() {
  for (auto& e : enemies)
    if (auto* enemy = e.get()) enemy->StartMove();
}

void MovingEnemy::StartMove() {
  canMove = true;
  if (auto* ac = animator.get()) ac->SetTrigger("Move");
}

void MovingEnemy::FixedUpdate() {
  if (!canMove || isDead) return;
  // Walks along its own facing by speed times the fixed step: at speed 5 and a step of 0.02 s,
  // that is 0.1 units per step.
  transform().SetPosition(transform().position() + transform().forward() * moveSpeed * world().clock().fixedDeltaTime);
}

void MovingEnemy::OnTriggerEnter(engine::Collider& other) {
  // Touching the player takes the same path as a sword hit, so it also pays the money and throws
  // the halves.
  if (other.gameObject().GetComponent<PlayerController>()) TakeDamage(1);
}

void MovingEnemy::TakeDamage(int damageAmount) {
  if (isDead) return;
  // Set before anything else, so a sword hit and a player contact arriving together pay and throw
  // halves only once. The size of the damage doesn't matter: any hit is fatal.
  isDead = true;
  const Vec3 upper = upperBody ? upperBody->transform().position() : transform().position();
  const Vec3 lower = lowerBody ? lowerBody->transform().position() : transform().position();
  ThrowHalf(upperBodyPrefab, upper, upBodyUpForceMultiplier, upBodyForwardForceMultiplier);
  ThrowHalf(lowerBodyPrefab, lower, lowBodyUpForceMultiplier, lowBodyForwardForceMultiplier);
  ReportHit([&] { return combat::HitReport{.amount = damageAmount, .number = false, .source = &gameObject()}; });
  if (auto* money = CurrencySystem::CurrencyManager::I()) money->IncreaseMoney(static_cast<float>(moneyAmount), true);
  if (auto* haptics = HapticManager::I()) haptics->Haptic("EnemySliced");
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::EnemySlice, gameObject().GetInstanceID());
  if (auto* vfx = VFXManager::I()) {
    vfx->PlayParticle(ParticleType::MovingEnemy, upper + Vec3(0, 1, 0), engine::Identity(), nullptr);
    vfx->PlayParticle(ParticleType::EnemyPart, upper + Vec3(0, 2, 0), engine::Identity(), nullptr);
  }
  // The enemy can go right away because the halves are separate pooled objects that outlive it.
  world().Destroy(&gameObject());
}

void MovingEnemy::ThrowHalf(const std::string& prefab, Vec3 at, float up, float forward) {
  engine::SceneObject* half = CoursePartPool::I()->Take(prefab, at, transform().rotation());
  // A half that was used before went back to the pool shrunk to 0.2, so its full size has to be
  // restored.
  half->transform().SetLocalScale(Vec3(1));
  if (auto* body = half->GetComponent<engine::Rigidbody>()) {
    // A reused half was last passed to Freeze, so its body is made dynamic again before the
    // impulses are applied.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    // The throw follows the fixed world axes, not the enemy's facing; only the starting rotation
    // comes from the enemy.
    body->AddForce(engine::vec::up * up + engine::vec::forward * forward, engine::ForceMode::Impulse);
    body->AddTorque(Vec3(static_cast<float>(engine::Random::Range(-15, 15)),
                         static_cast<float>(engine::Random::Range(-15, 15)),
                         static_cast<float>(engine::Random::Range(-15, 15))),
                    engine::ForceMode::Impulse);
  }
  engine::Handle<engine::SceneObject> handle(half);
  // The half lies for 3 s, shrinks for 0.2 s and returns to the pool after about 3.2 s. The prefab
  // name is captured as a copy because the enemy holding the original is destroyed long before
  // that.
  tween::DOScale(half->transform(), 0.2f, 0.2f)
      .SetDelay(3)
      .SetEase(tween::Ease::InBack)
      .SetLink(half)
      .OnComplete([handle, prefab] {
        engine::SceneObject* h = handle.get();
        if (!h) return;
        if (auto* body = h->GetComponent<engine::Rigidbody>()) TarnwickExtensionMethods::RigidbodyExt::Freeze(*body);
        CoursePartPool::I()->GiveBack(prefab, h);
      });
}

void SpinnerTarget::Awake() {
  if (!targetCollider) targetCollider = GetComponent<engine::BoxCollider>();
}

void SpinnerTarget::TakeDamage(int) {
  // Off while the turnstile turns: the strike of this turn has already started.
  if (auto* c = targetCollider.get(); c && !c->enabled()) return;
  if (auto* stand = GetComponentInParent<HammerStand>(true)) stand->HammerHit();
}

Vec3 SpinnerTarget::GetDamageFeedbackPos() { return transform().position() + Vec3(0, 2, 0); }

void SpinnerTarget::TargetEnabledToggle(bool isEnabled) {
  if (auto* c = targetCollider.get()) c->SetEnabled(isEnabled);
}

void HammerStand::Start() {
  // Targets assigned beforehand win; the search under targetsParent only fills an empty list.
  if (targets.empty())
    if (auto* parent = targetsParent.get())
      for (auto* t : parent->GetComponentsInChildren<SpinnerTarget>(true)) targets.push_back(t);
  engine::SceneObject* label = swordDamageCanvas.get();
  if (!label) return;
  // The label's conveyor pose has to be saved before the lines below move it to its starting
  // place, since PutLabelBack restores exactly this pose.
  swordDamageCanvasConveyorPos = label->transform().localPosition();
  swordDamageCanvasConveyorRot = label->transform().localRotation();
  if (auto* at = swordDamageCanvasInitTr.get()) {
    label->transform().SetPosition(at->transform().position());
    label->transform().SetRotation(at->transform().rotation());
  }
}

void HammerStand::AllTargetCollisionToggle(bool isEnabled) {
  for (auto& t : targets)
    if (auto* target = t.get()) target->TargetEnabledToggle(isEnabled);
}

void HammerStand::HammerHit() {
  // The targets go off before the turn starts, and RotateAllTargets turns them back on when it
  // ends, so one swing can't count twice.
  AllTargetCollisionToggle(false);
  RotateAllTargets();
  engine::SceneObject* h = hammer.get();
  if (!h) return;
  const Vec3 raised = hammerInitRefTr ? hammerInitRefTr->transform().localEulerAngles() : Vec3(0);
  const Vec3 strike = hammerHitRefTr ? hammerHitRefTr->transform().localEulerAngles() : Vec3(0);
  engine::Handle<HammerStand> self(this);
  const float hitDuration = hammerHitDuration;
  // The hammer first goes to its raised pose, and the strike starts only when that completes. The
  // sword takes its damage at the end of the strike, so the change lands together with the
  // particle.
  tween::DOLocalRotate(h->transform(), raised, hammerPrepareDuration).SetLink(h).OnComplete([self, strike, hitDuration] {
    HammerStand* stand = self.get();
    engine::SceneObject* hm = stand ? stand->hammer.get() : nullptr;
    if (!hm) return;
    tween::DOLocalRotate(hm->transform(), strike, hitDuration).SetLink(hm).OnComplete([self] {
      HammerStand* s = self.get();
      if (!s) return;
      if (auto* particle = s->hammerHitParticle.get()) particle->Play();
      if (auto* sword = s->collectableSword.get()) sword->TakeDamage(s->hammerHitDamage);
    });
  });
}

void HammerStand::RotateAllTargets() {
  rotateCounter += 1;
  engine::SceneObject* turnstile = targetsParent.get();
  if (!turnstile) {
    // With nothing to turn, no tween would complete to re-enable the targets, so it happens here.
    AllTargetCollisionToggle(true);
    return;
  }
  tween::Kill(&turnstile->transform());
  engine::Handle<HammerStand> self(this);
  // The angle is absolute and built from the counter: the third hit aims at -180 degrees. A turn
  // cut short therefore loses nothing, as the next one still ends on a multiple of 60.
  tween::DOLocalRotate(turnstile->transform(), {0, static_cast<float>(rotateCounter) * -60.0f, 0}, 0.15f)
      .SetLink(turnstile)
      .OnComplete([self] {
        if (auto* s = self.get()) s->AllTargetCollisionToggle(true);
      });
}

void HammerStand::PutLabelBack() {
  if (auto* label = swordDamageCanvas.get()) {
    label->transform().SetLocalPosition(swordDamageCanvasConveyorPos);
    label->transform().SetLocalRotation(swordDamageCanvasConveyorRot);
  }
}

void HammerStand::ResetCollectableSwordTrBeforeConveyor() {
  CollectableSword* sword = collectableSword.get();
  if (!sword) return;
  engine::SceneObject* container = sword->Container();
  LevelGenerator* levels = LevelGenerator::I();
  engine::SceneObject* parent = levels ? levels->GetLevelContainerTr() : nullptr;
  // The container moves under the first child of the level container; if there is none, it keeps
  // its current parent.
  if (parent && !parent->children().empty()) container->SetParent(parent->children().front().get(), true);
  tween::DOLocalRotate(sword->transform(), Vec3(0), 0.5f);
  tween::DOLocalMove(sword->transform(), Vec3(0), 0.5f);
  // The label goes back at once, while the sword is still gliding to its zero pose for half a
  // second.
  PutLabelBack();
}

void HammerStand::SetCollectableSwordTrOnCollection() {
  CollectableSword* sword = collectableSword.get();
  if (!sword) return;
  // Here the sword's first child is eased to zero rather than the sword itself, so the sword's own
  // transform isn't touched.
  if (!sword->gameObject().children().empty()) {
    engine::Transform& first = sword->gameObject().children().front()->transform();
    tween::DOLocalRotate(first, Vec3(0), 0.5f);
    tween::DOLocalMove(first, Vec3(0), 0.5f);
  }
  PutLabelBack();
}
