#include "app/Desktop.h"
#include "app/Headless.h"
#include "app/Options.h"
#include "app/Signals.h"

int main(int argc, char** argv) {
  int code = 0;
  auto options = app::ParseOptions(argc, argv, code);
  if (!options) return code;
  app::InstallQuitSignals();
  return options->headless ? app::RunHeadless(*options) : app::RunDesktop(*options);
}
