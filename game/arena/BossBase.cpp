/*
 * Runs an arena boss's body: it turns config values, the hero's distance and the movement
 * controller's current state into animator parameters, move speed, melee bursts, damage and death.
 * Set-up loads stats and clip speeds once; after that Update measures the distance and may start a
 * burst, which takes over from the running pattern and hands control back when it ends. The
 * movement controller is the shared hinge: once Death drops its handle, the methods that need it
 * return early, so no burst or pattern starts again. Clip durations are computed with the same
 * speeds that are fed to the animator, so waits and animation stay in step.
 */
#include "game/arena/BossBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Keyboard.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaLoot.h"
#include "game/arena/BossArea.h"
#include "game/arena/BossMovementController.h"
#include "game/arena/BossSkillBase.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/feedback/HapticManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"

// These strings must match the parameter names in the boss's animator. The names ending in Prefix
// are completed with a skill index, so skill 0 uses "skillAnimMultiplier0" and the trigger
// "Skill0".
const std::string BossBase::isComboHit = "isComboHit";
const std::string BossBase::enemyComboAttackSpeedMultiplier = "enemyComboAttackSpeedMultiplier";
const std::string BossBase::readyForChargeSpeedMultiplier = "readyForChargeSpeedMultiplier";
const std::string BossBase::enemyChargeAnimSpeedMultiplier = "enemyChargeAnimSpeedMultiplier";
const std::string BossBase::readyForSkillAnimSpeedMultiplierPrefix = "readyForSkillAnimSpeedMultiplier";
const std::string BossBase::skillAnimMultiplierPrefix = "skillAnimMultiplier";
const std::string BossBase::deathAnimSpeedMultiplier = "deathAnimSpeedMultiplier";
const std::string BossBase::chargeTrigger = "Charge";
const std::string BossBase::cinematicAnimTrigger = "CinematicAnim";
const std::string BossBase::deathTrigger = "Death";
const std::string BossBase::skillTriggerPrefix = "Skill";

namespace {
// The manager is looked up on every call, and a scene without one simply gets no haptic.
void PlayHaptic(const char* preset) {
  if (HapticManager* haptics = HapticManager::Find()) haptics->Haptic(preset);
}

// Points into the live remote config rather than at a copy. Null tells the stat setters to fall
// back to the boss's own config asset.
const BossConfig* RemoteBossConfig() {
  const RemoteConfigData* remote = RemoteConfigData::Find();
  return remote ? &remote->bossConfig.value : nullptr;
}

// Lets a config list be shorter than the skill list: with two entries, index 2 or -1 yields the
// fallback instead of reading out of range.
template <class T>
T At(const std::vector<T>& list, int i, T fallback) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : fallback;
}
}  // namespace

// Null once Death has reset the handle, so callers have to test it.
BossMovementController* BossBase::GetBossMovementController() const { return bossMovementController.get(); }

void BossBase::Inject(engine::di::Injector& in) {
  ArenaEnemyBase::Inject(in);
  in.OptionalField(heroImmortality);
}

// The controller handle is fetched before the base's Awake, because that call may already reach
// code that uses it. The flag then keeps the set-up from running a second time.
void BossBase::Awake() {
  bossMovementController = GetComponent<BossMovementController>();
  ArenaEnemyBase::Awake();
  if (!initialsSet_) SetInitials();
  // The animation's events besides the base's strike and swing end: the start of a combo
  // swing, and each skill's start and stop.
  RegisterMethod("ComboHitStarted", [this] { HitAnimEnabled(true); });
  // One pair of events is registered per skill present now; skills added later get none. The
  // lambdas keep the index and look the skill up when the event fires, so a replaced handle is
  // honoured, but the list must not shrink below a registered index.
  for (int i = 0; i < static_cast<int>(bossSkills.size()); ++i) {
    RegisterMethod("ExecuteSkill" + std::to_string(i), [this, i] {
      if (auto* s = bossSkills[static_cast<std::size_t>(i)].bossSkill.get()) s->Execute();
    });
    RegisterMethod("StopSkill" + std::to_string(i), [this, i] {
      if (auto* s = bossSkills[static_cast<std::size_t>(i)].bossSkill.get()) s->Stop();
    });
  }
}

