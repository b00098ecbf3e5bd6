#pragma once
// One hit a target took, as every fight reports it: a HitReport fired on the scene's signal
// bus. Damage totals, best scores, floating numbers and combo texts are its subscribers, so a
// target knows none of them and a new fight reuses them by firing the same report.
//
// A target reports through HitReporter: the bus comes by injection, and the report is built
// only when someone subscribes (building it may read positions; with nobody listening a hit
// costs nothing and changes nothing). A world without the bus, or without the signal
// declared (CombatInstaller), reports nothing.
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace engine {
class SceneObject;
}

namespace combat {

struct HitReport {
  int amount = 0;
  // Where its number appears.
  engine::Vec3 position{0};
  engine::Color color = engine::Color::White();
  // Counts toward the combo texts.
  bool combo = false;
  // A tick of damage over time: its number stays where it rose instead of riding along.
  bool overTime = false;
  // False: the hit only adds to the damage total (gates, bamboo, horde enemies), no number.
  bool number = true;
  // A critical hit, shown larger (the arena's pipeline rolls it).
  bool critical = false;
  // The object that took the hit (its number can be placed under it, its sound keyed on it).
  engine::Handle<engine::SceneObject> source;
};

// Mixed into a target: takes the scene's bus by injection and fires its reports on it. A target
// that takes more by injection overrides Inject and calls HitReporter::Inject too.
class HitReporter : public engine::di::Injectable {
 public:
  void Inject(engine::di::Injector& in) override { in.OptionalField(hitBus_); }

 protected:
  ~HitReporter() override = default;
  bool HitListened() const { return hitBus_ && hitBus_->SubscriberCount<HitReport>() > 0; }
  // make() builds the report; it is called only when someone listens.
  template <class F>
  void ReportHit(F&& make) {
    if (HitListened()) hitBus_->Fire<HitReport>(std::forward<F>(make)());
  }

 private:
  engine::di::SignalBus* hitBus_ = nullptr;
};

}  // namespace combat
