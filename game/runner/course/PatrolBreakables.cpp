/*
 * Carries the road's loot targets from their first hit to their removal. Start records the body's
 * rest pose and ties the health's death to OnOpened, so it has to run before a hop or a hit relies
 * on them. TakeDamage is the shared hit path, which subclasses shape through Style and the hooks
 * around the health loss. Each opening handler calls OpenCommon before it starts closing tweens on
 * the body, because OpenCommon kills the tweens already there.
 */
#include "game/runner/course/PatrolBreakables.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/LogHelper.h"
#include "game/runner/course/CourseDebris.h"
#include "game/runner/course/CourseDrops.h"
#include "game/runner/course/ExplosiveObj.h"
#include "game/runner/course/PatrolObject.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {
void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (auto* o = obj.get()) o->SetActive(active);
}
// Finds the nearest PatrolObject, looking on the object itself first and then up through its
// parents; null when none of them has one.
PatrolObject* PatrolAbove(engine::SceneObject& from) {
  for (engine::SceneObject* p = &from; p; p = p->parent())
    if (auto* patrol = p->GetComponent<PatrolObject>()) return patrol;
  return nullptr;
}
}  // namespace

// ---- shared ----

void PatrolBreakable::Start() {
  if (auto* body = animatingBody.get()) {
    // Hops and punches return to these values, so they must be read while the body is still at
    // rest.
    animatingBodyInitPos = body->transform().localPosition();
    animatingBodyInitScale = body->transform().localScale();
    if (auto* parent = body->parent()) parentInitScale = parent->transform().localScale();
  }
  if (auto* h = health.get()) {
    h->SetMaxHealth(static_cast<float>(StartHealth()));
    h->ResetHealth(true);
    h->onDead.AddListener([this] {
      // The flag lets the opening handler run only once, even if death is signalled again.
      if (isOpened) return;
      isOpened = true;
      OnOpened();
    });
  }
  RefreshLabel();
}

void PatrolBreakable::RefreshLabel() {
  Health* h = health.get();
  if (auto* t = valueText.get(); t && h)
    t->SetText(std::to_string(static_cast<long long>(std::nearbyint(h->GetCurrentHealth()))));
}

// Punching the parent leaves the body's own scale to the hop, as two tweens on one scale would
// overwrite each other. A body without a parent is punched itself.
engine::Transform* PatrolBreakable::PunchTarget() const {
  engine::SceneObject* body = animatingBody.get();
  if (!body) return nullptr;
  if (Style().punchParent && body->parent()) return &body->parent()->transform();
  return &body->transform();
}

void PatrolBreakable::TakeDamage(int damageAmount) {
  const HitStyle style = Style();
  if (engine::Transform* tr = PunchTarget()) {
    const Vec3 init = style.punchParent ? parentInitScale : animatingBodyInitScale;
    // A hit that lands during a punch would otherwise start from a half-swollen scale. Killing the
    // old punch and restoring the recorded scale first keeps quick hits from changing the target's
    // size for good.
    tween::Kill(tr);
    tr->SetLocalScale(init);
    tween::DOPunchScale(*tr, Vec3(style.strength), 0.25f, 10, 1)
        .OnComplete([tr, init] { tr->SetLocalScale(init); })
        .SetLink(&tr->gameObject());
  }
  BeforeHealthLoss();
  if (auto* h = health.get()) h->TakeDamage(static_cast<float>(damageAmount));
  // Refreshed after the loss so that the label shows the new value. AfterLabel follows without
  // testing isOpened, so the goblin pays for the fatal hit too.
  RefreshLabel();
  AfterLabel();
  HapticManager::I()->Haptic(style.haptic);
  if (style.playSound) SFXManager::I()->PlaySound(style.sound, GetInstanceID());
  ReportHit([&] { return combat::HitReport{.amount = damageAmount, .position = GetDamageFeedbackPos(), .source = &gameObject()}; });
  if (style.playParticle) {
    const Vec3 at = (animatingBody ? animatingBody->transform().position() : transform().position()) + Vec3(0, 1, 0);
    VFXManager::I()->PlayParticle(style.particle, at, engine::Quat(1, 0, 0, 0), nullptr);
  }
}

engine::Vec3 PatrolBreakable::GetDamageFeedbackPos() {
  return (animatingBody ? animatingBody->transform().position() : transform().position()) + Vec3(0, 6, 0);
}

