/*
 * Drives the boss through a chain of movement patterns, one coroutine at a time.
 * GetMovementPattern picks the pattern, StartBossMovementPattern runs it, and the routine ends in
 * Finish, which picks the next. currentPatternRoutine is the gate: while it is not 0 no other
 * pattern starts, so it has to be cleared before a new start. Before the fight the idle pattern
 * repeats; BossFightEnabled switches the choice to the fight list. Update and OnTriggerEnter run
 * beside the routines and look at isCharging and the current state to decide whether to turn the
 * boss or hurt the hero.
 */
#include "game/arena/BossMovementController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/arena/BossArea.h"
#include "game/arena/BossBase.h"
#include "game/arena/BossSkillBase.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/CameraIds.h"

namespace {
// A search that has not found a pattern after this many visits gives the idle pattern. With
// at least one pattern able to pass, the chance of reaching it is below 1e-40.
constexpr int kMaxPatternVisits = 10000;

float Distance(engine::Vec3 a, engine::Vec3 b) { return glm::length(a - b); }
}  // namespace

// The three are optional, so any of them may be null and the code below tests them before use.
void BossMovementController::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaCharacterController);
  in.OptionalField(arenaController);
  in.OptionalField(camTransitionHandler);
}

// Climbs from the boss's parent towards the scene root and stops at the first ancestor that has a
// BossArea below it. If none is found, the clamps leave points unchanged and random moves stay on
// the spot.
void BossMovementController::Start() {
  bossCamera = GetComponentInChildren<engine::camera::VirtualCamera>(true);
  // The area is built beside the enemy root on the same battlefield.
  for (engine::SceneObject* p = gameObject().parent(); p && !bossArea; p = p->parent())
    bossArea = p->GetComponentInChildren<BossArea>(true);
  if (isPatternSystemActive) StartBossMovementPattern(true, true);
}

// Walks the fight list in a ring, starting where the last call stopped, because
// movementPatternIndex is a field. With the roll on, a pattern is skipped when its posibility is
// below the roll; with it off, the next in line is taken whatever its posibility. The reference
// points into the controller's own patterns, and currentMovementPattern keeps its address, so the
// fight list must not be resized while a pattern runs.
MovementPattern& BossMovementController::GetMovementPattern(bool setNextPatternWithPosibility) {
  if (!isBossFightStarted || movementPatternsOfBossFight.empty()) return movementPatternOfIdle;
  const int n = static_cast<int>(movementPatternsOfBossFight.size());
  const bool anyCanPass = std::any_of(movementPatternsOfBossFight.begin(), movementPatternsOfBossFight.end(),
                                      [](const MovementPattern& p) { return p.posibility >= 0; });
  // Without this, a list of negative values would use up the full visit limit before giving the
  // same idle pattern.
  if (setNextPatternWithPosibility && !anyCanPass) return movementPatternOfIdle;
  for (int visit = 0; visit < kMaxPatternVisits; ++visit) {
    if (movementPatternIndex < 0 || movementPatternIndex >= n) movementPatternIndex = 0;
    MovementPattern& p = movementPatternsOfBossFight[static_cast<std::size_t>(movementPatternIndex)];
    // Moved on before the roll, so a skipped pattern counts as visited too. With three patterns, a
    // visit to index 2 leaves 0 for the next one.
    movementPatternIndex = (movementPatternIndex + 1) % n;
    const int roll = engine::Random::Range(0, 100);
    // A posibility of 30 passes on a roll of 30 or less and is skipped on 31; 100 passes on each
    // roll.
    if (setNextPatternWithPosibility && p.posibility < static_cast<float>(roll)) continue;
    return p;
  }
  return movementPatternOfIdle;
}

