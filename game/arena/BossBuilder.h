#pragma once
// Bosses and their areas as battlefield data places them. A battlefield lists one boss and one
// boss area; the battlefield builder makes the boss under the battlefield's enemy root (it
// becomes the root's boss) and the area (markers, entrance trigger, door, intro) under the
// battlefield's root. The boss and its area find each other on their first frame, so either
// may be built first. Objects are made as any scene object: injection and their first frame
// follow the world's usual order.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "game/foundation/GamePart.h"

namespace engine {
class SceneObject;
}
class ArenaEnemyController;
class BossBase;
class BossArea;

struct BossPlacement {
  std::string bossAsset;  // name of an asset under assets/arena/bosses/ ("BarbarianBoss")
  engine::Vec3 position{0};
  float yawDegrees = 0;
};

// The area's four clamp markers are world points of the battlefield: the bounds are
// min X = minClampPointX.x, max X = maxClampPointX.x, min Z = minClampPointZ.z, max Z = maxClampPointZ.z.
struct BossAreaPlacement {
  engine::Vec3 minClampPointX{0}, maxClampPointX{0}, minClampPointZ{0}, maxClampPointZ{0};
  // The entrance trigger: a box the hero walks into.
  engine::Vec3 triggerPosition{0};
  engine::Vec3 triggerSize{4, 3, 1};
  // The door the intro closes behind the hero: its centre, its yaw and each leaf's time.
  engine::Vec3 doorPosition{0};
  float doorYawDegrees = 0;
  float doorWidth = 4;
  float leftDoorCloseTime = 0.6f;
  float rightDoorCloseTime = 0.6f;
  std::string leftDoorCloseEase = "OutBack";
  std::string rightDoorCloseEase = "OutBack";
  // The intro.
  bool cinematicEnabled = true;
  float bossCameraZoomInTransitionTime = 1.5f;
  float bossCameraZoomOutTransitionTime = 1;
  float bossAnimTime = 2;
  std::string bossCameraTransitionEase = "EaseInOut";
};

// Both throw std::runtime_error naming the field that is missing or of the wrong type.
BossPlacement ReadBossPlacement(const nlohmann::json& placement);
BossAreaPlacement ReadBossAreaPlacement(const nlohmann::json& placement);

// The boss under the enemy root, set as the root's boss; an unknown asset name throws
// std::runtime_error naming it.
BossBase& BuildBoss(GamePart& scene, ArenaEnemyController& root, const BossPlacement& placement);

// The boss area under battlefieldRoot: markers, the entrance trigger (wired to the fight start
// and the intro), the door and the intro controller.
BossArea& BuildBossArea(GamePart& scene, engine::SceneObject& battlefieldRoot, const BossAreaPlacement& placement);

// The report's view of a battlefield's boss, as fields of the arena object: "bossHealth",
// "bossMaxHealth", "bossState" (the pattern state's name, "dead" once dead), "bossFightStarted",
// "bossMeleeAttacking" and "bossCharging". Nothing is written when there is no boss.
void WriteBossReport(const BossBase* boss, nlohmann::json& arena);

// Loads the boss assets, so a malformed one fails at start-up.
void InstallArenaBosses(GamePart& scene);
