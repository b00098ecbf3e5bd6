/*
 * Drives one damage number from set-up to release. A spawn method stores the look through SetUp,
 * places the number, then starts a scale punch, a move and a delayed fade side by side. The end of
 * the move calls Finish, which returns the object to its pool or destroys it. Tweens are keyed by
 * the transform or the text, so killing by that key stops what is still running.
 */
#include "game/combat/DamageFeedback.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;
using engine::Vec3;

void DamageFeedback::SetUp(float damageValue, engine::Color color, float scaleFactor) {
  // The scale is recorded on first use only. A critical number left at 1.25 and measured again
  // would grow to 1.5625 on its next use.
  if (!scaleTaken_) {
    madeScale_ = transform().localScale();
    scaleTaken_ = true;
  }
  initScale = madeScale_ * scaleFactor;
  initColor = color;
  damage = damageValue;
  // The cast drops the fraction, so 12.9 shows as 12.
  if (auto* t = popUpText.get()) t->SetText(std::to_string(static_cast<int>(damageValue)));
}

// Picks a shift against the sign of x: a number at x = 2 gets -1.5 to 0, one at x = -2 gets 0 to
// 1.5.
float DamageFeedback::SideShift(float x) const {
  return x >= 0 ? engine::Random::Range(-1.5f, 0.0f) : engine::Random::Range(0.0f, 1.5f);
}

void DamageFeedback::Spawn(float damageValue, engine::Transform* parent, engine::Color color, float depth) {
  SetUp(damageValue, color);
  if (parent) gameObject().SetParent(&parent->gameObject(), true);
  const Vec3 local = transform().localPosition();
  // Set after parenting, so height 4 and the depth are measured in the parent's space.
  transform().SetLocalPosition({local.x + spawnOffset.x, 4, depth + spawnOffset.z});
  FeedbackAnimation();
}

void DamageFeedback::SpawnWithDamageOverTime(float damageValue, engine::Color color, float centreX) {
  SetUp(damageValue, color);
  const Vec3 p = transform().position();
  transform().SetPosition({p.x + spawnOffset.x, 4, p.z + spawnOffset.z});
  FeedbackAnimationWithDamageOverTime(centreX);
}

void DamageFeedback::SpawnUnder(float damageValue, engine::Transform& target, engine::Color color,
                                float scaleFactor) {
  SetUp(damageValue, color, scaleFactor);
  gameObject().SetParent(&target.gameObject(), true);
  // Has to run while the number is still the target's child, because shift and rise are worked out
  // from its local position. After the detach below, that position would be the world one.
  FeedbackAnimation();
  gameObject().SetParent(nullptr, true);
}

void DamageFeedback::PunchScaleTransform(engine::Transform& tr, Vec3 scale, float punchAmount) {
  // Ends a punch still running on this transform before a new one starts from it.
  tween::Kill(&tr, true);
  tween::DOPunchScale(tr, scale * punchAmount, 0.25f, 1, 0)
      .OnComplete([&tr, scale] { tr.SetLocalScale(scale); })
      .SetLink(&tr.gameObject());
}

void DamageFeedback::FeedbackAnimation() {
  transform().SetLocalScale(initScale);
  engine::ui::Text* text = popUpText.get();
  if (text) text->SetColor(initColor);
  // Comes before the move: the punch first kills the tweens on this transform, and a move already
  // started would be among them.
  PunchScaleTransform(transform(), initScale, 0.25f);
  const Vec3 local = transform().localPosition();
  const float r = SideShift(local.x);
  engine::Handle<DamageFeedback> self(this);
  // The end point is an offset because of SetRelative: a number at local height 4 with
  // ascendDistance 1.5 climbs 5.5.
  tween::DOLocalMove(transform(), {r, local.y + ascendDistance, local.z}, verticalDuration)
      .SetRelative()
      .SetEase(tween::Ease::Linear)
      .OnComplete([self] {
        if (auto* s = self.get()) s->Finish();
      });
  // With the defaults, 0.4 s of delay plus 0.4 s of fade end together with the 0.8 s move.
  if (text) tween::DOFade(*text, 0.0f, fadeDuration).SetDelay(fadeDelay).SetEase(tween::Ease::Linear);
}

void DamageFeedback::FeedbackAnimationWithDamageOverTime(float centreX) {
  transform().SetLocalScale(initScale);
  engine::ui::Text* text = popUpText.get();
  if (text) text->SetColor(initColor);
  PunchScaleTransform(transform(), initScale, 0.25f);
  const float r = SideShift(centreX);
  if (text) tween::DOFade(*text, 0.0f, fadeDuration).SetDelay(fadeDelay).SetEase(tween::Ease::Linear);
  const Vec3 p = transform().position();
  engine::Handle<DamageFeedback> self(this);
  // This end point is a world position, not an offset: from height 4 the number rises to 5 by
  // default, and x ends at the rolled value itself.
  tween::DOMove(transform(),
                {r, p.y + ascendDistanceForDamageOverTime, p.z + ascendDistanceForDamageOverTime},
                verticalDuration)
      .SetEase(tween::Ease::Linear)
      .OnComplete([self] {
        DamageFeedback* s = self.get();
        if (!s) return;
        tween::Kill(&s->transform(), true);
        if (auto* t = s->popUpText.get()) tween::Kill(t);
        s->Finish();
      });
}

void DamageFeedback::Finish() {
  if (pool) {
    pool->Release(&gameObject());  // its tweens stop as it is disabled
    return;
  }
  world().Destroy(&gameObject());
}

void DamageFeedback::KillTweens() {
  tween::Kill(&transform());
  if (auto* t = popUpText.get()) tween::Kill(t);
}

void DamageFeedback::FaceCamera() {
  auto* cam = engine::camera::Camera::main();
  // Without a main camera the number keeps its current rotation.
  if (!cam) return;
  transform().LookAt(cam->transform().position());
}

void DamageFeedback::OnDisable() {
  // A pooled object lives on after being disabled, and an old move left running could finish the
  // number during its next use. Plain numbers stop their tweens in OnDestroy.
  if (pool) KillTweens();
}

void DamageFeedback::OnDestroy() { KillTweens(); }
