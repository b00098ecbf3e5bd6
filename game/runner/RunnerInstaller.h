#pragma once
// The runner's part of the game scene, installed by the composition root right after the
// interface kit. RunnerInstaller::Install builds the start screen's upgrade views and the end
// panels (the win panel with the next-level button, the lost panel with the retry button),
// then creates the runner player (the mover,
// the swerve parent, the body with its swords and companions), the drag panel under the
// runner canvas, the capacity text, and the runner camera rig that carries the three runner
// cameras; it registers the runner's templates and layers, hands the game manager its two
// runner steps and puts the merge board's capacity where the swords read it.
// BuildRunnerPlayer is the player alone, for tests.
#include "engine/core/Handle.h"
#include "game/foundation/GamePart.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

class PlayerController;
class MovementController;
class SwerveTouchController;
class SwordController;
class ComboManager;
class RunnerDamageNumbers;
namespace combat {
class ComboTexts;
}

struct RunnerPlayerParts {
  engine::SceneObject* root = nullptr;  // the player's parent object
  MovementController* mover = nullptr;
  SwerveTouchController* swerve = nullptr;
  PlayerController* player = nullptr;
  SwordController* swords = nullptr;
  ComboManager* combo = nullptr;
  RunnerDamageNumbers* numbers = nullptr;
  combat::ComboTexts* comboTexts = nullptr;
};

RunnerPlayerParts BuildRunnerPlayer(engine::World& world);
// The swordman of coloured primitives, facing +Z, with joint objects the poses turn (Hips,
// LeftLeg, RightLeg, Spine, Head, LeftArm, RightArm); the hub's character is the same man.
engine::SceneObject* BuildSwordmanModel(engine::World& w, engine::SceneObject* parent);
struct RunnerInstaller {
  static void Install(GamePart& scene);
};
