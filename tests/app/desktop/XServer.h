#pragma once
// A private virtual X server (Xvfb) for tests that need a real window and real X input.
#include <cstdlib>
#include <memory>
#include <string>

#include "ChildProcess.h"

namespace desktop_test {

using testing_support::ChildProcess;

inline bool OnPath(const std::string& program) {
  std::string cmd = "command -v " + program + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

class XServer {
 public:
  // Empty display() when Xvfb is missing or does not come up.
  XServer() {
    if (!OnPath("Xvfb")) return;
    xvfb_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/env", "Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24",
                                 "-nolisten", "tcp"},
        std::vector<std::string>{});
    // Xvfb writes its display number on a line of its own once it takes connections.
    // (No std::regex: g++ 12 warns inside it in sanitizer builds, and CI builds with -Werror.)
    std::string number;
    auto found = [&](const std::string& out) {
      for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = out.substr(start, end - start);
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
          number = line;
          return true;
        }
      }
      return false;
    };
    if (xvfb_->started() && xvfb_->WaitFor(found, 30)) display_ = ":" + number;
  }
  ~XServer() {
    if (!xvfb_) return;
    xvfb_->Signal(SIGTERM);  // lets it remove its socket and lock file
    xvfb_->Wait(10);
  }
  const std::string& display() const { return display_; }
  std::string log() const { return xvfb_ ? xvfb_->output() : "Xvfb is not installed"; }

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::string display_;
};

}  // namespace desktop_test
