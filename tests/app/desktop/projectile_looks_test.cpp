// The projectile skills as a player sees them from the arena's follow camera, drawn offscreen:
// a dagger, a bomb, a boomerang and a falling sword in the air at once, each showing where it
// is, and the bomb's explosion where it lands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "StoreFixture.h"
#include "SceneManagers.h"
#include "engine/camera/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/di/SceneContext.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/combat/CombatInstaller.h"
#include "game/foundation/GameSignals.h"
#include "game/skills/ProjectileSkills.h"
#include "game/skills/SkillsInstaller.h"
#include "game/skills/SkillsFixture.h"

namespace desktop_test {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Skill() opens skills with their own timers off and Run() fires each at its set time, so that
// projectiles of different flight times can be caught in the air in one frame.
class ProjectileLooksTest : public render_test::RenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(540, 960); }

  // A member, so it is in place before SetUp builds anything that might read the store.
  testing_support::ScopedDefaultStore store;
  engine::camera::Camera* camera = nullptr;
  engine::di::SceneContext* ctx = nullptr;
  skills_test::FakeHero* hero = nullptr;
  ArenaEnemyController* root = nullptr;

  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    world.Build([&] {
      auto* cam = world.CreateObject("Main Camera");
      cam->SetTag(engine::camera::kMainCameraTag);
      camera = cam->AddComponent<engine::camera::Camera>();
      // The arena's follow camera over the hero.
      camera->transform().SetPosition({0, 17, -13});
      // From 17 up, a 52 degree pitch meets the ground about 13.3 units ahead. Starting at z =
      // -13, that is almost at the hero's feet.
      camera->transform().SetRotation(engine::Euler({52, 0, 0}));
      auto* ground = world.CreateObject("Ground");
      ground->transform().SetLocalScale({4, 1, 4});
      ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, engine::Color{0.3f, 0.45f, 0.25f, 1});
      ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      ctx->Install<combat::CombatInstaller>();
      // The bus is used unchecked, so the combat installer has to run before this.
      auto* bus = ctx->container().TryResolve<engine::di::SignalBus>();
      bus->DeclareSignal<sword::events::EnteredArenaEvent>();
      bus->DeclareSignal<sword::events::EnteredHubEvent>();
      bus->DeclareSignal<sword::events::EnteredRunnerEvent>();
      testing_support::MakeRemoteConfig(world);
      GamePart part{world, ctx->container()};
      InstallArenaEnemies(part);
      InstallArenaSkills(part);
      auto* heroObj = world.CreateObject("Hero");
      // Faces the camera, so that its throws "forward" (along -forward) go up the screen.
      heroObj->transform().SetEulerAngles({0, 180, 0});
      hero = heroObj->AddComponent<skills_test::FakeHero>();
      auto* body = world.CreateObject("Body", heroObj);
      body->transform().SetLocalPosition({0, 1, 0});
      body->transform().SetLocalScale({0.8f, 1, 0.8f});
      body->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule, engine::Color{0.2f, 0.6f, 1, 1});
      // Bound under the interface, so whatever asks the container for an IArenaHero receives the
      // fake.
      ctx->container().BindAs<IArenaHero>(hero);
      auto* arena = world.CreateObject("ArenaController")->AddComponent<ArenaController>();
      ctx->container().Bind(arena);
      root = &BuildArenaEnemyRoot(part, *world.CreateObject("Battlefield"));
      // The arena and the enemies built below share this one root.
      arena->currentArenaEnemyController = root;
      // The targets stand 7 to 12 units beyond the hero, up the screen from him, and at different
      // distances to the sides.
      for (Vec3 at : {Vec3{-3.5f, 0, 7}, Vec3{3, 0, 9}, Vec3{0.5f, 0, 12}}) {
        ArenaEnemyPlacement p;
        p.enemyAsset = "Barbarian_Lv0";
        p.position = at;
        p.yawDegrees = 180;
        BuildArenaEnemy(part, *root, p);
      }
      return 0;
    });
    Step();
  }

  // A shipped skill on the hero, opened, its timer off: Run fires it at its moment.
  void Skill(const char* name, float fireAt) {
    // Build hands back what its callable returns, here the new skill object parented to the hero.
    SceneObject* obj = world.Build([&] { return engine::Templates::Instantiate(world, name, &hero->gameObject()); });
    Step();
    // Fetched by the base class, so one helper serves every kind of skill.
    auto* skill = obj->GetComponent<SkillSystem::SkillScriptBase>();
    skill->Initialize();
    skill->isEnable = false;
    // The time counts from the first Run, because the frames stepped in this helper do not add to
    // elapsed_.
    fireAt_.push_back({skill, fireAt});
  }
  // Adding a half rounds to the nearest whole frame. With a step of a sixtieth, 0.5 s is 30 frames
  // and 0.32 s, or 19.2, is 19.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
      Step();
      elapsed_ += kDt;
      // Bound by reference, so that setting the time to -1 below is kept in the list and the skill
      // fires once, even over several calls of Run. A skill is fired after the frame that reaches
      // its time: 0.42 s is 25.2 frames, so it fires after the 26th.
      for (auto& [skill, at] : fireAt_)
        if (at >= 0 && elapsed_ >= at) {
          skill->Execute();
          at = -1;
        }
    }
  }

  // Whether hiding the object's renderers changes the picture around where it stands.
  bool ShowsOnScreen(SceneObject& obj, Vec3 at) {
    // No frame is stepped between the two pictures, so nothing moves and the hidden renderers are
    // the only difference.
    const auto with = Draw(Box());
    std::vector<engine::MeshRenderer*> renderers = obj.GetComponentsInChildren<engine::MeshRenderer>();
    for (auto* r : renderers) r->visible = false;
    const auto without = Draw(Box());
    // Switched back on before anything else runs, so later pictures show the object again. Every
    // renderer under it ends up visible, so none should be hidden on purpose beforehand.
    for (auto* r : renderers) r->visible = true;
    const Vec3 s = camera->WorldToScreenPoint(at);
    const engine::Vec2 p = Box().ScreenToImage({s.x, s.y});
    int changed = 0;
    // Looks at a square of 13 by 13 pixels, 169 in all, around the point.
    for (int y = static_cast<int>(p.y) - 6; y <= static_cast<int>(p.y) + 6; ++y)
      for (int x = static_cast<int>(p.x) - 6; x <= static_cast<int>(p.x) + 6; ++x) {
        // Pixels off the picture are skipped, so a point far outside it counts no change and gives
        // false.
        if (x < 0 || y < 0 || x >= with.width || y >= with.height) continue;
        changed += !render_test::Near(render_test::PixelAt(with, x, y), render_test::PixelAt(without, x, y), 6);
      }
    // At least 5 pixels must differ by more than the tolerance, so a stray one is not enough.
    return changed > 4;
  }
  void Save(const char* name) {
    const char* dir = std::getenv("TARNWICK_PROJECTILE_LOOKS_DIR");
    // Leaves before drawing, so the extra frame costs nothing when no directory is set.
    if (!dir) return;
    std::string error;
    engine::render::WritePng(std::string(dir) + "/" + name, Draw(Box()), error);
  }
  template <class P>
  P* Flying() {
    // Gives the first one found, or null when none is in the world, so callers must check.
    auto all = world.FindObjectsOfType<P>();
    return all.empty() ? nullptr : all.front();
  }

  // Each skill with its firing time in seconds; a negative time means it has fired.
  std::vector<std::pair<SkillSystem::SkillScriptBase*, float>> fireAt_;
  float elapsed_ = 0;
};

