#pragma once
// Floating damage numbers, a subscriber of the hit report: every report that shows a number
// gets one DamageFeedback, made from the damageFeedback template at the reported position
// with no rotation, in the reported colour. A plain hit's number rides with NumberParent()
// at NumberDepth(); a tick of damage over time rises where it was made, drifting away from
// OverTimeCentreX(). Each fight derives its own to say where its numbers go.
// A fight whose numbers start under the hit's source (the arena's) says so by
// RidesUnderSource; a critical report's number is 1.25 times larger. With pooled set the
// numbers come from one pool per spawner and go back to it when their move ends.
// It listens while enabled, so a disabled fight shows nothing and a re-enabled one counts
// each hit once.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/pool/ObjectPool.h"

namespace combat {

struct HitReport;

class DamageNumbers : public engine::Component, public engine::di::Injectable {
 public:
  std::string damageFeedback = "DamageFeedback";  // template name; empty: no numbers
  bool pooled = false;
  engine::di::SignalBus* signalBus = nullptr;

  void SpawnDamageFeedback(float damageValue, engine::Vec3 spawnPos, engine::Color feedbackColor,
                           bool isDamageOverTime);
  // The pool of a pooled spawner (null before its first number).
  engine::ObjectPool* Pool() const { return pool_.get(); }

  void Inject(engine::di::Injector& in) override { in.OptionalField(signalBus); }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual engine::Transform* NumberParent() = 0;
  virtual float NumberDepth() = 0;
  virtual float OverTimeCentreX() = 0;
  virtual bool RidesUnderSource() { return false; }

 private:
  void OnHitReported(const HitReport& report);
  engine::SceneObject* MakeNumber(engine::Vec3 spawnPos);
  engine::Connection hits_;
  std::shared_ptr<engine::ObjectPool> pool_;
};

}  // namespace combat
