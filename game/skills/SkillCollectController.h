#pragma once
// A level-up pickup on the battlefield: an orb, or a chest when the remote
// skillCollectItemConfig.isChestEnabled says so (read on the first frame).
// The hero's first touch (others are ignored) disables its collider, plays the haptic and takes
// its marker off the path indicator; then
//   orb    the level-up at once, and the pickup is gone;
//   chest  the hero is made immortal and tireless and stands still (controls, joystick and
//          stamina off), the re-roll button is reset and the lid opens; the opened lid raises
//          CollectChest, which lifts the chest's orb (speed-based, scaled time) and at its top
//          hands the level-up on, gives the hero back and sends "skill_chest_collected".
// The battlefield template "SkillCollectPickup" makes one; fields: skillCollectID (the skill
// map point it stands on), isDedicatedSkills and skillTypes (type names), chestOrbTargetPointY,
// chestOrbMoveToUpSpeed.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/skills/SkillTypes.h"

class ArenaController;
class ArenaCharacterController;
class ArenaCharacterMovementController;
class ArenaCharacterStaminaController;

namespace engine {
class World;
}

namespace SkillSystem {

class PlayerLevelManager;

class SkillCollectController : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr const char* kTemplateName = "SkillCollectPickup";

  PlayerLevelManager* playerLevelManager = nullptr;  // from the container
  ArenaController* arenaController = nullptr;         // from the container
  ArenaCharacterController* arenaCharacterController = nullptr;  // from the container
  ArenaCharacterMovementController* arenaCharacterMovementController = nullptr;  // from the container
  engine::Handle<ArenaCharacterStaminaController> arenaCharacterStaminaController;  // the hero's
  engine::Handle<engine::SceneObject> skillModel;
  engine::Handle<engine::SceneObject> skillCollectOrb;
  engine::Handle<engine::SceneObject> skillCollectChest;
  engine::Handle<engine::SceneObject> chestOrb;
  engine::Handle<engine::ParticleSystem> chestOrbGlow;
  float chestOrbTargetPointY = 2.2f;
  float chestOrbMoveToUpSpeed = 1.5f;
  engine::Handle<engine::Animator> chestAC;
  int skillCollectID = 0;
  bool isDedicatedSkills = false;
  bool isChestEnabled = false;
  std::vector<SkillType> skillTypes;
  // The chest's lid: its opening stands for the chest's opening animation.
  engine::Handle<engine::SceneObject> chestLid;
  float chestOpenTime = 0.5f;

  void CollectOrb();
  void CollectChest();
  bool IsChestOrbRising() const { return chestOrbTween_.IsActive(); }

  void Inject(engine::di::Injector& in) override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void TouchChest();
  void ChestOrbRisen();
  void HeroHeld(bool held);
  engine::tween::Tween chestOrbTween_;
  engine::tween::Tween lidTween_;
};

// Registers "SkillCollectPickup"; idempotent.
void RegisterSkillCollectPickupTemplate();

}  // namespace SkillSystem
