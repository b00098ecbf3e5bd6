/*
 * Registers a template builder and checks that Instantiate runs it with the given parent and
 * fields, and that Awake waits until the fields and position are set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace {
using testing_support::WorldTest;

// Copies its state in Awake, so a test can tell what was set by then.
struct Speed : engine::Component {
  float speed = 1;
  float seenInAwake = -1;
  engine::Vec3 posInAwake{};
  void Awake() override {
    seenInAwake = speed;
    posInAwake = transform().position();
  }
};

class TemplatesTest : public WorldTest {
 protected:
  void SetUp() override {
    engine::Templates::Register("Runner", [](engine::World& w, engine::SceneObject* parent, const nlohmann::json& f) {
      auto* root = w.CreateObject("Runner", parent);
      auto* s = root->AddComponent<Speed>();
      // Runs after AddComponent, yet Awake must see the result. The default 5 differs from the
      // member's 1, so a reading of 1 would mean Awake ran too early.
      s->speed = f.value("speed", 5.0f);
      w.CreateObject("Sword", root);
      return root;
    });
  }
};

TEST_F(TemplatesTest, InstantiateBuildsTreeAndFieldsPrecedeAwake) {
  auto* parent = world.CreateObject("Level");
  auto* a = engine::Templates::Instantiate(world, "Runner", parent);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_NE(a->transform().Find("Sword"), nullptr);
  EXPECT_EQ(a->GetComponent<Speed>()->seenInAwake, 5.0f);
  auto* b = engine::Templates::Instantiate(world, "Runner", nullptr, nlohmann::json{{"speed", 9}});
  EXPECT_EQ(b->GetComponent<Speed>()->seenInAwake, 9.0f);
  // This overload takes a pose in place of a parent.
  auto* c = engine::Templates::Instantiate(world, "Runner", {1, 2, 3}, engine::Identity());
  EXPECT_EQ(c->GetComponent<Speed>()->posInAwake, engine::Vec3(1, 2, 3));
}

TEST_F(TemplatesTest, UnknownTemplateLogsAndReturnsNull) {
  engine::LogCapture log;
  EXPECT_EQ(engine::Templates::Instantiate(world, "Nope"), nullptr);
  EXPECT_TRUE(log.Contains("There is no template named 'Nope'"));
}

}  // namespace