// Must come before LastHop and ShrinkAndRemove in an opening handler: the kill below would take
// their tweens with it. Killing the patrol's tween leaves the target where it was opened.
void PatrolBreakable::OpenCommon() {
  SetActive(patrolTrigger, false);
  if (auto* body = animatingBody.get()) tween::Kill(&body->transform());
  if (auto* h = health.get()) h->gameObject().SetActive(false);
  if (auto* c = targetCollider.get()) c->SetEnabled(false);
  if (PatrolObject* patrol = PatrolAbove(gameObject())) patrol->KillPatrolAnims();
}

void PatrolBreakable::BurstMoney(float spread) {
  engine::SceneObject* money = moneyParent.get();
  engine::SceneObject* body = animatingBody.get();
  if (!money || !body) return;
  course_drops::MoneyBurst(*money, body->parent(), body->transform().position(), spread);
}

// The shrink takes 0.25 s after the delay, so with the barrel's 1.5 s it ends at 1.75 s, well
// before the destruction at 3.5 s.
void PatrolBreakable::ShrinkAndRemove(float delay) {
  if (auto* body = animatingBody.get()) tween::DOScale(body->transform(), 0.0f, 0.25f).SetDelay(delay).SetLink(body);
  DestroyPatrolAssembly(3.5f);
}

void PatrolBreakable::DestroyPatrolAssembly(float delay) {
  PatrolObject* patrol = PatrolAbove(gameObject());
  // Goes one level above the patrol object, or above this object when there is no patrol. With no
  // parent at that level, only this object is destroyed.
  engine::SceneObject* assembly = patrol ? patrol->gameObject().parent() : gameObject().parent();
  world().Destroy(assembly ? assembly : &gameObject(), delay);
}

// Starts an endless squash-and-rise loop from the rest pose. The scale and move tweens share
// duration, ease and yoyo loop, so they stay in step, and a scale close to rest means the body is
// close to the ground. Calling it again first clears the old tweens and resets the pose, so hops
// don't drift.
void PatrolBreakable::StartHop(float jumpDuration, tween::Ease ease, float landingThreshold, SoundType landingSound) {
  engine::SceneObject* body = animatingBody.get();
  if (!body) return;
  engine::Transform* tr = &body->transform();
  tween::Complete(tr);
  tween::Kill(tr);
  tr->SetLocalScale(animatingBodyInitScale);
  tr->SetLocalPosition(animatingBodyInitPos);
  const Vec3 initScale = animatingBodyInitScale;
  const Vec3 topScale{initScale.x * 0.85f, initScale.y * 1.2f, initScale.z * 0.85f};
  // The tweens are linked to the body, not to this component, so the callback holds a handle and
  // checks it before use.
  engine::Handle<PatrolBreakable> self(this);
  tween::DOScale(*tr, topScale, jumpDuration)
      .SetEase(ease)
      .SetLoops(-1, tween::LoopType::Yoyo)
      .OnUpdate([tr, initScale, landingThreshold, landingSound, self] {
        // Landing is read from the x scale, and the threshold is an absolute difference. With a
        // rest scale of 1, x swings between 1 and 0.85; a threshold of 0.01 passes from 0.99 up,
        // when the body is at most about 0.08 of its 1.2 units high.
        if (std::abs(tr->localScale().x - initScale.x) > landingThreshold || !self) return;
        VFXManager::I()->PlayParticle(ParticleType::CubeExplosion, tr->position(), engine::Quat(1, 0, 0, 0), nullptr);
        SFXManager::I()->PlaySound(landingSound, self->GetInstanceID());
        if (landingSound == SoundType::BarrelJump) LogHelper::Warning("JUMP", engine::Color::Yellow());
      })
      .SetLink(body);
  tween::DOLocalMove(*tr, animatingBodyInitPos + Vec3(0, 1.2f, 0), jumpDuration)
      .SetEase(ease)
      .SetLoops(-1, tween::LoopType::Yoyo)
      .SetLink(body);
}

// Brings the body down from wherever the hop was cut off, in a quarter of the jump time: 0.75 s
// gives about 0.19 s.
void PatrolBreakable::LastHop(float jumpDuration) {
  engine::SceneObject* body = animatingBody.get();
  if (!body) return;
  tween::DOScale(body->transform(), animatingBodyInitScale, jumpDuration * 0.25f).SetLink(body);
  tween::DOLocalMoveY(body->transform(), 0, jumpDuration * 0.25f).SetLink(body);
}

// ---- barrel ----

