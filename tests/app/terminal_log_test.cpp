// The game's coloured log lines as the real binary writes them: as colours on a terminal,
// tags and all when piped.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "StoreFixture.h"

namespace {

// Past the loading screen, where the game scene logs its coloured lines.
std::string Command(const testing_support::TempDir& dir) {
  return std::string(TARNWICK_BINARY) + " --headless --seconds 3 --data-dir " + dir.path().string() + "/data";
}

// Output of the command run with stdout and stderr on a new pseudo-terminal.
std::string OnTerminal(const std::string& cmd) {
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) return {};
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string out;
  char buf[4096];
  ssize_t n;
  // The read fails (EIO) once the child has closed the terminal.
  while ((n = read(master, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  close(master);
  waitpid(pid, nullptr, 0);
  return out;
}

std::string Piped(const std::string& cmd) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

TEST(TerminalLogTest, ColourTagsAreColoursOnATerminalAndStayAsTheyAreInAPipe) {
  testing_support::TempDir dir;
  std::string terminal = OnTerminal(Command(dir));
  EXPECT_NE(terminal.find("[info] \x1b[38;2;255;235;4m[["), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("<color="), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("</color>"), std::string::npos) << terminal;

  std::string piped = Piped(Command(dir));
  EXPECT_EQ(piped.find('\x1b'), std::string::npos) << piped;
  int tagged = 0;
  std::istringstream lines(piped);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<color=") == std::string::npos) continue;
    ++tagged;
    // "[level] <color=#RRGGBB>[[Class.Method] ...": the tag stands right after the level.
    EXPECT_EQ(line.rfind("[", 0), 0u) << line;
    EXPECT_NE(line.find("] <color=#"), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("</color>")) << line;
  }
  EXPECT_GT(tagged, 0) << piped;
}

}  // namespace
