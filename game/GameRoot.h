#pragma once
// The game's composition root: its three scenes by build index, and the game scene
// assembled from the parts each folder of game/ contributes.
//   0 "Start"   starts the outside-service stand-ins, then loads 1
//   1 "Loading" one tip, the version and a bar, then loads 2
//   2 "Game"    the runner, the hub and the arena together
namespace engine {
class World;
}

namespace game {

// False, with an error logged, when shipped content is malformed.
bool RegisterScenes(engine::World& world);

// The game scene. Each folder's installer (see game/foundation/GamePart.h) runs once, in
// this order, which the scene's start-up relies on (creation order is Awake and Start order):
//   1. foundation    injection context, signal bus and signals, the remote store (first
//                    batch fetched on creation), the storage facade
//   2. flow          level managers, scene managers, game manager, level generator, cameras;
//                    last the asset-mode level set-up, so the first level load and the second
//                    remote batch come before the first frame of every later part
//   3. ui            runner canvas with the interface kit's views
//   4. combat        the hit report on the signal bus, before any fight's targets
//   5. runner        the start screen's upgrade views, the end panels, the runner player with
//                    its drag panel and camera rig (game/runner/RunnerInstaller)
//   6. hub           hub driver, environment, hub canvas, hero upgrade managers
//   7. arena         battlefield and arena camera views
//   8. skills        (nothing yet)
//   9. merge         merge system, button and panel
//  10. monetisation  ads, shop, offers, their buttons and panels
//  11. onboarding    the first-time tour, its caption and camera views (it reads the hub, the
//                    arena, the shop and the offers)
//  12. the root's own: the interface-state table and the bindings of the counter markers
//  13. feedback      the sound, particle and haptic managers, last: the sound manager hears
//                    through the flow's main camera, and the three come after the scene's
//                    parts in the frame's order
// data/ installs nothing: assets load on first use. Every manager is made here, by its
// folder's installer; the accessors (game/foundation/Singleton.h) only find it.
void BuildGameScene(engine::World& world);

}  // namespace game
