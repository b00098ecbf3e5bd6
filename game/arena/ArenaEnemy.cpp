/*
 * Drives one ordinary enemy from set-up through patrol, chase and strike to retreat or death.
 * SetInitials picks the remote record before the base class applies health and damage. Update then
 * runs aggro, attack and retreat in that order, with attackEnabled as the shared switch:
 * AggroDetector or a hit raises it, AttackSystem acts on it, and PatrolRoutine ends when it finds
 * it set. Once the boss fight has started AttackSystem stands down, and MoveToInitialPosEnabled
 * hands movement to RetreatStep, which moves the transform directly.
 */
#include "game/arena/ArenaEnemy.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"

const std::string ArenaEnemy::enemyIdleAnimSpeedMultiplier = "enemyIdleAnimSpeedMultiplier";

namespace {
constexpr float kPatrolArrival = 0.1f;
constexpr float kIdleDesyncDelay = 0.1f;
constexpr float kIdleDesyncMax = 2;
constexpr float kRetreatLifetime = 5;
constexpr float kDeathDestroyDelay = 0.15f;

void OverrideSlot(engine::AnimatorOverrideController& ov, const char* slot, const engine::AnimationClip& clip) {
  // An entry without a clip keeps the controller's own.
  if (!clip.name.empty()) ov.overrides[slot] = clip;
}
}  // namespace

void ArenaEnemy::MatchRemoteProperties() {
  // Cleared first, so a failed search leaves no old record and the health and damage setters fall
  // back to the asset.
  enemyProperties.reset();
  const EnemyConfigSO* config = EnemyConfig();
  RemoteConfigData* remote = RemoteConfigData::Find();
  if (config && remote) {
    const std::string_view type = EnumName(config->enemyType);
    const std::string_view level = EnumName(config->enemyLevel);
    for (const EnemyOption& option : remote->enemyRemoteConfig.value.enemyOptions) {
      if (option.enemyType != type) continue;
      auto match = std::find_if(option.enemyProperties.begin(), option.enemyProperties.end(),
                                [&](const EnemyProperties& p) { return p.enemyLevel == level; });
      // A matching kind without the wanted level does not end the search; a later option of the
      // same kind may still hold it.
      if (match != option.enemyProperties.end()) {
        enemyProperties = *match;
        return;
      }
    }
  }
  LogHelper::Warning("Enemy Properties Is Null", engine::Color::Yellow());
}

void ArenaEnemy::SetInitials() {
  const EnemyConfigSO* config = EnemyConfig();
  if (!config) return;
  MatchRemoteProperties();
  walkingAnim = config->GetWalkingAnim(walkingAnimIndex);
  idleAnim = setRandomIdleAnim ? config->GetRandomIdleAnim() : config->GetIdleAnim(idleAnimIndex);
  if (enemyAC) {
    // Each enemy gets its own override controller, so its clips do not replace those of others
    // sharing the base controller.
    auto ov = std::make_shared<engine::AnimatorOverrideController>();
    ov->controller = ArenaEnemyAnimatorController();
    OverrideSlot(*ov, "Idle", idleAnim.idleAnimClip);
    OverrideSlot(*ov, "Walking", walkingAnim.walkingAnimClip);
    OverrideSlot(*ov, "Run", config->runAnimClip);
    OverrideSlot(*ov, "Attack", config->attackAnimClip);
    if (ov->controller) enemyAC->SetOverrideController(std::move(ov));
  }
  // Must follow MatchRemoteProperties: the base set-up calls SetEnemyHealth and SetEnemyDamage,
  // which read enemyProperties.
  ArenaEnemyBase::SetInitials();
  // Scales the walk clip to the ground speed: patrolSpeed 1.5 with a normalizer of 2 gives a
  // multiplier of 3.
  SetWalkingAnimSpeed(patrolSpeed * walkingAnim.walkingAnimSpeedNormalizer);
  if (enemyAC) enemyAC->SetFloat(enemyIdleAnimSpeedMultiplier, idleAnim.idleAnimSpeedMultiplier);
  if (patrolBeginTr) {
    patrolBeginTr->SetActive(false);
    // World positions are copied once, so moving a marker later does not alter the patrol.
    patrolBeginPos = patrolBeginTr->transform().position();
  }
  if (patrolEndTr) {
    patrolEndTr->SetActive(false);
    patrolEndPos = patrolEndTr->transform().position();
  }
  if (!isPatrolable) StartRoutine(IdleDesyncRoutine());
}

