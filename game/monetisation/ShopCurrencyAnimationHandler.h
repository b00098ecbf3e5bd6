#pragma once
// The flight of granted currency: copies of a currency icon burst around a start point and
// fly to the currency's icon in the shop, which punches at every arrival.
//
// For each of the claimed icons, all started in the same frame:
// 1. a copy of the target icon (same picture and size) appears at the start point, scaled to 0;
// 2. over explodeAnimDuration it grows to the target's scale and spreads to a random point
//    of a sphere of explodeAnimForceAmount around the start (minus currencyExplosionPosOffset);
// 3. then, after its own random delay of 0 to 0.2 s, it flies to the target icon in
//    moveToTargetAnimDuration;
// 4. on arrival the target icon punches and the copy is destroyed 0.15 s later.
// Everything runs on scaled time. The copies live under the target icon's canvas (the
// flight layer), so they fly over everything the shop shows.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "game/foundation/Singleton.h"

class ShopCurrencyAnimationHandler : public Singleton<ShopCurrencyAnimationHandler> {
 public:
  float explodeAnimForceAmount = 150;  // canvas units
  float explodeAnimDuration = 1;
  float moveToTargetAnimDuration = 2;
  engine::tween::Ease explosionEase = engine::tween::Ease::OutQuad;
  engine::tween::Ease moveToTargetEase = engine::tween::Ease::InOutQuad;
  engine::Vec2 currencyExplosionPosOffset{0, 0};
  // Where the copies live while they fly (a full-screen layer of the shop's canvas).
  engine::Handle<engine::SceneObject> flightLayer;

  void ClaimCurrencyGroupAnimation(engine::Transform& animStartPoint, engine::Transform& targetCurrencyIconOnScene,
                                   engine::Vec3 targetIconInitScale, int claimedIconCount);
  float GetUpdateCurrencyDelayTime() const { return explodeAnimDuration + moveToTargetAnimDuration; }
  // Icons in flight right now.
  int iconsInFlight() const { return inFlight_; }

 private:
  int inFlight_ = 0;
};
