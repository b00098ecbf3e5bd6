#include "app/Headless.h"

#include <limits>

#include "app/Session.h"

namespace app {

namespace {

// Whole frames of 1/60 s; more than a long counts (or NaN) is as good as forever, and converting
// it would be undefined.
long FramesFor(double seconds) {
  double frames = seconds * 60.0 + 0.5;
  return frames < static_cast<double>(std::numeric_limits<long>::max()) ? static_cast<long>(frames)
                                                                         : std::numeric_limits<long>::max();
}

}  // namespace

int RunHeadless(const Options& options) {
  constexpr float kStep = 1.0f / 60.0f;
  Session run(options);
  int exitCode = 0;
  if (!run.Start(exitCode)) return exitCode;

  long frames = 0;
  if (options.frames)
    frames = *options.frames;
  else if (options.seconds)
    frames = FramesFor(*options.seconds);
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
