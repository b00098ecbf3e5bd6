#pragma once
// Keeps the skills with the hero: every skill object is a child of the skill manager's object,
// and each frame that object is put at the hero's position (not its rotation).
// SkillParentInstaller binds one controller in the container; SkillParentTicker calls its
// Initialize on its first frame and its Tick after each frame's updates (our container has no
// initialise or per-frame interfaces of its own).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/SceneContext.h"
#include "game/arena/ArenaContracts.h"

namespace SkillSystem {

class SkillManager;

class SkillParentController {
 public:
  engine::Handle<SkillManager> skillManager;
  engine::Transform* skillParent = nullptr;
  IArenaHero* character = nullptr;
  engine::Transform* characterTransform = nullptr;

  void Initialize();
  void Tick();
};

class SkillParentInstaller : public engine::di::Installer {
 public:
  SkillParentInstaller(SkillManager* manager, IArenaHero* hero) : manager_(manager), hero_(hero) {}
  void InstallBindings() override;

 private:
  SkillManager* manager_;
  IArenaHero* hero_;
};

class SkillParentTicker : public engine::Component {
 public:
  SkillParentController* controller = nullptr;  // the container's, which lives with the scene
  void Start() override;
  void LateUpdate() override;
};

}  // namespace SkillSystem
