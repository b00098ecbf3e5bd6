/*
 * Puts the skill manager's transform at the hero's position in every LateUpdate, using the two
 * transforms cached at Start; while either is null, Tick does nothing.
 */
#include "game/skills/SkillParentController.h"

#include "engine/core/SceneObject.h"
#include "game/skills/SkillManager.h"

namespace SkillSystem {

void SkillParentController::Initialize() {
  skillParent = skillManager ? &skillManager->transform() : nullptr;
  characterTransform = character ? &character->HeroTransform() : nullptr;
}

void SkillParentController::Tick() {
  // The manager is scene-long; its handle guards the end of the scene.
  if (!skillManager || !skillParent || !characterTransform) return;
  skillParent->SetPosition(characterTransform->position());
}

void SkillParentInstaller::InstallBindings() {
  // Only the sources are set here; both transforms stay null until the ticker's Start calls
  // Initialize.
  auto controller = std::make_shared<SkillParentController>();
  controller->skillManager = manager_;
  controller->character = hero_;
  container().Bind(controller);
}

void SkillParentTicker::Start() {
  if (controller) controller->Initialize();
}

void SkillParentTicker::LateUpdate() {
  if (controller) controller->Tick();
}

}  // namespace SkillSystem