// Can run before this class's Awake has finished, so it fetches the controller itself. The flag is
// raised first, which marks the set-up as done for Awake's check.
void BossBase::SetInitials() {
  initialsSet_ = true;
  bossMovementController = GetComponent<BossMovementController>();
  ArenaEnemyBase::SetInitials();
  // Both calls are virtual and land in the concrete boss kind, which picks its own remote entry.
  SetEnemyHealth();
  SetEnemyDamage();
  const BossConfigSO* c = bossConfig();
  if (engine::Animator* ac = enemyAC.get(); ac && c) {
    ac->SetFloat(readyForChargeSpeedMultiplier, c->readyForChargeSpeedMultiplier);
    ac->SetFloat(enemyComboAttackSpeedMultiplier, c->comboAttackSpeed);
    // A skill without its own entry in the config list plays at speed 1, the same fallback
    // GetSkillAnimTimeCommon uses for its durations.
    for (std::size_t i = 0; i < bossSkills.size(); ++i)
      ac->SetFloat(readyForSkillAnimSpeedMultiplierPrefix + std::to_string(i),
                   At(c->readyForSkillAnimSpeedMultiplier, static_cast<int>(i), 1.f));
    ac->SetFloat(deathAnimSpeedMultiplier, c->deathAnimSpeedMultiplier);
    for (std::size_t i = 0; i < bossSkills.size(); ++i)
      ac->SetFloat(skillAnimMultiplierPrefix + std::to_string(i), At(c->skillAnimMultiplier, static_cast<int>(i), 1.f));
  }
  if (engine::SceneObject* marker = meleeAttackIndicator.get()) {
    // The marker is scaled uniformly by the hit distance, so a reach of 3 gives a scale of 3 on
    // each axis. It stays hidden until a swing shows it.
    const float reach = c ? c->hitDistance : 1.f;
    marker->transform().SetLocalScale(engine::Vec3{reach});
    marker->SetActive(false);
  }
  // Remembered so that AgentChargePriorityEnabled(false) can put it back after a charge.
  if (auto* agent = enemyAgent.get()) initialAgentPriority = agent->avoidancePriority;
}

// A trail assigned beforehand is kept; otherwise the first particle system found under the weapon
// is used.
void BossBase::Start() {
  if (!weaponTrail)
    if (engine::SceneObject* w = weapon.get()) weaponTrail = w->GetComponentInChildren<engine::ParticleSystem>(true);
}

// The B key kills the boss outright, and it is tested before the pattern check, so it also works
// while the patterns are inactive. The early return matters because Death has just dropped the
// controller that the rest of the method needs.
void BossBase::Update() {
  if (engine::Keyboard::GetKeyDown(engine::KeyCode::B) && !isDead) {
    Death();
    return;
  }
  BossMovementController* movement = bossMovementController.get();
  if (!movement || !movement->isPatternSystemActive) return;
  // Refreshed before the burst check below, which compares this value. A running burst reads the
  // same field to decide whether to swing again.
  if (arenaCharacterController)
    distanceToPlayer = glm::length(transform().position() - arenaCharacterController->HeroTransform().position());
  StartMeleeAttackRoutine();
}

// Can be called every frame: each unmet condition just returns, and a nonzero routine id blocks a
// second burst. The distance test is strict, so with a hit distance of 3 a hero at exactly 3 is
// out of reach and one at 2.9 starts the burst.
void BossBase::StartMeleeAttackRoutine() {
  BossMovementController* movement = bossMovementController.get();
  if (!movement || !movement->isBossFightStarted) return;
  const BossMovementState s = movement->GetCurrentBossMovementState();
  if (s == BossMovementState::charge || s == BossMovementState::skill) return;
  if (!bossConfig() || !(distanceToPlayer < bossConfig()->hitDistance)) return;
  if (meleeAttackRoutine != 0 || isPaused || isDead) return;
  // The pattern has to stop before the burst starts, or both would steer the boss at once.
  movement->StopCurentPatternRoutine();
  meleeAttackRoutine = StartRoutine(MeleeAttackRoutine());
}

