#pragma once
// One floating damage number: punches, drifts toward the middle while it rises, fades, and
// is destroyed when its move ends. It always faces the main camera. Where it rides is the
// spawner's to say (DamageNumbers): a parent and a local depth for a plain hit, the x it
// drifts away from for a tick of damage over time, or the hit target it starts its move under.
// A pooled number goes back to its pool where a plain one is destroyed.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Text.h"

class DamageFeedback : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> popUpText;
  float verticalDuration = 0.8f;
  float fadeDuration = 0.4f;
  float fadeDelay = 0.4f;
  engine::Vec3 spawnOffset{0, 0, 0};
  float ascendDistance = 1.5f;
  float ascendDistanceForDamageOverTime = 1;
  float damage = 0;
  float tweenTimer = 0;
  engine::Vec3 initScale{1};
  engine::Color initColor = engine::Color::White();
  // Set by the spawner of a pooled number: where it goes when its move ends.
  std::shared_ptr<engine::ObjectPool> pool;

  void Spawn(float damageValue, engine::Transform* parent, engine::Color feedBackColor, float depth);
  void SpawnWithDamageOverTime(float damageValue, engine::Color feedbackColor, float centreX);
  // Starts its move from where it is, reckoned under target (a sideways drift and a rise of
  // its height above the target plus ascendDistance), then stays in the world. scaleFactor
  // enlarges it (a critical hit).
  void SpawnUnder(float damageValue, engine::Transform& target, engine::Color feedbackColor, float scaleFactor);
  void FeedbackAnimation();
  void FeedbackAnimationWithDamageOverTime(float centreX);
  static void PunchScaleTransform(engine::Transform& tr, engine::Vec3 initScale, float punchAmount);

  void Start() override { FaceCamera(); }
  void Update() override { FaceCamera(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FaceCamera();
  void SetUp(float damageValue, engine::Color color, float scaleFactor = 1);
  void Finish();
  void KillTweens();
  // The scale it was made with, kept so a pooled number never grows from use to use.
  engine::Vec3 madeScale_{1};
  bool scaleTaken_ = false;
  float SideShift(float x) const;
};
