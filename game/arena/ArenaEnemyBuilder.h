#pragma once
// Arena enemies as battlefield data places them. A battlefield lists its enemies as
// placements; the arena's battlefield builder makes one enemy root per battlefield and one
// enemy object under it per placement. Objects are made as any scene object: injection and
// their first frame follow the world's usual order.
//
// An enemy object: ArenaEnemy, its Animator (the enemy controller, clips overridden per kind)
// and PoseDriver, a NavMeshAgent, Health, a solid capsule on a kinematic body; under it the
// model of its kind built of primitives, the stunned effect and the markers. Every object of
// an enemy is on layer kArenaEnemyLayer, so a surface bake can leave enemies out.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/pool/ObjectPool.h"
#include "game/foundation/GamePart.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine
class ArenaEnemy;
class ArenaEnemyController;

inline constexpr int kArenaEnemyLayer = 16;

struct ArenaEnemyPlacement {
  std::string enemyAsset;  // name of an asset under assets/arena/enemies/ ("Barbarian_Lv0")
  engine::Vec3 position{0};  // in the battlefield's space, as the markers
  float yawDegrees = 0;
  bool isPatrolable = false;
  engine::Vec3 patrolBegin{0}, patrolEnd{0};
  bool startAttackingAfterTakeDamage = false;
  int walkingAnimIndex = 0;
  int idleAnimIndex = 0;
  bool setRandomIdleAnim = true;
  float patrolSpeed = 1.5f;
  float patrolLoopStepDelay = 1.f;
};

// Throws std::runtime_error naming the field that is missing, unknown or of the wrong type.
ArenaEnemyPlacement ReadArenaEnemyPlacement(const nlohmann::json& placement);

// The battlefield's enemy registry, on a new child "Enemies" of battlefieldRoot.
ArenaEnemyController& BuildArenaEnemyRoot(GamePart& scene, engine::SceneObject& battlefieldRoot);

// One enemy under the root; an unknown asset name throws std::runtime_error naming it.
ArenaEnemy& BuildArenaEnemy(GamePart& scene, ArenaEnemyController& root, const ArenaEnemyPlacement& placement);

// Declares ArenaEnemyKilledEvent on the scene's signal bus, loads the enemy assets (a bad one
// throws, naming its file and field) and makes the pools of enemy effects.
void InstallArenaEnemies(GamePart& scene);

// The enemies' animator (states "Idle", "Walking", "Run", "Attack", clip slots of the same
// names) and their pose table; null, with the fault logged once, when the file does not read.
std::shared_ptr<const engine::AnimatorController> ArenaEnemyAnimatorController();
std::shared_ptr<const engine::PoseTable> ArenaEnemyPoseTable();

// A hand-held weapon by its name in the enemy asset ("Axe", "Hammer", "Sword") under parent;
// null, with a warning, for a name that has none.
engine::SceneObject* BuildArenaEnemyWeapon(engine::World& world, const std::string& name, engine::SceneObject& parent);

enum class ArenaEnemyEffect { Blood = 0, Die = 1, Destroy = 2 };

// The pools of the enemies' hit, death and destroy bursts (one per scene, bound in the
// container). Each burst plays where it is asked for and goes back to its pool 3 s later.
class ArenaEnemyParticles : public engine::Component {
 public:
  static constexpr float kReturnAfter = 3;
  // tint colours the destroy burst (the enemy's kind); blood and death keep their own.
  engine::SceneObject* Play(ArenaEnemyEffect effect, engine::Vec3 position, engine::Color tint);
  const engine::ObjectPool* pool(ArenaEnemyEffect effect) const { return pools_[static_cast<int>(effect)].get(); }

  void Awake() override;

 private:
  engine::Routine ReturnToPool(engine::Handle<engine::SceneObject> instance, engine::ObjectPool* pool);
  std::unique_ptr<engine::ObjectPool> pools_[3];
};
