#pragma once
// A private virtual X server (Xvfb) for tests that need a real window and real X input.
#include <cstdlib>
#include <memory>
#include <regex>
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
    static const std::regex number("(^|\n)([0-9]+)\n");
    std::smatch m;
    auto found = [&](const std::string& out) { return std::regex_search(out, m, number); };
    if (xvfb_->started() && xvfb_->WaitFor(found, 30)) display_ = ":" + m[2].str();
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