// Does nothing while a pattern is running. With setNextPattern false the current pattern is
// started again without a new choice. A pattern in state none starts no routine, so the chain
// rests there until SetNextPatternRoutine or BossFightEnabled starts it again.
void BossMovementController::StartBossMovementPattern(bool setNextPattern, bool setNextPatternWithPosibility) {
  if (currentPatternRoutine != 0) return;
  if (setNextPattern) {
    currentMovementPattern = &GetMovementPattern(setNextPatternWithPosibility);
    currentBossMovementState = currentMovementPattern->bossMovementState;
  }
  if (!currentMovementPattern || currentBossMovementState == BossMovementState::none) return;
  // The id is taken before the routine's first wait, so a routine that ends before it waits
  // (none does: each begins with a wait) would not leave a stale id.
  currentPatternRoutine = StartRoutine(RunPattern(currentBossMovementState));
}

void BossMovementController::StopCurentPatternRoutine() {
  if (currentPatternRoutine == 0) return;
  StopRoutine(currentPatternRoutine);
  currentPatternRoutine = 0;
}

// The stop has to come first, since a start is ignored while the id is set.
void BossMovementController::SetNextPatternRoutine(bool setNextPatternWithPosibility) {
  StopCurentPatternRoutine();
  StartBossMovementPattern(true, setNextPatternWithPosibility);
}

// The flag is set before the new pattern is chosen, otherwise GetMovementPattern would return the
// idle one again. The idle routine is stopped midway rather than left to finish. Setting
// arenaCharTransform is also what lets Update begin turning the boss.
void BossMovementController::BossFightEnabled() {
  isBossFightStarted = true;
  if (BossBase* b = boss.get()) b->SetEnemyMoveSpeed(0);
  arenaCharTransform = arenaCharacterController ? &arenaCharacterController->HeroTransform() : nullptr;
  StopCurentPatternRoutine();
  StartBossMovementPattern(true, true);
  if (camTransitionHandler) camTransitionHandler->CamTransitionVirtual(CameraIds::ArenaCharacterBossFightCam);
  if (arenaController) arenaController->SetArenaBossHealth();
}

engine::Routine BossMovementController::RunPattern(BossMovementState state) {
  switch (state) {
    case BossMovementState::moveToRandomTarget:
      co_await RandomMoveRoutine();
      break;
    case BossMovementState::followTheCharacter:
      co_await FollowRoutine();
      break;
    case BossMovementState::charge:
      co_await ChargeRoutine();
      break;
    case BossMovementState::skill:
      co_await SkillRoutine();
      break;
    case BossMovementState::none:
      break;
  }
}

// Common opening of the four pattern routines: the boss is told to stop, then the pattern's
// delayTime passes. The routines look the boss up after this wait and not before it.
engine::Routine BossMovementController::Begin() {
  if (BossBase* b = boss.get()) b->OnMoveStopped();
  co_await engine::WaitForSeconds{currentMovementPattern ? currentMovementPattern->delayTime : 0.f};
}

void BossMovementController::Finish(bool withPosibility) {
  // Cleared first, because the routine that calls this is still running and its own id would make
  // the start below return at once.
  currentPatternRoutine = 0;
  StartBossMovementPattern(true, withPosibility);
}

// Closing step of the random move and the follow. Both count time in patternTimer, so it goes back
// to 0 here for the next timed pattern. The finished event is raised before Finish, which replaces
// currentMovementPattern.
void BossMovementController::EndMove() {
  patternTimer = 0;
  if (BossBase* b = boss.get()) b->SetEnemyMoveSpeed(0);
  MovementPattern* p = currentMovementPattern;
  if (p) p->onMovementPatternFinished.Invoke();
  Finish(true);
}

// Draws points in the area's rectangle until one lies far enough from the boss. The drawn point
// has height 0 and the distance is three-dimensional, so the boss's own height counts towards it.
// With a minimum of 3 and the boss at the origin, (2, 0, 1) is about 2.24 away and is drawn again,
// while (4, 0, 0) is kept.
engine::Vec3 BossMovementController::GetRandomMovePosition() const {
  const BossBase* b = boss.get();
  const BossArea* area = bossArea.get();
  if (!b) return transform().position();
  const engine::Vec3 here = b->transform().position();
  if (!area) return here;
  const float minX = area->GetMinClampPointX(), maxX = area->GetMaxClampPointX();
  const float minZ = area->GetMinClampPointZ(), maxZ = area->GetMaxClampPointZ();
  const float minDistance = b->bossConfig() ? b->bossConfig()->minMoveDistanceForRandomTarget : 0.f;
  for (int draw = 0; draw < kMaxRandomPointDraws; ++draw) {
    engine::Vec3 p{engine::Random::Range(minX, maxX), 0, engine::Random::Range(minZ, maxZ)};
    if (Distance(p, here) < minDistance || std::abs(p.x) > maxX || std::abs(p.z) > maxZ) continue;
    return p;
  }
  // No point of the area qualifies: the boss stays where it is.
  return here;
}

