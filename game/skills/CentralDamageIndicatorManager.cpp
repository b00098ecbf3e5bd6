#include "game/skills/CentralDamageIndicatorManager.h"

#include "engine/core/SceneObject.h"
#include "game/combat/HitReport.h"

namespace SkillSystem {

void CentralDamageIndicatorManager::SpawnDamageIndicator(int damage, engine::Transform* target, bool isCritical) {
  if (!signalBus || !signalBus->IsDeclared<combat::HitReport>()) return;
  combat::HitReport report;
  report.amount = damage;
  report.combo = true;
  report.critical = isCritical;
  report.color = isCritical ? engine::Color{1, 0, 0, 1} : engine::Color::White();
  report.number = target != nullptr;
  if (target) {
    report.position = target->position() + engine::Vec3{0, 4, 0};
    report.source = &target->gameObject();
  }
  signalBus->Fire<combat::HitReport>(report);
}

}  // namespace SkillSystem
