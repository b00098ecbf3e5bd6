#pragma once
// One run of the real game binary (headless unless the arguments say otherwise): its exit
// code (128 + signal when killed) and everything it printed.
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace testing_support {

struct GameRun {
  int exitCode = -1;
  std::string output;
};

inline GameRun RunGameBinary(const std::vector<std::string>& args, const ChildOptions& options = {},
                             double seconds = 120) {
  std::vector<std::string> argv{TARNWICK_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess game(argv, options);
  GameRun run;
  if (auto code = game.Wait(seconds)) run.exitCode = *code;
  run.output = game.output();
  return run;
}

}  // namespace testing_support
