#pragma once
// The foundation's part of the game scene, installed first:
// - creates the scene's injection context with the signal bus, the five game signals and
//   the shared play-scene cycle controller (EventInstaller), the pointer input, the
//   remote-configuration store (it fetches its first batch on creation, before anyone
//   reads a block), the storage facade (on its own object: it survives scene loads) and
//   the analytics facade;
// - binds the remote store and the storage and analytics facades.
#include "engine/di/SceneContext.h"
#include "game/foundation/GamePart.h"

struct FoundationInstaller {
  // The context every later part binds into; injection of the scene's objects runs from it.
  static engine::di::SceneContext& CreateContext(engine::World& world);
  static void Install(GamePart& scene);
};
