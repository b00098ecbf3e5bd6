#pragma once
// SIGTERM and SIGINT ask the running front end to quit, so a killed game still goes
// through its quit path (every component hears OnApplicationQuit, the store closes).
// Installed first thing in main, and unblocked if the process was started with them blocked.
namespace app {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace app
