#pragma once
// The skills' part of the game scene, installed right after the arena's:
// - one "CentralSkillManagers" object with the damage pipeline (bound as IArenaDamagePipeline),
//   the stat managers (critical chance also bound as IArenaCriticalChance), the damage
//   numbers and combo texts that hear the pipeline's hit reports, and the effect pool;
// - the skill data containers bound as single instances (SkillSystemInstaller);
// - the templates of the passive and the orbiting and area skills, by the names the skill
//   container lists.
#include "engine/di/SceneContext.h"
#include "game/foundation/GamePart.h"

namespace SkillSystem {

// Binds the skill container, the effect container and the experience table.
class SkillSystemInstaller : public engine::di::Installer {
 public:
  void InstallBindings() override;
};

// Registers the passive skills' templates (each names its skill class); idempotent.
void RegisterPassiveSkillTemplates();

}  // namespace SkillSystem

void InstallArenaSkills(GamePart& scene);