TEST_F(ProjectileLooksTest, EachProjectileShowsInFlightAndTheBombExplodesWhereItLands) {
  // The times are staggered so that at 0.5 s all four are under way: the dagger for about 0.15 s,
  // the bomb 0.25, the boomerang 0.3 and the sword 0.08.
  Skill("DaggerSkill", 0.35f);
  Skill("BombSkill", 0.25f);
  Skill("BoomerangSkill", 0.2f);
  Skill("FallingSwordSkill", 0.42f);
  Run(0.5f);
  Save("projectiles_in_flight.png");
  auto* dagger = Flying<SkillSystem::DaggerProjectile>();
  auto* bomb = Flying<SkillSystem::BombProjectile>();
  auto* boomerang = Flying<SkillSystem::BoomerangProjectile>();
  auto* sword = Flying<SkillSystem::FallingSwordProjectile>();
  // Fatal, because the lines below dereference all four pointers.
  ASSERT_TRUE(dagger && bomb && boomerang && sword);
  EXPECT_TRUE(ShowsOnScreen(dagger->gameObject(), dagger->transform().position()));
  EXPECT_TRUE(ShowsOnScreen(bomb->gameObject(), bomb->transform().position()));
  EXPECT_TRUE(ShowsOnScreen(boomerang->gameObject(), boomerang->transform().position()));
  // The sword is looked for 2 units above its first child, not at its own root position.
  EXPECT_TRUE(ShowsOnScreen(sword->gameObject(), sword->transform().GetChild(0)->position() + Vec3(0, 2, 0)));

  // Runs on to about 0.82 s, some 0.57 s after the bomb was thrown, and only then reads where it
  // is.
  const Vec3 bombLands = [&] {
    Run(0.32f);
    return bomb->transform().position();
  }();
  Save("bomb_explosion.png");
  SceneObject* blast = world.Find("BombExplosionVfx");
  ASSERT_NE(blast, nullptr);
  // Checked half a unit above the landing point, not on the ground itself.
  EXPECT_TRUE(ShowsOnScreen(*blast, bombLands + Vec3(0, 0.5f, 0)));
  Run(0.3f);
  Save("sword_struck.png");
}

}  // namespace
}  // namespace desktop_test
