#pragma once
// One data folder, one running game. The lock is an exclusive flock on the data folder itself,
// held until the process ends: the kernel drops it however the process ends, so a killed game
// leaves no stale lock behind, and a folder that cannot be written can still be locked.
#include <string>

namespace app {

class InstanceLock {
 public:
  enum class Result { Held, InUse, Unlocked };

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Held: this process has the folder. InUse: another process has it. Unlocked: the folder
  // cannot be locked at all (cannot be created or opened, or its file system has no locks);
  // the game goes on and the store reports what it can do there.
  Result Acquire(const std::string& dir);

 private:
  int fd_ = -1;
};

}  // namespace app