// A stopped routine does not reach its own last lines, so the id is cleared here; otherwise no
// later burst could start. The marker and the animator are left as they are, which is why Death
// hides the marker itself.
void BossBase::StopMeleeAttackRoutine() {
  if (meleeAttackRoutine == 0) return;
  StopRoutine(meleeAttackRoutine);
  meleeAttackRoutine = 0;
}

// Range and swing count are checked only between swings, so a hero who steps away mid-swing does
// not cut it short. With a maximum of 3, the checks at 0, 1 and 2 swings pass and the one at 3
// ends the burst.
engine::Routine BossBase::MeleeAttackRoutine() {
  const BossConfigSO& c = *bossConfig();
  float swings = 0;
  while (distanceToPlayer < c.hitDistance && c.maxMeleeAttackCount > swings && !isDead) {
    // This wait comes before the `continue` below, so every turn of the loop gives up a frame.
    // Without it, a swing animation still playing would spin the loop forever. Such waiting turns
    // do not count as swings.
    co_await engine::EndOfFrame{};
    if (isHitAnimPlaying || isDead) continue;
    MeleeAttack();
    MeleeAttackIndicatorEnabled(true);
    const float d = GetMeleeAttackAnimDuration();
    // A duration of 0 means the clip or config was not found, and waiting 0 seconds would rush
    // through the swings.
    co_await engine::WaitForSeconds{d > 0 ? d : 1.5f};
    swings += 1;
    MeleeAttackStopped();
  }
  MeleeAttackIndicatorEnabled(false);
  HitAnimEnabled(false);
  // Cleared before the next pattern is requested, so the boss no longer counts as attacking when
  // that pattern begins.
  meleeAttackRoutine = 0;
  if (BossMovementController* movement = bossMovementController.get()) movement->StartBossMovementPattern(true, false);
}

// The boss stands still while it swings: its speed goes to 0 and the walk and run flags are
// cleared, leaving isHit as the one movement or attack flag set here.
void BossBase::MeleeAttackCommon() {
  if (auto* trail = weaponTrail.get()) trail->Play();
  HitAnimEnabled(true);
  SetEnemyMoveSpeed(0);
  if (engine::Animator* ac = enemyAC.get()) {
    ac->SetBool(isWalking, false);
    ac->SetBool(isRun, false);
    ac->SetBool(isHit, true);
  }
}

// Ends only the trail. The isHit flag set by MeleeAttackCommon goes back to false in
// MoveAnimEnabled.
void BossBase::MeleeAttackStoppedCommon() {
  if (auto* trail = weaponTrail.get()) trail->Stop();
}

// Matches speed and animator flags to the controller's current state and pattern, so the
// controller has to hold the new state before this is called. With status false the speed stays as
// it was and all three flags go false.
void BossBase::MoveAnimEnabled(bool status) {
  BossMovementController* movement = bossMovementController.get();
  const BossConfigSO* c = bossConfig();
  if (!movement || !c) return;
  const BossMovementState s = movement->GetCurrentBossMovementState();
  const MovementPattern* pattern = movement->GetCurrentMovementPattern();
  const bool w = pattern && pattern->isWalking;
  const bool charge = s == BossMovementState::charge;
  const bool skill = s == BossMovementState::skill;
  if (status) {
    // The order of the branches decides mixed cases: a charge overrides a walking pattern, while a
    // walking pattern overrides the skill state and keeps its walking speed. With a walking speed
    // of 2 and a normalizer of 0.5, the walk animation plays at 1.
    if (w && !charge) {
      SetEnemyMoveSpeed(c->walkingSpeed);
      SetWalkingAnimSpeed(c->walkingSpeed * c->walkingAnimSpeedNormalizer);
    } else if (charge) {
      SetEnemyMoveSpeed(0);
      SetChargeAnimSpeed();
    } else if (skill) {
      SetEnemyMoveSpeed(0);
    } else {
      SetEnemyMoveSpeed(c->initialMoveSpeed);
      SetRunAnimSpeed(c->initialMoveSpeed);  // the base applies the normalizer
    }
  }
  // Walk and run exclude each other, since one requires a walking pattern and the other its
  // absence. During a charge both are false and the charge trigger drives the animation.
  if (engine::Animator* ac = enemyAC.get()) {
    ac->SetBool(isWalking, status && w && !charge);
    ac->SetBool(isRun, status && !w && !charge && !skill);
    ac->SetBool(isHit, false);
  }
}

