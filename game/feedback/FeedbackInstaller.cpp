/*
 * Creates one scene object for each feedback manager, attaches the manager as a component and
 * binds that component in the scene's container.
 */
#include "game/feedback/FeedbackInstaller.h"

#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"

void FeedbackInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  scene.container.Bind(world.CreateObject("HapticManager")->AddComponent<HapticManager>());
  scene.container.Bind(world.CreateObject("SFXManager")->AddComponent<SFXManager>());
  scene.container.Bind(world.CreateObject("VFXManager")->AddComponent<VFXManager>());
}
