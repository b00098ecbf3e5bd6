#include "app/Signals.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int) { quitSignal = 1; }

}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // A launcher may start us with them blocked; one already sent is taken now, as a quit.
  sigset_t quit;
  sigemptyset(&quit);
  sigaddset(&quit, SIGTERM);
  sigaddset(&quit, SIGINT);
  sigprocmask(SIG_UNBLOCK, &quit, nullptr);
}

bool QuitSignalled() { return quitSignal != 0; }

namespace {
// Before the first of this program's static objects is made (they take a few milliseconds),
// so a quit in the first moments after the start is taken as a quit too.
[[gnu::constructor(101)]] void InstallBeforeStaticObjects() { InstallQuitSignals(); }
}  // namespace

}  // namespace app
