/*
 * Turns the trees of a terrain into temporary capsule objects and checks their names, places,
 * sizes and layers, then the bake that uses them. SetUp puts terrain data, a nav mesh surface and
 * the extractor on one object, and the tests add tree kinds and trees before they call the
 * extractor. ExtractTreesFromTerrain and DestroyCachedObjects are tried as separate steps, and
 * ExtractBakeDelete as the whole run.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Terrain.h"
#include "game/ui/ExtractTreeCollidersFromTerrain.h"
#include "support/MathExpect.h"
#include "support/WorldFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::nav::NavMeshObstacle;
using engine::nav::NavMeshObstacleShape;

class ExtractTreeCollidersTest : public testing_support::WorldTest {
 protected:
  SceneObject* terrainObj = nullptr;
  engine::nav::Terrain* terrain = nullptr;
  engine::nav::NavMeshSurface* surface = nullptr;
  ExtractTreeCollidersFromTerrain* extractor = nullptr;

  void SetUp() override {
    terrainObj = world.CreateObject("Terrain");
    // The corner lies at -50 and the size is 100 by 20 by 100, so a normalised tree position of
    // 0.5 in x and z lands on the world origin.
    terrainObj->transform().SetPosition({-50, 0, -50});
    terrainObj->SetLayer(8);
    terrain = terrainObj->AddComponent<engine::nav::Terrain>();
    terrain->terrainData->size = {100, 20, 100};
    surface = terrainObj->AddComponent<engine::nav::NavMeshSurface>();
    extractor = terrainObj->AddComponent<ExtractTreeCollidersFromTerrain>();
  }
  // A tree kind whose source object may carry an obstacle.
  int AddPrototype(const char* name, int layer, NavMeshObstacle* (*obstacle)(SceneObject*)) {
    // The source object is switched off once its obstacle is on, and the extractor must still read
    // the obstacle from it. The returned index is what AddTree expects as its prototype.
    SceneObject* prefab = world.CreateObject(name);
    prefab->SetLayer(layer);
    if (obstacle) obstacle(prefab);
    prefab->SetActive(false);
    terrain->terrainData->treePrototypes.push_back({prefab});
    return static_cast<int>(terrain->terrainData->treePrototypes.size()) - 1;
  }
  void AddTree(int prototype, Vec3 normalised) {
    terrain->terrainData->treeInstances.push_back({normalised, prototype});
  }
};

TEST_F(ExtractTreeCollidersTest, TreesWithObstaclesGetCapsulesNumberedPerKindForTheBakeOnly) {
  int pine = AddPrototype("Pine", 3, [](SceneObject* o) {
    auto* ob = o->AddComponent<NavMeshObstacle>();
    ob->radius = 0.75f;
    return ob;
  });
  int bush = AddPrototype("Bush", 4, nullptr);
  int rock = AddPrototype("Rock", 5, [](SceneObject* o) {
    auto* ob = o->AddComponent<NavMeshObstacle>();
    ob->shape = NavMeshObstacleShape::Box;
    ob->size = {2, 1, 3};
    return ob;
  });
  AddTree(pine, {0.5f, 0, 0.5f});
  AddTree(rock, {0.1f, 0, 0.2f});
  AddTree(bush, {0.3f, 0, 0.3f});
  AddTree(pine, {1, 0.5f, 0});

  // Four trees, but the bush kind carries no obstacle and is left out.
  EXPECT_EQ(extractor->ExtractTreesFromTerrain(), 3);
  ASSERT_EQ(extractor->_createdObjects.size(), 3u);
  // The results are grouped by kind and not by planting order: the rock was planted second yet
  // comes after both pines, and its number starts again at 0.
  SceneObject* pine0 = extractor->_createdObjects[0].get();
  SceneObject* pine1 = extractor->_createdObjects[1].get();
  SceneObject* rock0 = extractor->_createdObjects[2].get();
  EXPECT_EQ(pine0->name(), "Pine0");
  EXPECT_EQ(pine1->name(), "Pine1");
  EXPECT_EQ(rock0->name(), "Rock0");
  EXPECT_EQ(pine0->parent(), terrainObj);
  EXPECT_EQ(pine0->layer(), 8);  // the terrain's: prototype layers are not kept
  testing_support::ExpectNear(pine0->transform().position(), {0, 0, 0});
  // Worked from {1, 0.5, 0}: x = -50 + 1 * 100, y = 0 + 0.5 * 20, z = -50 + 0 * 100.
  testing_support::ExpectNear(pine1->transform().position(), {50, 10, -50});
  // A pine gives its radius on all three axes, while the box-shaped rock gives its size.
  testing_support::ExpectNear(pine0->transform().localScale(), Vec3(0.75f));
  testing_support::ExpectNear(rock0->transform().localScale(), {2, 1, 3});
  EXPECT_EQ(pine0->GetComponent<engine::MeshRenderer>()->mesh, engine::PrimitiveType::Capsule);

  extractor->DestroyCachedObjects();
  EXPECT_TRUE(extractor->_createdObjects.empty());
  // The list is empty at once, but the objects are looked up only after a frame has passed.
  Step();
  EXPECT_EQ(world.Find("Terrain/Pine0"), nullptr);

  terrain->preserveTreePrototypeLayers = true;
  extractor->ExtractTreesFromTerrain();
  EXPECT_EQ(extractor->_createdObjects[0]->layer(), 3);
}

TEST_F(ExtractTreeCollidersTest, BakeSeesTheCapsulesWhichAreGoneAfterwards) {
  int pine = AddPrototype("Pine", 0, [](SceneObject* o) { return o->AddComponent<NavMeshObstacle>(); });
  AddTree(pine, {0.5f, 0, 0.5f});
  AddTree(pine, {0.2f, 0, 0.5f});
  engine::LogCapture log;
  extractor->ExtractBakeDelete();
  EXPECT_EQ(surface->bakeCount(), 1);
  // Two pines, two sources: the capsules existed while the surface baked, although the list is
  // empty again when the call returns.
  EXPECT_EQ(surface->sources().size(), 2u);
  EXPECT_TRUE(extractor->_createdObjects.empty());
  EXPECT_TRUE(log.Contains("2 tree colliders"));
  Step();
  EXPECT_EQ(terrainObj->children().size(), 0u);
}

TEST_F(ExtractTreeCollidersTest, TreesWithoutObstaclesStillBakeAndLogNone) {
  int bush = AddPrototype("Bush", 0, nullptr);
  AddTree(bush, {0.5f, 0, 0.5f});
  engine::LogCapture log;
  extractor->ExtractBakeDelete();
  // Finding no tree to extract must not skip the bake.
  EXPECT_EQ(surface->bakeCount(), 1);
  EXPECT_TRUE(surface->sources().empty());
  EXPECT_TRUE(log.Contains("0 tree colliders"));
}

}  // namespace
