#pragma once
// SIGTERM and SIGINT ask the running front end to quit, so a killed game still goes
// through its quit path (every component hears OnApplicationQuit, the store closes).
namespace app {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace app
