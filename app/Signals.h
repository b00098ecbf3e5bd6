#pragma once
// SIGTERM and SIGINT ask the running front end to quit, so a killed game still goes
// through its quit path (every component hears OnApplicationQuit, the store closes).
// Installed before the program's static objects are made (and again first thing in main), and
// unblocked if the process was started with them blocked. A signal that comes while the system
// is still loading the program's libraries, before any of its code runs, ends it at once.
namespace app {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace app
