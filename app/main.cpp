#include <cstdio>

#include "app/Headless.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  int code = 0;
  auto options = app::ParseOptions(argc, argv, code);
  if (!options) return code;
  // The desktop window comes with the front end; until then every run is headless.
  return app::RunHeadless(*options);
}
