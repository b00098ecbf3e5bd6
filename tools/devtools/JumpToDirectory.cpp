/*
 * Checks the folder, starts the opener through posix_spawnp and waits for it to end.
 */
#include "JumpToDirectory.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace devtools {

int JumpToDirectory::JumpToDir(const std::string& dir, std::string& error, const std::string& opener) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    error = "no folder " + dir;
    return -1;
  }
  std::string program = opener, path = dir;
  // argv needs writable strings, hence the local copies; the null pointer ends the list.
  char* argv[] = {program.data(), path.data(), nullptr};
  pid_t pid = 0;
  if (int e = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); e != 0) {
    error = "cannot start " + opener + ": " + std::strerror(e);
    return -1;
  }
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR tries again.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) {
      error = "lost " + opener + ": " + std::strerror(errno);
      return -1;
    }
  // Follows the shell's convention for a killed program: signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int JumpToDirectory::JumpToSelectedDir(std::string& error, const std::string& opener) const {
  // Entries count from 0, so with two folders only 0 and 1 pass.
  if (selectedDirPath < 0 || selectedDirPath >= static_cast<int>(dirPaths.size())) {
    error = "no folder at entry " + std::to_string(selectedDirPath);
    return -1;
  }
  return JumpToDir(dirPaths[selectedDirPath], error, opener);
}

}  // namespace devtools
