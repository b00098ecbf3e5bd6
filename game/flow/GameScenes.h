#pragma once
// The game's three scenes by build index:
//   0 "Start"   starts the outside-service stand-ins, then loads 1
//   1 "Loading" one tip, the version and a bar, then loads 2
//   2 "Game"    the runner, the hub and the arena together
namespace engine {
class World;
}

namespace game {
// False, with an error logged, when shipped content is malformed.
bool RegisterScenes(engine::World& world);
// The game scene's objects, in the creation order its start-up relies on.
void BuildGameScene(engine::World& world);
}  // namespace game
