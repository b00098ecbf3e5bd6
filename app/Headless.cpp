#include "app/Headless.h"

#include "app/Report.h"
#include "app/Signals.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/Game.h"

namespace app {

int RunHeadless(const Options& options) {
  constexpr float kStep = 1.0f / 60.0f;
  engine::World world;
  if (options.seed) engine::Random::Seed(*options.seed);

  game::GameSetup setup;
  setup.dataDir = options.dataDir;
  setup.remoteConfigFile = options.remoteConfig;
  game::Game session(world, setup);
  if (!session.Boot()) return 1;

  long frames = 0;
  if (options.frames)
    frames = *options.frames;
  else if (options.seconds)
    frames = static_cast<long>(*options.seconds * 60.0 + 0.5);
  else
    frames = 60L * 60L * 60L;  // an hour of game time when nothing is asked for
  for (long i = 0; i < frames && !session.quitRequested() && !QuitSignalled(); ++i) world.Step(kStep);
  session.Quit();

  if (!options.report.empty() && !WriteReport(options.report, world, session)) return 1;
  return 0;
}

}  // namespace app
