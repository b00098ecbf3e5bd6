#pragma once
// A world with a flat ground under a baked surface, and helpers to add obstacles and agents.
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "support/WorldFixture.h"

namespace testing_support {

class NavTest : public WorldTest {
 protected:
  engine::SceneObject* level = nullptr;
  engine::nav::NavMeshSurface* surface = nullptr;

  void SetUp() override {
    level = world.CreateObject("Level");
    surface = level->AddComponent<engine::nav::NavMeshSurface>();
  }
  // A ground box of width x depth whose top is at y = 0.
  engine::SceneObject* AddGround(float width, float depth, engine::Vec3 centre = {0, 0, 0}) {
    engine::SceneObject* g = world.CreateObject("Ground", level);
    g->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::White());
    g->transform().SetLocalScale({width, 1, depth});
    g->transform().SetPosition(centre + engine::Vec3(0, -0.5f, 0));
    return g;
  }
  // A marked box obstacle standing on the ground.
  engine::SceneObject* AddBlock(engine::Vec3 centre, engine::Vec3 size) {
    engine::SceneObject* b = world.CreateObject("Block", level);
    b->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::White());
    auto* o = b->AddComponent<engine::nav::NavMeshObstacle>();
    o->shape = engine::nav::NavMeshObstacleShape::Box;
    b->transform().SetLocalScale(size);
    b->transform().SetPosition(centre + engine::Vec3(0, size.y * 0.5f, 0));
    return b;
  }
  engine::nav::NavMeshAgent* AddAgent(engine::Vec3 at, const char* name = "Agent") {
    engine::SceneObject* a = world.CreateObject(name);
    a->transform().SetPosition(at);
    return a->AddComponent<engine::nav::NavMeshAgent>();
  }
  engine::nav::NavWorld& nav() { return world.Service<engine::nav::NavWorld>(); }
};

}  // namespace testing_support
