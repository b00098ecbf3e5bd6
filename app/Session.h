#pragma once
// One run of the game as both front ends drive it: the world set up from the command line
// (seed, device, screen, input script), the game booted, scripted input fed before each
// frame step, and at the end the quit path and the --report file.
#include <memory>
#include <optional>

#include "app/InputScript.h"
#include "app/InstanceLock.h"
#include "app/Options.h"
#include "engine/core/World.h"

namespace game {
class Game;
}

namespace app {

class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  // False (with a line on stderr and the exit code to use) when another game runs on the
  // data folder or the input script is bad (2), or the game cannot boot (1).
  bool Start(int& exitCode);
  // Delivers the input script's events that are due; false when the script stops the run.
  bool BeforeStep();
  // The game asked to quit, or a quit signal arrived.
  bool quitRequested() const;
  // Runs the quit path and writes the report; returns exitCode, or 1 when the report fails.
  int Finish(int exitCode);

  engine::World& world() { return world_; }

 private:
  const Options& options_;
  InstanceLock lock_;
  std::optional<InputScript> input_;
  engine::World world_;
  std::unique_ptr<game::Game> game_;
};

}  // namespace app