void ArenaEnemy::SetEnemyHealth() {
  if (!enemyHealth) return;
  const int health = enemyProperties ? enemyProperties->health : enemyConfig->health;
  enemyHealth->SetMaxHealth(static_cast<float>(health));
}

void ArenaEnemy::SetEnemyDamage() { damage = enemyProperties ? enemyProperties->damage : enemyConfig->damage; }

void ArenaEnemy::Start() {
  if (isPatrolable) StartPatrolRoutine();
}

engine::Routine ArenaEnemy::IdleDesyncRoutine() {
  co_await engine::WaitForSeconds{kIdleDesyncDelay};
  if (enemyAC) enemyAC->SetEnabled(false);
  // A random stop of 0 to 2 seconds puts standing enemies out of step with one another.
  co_await engine::WaitForSeconds{engine::Random::Range(0.0f, kIdleDesyncMax)};
  // A dead enemy's animator stays stopped: it would strike again on its way out.
  if (enemyAC && !(enemyHealth && enemyHealth->isDead)) enemyAC->SetEnabled(true);
}

bool ArenaEnemy::BossFightStarted() const { return arenaController && arenaController->BossFightStarted(); }

bool ArenaEnemy::IsFirstArenaVisit() const {
  const StatisticsManager* stats = StatisticsManager::Find();
  return stats && stats->enteredArenaCount == 1;
}

void ArenaEnemy::StartPatrolRoutine() {
  // A non-zero id means a patrol is running, so a second call cannot start a rival routine. The
  // routine clears the id itself when it ends.
  if (patrolRoutine_ != 0) return;
  patrolRoutine_ = StartRoutine(PatrolRoutine());
}

engine::Routine ArenaEnemy::PatrolRoutine() {
  while (!enemyAgent || !enemyAgent->isActiveAndEnabled()) co_await engine::EndOfFrame{};
  for (;;) {
    if (attackEnabled || BossFightStarted()) {
      if (enemyAC) enemyAC->SetBool(isWalking, false);
      patrolRoutine_ = 0;
      co_return;
    }
    // patrolToggle starts false, so the first leg runs to the end marker, the second to the begin
    // marker, and so on.
    const engine::Vec3 destination = patrolToggle ? patrolBeginPos : patrolEndPos;
    SetDestination(destination.x, destination.y, destination.z);
    if (enemyAC) enemyAC->SetBool(isWalking, true);
    patrolToggle = !patrolToggle;
    SetEnemyMoveSpeed(patrolSpeed);
    while (engine::Distance(transform().position(), destination) > kPatrolArrival) co_await engine::EndOfFrame{};
    if (enemyAC) {
      enemyAC->SetBool(isWalking, false);
      enemyAC->SetBool(isRun, false);
    }
    co_await engine::WaitForSeconds{patrolLoopStepDelay};
  }
}

void ArenaEnemy::Update() {
  if (!enemyConfig) return;  // made without an asset: nothing to go by
  AggroDetector();
  AttackSystem();
  RetreatStep();
}

void ArenaEnemy::AggroDetector() {
  if (!arenaCharacterController || !playerTr || attackEnabled) return;
  if (arenaCharacterController->GetCurrentCharacterState() == ArenaCharacterState::Idle) return;
  if (startAttackingAfterTakeDamage && IsFirstArenaVisit()) return;
  // The comparison is strict: with a distance of 8, a hero at 7.9 provokes and one at exactly 8
  // does not.
  attackEnabled = CalculateDistanceToPlayer() < EnemyConfig()->attackEnabledDistance;
  if (!attackEnabled) return;
  SetDestinationTarget(playerTr);
  SetEnemyWeaponRot(true);
}

