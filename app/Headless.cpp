#include "app/Headless.h"

#include "app/Session.h"

namespace app {

int RunHeadless(const Options& options) {
  constexpr float kStep = 1.0f / 60.0f;
  Session run(options);
  int exitCode = 0;
  if (!run.Start(exitCode)) return exitCode;

  long frames = 0;
  if (options.frames)
    frames = *options.frames;
  else if (options.seconds)
    frames = static_cast<long>(*options.seconds * 60.0 + 0.5);
  else
    frames = 60L * 60L * 60L;  // an hour of game time when nothing is asked for
  for (long i = 0; i < frames && !run.quitRequested(); ++i) {
    if (!run.BeforeStep()) {
      exitCode = 1;
      break;
    }
    run.world().Step(kStep);
  }
  return run.Finish(exitCode);
}

}  // namespace app
