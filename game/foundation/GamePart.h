#pragma once
// One folder's part of the game scene. The composition root (game/GameRoot.cpp) calls each
// folder's installer once, in its fixed order, while the scene is built. An installer
// 1. creates its folder's objects and components,
// 2. binds in the scene's container what other folders take from it (by injection, or
//    from the container while they install),
// 3. hooks its objects onto those of the folders installed before it, taken from the
//    container where their own installers bound them.
// It never names a folder above its own: what it needs from above comes as an interface
// the higher folder binds, or as a signal on the bus.
// Injection runs when the scene's construction closes, before any Awake, so an installer
// may wire fields of objects made by earlier installers until then.
#include "engine/di/Container.h"

namespace engine {
class World;
}

struct GamePart {
  engine::World& world;
  engine::di::Container& container;

  // What an earlier installer bound; an error naming the type when nothing is.
  template <class T>
  T* Get() const {
    return container.Resolve<T>();
  }
};
