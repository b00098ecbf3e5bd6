#include "game/arena/ArenaInstaller.h"

#include "game/arena/ArenaLoot.h"
#include "game/arena/ArenaResultPanels.h"

#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/hub/HubManager.h"

void ArenaInstaller::Install(GamePart& scene) {
  auto* cams = scene.Get<CamTransitionHandler>();
  for (const char* id : {"ArenaCharacterJumpOutOfThePortalCam", "ArenaCharacterStartCamFirstEnter",
                         "ArenaCharacterStartCam", "ArenaCharacterFollowCam", "ArenaCharacterBossFightCam"})
    cams->AddVirtualCamera(&cams->gameObject(), id, {0, 25, 480}, {45, 0, 0});

  auto* arena = scene.world.CreateObject("BattleFieldArena");
  arena->transform().SetPosition({0, 0, 500});
  arena->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane,
                                            engine::Color{0.55f, 0.45f, 0.35f, 1});
  arena->SetActive(false);
  scene.Get<HubManager>()->battleFieldArena = arena;
  InstallArenaResultPanels(scene);
  InstallArenaLoot(scene);
}