// Three cases: within reach the enemy stops and strikes; out of reach with a strike still marked
// as playing it only turns; otherwise it runs after the hero, unless paused.
void ArenaEnemy::AttackSystem() {
  if (!attackEnabled || BossFightStarted()) return;
  const bool inRange = CanHit();
  if (inRange) {
    if (!isStopped) SetEnemyMoveSpeed(0);
    isStopped = true;
    isHitAnimPlaying = true;
    LookToTarget();
  } else {
    isStopped = false;
    if (isHitAnimPlaying) {
      LookToTarget();
    } else if (!isPaused) {
      SetEnemyMoveSpeed(enemyConfig->initialMoveSpeed);
      SetDestinationTarget(playerTr);
    }
  }
  // Sent again every frame because the target moves and the agent is given a point, not the
  // transform.
  if (destinationTarget) {
    const engine::Vec3 p = destinationTarget->position();
    SetDestination(p.x, p.y, p.z);
  }
  if (enemyAC) {
    enemyAC->SetBool(isWalking, false);
    enemyAC->SetBool(isRun, !inRange);
    enemyAC->SetBool(isHit, inRange);
  }
}

void ArenaEnemy::LookToTarget() {
  if (isPaused) return;
  if (!destinationTarget) destinationTarget = playerTr;
  if (destinationTarget) TurnToward(destinationTarget->position());
}

void ArenaEnemy::TurnToward(engine::Vec3 point) {
  // Turned about the vertical only, so a target a little higher never tips the body over.
  engine::Vec3 look = point - transform().position();
  look.y = 0;
  // A target straight above or below leaves no horizontal direction to look along, so the present
  // rotation is kept.
  if (glm::dot(look, look) < 1e-10f) return;
  // The share of the remaining turn taken this frame: angularSpeed 5 at 0.02 seconds gives 0.1.
  // The clamp stops a long frame from turning past the target.
  const float t = engine::Clamp01(enemyConfig->angularSpeed * engine::Time::deltaTime());
  transform().SetRotation(glm::slerp(transform().rotation(), engine::LookRotation(look), t));
}

void ArenaEnemy::MoveToInitialPosEnabled() {
  // The agent goes off first, or it would compete with RetreatStep for the transform.
  if (enemyAgent) enemyAgent->SetEnabled(false);
  if (enemyAC) {
    enemyAC->SetBool(isRun, true);
    enemyAC->SetBool(isHit, false);
  }
  // The line Z = 0 of the battlefield (the enemies' root) at the enemy's own X.
  const engine::Vec3 here = transform().position();
  if (engine::Transform* root = transform().parent()) {
    // Worked in the root's space so that a shifted battlefield keeps its own zero line. With an
    // unrotated, unscaled root at Z 100, an enemy at local (3, 0, 12) retreats to local (3, 0, 0),
    // which is world Z 100.
    engine::Vec3 local = root->InverseTransformPoint(here);
    initialPos = root->TransformPoint({local.x, 0, 0});
  } else {
    initialPos = {here.x, 0, 0};
  }
  isMoveToInitialPos = true;
  // Removal is by time and does not wait for arrival.
  world().Destroy(&gameObject(), kRetreatLifetime);
}

void ArenaEnemy::RetreatStep() {
  if (!isMoveToInitialPos) return;
  if (!isPaused) TurnToward(initialPos);
  const float step = enemyConfig->initialMoveSpeed * engine::Time::deltaTime();
  transform().SetPosition(engine::MoveTowards(transform().position(), initialPos, step));
}

void ArenaEnemy::TakeDamageOverride(int damageAmount, bool pushBackAnimEnabled, float pushBackForce,
                                    bool punchScaleAnimEnabled) {
  // Raised before the base call, which returns early for an immortal enemy, so even a hit without
  // damage provokes. This is also what wakes an enemy held back by startAttackingAfterTakeDamage.
  attackEnabled = true;
  ArenaEnemyBase::TakeDamageOverride(damageAmount, pushBackAnimEnabled, pushBackForce, punchScaleAnimEnabled);
}

void ArenaEnemy::Death() {
  ArenaEnemyBase::Death();
  if (particles && destroyParticleTarget)
    particles->Play(ArenaEnemyEffect::Destroy, destroyParticleTarget->transform().position(), effectTint);
  // The short delay keeps the object for 0.15 seconds after the base class has stopped its
  // animator and collider.
  world().Destroy(&gameObject(), kDeathDestroyDelay);
}
