/*
 * Launches pooled icons from a routine and flies each one with its own tween sequence. Awake
 * schedules SetUp, which places the targets and builds the pools; an entry point then starts Emit,
 * which paces the calls to Launch. When a flight completes, its icon is hidden and so free again,
 * the target is bumped and the collected event is raised. After its last launch, Emit schedules
 * the return of the target's scale.
 */
#include "game/ui/UICurrencyCollectionAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ui/CurrencyTextPointers.h"
#include "game/ui/HubCanvasPointerView.h"

namespace tween = engine::tween;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kSetUpDelay = 1;
// The counter gets its scale back this long after the last icon could have arrived.
constexpr float kScaleBackMargin = 0.21f;
constexpr float kScaleBackTime = 0.1f;
constexpr float kBumpTime = 0.2f;
}  // namespace

void UICurrencyCollectionAnimation::Inject(engine::di::Injector& in) {
  in.OptionalField(spoilsOfWarUITextPointer);
  in.OptionalField(diamondTextPointer);
  in.OptionalField(hubCanvasPointerView);
}

void UICurrencyCollectionAnimation::Awake() {
  // Invoke refers to SetUp by name, so the name is registered first.
  RegisterMethod("SetUp", [this] { SetUp(); });
  Invoke("SetUp", kSetUpDelay);
}

// Launch works with local positions, which match only under a common parent. In the arena the
// icons therefore hang under the hub view, where SetUp also moves the targets.
engine::SceneObject* UICurrencyCollectionAnimation::IconParent() {
  if (isArena && hubCanvasPointerView) return &hubCanvasPointerView->gameObject();
  return &gameObject();
}

void UICurrencyCollectionAnimation::SetUp() {
  if (isArena) {
    // The icons fly in the hub canvas view's space, so the targets move there, onto the markers.
    auto moveOnto = [this](engine::ui::RectTransform* target, engine::Component* marker) {
      if (!target || !marker) return;
      // Zeroing the local position under the marker puts the target exactly on it; the second
      // reparenting then keeps that place in the world.
      target->gameObject().SetParent(&marker->gameObject());
      target->transform().SetLocalPosition(Vec3(0));
      if (hubCanvasPointerView) target->gameObject().SetParent(&hubCanvasPointerView->gameObject(), true);
    };
    moveOnto(targetTransform.get(), spoilsOfWarUITextPointer);
    moveOnto(secondTargetTransform.get(), diamondTextPointer);
  }
  // One filled pool is enough to prevent a rebuild, so a repeated SetUp adds no second set of
  // icons.
  if (particlePool.empty() && secondParticlePool.empty()) BuildPools();
}

void UICurrencyCollectionAnimation::BuildPools() {
  particlePoolPointer = 0;
  engine::SceneObject* parent = IconParent();
  auto build = [&](std::vector<engine::Handle<engine::ui::Image>>& pool, const std::string& sprite) {
    pool.clear();
    for (int i = 0; i < poolSize; ++i) {
      engine::SceneObject* obj = engine::ui::CreateUIObject(world(), "Particle", parent);
      // An inactive icon counts as free, so a new one must start hidden or Emit would pass it
      // over.
      obj->SetActive(false);
      auto* image = obj->AddComponent<engine::ui::Image>();
      image->SetSprite(sprite);
      image->SetRaycastTarget(false);
      obj->transform().SetLocalRotation(engine::Identity());
      obj->transform().SetLocalPosition(Vec3(0));
      pool.emplace_back(image);
    }
  };
  build(particlePool, particleImage);
  build(secondParticlePool, secondParticleImage);
}

void UICurrencyCollectionAnimation::EmitParticlesInTime() {
  // The call overwrites the configured pace and length; 10 a second over 1 s makes about 10
  // launches.
  emissionsPerSecond = 10;
  playDuration = 1;
  Vec3 spawn = spawnPoint ? spawnPoint->transform().localPosition() : Vec3(0);
  StartRoutine(Emit(targetTransform, &particlePool, spawn));
}

void UICurrencyCollectionAnimation::EmitSecondParticlesInTime() {
  emissionsPerSecond = 10;
  playDuration = 1;
  Vec3 spawn = spawnPoint ? spawnPoint->transform().localPosition() : Vec3(0);
  StartRoutine(Emit(secondTargetTransform, &secondParticlePool, spawn));
}

// The longest of four parts. With the defaults the spring-out ends at 1 s, the move at 1.3 + 1 =
// 2.3 s, the growth at 0.2 + 0.7 = 0.9 s and the shrink at 1.3 + 0.4 + 0.6 = 2.3 s.
float UICurrencyCollectionAnimation::FlightDuration() const {
  float settle = spawnTime + waitTime;
  return std::max(
      {spawnTime, settle + moveTime, scaleUpDelay + scaleUpTime, settle + scaleDownDelay + scaleDownTime});
}

