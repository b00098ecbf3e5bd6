#pragma once
// The game scene's installer: the signal bus with the five game signals, and the one
// play-scene cycle controller shared by the hub, the next-level button and the runner
// multiplier bar.
#include "engine/di/SceneContext.h"

class EventInstaller : public engine::di::Installer {
 public:
  void InstallBindings() override;
};

// An installer asset of the hub and arena data; it binds nothing.
class HubArenaSOInstaller : public engine::di::Installer {
 public:
  void InstallBindings() override {}
};