// Turns the weapon holder over one second to the charge pose or the default one. It runs on both
// move start and move stop, so the pose follows the state in either case.
void BossBase::SetWeaponRotation() {
  BossMovementController* movement = bossMovementController.get();
  const BossConfigSO* c = bossConfig();
  engine::SceneObject* holder = weaponTarget.get();
  if (!movement || !c || !holder) return;
  // Ends an earlier turn that may still be running, so two tweens do not pull the same rotation in
  // different directions.
  engine::tween::Kill(&holder->transform());
  const bool charge = movement->GetCurrentBossMovementState() == BossMovementState::charge;
  engine::tween::DOLocalRotate(holder->transform(), charge ? c->weaponRotForCombo : c->weaponRotForDefaultAttack, 1)
      .SetEase(engine::tween::Ease::Linear);
}

void BossBase::SetChargeAnimSpeed() {
  const BossConfigSO* c = bossConfig();
  if (engine::Animator* ac = enemyAC.get(); ac && c)
    ac->SetFloat(enemyChargeAnimSpeedMultiplier, c->chargeSpeed * c->chargeAnimSpeedNormalizer);
}

void BossBase::TriggerChargeAnim() {
  if (engine::Animator* ac = enemyAC.get()) ac->SetTrigger(chargeTrigger);
}

void BossBase::TriggerCinematicAnim() {
  if (engine::Animator* ac = enemyAC.get()) ac->SetTrigger(cinematicAnimTrigger);
}

// The index is not checked against the skill list; index 2 sets the trigger "Skill2", which the
// animator must have.
void BossBase::TriggerSkillAnimCommon(int skillIndex) {
  if (engine::Animator* ac = enemyAC.get()) ac->SetTrigger(skillTriggerPrefix + std::to_string(skillIndex));
}

// The object is activated before Play because it may be inactive in the scene. Stopping leaves it
// active, so particles already emitted can fade out. ChargeParticleEnabled follows the same rule.
void BossBase::RageParticleEnabled(bool status) {
  engine::ParticleSystem* p = rageParticle.get();
  if (!p) return;
  if (status) {
    p->gameObject().SetActive(true);
    p->Play();
  } else {
    p->Stop();
  }
}

void BossBase::ChargeParticleEnabled(bool status) {
  engine::ParticleSystem* p = chargeParticle.get();
  if (!p) return;
  if (status) {
    p->gameObject().SetActive(true);
    p->Play();
  } else {
    p->Stop();
  }
}

void BossBase::ComboAttackEnabled(bool status) {
  if (engine::Animator* ac = enemyAC.get()) ac->SetBool(isComboHit, status);
}

void BossBase::MeleeAttackIndicatorEnabled(bool status) {
  if (engine::SceneObject* marker = meleeAttackIndicator.get()) marker->SetActive(status);
}

// Restoring relies on the priority stored by SetInitials, so the set-up must have run before this
// is called.
void BossBase::AgentChargePriorityEnabled(bool status) {
  const BossConfigSO* c = bossConfig();
  if (auto* agent = enemyAgent.get(); agent && c)
    agent->avoidancePriority = status ? c->agentPriorityForCharge : initialAgentPriority;
}