engine::Routine UICurrencyCollectionAnimation::Emit(engine::Handle<engine::ui::RectTransform> target,
                                                    std::vector<engine::Handle<engine::ui::Image>>* pool,
                                                    Vec3 spawnPosition) {
  // The negated comparison also turns away a NaN rate, and the division below needs a rate above
  // zero.
  if (!target || pool->empty() || !(emissionsPerSecond > 0)) co_return;
  // Read before this burst's icons land and bump the target, so that it can be restored
  // afterwards.
  Vec3 recordedScale = target->transform().localScale();
  const float interval = 1.0f / emissionsPerSecond;
  const int size = static_cast<int>(pool->size());
  float playTime = 0;
  float emissionTimer = 0;
  while (playTime < playDuration) {
    float dt = engine::Time::unscaledDeltaTime();
    playTime += dt;
    emissionTimer += dt;
    // A long frame can owe several icons: at 10 a second, 0.35 s makes three passes and carries
    // 0.05 s over.
    while (emissionTimer > interval) {
      emissionTimer -= interval;
      particlePoolPointer = (particlePoolPointer + 1) % size;
      // Slots are taken from the back: with 40 icons the cursor moves from 0 to 1 and picks index
      // 38. If that icon is still in flight, this emission is dropped, not postponed.
      engine::ui::Image* icon = (*pool)[size - 1 - particlePoolPointer].get();
      if (icon && target && !icon->gameObject().activeSelf()) Launch(*icon, target, spawnPosition);
    }
    co_await engine::NextFrame{};
  }
  // With the defaults 1 + 0.3 + 1 + 0.21 = 2.51 s, just past the last flight of 2.3 s and its 0.2
  // s bump.
  float scaleBackDelay = spawnTime + waitTime + moveTime + kScaleBackMargin;
  tween::DelayedCall(scaleBackDelay, [target, recordedScale] {
    if (target) tween::DOScale(target->transform(), recordedScale, kScaleBackTime).SetUpdate(true);
  }).SetLink(&gameObject());
}

void UICurrencyCollectionAnimation::Launch(engine::ui::Image& icon,
                                           engine::Handle<engine::ui::RectTransform> target,
                                           Vec3 spawnPosition) {
  // The angle spreads evenly to both sides of emissionDirection: 360 covers the full circle, 90 a
  // fan of 45 degrees each way.
  float angle = glm::radians(engine::Random::Range(-emissionAngle / 2, emissionAngle / 2));
  Vec2 turned{emissionDirection.x * std::cos(angle) - emissionDirection.y * std::sin(angle),
              emissionDirection.x * std::sin(angle) + emissionDirection.y * std::cos(angle)};
  Vec3 direction = engine::Normalized(Vec3(turned, 0));
  float radius = engine::Random::Range(minRadius, maxRadius);

  engine::Transform& t = icon.transform();
  icon.gameObject().SetActive(true);
  // The icon appears at 30% of its distance and springs out from there: a radius of 100 starts 30
  // away from the spawn position.
  t.SetLocalPosition(spawnPosition + direction * radius * 0.3f);
  t.SetLocalScale(Vec3(0.1f));

  const float settle = spawnTime + waitTime;
  tween::Sequence flight = tween::NewSequence();
  flight.Insert(0, tween::DOLocalMove(t, spawnPosition + direction * radius, spawnTime).SetEase(spawnEase));
  // The target's position is read at launch, so an icon does not follow a target that moves during
  // the flight.
  flight.Insert(settle,
                tween::DOLocalMove(t, target->transform().localPosition(), moveTime).SetEase(moveEase));
  flight.Insert(scaleUpDelay, tween::DOScale(t, maxScale, scaleUpTime));
  // This variant jumps to 0.5 and grows to endScale * 1.2, 0.96 by default, where the other one
  // shrinks to endScale.
  if (isScaleUpAnim) {
    flight.Insert(settle + scaleDownDelay, tween::Float(0.5f, endScale * 1.2f, scaleDownTime,
                                                        [&t](float s) { t.SetLocalScale(Vec3(s)); }));
  } else {
    flight.Insert(settle + scaleDownDelay, tween::DOScale(t, endScale, scaleDownTime));
  }
  engine::Handle<engine::ui::Image> iconHandle(&icon);
  engine::Handle<UICurrencyCollectionAnimation> self(this);
  flight.SetUpdate(true).SetLink(&icon.gameObject()).OnComplete([self, iconHandle, target] {
    // The icon is freed even when the component itself is gone.
    if (iconHandle) iconHandle->gameObject().SetActive(false);
    if (!self) return;
    if (target) self->Bump(target->transform());
    self->onParticleCollected.Invoke();
  });
}

// Limits the bump so that scale plus punch does not pass 1.1 + targetBumpAmount. With 0.2, a scale
// of 1 gets 0.2, 1.2 gets 0.1 and 1.4 gets -0.1; a negative amount means no bump.
void UICurrencyCollectionAnimation::Bump(engine::Transform& target) {
  // A target already grown past 1.1 + the bump gets a negative punch.
  float bump =
      targetBumpAmount < 0 ? 0 : std::min(targetBumpAmount, targetBumpAmount + 1.1f - target.localScale().x);
  tween::DOPunchScale(target, Vec3(bump), kBumpTime, 1, 0).SetUpdate(true);
}
