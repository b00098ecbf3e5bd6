/*
 * Sets up the foundation's scene objects: CreateContext makes the injection context and runs
 * EventInstaller on it, and Install adds the services to the container it is given.
 */
#include "game/foundation/FoundationInstaller.h"

#include "engine/ui/InputModule.h"
#include "game/foundation/EventInstaller.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"

engine::di::SceneContext& FoundationInstaller::CreateContext(engine::World& world) {
  auto* context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
  context->Install<EventInstaller>();
  return *context;
}

void FoundationInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  world.CreateObject("EventSystem")->AddComponent<engine::ui::InputModule>();
  // The three bindings use the component pointers AddComponent returns, so later installers can
  // fetch them with GamePart::Get; the input module is left unbound.
  scene.container.Bind(world.CreateObject("RemoteConfigData")->AddComponent<RemoteConfigData>());
  scene.container.Bind(world.CreateObject("SaveManager")->AddComponent<SaveManager>());
  scene.container.Bind(world.CreateObject("Tracker")->AddComponent<Tracker>());
}