engine::Routine BossMovementController::RandomMoveRoutine() {
  co_await Begin();
  BossBase* b = boss.get();
  if (!b) co_return;
  b->OnMoveStarted();
  currentMovementPattern->onMovementPatternStarted.Invoke();
  const engine::Vec3 target = GetRandomMovePosition();
  b->SetDestination(target.x, target.y, target.z);
  float d = Distance(b->transform().position(), target);
  // When the chosen target is the boss's own position the distance starts at 0, so the loop is
  // skipped and the pattern ends at once.
  while (d > 0.1f) {
    co_await engine::EndOfFrame{};
    d = Distance(b->transform().position(), target);
    // The time limit applies only once the fight has started; an idle walk ends when the target is
    // reached. With a patternTime of 2 and frames of 0.5 seconds, the fourth frame ends the walk.
    if (isBossFightStarted) {
      patternTimer += engine::Time::deltaTime();
      if (patternTimer >= currentMovementPattern->patternTime) break;
    }
  }
  EndMove();
}

engine::Routine BossMovementController::FollowRoutine() {
  co_await Begin();
  BossBase* b = boss.get();
  if (!b) co_return;
  b->OnMoveStarted();
  currentMovementPattern->onMovementPatternStarted.Invoke();
  // With no hero the boss's own position is used, which makes the first distance 0 and ends the
  // pattern without a step.
  auto heroPosition = [this, b] {
    return arenaCharacterController ? arenaCharacterController->HeroTransform().position() : b->transform().position();
  };
  engine::Vec3 target = heroPosition();
  float d = Distance(b->transform().position(), target);
  while (d > 0.1f) {
    co_await engine::EndOfFrame{};
    patternTimer += engine::Time::deltaTime();
    if (patternTimer >= currentMovementPattern->patternTime) break;
    // Measured to the point chased during the last frame, before target moves on to the hero's
    // present position.
    d = Distance(b->transform().position(), target);
    target = heroPosition();
    if (!b->IsPaused()) b->SetDestination(target.x, target.y, target.z);
  }
  EndMove();
}

engine::Vec3 BossMovementController::ClampToArea(engine::Vec3 p) const {
  const BossArea* area = bossArea.get();
  return area ? area->Clamp(p) : p;
}

// The point lies on the line from boss to hero, short of the hero by chargePointDistanceToPlayer,
// and is then brought inside the area. For a boss at (0, 0, 0), a hero at (10, 0, 0) and a
// distance of 1 it is (9, 0, 0). If the two stand on the same spot the direction is zero instead
// of a division by zero, and the hero's position is used.
engine::Vec3 BossMovementController::GetChargePosition() const {
  const BossBase* b = boss.get();
  if (!b || !arenaCharacterController) return transform().position();
  const BossConfigSO* c = b->bossConfig();
  const engine::Vec3 hero = arenaCharacterController->HeroTransform().position();
  engine::Vec3 u = hero - b->transform().position();
  const float length = glm::length(u);
  u = length > 0.00001f ? u / length : engine::Vec3{0};
  return ClampToArea(hero - u * (c ? c->chargePointDistanceToPlayer : 0.f));
}

