/*
 * Runs a road enemy of one of three kinds, from setup through patrol movement and hits to death,
 * with enemyType deciding which parts react. SetInitials records the rest poses that later effects
 * return to, so it has to run before hits or spear moves. TakeDamage lets the base class settle
 * the health first, then plays feedback and, for the shield carrier, chooses between shrinking the
 * shield pieces and scattering them. Death switches off what could still hurt the player, drops
 * the sword, and leaves the body in place for a few seconds.
 */
#include "game/runner/course/Enemy.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/LevelGenerator.h"
#include "game/runner/course/CourseDebris.h"
#include "game/runner/course/CourseDrops.h"
#include "game/runner/course/PatrolObject.h"

namespace tween = engine::tween;
using engine::Vec3;

void Enemy::SetInitials() {
  CountObstacleBase::SetInitials();
  // The spear's resting angles are taken before any attack tween can turn it; SetSpearRot returns
  // to them. The sword model is built only for the other two kinds.
  if (enemyType == RunnerEnemyType::Spear) {
    if (auto* spear = spearTr.get()) spearInitialRot = spear->transform().localEulerAngles();
  } else if (auto* sword = enemySword.get()) {
    sword->GenerateEnemySword(collectableSwordDamageValue);
  }
  if (auto* mesh = enemyMeshTr.get()) initialScale = mesh->transform().localScale();
  patrolObject = gameObject().GetComponent<PatrolObject>();
  // Movement starts here only when the patrol is already enabled, so an enemy without a
  // PatrolObject stays in its idle pose.
  if (auto* patrol = patrolObject.get(); patrol && patrol->IsMovementEnabled()) StartMove();
}

void Enemy::LateUpdate() {
  if (enemyType != RunnerEnemyType::Spear) return;
  // A world rotation of identity, set after the frame's updates, keeps the health label from
  // turning with the body, which StartMove and StopMoveAnimation swing between 0 and 30 degrees.
  if (auto* canvas = healthCanvas.get()) canvas->transform().SetRotation(engine::Quat(1, 0, 0, 0));
}

void Enemy::StartMove() {
  if (isDead) return;
  if (enemyType == RunnerEnemyType::Spear) {
    transform().SetLocalEulerAngles(Vec3(0));
    if (auto* ac = enemyAC.get()) ac->SetLayerWeight(1, 1);
  } else if (enemyType == RunnerEnemyType::SwordAndShield) {
    if (auto* ac = enemyAC.get()) ac->SetBool("isWalking", true);
  }
}

void Enemy::StopMoveAnimation() {
  if (enemyType == RunnerEnemyType::Spear) {
    transform().SetLocalEulerAngles({0, 30, 0});
    if (auto* ac = enemyAC.get()) ac->SetLayerWeight(1, 0);
  } else if (enemyType == RunnerEnemyType::SwordAndShield) {
    if (auto* ac = enemyAC.get()) ac->SetBool("isWalking", false);
  }
}

void Enemy::StartSpearAttack() {
  if (auto* ac = enemyAC.get()) ac->SetTrigger("Attack");
}

void Enemy::SetSpearRot(bool isAttacking) {
  engine::SceneObject* spear = spearTr.get();
  if (!spear) return;
  // An unfinished swing is dropped first, otherwise the attack and return tweens would both write
  // the same rotation.
  tween::Kill(&spear->transform());
  if (isAttacking) {
    // Without an attack target the spear tweens to its resting angles, so the attack shows no
    // swing.
    const Vec3 target = spearAttackTarget ? spearAttackTarget->transform().localEulerAngles() : spearInitialRot;
    tween::DOLocalRotate(spear->transform(), target, 0.1f).SetEase(tween::Ease::Linear).SetLink(spear);
  } else {
    tween::DOLocalRotate(spear->transform(), spearInitialRot, 0.25f).SetEase(tween::Ease::Linear).SetLink(spear);
  }
}

