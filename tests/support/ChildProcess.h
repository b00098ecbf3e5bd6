#pragma once
// A child process for end-to-end tests: started with extra environment, its stdout and
// stderr read through one pipe, waited on with a deadline (never a sleep).
#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

struct ChildOptions {
  std::vector<std::string> env;  // NAME=VALUE, added to this process's own
  // Started with SIGTERM and SIGINT blocked, as some launchers do.
  bool quitSignalsBlocked = false;
  // A root child loses its power to write what file modes forbid, so read-only files and
  // folders are read-only to it as to a player.
  bool noFileOverride = false;
};

class ChildProcess {
 public:
  // argv[0] is the program path.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env)
      : ChildProcess(argv, ChildOptions{env}) {}
  ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    envStrings.insert(envStrings.end(), options.env.begin(), options.env.end());
    std::vector<char*> cargv, cenv;
    for (auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    for (auto& e : envStrings) cenv.push_back(const_cast<char*>(e.c_str()));
    cenv.push_back(nullptr);
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    // Blocked before the fork, so a signal sent at once cannot reach the child unblocked.
    sigset_t before;
    if (options.quitSignalsBlocked) pthread_sigmask(SIG_BLOCK, &quit, &before);
    pid_ = fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls from here to exec.
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      if (options.noFileOverride) {
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
        prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
      }
      execve(cargv[0], cargv.data(), cenv.data());
      _exit(127);
    }
    if (options.quitSignalsBlocked) pthread_sigmask(SIG_SETMASK, &before, nullptr);
    close(fds[1]);
    out_ = fds[0];
  }
  ~ChildProcess() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }
  void Signal(int sig) const {
    if (pid_ > 0) kill(pid_, sig);
  }

  // Reads output until done(output) holds or the deadline passes; whether it came.
  bool WaitFor(const std::function<bool(const std::string&)>& done, double seconds) {
    auto until = Deadline(seconds);
    while (!done(output_)) {
      if (ReadSome(until) != Read::Data) return false;
    }
    return true;
  }
  bool WaitForOutput(const std::string& text, double seconds) {
    return WaitFor([&](const std::string& out) { return out.find(text) != std::string::npos; }, seconds);
  }

  // Exit code once the process has ended (reading its output meanwhile), nullopt past the deadline.
  std::optional<int> Wait(double seconds) {
    if (!status_) {
      auto until = Deadline(seconds);
      Read r;
      while ((r = ReadSome(until)) == Read::Data) {
      }
      if (r == Read::Timeout) return std::nullopt;
      int st = 0;
      // Its output closed: the process is ending.
      if (waitpid(pid_, &st, 0) == pid_) status_ = st;
    }
    if (!status_) return std::nullopt;
    return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : 128 + WTERMSIG(*status_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  static Clock::time_point Deadline(double seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  }
  enum class Read { Data, Eof, Timeout };
  Read ReadSome(Clock::time_point until) {
    if (out_ < 0) return Read::Eof;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return Read::Timeout;
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) == 0) return Read::Timeout;
    char buf[4096];
    ssize_t n = read(out_, buf, sizeof buf);
    if (n <= 0) return Read::Eof;
    output_.append(buf, static_cast<std::size_t>(n));
    return Read::Data;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
  std::optional<int> status_;
};

}  // namespace testing_support
