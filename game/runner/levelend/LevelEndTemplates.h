#pragma once
// The level end's code-side templates (the road and its rows, blocks, pickups, enemy rows,
// the end arch, the arena pop-up trigger, the level-end sword area and the arena portal)
// and its part of the runner canvas (win, lost, collect, pop-up and pass-to-hub views).
#include <string>

struct GamePart;
class ViewManager;
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace level_end_templates {

inline constexpr const char* kLevelEndRoad = "LevelEndRoad";
inline constexpr const char* kLevelEndHexRow = "LevelEndHexRow";
inline constexpr const char* kLevelEndEnemyGroup = "LevelEndEnemyGroup";
inline constexpr const char* kLevelEndArch = "LevelEndArch";
inline constexpr const char* kArenaPopUpDetector = "ArenaPopUpDetector";
inline constexpr const char* kLevelEndSwordArea = "LevelEndSwordArea";
inline constexpr const char* kRunnerToHubPortal = "RunnerToHubPortal";

void Register();

}  // namespace level_end_templates

// The level end's part of the runner scene: the best-score board (bound for the player),
// the end panels and their views. Runs inside the runner's installer, before the player.
struct LevelEndInstaller {
  static void Install(GamePart& scene);
};