void Enemy::SetSwordSkillDamageEffect(const SwordSkillConfig* config) {
  if (enemyType != RunnerEnemyType::SwordAndShield || !config) return;
  // The first skill to touch the enemy stays the one whose bonus and colour TakeDamage uses; later
  // calls still reach the effect with their own config.
  if (!swordSkillConfig) swordSkillConfig = config;
  if (auto* effect = swordSkillDamageEffect.get()) effect->SwordSkillDamageEffectEnabled(config, this);
}

void Enemy::TakeDamage(int damageAmount) {
  if (isDead) return;
  engine::Color color = engine::Color::White();
  bool overTime = false;
  // Both the config and the effect component are needed; with either missing the hit counts as a
  // plain white one.
  const bool skilled = swordSkillConfig && swordSkillDamageEffect;
  if (skilled) {
    // The bonus goes in before the base call, so health and the reported amount agree: a hit of 1
    // with a bonus of 2 is dealt and reported as 3.
    damageAmount += swordSkillConfig->bonusSkillDamage;
    color = swordSkillConfig->damageFeedbackColor;
    overTime = swordSkillConfig->swordSkillType != SwordSkillType::Freezing;
  }
  CountObstacleBase::TakeDamage(damageAmount);
  // The base call can kill the enemy, so isDead is read a second time. A fatal hit ends the damage
  // over time and skips the feedback, the report and the shield below.
  if (isDead) {
    if (auto* effect = swordSkillDamageEffect.get()) effect->StopDamageOverTimeSystem();
    return;
  }
  const Vec3 at = bloodParticleTarget ? bloodParticleTarget->transform().position() : transform().position();
  VFXManager::I()->PlayParticle(enemyType == RunnerEnemyType::Spinning ? ParticleType::EnemyPart : ParticleType::EnemyBlood,
                                at, engine::Quat(glm::radians(Vec3(0, 90, -90))), nullptr);
  HapticManager::I()->Haptic("SwordHit");
  SFXManager::I()->PlaySound(SoundType::ShieldEnemyHit, GetInstanceID());
  BodyPunch();
  ReportHit([&] {
    return combat::HitReport{.amount = damageAmount, .position = GetDamageFeedbackPos(), .color = color,
                             .combo = true, .overTime = overTime, .source = &gameObject()};
  });
  if (enemyType != RunnerEnemyType::SwordAndShield) return;
  // This is the health left after the hit: a hit that leaves 2 goes to ShieldHit, one that leaves
  // 1 scatters the pieces.
  if (health == 1) {
    ShieldShatter();
    if (skilled && swordSkillConfig->swordSkillType == SwordSkillType::Freezing)
      VFXManager::I()->PlayParticle(ParticleType::FreezingSkillDestroyParticle,
                                    transform().position() + Vec3(0, 1, 0) + Vec3(0, 0, -1),
                                    engine::Quat(glm::radians(Vec3(-90, 0, 0))), nullptr);
  } else {
    ShieldHit();
  }
}

void Enemy::BodyPunch() {
  engine::SceneObject* mesh = enemyMeshTr.get();
  if (!mesh) return;
  engine::Transform* tr = &mesh->transform();
  // Going back to the recorded scale before each punch stops quick hits from building on a
  // half-finished one and slowly changing the enemy's size.
  tr->SetLocalScale(initialScale);
  tween::Kill(tr);
  const Vec3 init = initialScale;
  tween::DOPunchScale(*tr, init * 0.1f, 1, 1, 1)
      .SetEase(tween::Ease::Linear)
      .OnComplete([tr, init] { tr->SetLocalScale(init); })
      .SetLink(mesh);
}

