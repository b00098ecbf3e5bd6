#pragma once
// The command line of tarnwick-tools, the developer tools that work on the project's files:
//   rename FILE --level NAME [--template T] --name NEW [--style brackets|underscore|square|none]
//          [--offset N] [--append] [--reverse]
//   replace FILE --level NAME [--template T] --find TEXT --with TEXT
//   open-folder [--select N] [--opener PROGRAM] DIR...
// rename and replace rewrite the level file in place (whole or not at all) and print each
// new name. Returns the exit code: 0 done, 1 the work failed, 2 bad arguments.
#include <ostream>
#include <string>
#include <vector>

namespace devtools {
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
}
