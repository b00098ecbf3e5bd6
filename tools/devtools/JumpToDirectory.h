#pragma once
// Opens a folder in the desktop's file browser. The opener program is started with the
// folder as its one argument (an argument list, never a shell command line), so a folder
// name with spaces, quotes or shell characters is passed as it is.
#include <string>
#include <vector>

namespace devtools {

class JumpToDirectory {
 public:
  int selectedDirPath = 0;
  std::vector<std::string> dirPaths;

  // The opener's exit code; -1 (error set) when it could not be started or the folder
  // does not exist.
  static int JumpToDir(const std::string& dir, std::string& error, const std::string& opener = "xdg-open");
  // JumpToDir with entry selectedDirPath; -1 when there is no such entry.
  int JumpToSelectedDir(std::string& error, const std::string& opener = "xdg-open") const;
};

}  // namespace devtools