void Enemy::ShieldHit() {
  engine::SceneObject* parts = shieldParts.get();
  // Once shattered, the pieces belong to the level and must not be scaled as a shield any more.
  if (!parts || shieldShattered) return;
  if (auto* whole = shieldMesh.get()) whole->SetActive(false);
  parts->SetActive(true);
  // Computed once before the loop, so every piece gets the same size on this hit. With the default
  // 0.2 a counter of 0 gives full size, and a counter of 3 gives 1 - 0.6 = 0.4.
  const Vec3 target(1 - shieldScaleDownAmount * static_cast<float>(currentHitCountForScaleDown));
  for (auto& child : parts->children()) {
    engine::Transform* tr = &child->transform();
    tween::Kill(tr);
    if (currentHitCountForScaleDown < hitCountForScaleDown) {
      tween::DOScale(*tr, target, 0.05f).SetEase(tween::Ease::Linear).SetLink(child.get());
      currentHitCountForScaleDown += 1;
    } else {
      tr->SetLocalScale(target);
      tween::DOPunchScale(*tr, Vec3(0.15f), 0.2f, 10, 1)
          .SetEase(tween::Ease::Linear)
          .OnComplete([tr, target] { tr->SetLocalScale(target); })
          .SetLink(child.get());
    }
  }
}

void Enemy::ShieldShatter() {
  shieldShattered = true;
  if (auto* whole = shieldMesh.get()) whole->SetActive(false);
  engine::SceneObject* parts = shieldParts.get();
  if (!parts) return;
  parts->SetActive(true);
  LevelGenerator* generator = LevelGenerator::I();
  engine::SceneObject* level = generator ? generator->GetLevelContainerTr() : nullptr;
  // The count is fixed up front because each pass moves the front piece out of the list; walking
  // it by index while it shrinks would skip pieces.
  const std::size_t count = parts->children().size();
  for (std::size_t i = 0; i < count && !parts->children().empty(); ++i) {
    engine::SceneObject* piece = parts->children().front().get();
    piece->SetParent(level, true);
    engine::Rigidbody* body = course_debris::MakeDynamic(*piece);
    const float a = static_cast<float>(engine::Random::Range(-100, 100));
    const float b = static_cast<float>(engine::Random::Range(-100, 100));
    // The push has no vertical part, so pieces scatter sideways, up to 100 times demolishPower
    // along x and z.
    body->AddForce(Vec3(a, 0, b) * demolishPower, engine::ForceMode::Force);
    // The pieces are level debris: gone with the enemy, whatever the level keeps.
    world().Destroy(piece, 5.0f);
  }
}

void Enemy::Death() {
  CountObstacleBase::Death();
  PatrolObject* patrol = patrolObject.get();
  // The patrol trigger goes off at once, since the body stays in the scene for another 5 seconds.
  if (patrol)
    if (auto* trigger = patrol->patrolTrigger.get()) trigger->SetActive(false);
  if (enemyType == RunnerEnemyType::Spinning) {
    if (auto* ring = spinningEnemySwordController.get()) {
      ring->RotateEnabled(false);
      ring->DropSwords();
      ring->DisableColliders();
    }
  } else if (enemyType == RunnerEnemyType::Spear) {
    if (auto* spear = spearTr.get())
      if (auto* c = spear->GetComponent<engine::Collider>()) c->SetEnabled(false);
    if (auto* ac = enemyAC.get()) ac->SetLayerWeight(1, 0);
  }
  // The spear carrier is left out here; its weapon stays visible and only loses its collider
  // above.
  if (enemyType != RunnerEnemyType::Spear)
    if (auto* sword = enemySword.get()) sword->gameObject().SetActive(false);
  course_drops::DropCollectableSword(world(), collectableSword, transform().position(), collectableSwordDamageValue);
  if (patrol) patrol->KillPatrolAnims();
  if (auto* ac = enemyAC.get()) ac->SetTrigger("Death");
  for (auto& mr : enemyMesh)
    if (auto* r = mr.get()) {
      // The tween holds a handle and copies of the colours, so a renderer that disappears midway
      // is skipped. Halfway from 1 to 0.3, a channel reads 0.65.
      engine::Handle<engine::MeshRenderer> h(r);
      const engine::Color from = r->color, to = deathColor;
      tween::Float(0, 1, 0.1f, [h, from, to](float t) {
        if (auto* m = h.get())
          m->color = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                      from.a + (to.a - from.a) * t};
      }).SetLink(&r->gameObject());
    }
  // A parent, when there is one, is removed along with the enemy, so anything else under that
  // parent goes too.
  world().Destroy(gameObject().parent() ? gameObject().parent() : &gameObject(), 5.0f);
}
