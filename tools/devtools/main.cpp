// tarnwick-tools: the developer tools (see DevTools.h).
#include <iostream>

#include "DevTools.h"

int main(int argc, char** argv) {
  return devtools::RunTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