// Starts the turn and the ground warning together, both lasting t. Tweens already on the boss's
// transform are killed first so that two of them do not set its rotation at once. The warning's
// length is the distance to the hero, while the turn faces the charge point.
void BossMovementController::ReadyForCharge(engine::Vec3 target, float t) {
  BossBase* b = boss.get();
  if (!b) return;
  engine::tween::Kill(&b->transform());
  engine::tween::DOLookAt(b->transform(), target, t).SetEase(engine::tween::Ease::Linear);
  const BossConfigSO* c = b->bossConfig();
  const std::string templateName = c ? c->chargeIndicator : std::string("BossChargeIndicator");
  engine::SceneObject* obj = world().Service<SkillSystemBoss::BossSkillPools>().Take(
      templateName, b->transform().position(), engine::Quat(1, 0, 0, 0));
  currentBossChargeIndicator = obj ? obj->GetComponent<BossChargeIndicator>() : nullptr;
  const float length =
      arenaCharacterController ? Distance(b->transform().position(), arenaCharacterController->HeroTransform().position())
                               : 0.f;
  if (BossChargeIndicator* indicator = currentBossChargeIndicator.get()) indicator->PlayIndicatorAnim(length, t);
}

// Runs a wind-up, a straight dash and then a combo. The dash needs the hero at least
// minChargeDistance away; the combo follows any dash, and without a dash it needs the hero within
// hitDistance. If neither holds, the pattern finishes straight after its delay.
engine::Routine BossMovementController::ChargeRoutine() {
  co_await Begin();
  BossBase* b = boss.get();
  if (!b) co_return;
  const BossConfigSO& c = *b->bossConfig();
  currentMovementPattern->onMovementPatternStarted.Invoke();
  bool charged = false;
  if (b->GetDistancetoPlayer() >= c.minChargeDistance) {
    charged = true;
    // Fixed before the wind-up and not updated afterwards, so a hero who moves during the warning
    // can leave the line of the dash.
    const engine::Vec3 target = GetChargePosition();
    b->TriggerChargeAnim();
    b->RageParticleEnabled(true);
    const float r = b->GetReadyForChargeAnimDuration();
    // The turn takes half the wind-up: with a wind-up of 1 second the boss has finished turning
    // after 0.5 and holds that direction for the rest.
    ReadyForCharge(target, r * 0.5f);
    co_await engine::WaitForSeconds{r};

    b->RageParticleEnabled(false);
    b->ChargeParticleEnabled(true);
    b->OnMoveStarted();
    if (BossChargeIndicator* indicator = currentBossChargeIndicator.get()) indicator->Close();
    // No turning during the dash; the config's angular speed is put back at the end of the
    // routine.
    b->SetEnemyAngularSpeed(0);
    b->AgentChargePriorityEnabled(true);
    isCharging = true;
    float timer = 0;
    float d = Distance(b->transform().position(), target);
    while (d > 0.5f) {
      b->MoveToForward(c.chargeSpeed);
      // Keeps each step inside the area. The target was clamped the same way, so the two limits
      // agree.
      b->transform().SetPosition(ClampToArea(b->transform().position()));
      d = Distance(b->transform().position(), target);
      co_await engine::EndOfFrame{};
      timer += engine::Time::deltaTime();
      // Ends a dash that never comes within 0.5 of the target, which would otherwise hold the
      // pattern chain for good.
      if (timer > kMaxChargeTime) break;
    }
    b->AgentChargePriorityEnabled(false);
    b->ChargeParticleEnabled(false);
    isCharging = false;
  }
  // Measured after the dash, from where both stand now. It also decides how the next pattern is
  // chosen below.
  const bool combo = b->GetDistancetoPlayer() <= c.hitDistance;
  if (combo || charged) {
    float hits = 0;
    // The count starts at 0 and the comparison includes equality, so a hitCountForCharge of 1 runs
    // until hits is 2. A hit is counted on a frame where no hit animation is playing.
    while (c.hitCountForCharge >= hits) {
      co_await engine::EndOfFrame{};
      if (!b->IsHitAnimPlaying()) {
        b->ComboAttackEnabled(true);
        b->MeleeAttackIndicatorEnabled(true);
        hits += 1;
      }
    }
    b->ComboAttackEnabled(false);
    b->HitAnimEnabled(false);
    co_await engine::WaitForSeconds{b->GetComboAttackAnimDuration()};
    b->MeleeAttackIndicatorEnabled(false);
  }
  b->SetEnemyMoveSpeed(0);
  b->SetEnemyAngularSpeed(c.angularSpeed);
  currentMovementPattern->onMovementPatternFinished.Invoke();
  // With the hero in reach the next pattern in the list follows without a roll; otherwise the roll
  // decides.
  Finish(!combo);
}

