#pragma once
// Scenes 0 and 1: the publisher's start scene and the loading screen.
namespace engine {
class World;
class Scene;
}  // namespace engine

namespace game {
// Scene 0: the publisher's start scene brings up its services, then loads the loading screen.
void BuildStartScene(engine::World& world, engine::Scene& scene);
// Scene 1: one tip, the version and a filling bar, then the game scene.
void BuildLoadingScene(engine::World& world, engine::Scene& scene);
}  // namespace game