PatrolBreakable::HitStyle PatrolBarrel::Style() const {
  // The values follow HitStyle's field order. The first one sends the punch to the parent, since
  // the hop animates the body's own scale.
  return {true, 0.15f, "ChestHit", SoundType::ChestHit, true, ParticleType::Wood, true};
}

// Needs the rest pose recorded by Start. The roll turns the body's first child, so it doesn't
// disturb the hop tweens on the body.
void PatrolBarrel::StartAnimLoop() {
  StartHop(jumpDuration, animationEase, 0.01f, SoundType::BarrelJump);
  if (auto* body = animatingBody.get()) {
    // The barrel rolls while it hops: a turn of its own about z every 2 s.
    if (auto* roll = body->children().empty() ? nullptr : body->children().front().get())
      tween::DOLocalRotate(roll->transform(), {0, 0, 360}, 2, tween::RotateMode::LocalAxisAdd)
          .SetEase(tween::Ease::Linear)
          .SetLoops(-1, tween::LoopType::Restart)
          .SetLink(roll);
  }
}

// OpenCommon kills tweens on the body only, so the roll on its child has to be stopped separately.
void PatrolBarrel::StopRotatingTween() {
  if (auto* body = animatingBody.get())
    if (!body->children().empty()) tween::Kill(&body->children().front()->transform());
}

void PatrolBarrel::OnBarrelOpened() {
  if (auto* part = exceptionPart.get()) world().Destroy(part);
  SetActive(dollarVfx, true);
  SFXManager::I()->PlaySound(SoundType::ChestOpen, GetInstanceID());
  SFXManager::I()->PlaySound(SoundType::WoodenBreak, GetInstanceID());
  StopRotatingTween();
  OpenCommon();
  ShrinkAndRemove(1.5f);
  LastHop(jumpDuration);
  BurstMoney(4);
  if (auto* explosive = gameObject().GetComponentInChildren<ExplosiveObj>(true)) explosive->Explode();
}

// ---- chest ----

PatrolBreakable::HitStyle PatrolChest::Style() const {
  return {true, 0.09f, "ChestHit", SoundType::ChestHit, true, ParticleType::Wood, true};
}

// The base Start runs first for the pose and the health. The chest type then decides which set of
// parts is visible: the chain pieces or the loot box.
void PatrolChest::Start() {
  PatrolBreakable::Start();
  for (auto& o : chainedChestObjects) SetActive(o, chestType == ChestType::ChainedChest);
  SetActive(lootBox, chestType == ChestType::LootBox);
}

void PatrolChest::SetChestMaterials(ChestColor color) {
  if (!chestMatContainerSO) {
    LogHelper::Log("Container is null", engine::Color::Red());
    return;
  }
  const Material* material = chestMatContainerSO->GetMaterialWithEnum(color);
  // A colour with no material leaves both the renderers and chestColor as they were. Otherwise
  // only the material's colour is copied to the renderers.
  if (!material) return;
  chestColor = color;
  for (auto& mr : colorableMeshRenderers)
    if (auto* r = mr.get()) r->color = material->color;
}

void PatrolChest::StartAnimLoop() { StartHop(jumpDuration, animationEase, 0.005f, SoundType::ChestJump); }

// The chest type picks how it opens, and the drop item separately picks what it gives, so either
// type can hold a sword or money.
void PatrolChest::OnChestOpen() {
  SFXManager::I()->PlaySound(SoundType::ChestOpen, GetInstanceID());
  OpenCommon();
  if (chestType == ChestType::LootBox) {
    if (auto* box = lootBox.get())
      if (auto* explosive = box->GetComponentInChildren<ExplosiveObj>(true)) explosive->Explode();
  } else {
    SetActive(chain, false);
    if (auto* cover = chestCover.get())
      tween::DOLocalRotate(cover->transform(), chestCoverOpenEuler, 0.15f).SetLink(cover);
  }
  LastHop(jumpDuration);
  if (chestDropItem == ChestDropItem::CollectableSword)
    course_drops::DropCollectableSword(world(), collectableSwordPrefab, transform().position(), collectableSwordDamage);
  else
    BurstMoney(6.5f);
  // The shrink waits 0.25 s, after the default LastHop has ended at about 0.19 s. A jumpDuration
  // above 1 s would make the two scale tweens overlap.
  ShrinkAndRemove(0.25f);
}

// ---- goblin ----

