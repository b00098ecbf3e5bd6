#include "app/Desktop.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Signals.h"

int main(int argc, char** argv) {
  // First of all: a quit signal that comes while the flags are read still takes the quit path.
  app::InstallQuitSignals();
  int code = 0;
  auto options = app::ParseOptions(argc, argv, code);
  if (!options) return code;
  return options->headless ? app::RunHeadless(*options) : app::RunDesktop(*options);
}
