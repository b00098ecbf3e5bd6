/*
 * Opens the data folder and keeps an exclusive flock on that descriptor, without waiting for it,
 * until the destructor closes it.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace app {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

InstanceLock::Result InstanceLock::Acquire(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::Unlocked;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close, which may overwrite errno.
    int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? Result::InUse : Result::Unlocked;
  }
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return Result::Held;
}

}  // namespace app