PatrolBreakable::HitStyle PatrolGoblin::Style() const {
  // Here the body itself is punched, as this class starts no hop. The shared hit particle is off
  // because AfterLabel plays its own.
  return {false, 0.11f, "GoblinHit", SoundType::GoblinBagHit, true, ParticleType::Wood, false};
}

void PatrolGoblin::AfterLabel() {
  // The feedback position is 6 above the body, so taking 4 off puts the effect 2 above it.
  VFXManager::I()->PlayParticle(ParticleType::MoneyCollect, GetDamageFeedbackPos() - Vec3(0, 4, 0),
                                engine::Quat(1, 0, 0, 0), nullptr);
  // Pays 1 for each hit, whatever its damage. The extra cry below comes on hits 3, 6, 9 and so on.
  if (auto* currencies = CurrencySystem::CurrencyManager::I()) currencies->IncreaseMoney(1, true);
  hitCounter += 1;
  if (hitCounter % 3 == 0) SFXManager::I()->PlaySound(SoundType::GoblinOuch, GetInstanceID());
}

void PatrolGoblin::OnGoblinTriggered() {
  SFXManager::I()->PlaySound(SoundType::GoblinLaugh, GetInstanceID());
  EnterState(GoblinAnimStates::Run);
}

void PatrolGoblin::BackToIdle() { EnterState(GoblinAnimStates::IdleDance); }

void PatrolGoblin::EnterState(GoblinAnimStates state) {
  // Repeating the current state does nothing, and isRunning is set only here so that it follows
  // currentState.
  if (state == currentState) return;
  currentState = state;
  isRunning = state == GoblinAnimStates::Run;
}

void PatrolGoblin::OnGoblinCaught() {
  SetActive(dollarVfx, true);
  SFXManager::I()->PlaySound(SoundType::GoblinDeath, GetInstanceID());
  SFXManager::I()->PlaySound(SoundType::GoblinMoneyExplode, GetInstanceID());
  OpenCommon();
  BurstMoney(4);
  ShrinkAndRemove(0.25f);
}

// ---- armour stand ----

PatrolBreakable::HitStyle EmptyArmorStand::Style() const {
  // No hit sound is played for the stand, so the sound named here has no effect while playSound is
  // false.
  return {true, 0.09f, "ChestHit", SoundType::ChestHit, false, ParticleType::Iron, true};
}

engine::Vec3 EmptyArmorStand::GetDamageFeedbackPos() { return transform().position() + Vec3(0, 1, 0); }

// With the default of 3, hits 1 and 2 only count, and hit 3 sheds a part and restarts the count.
// The count restarts even when ExtractPart declines because of the limit.
void EmptyArmorStand::BeforeHealthLoss() {
  hitCounter += 1;
  if (hitCounter < hitCountForExtraction) return;
  hitCounter = 0;
  ExtractPart(false);
}

void EmptyArmorStand::ExtractPart(bool ignoreLimit) {
  if (armorBreakableParts.empty()) return;
  // The limit is the number of parts that must stay on, not the number that may fall: with 5 parts
  // and a limit of 2, hits shed 3.
  if (!ignoreLimit && limitExtraction && static_cast<int>(armorBreakableParts.size()) == extractionLimit) return;
  const std::size_t index = extractionOption == ExtractionOption::AlwaysFirstPart
                                ? 0
                                : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(armorBreakableParts.size())));
  // The handle is copied out before the erase shifts the list. The entry goes even if its object
  // no longer exists, so the list gets shorter each time this point is reached.
  engine::Handle<engine::SceneObject> handle = armorBreakableParts[index];
  armorBreakableParts.erase(armorBreakableParts.begin() + static_cast<std::ptrdiff_t>(index));
  if (auto* part = handle.get())
    course_debris::Throw(*part, Vec3(0, -1, 0) * downForceMultiplier + Vec3(0, 0, 1) * forwardForceMultiplier,
                         course_debris::RandomTorque(-15, 15), 1.5f, 0.5f);
}

// The remaining parts are thrown with the limit ignored; if it applied, ExtractPart would return
// without removing anything and the loop would never end.
void EmptyArmorStand::OnArmorOpened() {
  OpenCommon();
  while (!armorBreakableParts.empty()) ExtractPart(true);
  if (chestDropItem == ChestDropItem::CollectableSword) {
    course_drops::DropCollectableSword(world(), collectableSwordPrefab, transform().position(), collectableSwordDamage);
  } else {
    SetActive(dollarVfx, true);
    BurstMoney(6.5f);
  }
  ShrinkAndRemove(0.25f);
}
