/*
 * Reports arena hits on the signal bus for the numbers and combo texts, and turns the arena's
 * feedback object on or off as the player changes scene.
 */
#include "game/skills/CentralDamageIndicatorManager.h"

#include "engine/core/SceneObject.h"
#include "game/combat/HitReport.h"
#include "game/foundation/GameSignals.h"

namespace SkillSystem {

void CentralDamageIndicatorManager::SpawnDamageIndicator(int damage, engine::Transform* target, bool isCritical) {
  // A scene without the bus or without this signal drops the report quietly; the hit itself is not
  // affected.
  if (!signalBus || !signalBus->IsDeclared<combat::HitReport>()) return;
  combat::HitReport report;
  report.amount = damage;
  report.combo = true;
  report.critical = isCritical;
  report.color = isCritical ? engine::Color{1, 0, 0, 1} : engine::Color::White();
  // Without a target the position and source keep their defaults, and this flag tells subscribers
  // to draw no number.
  report.number = target != nullptr;
  if (target) {
    report.position = target->position() + engine::Vec3{0, 4, 0};
    report.source = &target->gameObject();
  }
  signalBus->Fire<combat::HitReport>(report);
}

void ArenaFeedbackSwitch::Awake() {
  if (!signalBus) return;
  using namespace sword::events;
  // Each event is connected only if the scene declares it, so a scene with some of them still
  // switches on those.
  if (signalBus->IsDeclared<EnteredArenaEvent>())
    arena_ = signalBus->Connect<EnteredArenaEvent>([this](const EnteredArenaEvent&) { Switch(true); });
  if (signalBus->IsDeclared<EnteredHubEvent>())
    hub_ = signalBus->Connect<EnteredHubEvent>([this](const EnteredHubEvent&) { Switch(false); });
  if (signalBus->IsDeclared<EnteredRunnerEvent>())
    runner_ = signalBus->Connect<EnteredRunnerEvent>([this](const EnteredRunnerEvent&) { Switch(false); });
}

void ArenaFeedbackSwitch::OnDestroy() {
  arena_.Disconnect();
  hub_.Disconnect();
  runner_.Disconnect();
}

void ArenaFeedbackSwitch::Switch(bool on) {
  if (engine::SceneObject* obj = feedback.get()) obj->SetActive(on);
}

}  // namespace SkillSystem
