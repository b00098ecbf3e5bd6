#include "game/skills/SkillsInstaller.h"

#include "engine/core/World.h"
#include "game/skills/CentralDamageManager.h"

void InstallArenaSkills(GamePart& scene) {
  auto* managers = scene.world.CreateObject("CentralSkillManagers");
  auto* damage = managers->AddComponent<SkillSystem::CentralDamageManager>();
  scene.container.BindAs<IArenaDamagePipeline>(damage);
}
