/*
 * Launches a group of icon copies from a start point to a currency icon, using two chained moves
 * for each copy. The start, the scale and the layer's scale are read once and shared by the whole
 * group, while the target's position is read only when a copy starts its second move. The
 * callbacks run long after the call has returned, so they hold handles and check them before use.
 * A copy is counted in inFlight_ at launch and taken off on arrival.
 */
#include "game/monetisation/ShopCurrencyAnimationHandler.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TweenHelper.h"

namespace tween = engine::tween;
using engine::Vec3;

void ShopCurrencyAnimationHandler::ClaimCurrencyGroupAnimation(engine::Transform& animStartPoint,
                                                               engine::Transform& targetCurrencyIconOnScene,
                                                               Vec3 targetIconInitScale, int claimedIconCount) {
  engine::SceneObject* layer = flightLayer.get();
  // Without a flight layer the copies go beside the target icon; if that has no parent either,
  // nothing flies.
  if (!layer) layer = targetCurrencyIconOnScene.gameObject().parent();
  if (!layer) return;
  const auto* targetImage = targetCurrencyIconOnScene.gameObject().GetComponent<engine::ui::Image>();
  const auto* targetRect = targetCurrencyIconOnScene.gameObject().GetComponent<engine::ui::RectTransform>();
  engine::Handle<engine::SceneObject> target(&targetCurrencyIconOnScene.gameObject());
  const Vec3 start = animStartPoint.position();
  const Vec3 scale = targetCurrencyIconOnScene.localScale();
  const Vec3 layerScale = layer->transform().lossyScale();
  engine::Handle<ShopCurrencyAnimationHandler> self(this);
  for (int i = 0; i < claimedIconCount; ++i) {
    engine::SceneObject* copy = engine::ui::CreateUIObject(world(), targetCurrencyIconOnScene.gameObject().name() + "Flying", layer);
    auto* image = copy->AddComponent<engine::ui::Image>();
    if (targetImage) {
      image->SetSprite(targetImage->sprite());
      image->SetColor(targetImage->color());
      image->SetPreserveAspect(true);
    }
    image->SetRaycastTarget(false);
    if (targetRect) copy->GetComponent<engine::ui::RectTransform>()->SetSizeDelta(targetRect->sizeDelta());
    engine::Transform& t = copy->transform();
    t.SetPosition(start);
    t.SetLocalScale(Vec3(0));
    const Vec3 r = engine::Random::insideUnitSphere();
    // The layer's scale turns canvas units into world units: with r.x 0.5, force 150, no offset
    // and a layer scale of 0.01 the copy moves 0.75 in x. Depth stays 0, so the burst is flat.
    const Vec3 spread{(r.x * explodeAnimForceAmount - currencyExplosionPosOffset.x) * layerScale.x,
                      (r.y * explodeAnimForceAmount - currencyExplosionPosOffset.y) * layerScale.y, 0};
    // With the default durations a copy arrives 3 to 3.2 s after the claim.
    const float delay = engine::Random::Range(0.0f, 0.2f);
    ++inFlight_;
    tween::DOScale(t, scale, explodeAnimDuration).SetLink(copy);
    engine::Handle<engine::SceneObject> icon(copy);
    tween::DOMove(t, start + spread, explodeAnimDuration)
        .SetEase(explosionEase)
        .SetLink(copy)
        .OnComplete([self, icon, target, targetIconInitScale, delay] {
          auto* handler = self.get();
          engine::SceneObject* obj = icon.get();
          if (!handler || !obj || !target) return;
          tween::DOMove(obj->transform(), target->transform().position(), handler->moveToTargetAnimDuration)
              .SetDelay(delay)
              .SetEase(handler->moveToTargetEase)
              .SetLink(obj)
              .OnComplete([self, icon, target, targetIconInitScale] {
                auto* h = self.get();
                if (!h) return;
                --h->inFlight_;
                if (engine::SceneObject* o = icon.get()) h->world().Destroy(o, 0.15f);
                // The punch gets the caller's resting scale, since the icon's current scale may
                // belong to an earlier punch that is still running.
                if (target) TweenHelper::PunchTransformAnim(target->transform(), targetIconInitScale, 0.2f, 0.2f);
              });
        });
  }
}