// The boss's wind-up, the skill itself and the deviation are waited out as one sum. With a skill
// time of 2, an animation deviation of 0.5 and a wind-up of 1, the wait is 3.5 seconds. If the
// boss returns no skill, the wait is skipped and the chain goes on.
engine::Routine BossMovementController::SkillRoutine() {
  co_await Begin();
  BossBase* b = boss.get();
  if (!b) co_return;
  currentMovementPattern->onMovementPatternStarted.Invoke();
  b->OnMoveStarted();
  const BossSkill* s = b->GetBossSkill(currentMovementPattern->skillIndex);
  if (s) {
    // An index outside the skill list stands for the skill picked in its place.
    const int index = static_cast<int>(s - b->bossSkills.data());
    currentSkillIndicator = s->skillIndicator;
    const float k = s->bossSkill ? s->bossSkill->GetSkillTime() : 0.f;
    const float indicatorDeviation = s->indicatorTimeDeviation;
    const float animationDeviation = s->animationTimeDeviation;
    b->TriggerSkillAnim(index);
    b->RageParticleEnabled(true);
    const float a = b->GetSkillAnimTime(index);
    // The warning has its own deviation: a wind-up of 1 and an indicatorTimeDeviation of 0.2 make
    // it play for 1.2 seconds.
    if (SkillIndicatorBase* indicator = currentSkillIndicator.get()) indicator->Play(indicatorDeviation + a);
    co_await engine::WaitForSeconds{k + animationDeviation + a};
  }
  currentMovementPattern->onMovementPatternFinished.Invoke();
  Finish(true);
}

// Turns the boss to the hero at close range during the fight. A dash or a skill pattern keeps its
// own direction, so both are left out.
void BossMovementController::Update() {
  if (!arenaCharTransform) return;
  BossBase* b = boss.get();
  if (!b || !b->bossConfig()) return;
  if (b->GetDistancetoPlayer() > b->bossConfig()->hitDistance || isCharging ||
      currentBossMovementState == BossMovementState::skill)
    return;
  engine::Vec3 toHero = arenaCharTransform->position() - b->transform().position();
  if (glm::length(toHero) <= 0.00001f) return;
  const engine::Quat look = engine::LookRotation(toHero);
  // The share of the remaining turn made this frame: an angularSpeed of 5 and a frame of 0.02
  // seconds give a tenth. The upper limit of 1 keeps a long frame from turning past the hero.
  const float f = std::clamp(b->bossConfig()->angularSpeed * engine::Time::deltaTime(), 0.f, 1.f);
  b->transform().SetRotation(glm::slerp(b->transform().rotation(), look, f));
}

// Contact damage of the dash, dealt only between the setting and clearing of isCharging. It uses
// comboAttackDamage, the same number the config holds for the combo.
void BossMovementController::OnTriggerEnter(engine::Collider& other) {
  if (!isCharging || !arenaCharacterController) return;
  const engine::SceneObject& hero = arenaCharacterController->HeroTransform().gameObject();
  const engine::SceneObject& touched = other.gameObject();
  // The collider may sit on the hero or on an object below it, so both are accepted.
  if (&touched != &hero && !touched.IsDescendantOf(&hero)) return;
  const BossBase* b = boss.get();
  if (!b || !b->bossConfig()) return;
  arenaCharacterController->HeroDamageable().TakeDamage(b->bossConfig()->comboAttackDamage, false, 1, false);
}

// A boss destroyed during a skill cuts the routine short, so the warning is stopped here. The
// pointer is null if no skill pattern has set one.
void BossMovementController::OnDestroy() {
  if (SkillIndicatorBase* indicator = currentSkillIndicator.get()) indicator->Stop();
}
