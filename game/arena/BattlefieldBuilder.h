#pragma once
// Makes a battlefield's scene objects from its layout, under parent: the walkable ground
// (baked for the crowd when it is switched on), the scenery of its arena type, the map
// points and the finish, the boss area with its door and trigger, the enemy root with
// every enemy placed by hand, and the endless floor (switched off) when the layout has one. The objects are injected from the scene's container as any
// object made at run time; without a container no enemies are made (an error says so).
#include "engine/di/Container.h"
#include "game/arena/BattlefieldLayout.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine
class Battlefield;

Battlefield* BuildBattlefield(engine::World& world, engine::di::Container* container, const BattlefieldLayout& layout,
                              engine::SceneObject* parent);