// Moves one frame's worth, so it is meant to be called once per frame: speed 6 at a 0.02 s frame
// gives 0.12 units. The agent makes the move while it is usable; otherwise the transform is
// shifted directly.
void BossBase::MoveToForward(float speed) {
  const engine::Vec3 offset = transform().forward() * speed * engine::Time::deltaTime();
  if (auto* agent = enemyAgent.get(); agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
    agent->Move(offset);
  else
    transform().SetPosition(transform().position() + offset);
}

// The result points into the vector, so it must not be kept across a change to the list. With
// three skills, index -1 or 3 draws one of 0 to 2.
const BossSkill* BossBase::GetBossSkill(int skillIndex) const {
  if (bossSkills.empty()) return nullptr;
  if (skillIndex < 0 || static_cast<std::size_t>(skillIndex) >= bossSkills.size())
    skillIndex = engine::Random::Range(0, static_cast<int>(bossSkills.size()));
  return &bossSkills[static_cast<std::size_t>(skillIndex)];
}

// The first clip with this name counts, and its length is divided by the playback speed: 1.2 s at
// speed 1.5 lasts 0.8 s. The speed must not be 0. A missing animator or clip logs a warning and
// returns 0, which callers have to expect.
float BossBase::GetClipDuration(const std::string& clipName, float speed) const {
  if (const engine::Animator* ac = enemyAC.get())
    for (const engine::AnimationClip* clip : ac->animationClips())
      if (clip && clip->name == clipName) return clip->length / speed;
  engine::Log::Warning(kClipNotFound);
  return 0;
}

// Without a config this and the next two getters return 0 without the warning. Each pairs a clip
// with the speed it is played at.
float BossBase::GetReadyForChargeAnimDuration() const {
  const BossConfigSO* c = bossConfig();
  return c ? GetClipDuration(c->readyForChargeClip.name, c->readyForChargeSpeedMultiplier) : 0.f;
}

float BossBase::GetComboAttackAnimDuration() const {
  const BossConfigSO* c = bossConfig();
  return c ? GetClipDuration(c->comboAttackClip.name, c->comboAttackSpeed) : 0.f;
}

float BossBase::GetMeleeAttackAnimDuration() const {
  const BossConfigSO* c = bossConfig();
  return c ? GetClipDuration(c->meleeAttackClip.name, c->attackSpeed) : 0.f;
}

// Adds the wind-up and the skill itself: 1 s at speed 2 plus 3 s at speed 1 gives 3.5 s. The index
// must fit both clip lists or the result is 0, while a missing speed entry counts as 1.
float BossBase::GetSkillAnimTimeCommon(int skillIndex) const {
  const BossConfigSO* c = bossConfig();
  if (!c || skillIndex < 0 || static_cast<std::size_t>(skillIndex) >= c->readyForSkillAnimClip.size() ||
      static_cast<std::size_t>(skillIndex) >= c->skillAnimClips.size())
    return 0;
  const auto i = static_cast<std::size_t>(skillIndex);
  return GetClipDuration(c->readyForSkillAnimClip[i].name, At(c->readyForSkillAnimSpeedMultiplier, skillIndex, 1.f)) +
         GetClipDuration(c->skillAnimClips[i].name, At(c->skillAnimMultiplier, skillIndex, 1.f));
}

// The caller's push-back flag is dropped and false is passed on, whatever was asked for.
// PushBackAnim can still be called directly.
void BossBase::TakeDamageOverride(int damageAmount, bool, float pushBackForce, bool punchScaleAnimEnabled) {
  ArenaEnemyBase::TakeDamageOverride(damageAmount, false, pushBackForce, punchScaleAnimEnabled);
}

// Slides the boss directly away from the hero. With the boss at z 4, the hero at z 0 and a
// combined force of 2, the target is z 6 before clamping. Tweens already running on the transform
// are killed first so they don't compete for the position.
void BossBase::PushBackAnim(float pushBackForce, float pushBackTimeMultiplier) {
  const BossConfigSO* c = bossConfig();
  if (!c) return;
  engine::tween::Kill(&transform());
  engine::Vec3 d{0};
  if (arenaCharacterController) {
    d = arenaCharacterController->HeroTransform().position() - transform().position();
    // When both stand on the same spot, dividing by the length would give NaN positions; the
    // direction stays zero and no push results.
    const float length = glm::length(d);
    d = length > 0.00001f ? d / length : engine::Vec3{0};
  }
  engine::Vec3 target = transform().position() - d * (c->pushBackAnimForce * pushBackForce);
  BossMovementController* movement = bossMovementController.get();
  // Clamped before the tween starts, so the slide ends inside the boss area when the controller
  // has one.
  if (BossArea* area = movement ? movement->GetBossArea() : nullptr) target = area->Clamp(target);
  engine::tween::DOMove(transform(), target, c->pushBackAnimTime * pushBackTimeMultiplier);
}

// Stops both things that can be driving the boss, the pattern and the burst, so neither resumes by
// itself. ContinueEnemyMovement asks for a fresh pattern instead of picking up the old one.
void BossBase::PauseEnemyMovement() {
  ArenaEnemyBase::PauseEnemyMovement();
  if (BossMovementController* movement = bossMovementController.get()) {
    movement->StopCurentPatternRoutine();
    StopMeleeAttackRoutine();
  }
}

void BossBase::ContinueEnemyMovement() {
  // Cleared before the pattern is requested, since a boss still marked as paused cannot start a
  // burst.
  isPaused = false;
  if (BossMovementController* movement = bossMovementController.get()) movement->StartBossMovementPattern(true, true);
}

void BossBase::InflictDamage() {
  ArenaEnemyBase::InflictDamage();
  BossMovementController* movement = bossMovementController.get();
  if (!movement) return;
  // The marker has done its job once a melee strike lands. A charge hit leaves it alone because a
  // charge doesn't use it.
  if (movement->GetCurrentBossMovementState() != BossMovementState::charge) MeleeAttackIndicatorEnabled(false);
  PlayHaptic("RigidImpact");
}

// The isDead check makes the win, the save and the chest happen once, however many calls arrive.
void BossBase::Death() {
  if (isDead) return;
  ArenaEnemyBase::Death();
  isDead = true;
  if (heroImmortality) heroImmortality->SetImmortalStatus(true);
  // Without a controller or a current battlefield config there is no title to build the key from,
  // so nothing is saved.
  if (arenaController)
    if (const BattlefieldConfigSO* field = arenaController->GetCurrentBattlefieldConfig())
      SaveManager::SaveValue(BossIsDeadKey(field->battleFieldTitle), true);
  PlayHaptic("SuccessImpact");
  if (auto* p = rageParticle.get()) p->Stop();
  if (auto* p = chargeParticle.get()) p->Stop();
  SetEnemyMoveSpeed(0);
  // The controller is destroyed before the burst is stopped and the death trigger set. With the
  // handle empty, MoveAnimEnabled and SetWeaponRotation return early and can't overwrite the death
  // animation.
  if (BossMovementController* movement = bossMovementController.get()) world().Destroy(movement);
  bossMovementController.reset();  // gone for everything from now on, not only from the frame's end
  StopMeleeAttackRoutine();
  MeleeAttackIndicatorEnabled(false);
  if (engine::Animator* ac = enemyAC.get()) ac->SetTrigger(deathTrigger);
  const BossConfigSO* c = bossConfig();
  // The chest gets this time unchanged, while the fall takes at least 0.2 s. With no clip found,
  // the chest routine starts with 0 and the model still visibly tips over.
  const float t = c ? GetClipDuration(c->deathAnimClip.name, c->deathAnimSpeedMultiplier) : 0.f;
  // The model falls over the death clip's length (the boss has no skeletal clips to play it).
  if (engine::SceneObject* model = enemyModel.get())
    engine::tween::DOLocalRotate(model->transform(), {-85, 0, 0}, std::max(t, 0.2f)).SetEase(engine::tween::Ease::InQuad);
  if (arenaController) arenaController->FinishBossFight(true);
  if (BossLootChest* chest = FindBossLootChest()) chest->StartChestLootSpawnRoutine(t);
}

// Climbs from the boss's parent and searches each ancestor's subtree, so the chest under the
// nearest shared ancestor wins. The result is cached; null means that no ancestor holds one.
BossLootChest* BossBase::FindBossLootChest() {
  // The chest stands on the same battlefield as the boss.
  for (engine::SceneObject* p = gameObject().parent(); p && !bossLootChest; p = p->parent())
    bossLootChest = p->GetComponentInChildren<BossLootChest>(true);
  return bossLootChest.get();
}

// Copies the values at the moment of the call, so the result doesn't follow later changes. Missing
// health leaves both health numbers at 0.
BossStatus BossBase::GetBossStatus() const {
  BossStatus s;
  if (const Health* h = enemyHealth.get()) {
    s.health = h->GetCurrentHealth();
    s.maxHealth = h->GetMaxHealth();
  }
  s.isDead = isDead;
  s.isMeleeAttacking = IsMeleeAttacking();
  if (const BossMovementController* m = bossMovementController.get()) {
    s.fightStarted = m->isBossFightStarted;
    s.isCharging = m->isCharging;
    s.movementState = std::string(EnumName(m->GetCurrentBossMovementState()));
  } else {
    // Death drops the controller, so a dead boss ends up here; "none" stands for a living boss
    // without one.
    s.movementState = isDead ? "dead" : "none";
  }
  return s;
}

// Generates the four methods that every kind repeats, with `entry` naming the kind's member in the
// remote config. Remote values win whenever a remote config exists, even a 0; otherwise the config
// asset counts, and without either the value is 0. With a remote HP of 500 and 300 in the asset,
// the boss gets 500. Maximum and current health are set together, so calling SetEnemyHealth again
// refills the boss.
#define BOSS_STATS(Kind, entry)                                                         \
  void Kind::SetEnemyHealth() {                                                         \
    const BossConfig* remote = RemoteBossConfig();                                      \
    const float hp = remote ? static_cast<float>(remote->entry.HP)                      \
                            : static_cast<float>(enemyConfig ? enemyConfig->health : 0); \
    if (Health* h = enemyHealth.get()) {                                                \
      h->SetMaxHealth(hp);                                                              \
      h->currentHealth = hp;                                                            \
    }                                                                                   \
  }                                                                                     \
  void Kind::SetEnemyDamage() {                                                         \
    const BossConfig* remote = RemoteBossConfig();                                      \
    damage = remote ? remote->entry.damage : (enemyConfig ? enemyConfig->damage : 0);   \
  }                                                                                     \
  void Kind::OnMoveStarted() {                                                          \
    MoveAnimEnabled(true);                                                              \
    SetWeaponRotation();                                                                \
  }                                                                                     \
  void Kind::OnMoveStopped() {                                                          \
    MoveAnimEnabled(false);                                                             \
    SetWeaponRotation();                                                                \
  }

// The second argument must be a member of BossConfig with HP and damage. A new boss kind needs its
// own line here, or its four overrides stay undefined.
BOSS_STATS(BarbarianBoss, barbarian)
BOSS_STATS(VikingBoss, viking)
BOSS_STATS(SkeletonBoss, skeleton)

void SkeletonBoss::PlayCinematicParticle(float animTime) {
  // The effect rises from wherever it stands to local height 3.5 and stops on arrival, so its
  // length follows the animation time passed in.
  engine::ParticleSystem* p = cinematicParticle.get();
  if (!p) return;
  p->gameObject().SetActive(true);
  p->Play();
  // The callback holds a handle instead of the raw pointer, because the particle system may be
  // destroyed before the tween completes; the check then skips the stop.
  engine::Handle<engine::ParticleSystem> h(p);
  engine::tween::DOLocalMoveY(p->transform(), 3.5f, animTime)
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([h] {
        if (h) h->Stop();
      });
}
