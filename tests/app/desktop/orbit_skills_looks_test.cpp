// The orbiting and area skills as a player sees them around the arena hero, drawn offscreen:
// each leaves its own colour on screen (fiery orbs, steel-blue shields, the cyan ground ring,
// the teal companions and their green shot), and the bubble tints the hero. With
// TARNWICK_SHOT_DIR set the frames are also written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Light.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/di/SceneContext.h"
#include "engine/physics/Collider.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/combat/CombatInstaller.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/GameSignals.h"
#include "game/runner/RunnerInstaller.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/skills/OrbitSkills.h"
#include "game/skills/SkillsInstaller.h"

namespace desktop_test {
namespace {

using engine::Vec3;
using render_test::PixelAt;
using render_test::Rgb;

// The overrides have empty bodies, so the tests can register a target without giving it any health
// or damage figures.
class StandingEnemy : public ArenaEnemyBase {
 public:
  void SetEnemyHealth() override {}
  void SetEnemyDamage() override {}
  void TakeDamageOverride(int, bool, float, bool) override {}
};

// Each test draws a frame before it opens its skills and compares later frames with it. That only
// works because the camera stands still: the same pixel then shows the same spot in both pictures.
class OrbitSkillsLooksTest : public render_test::RenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(540, 960); }

  engine::camera::Camera* camera = nullptr;
  engine::SceneObject* hero = nullptr;
  engine::SceneObject* carrier = nullptr;  // the skills ride here, as under the skill manager
  ArenaEnemyController* registry = nullptr;

  void SetUp() override {
    RenderTest::SetUp();
    // A skip or fatal failure in the base SetUp does not end this override by itself, so it has to
    // leave before it touches the world.
    if (IsSkipped() || HasFatalFailure()) return;
    engine::Log::SetStderrEnabled(false);
    world.Build([&] {
      auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      // Installed first, because the signal bus is resolved from this container on the next line
      // and used without a null check.
      ctx->Install<combat::CombatInstaller>();
      auto* signals = ctx->container().TryResolve<engine::di::SignalBus>();
      signals->DeclareSignal<sword::events::EnteredArenaEvent>();
      signals->DeclareSignal<sword::events::EnteredHubEvent>();
      signals->DeclareSignal<sword::events::EnteredRunnerEvent>();
      GamePart scene{world, ctx->container()};
      InstallArenaSkills(scene);
      auto* arena = world.CreateObject("ArenaController")->AddComponent<ArenaController>();
      scene.container.Bind(arena);
      registry = world.CreateObject("Enemies")->AddComponent<ArenaEnemyController>();
      // The arena gets the same registry that Enemy() fills, so an enemy added later in a test is
      // in the list the arena's controller points to.
      arena->currentArenaEnemyController = registry;

      auto* cam = world.CreateObject("Main Camera");
      cam->SetTag(engine::camera::kMainCameraTag);
      camera = cam->AddComponent<engine::camera::Camera>();
      // The arena's follow camera, a little closer: up and behind the hero.
      camera->transform().SetPosition({0, 11, -10});
      // From 11 up and 10 back, a 45 degree pitch meets the ground 11 units ahead, at z = 1, which
      // keeps the hero at the origin near the middle of the picture.
      camera->transform().SetRotation(engine::Euler({45, 0, 0}));
      auto* ground = world.CreateObject("Ground");
      ground->transform().SetLocalScale({4, 1, 4});
      // Unshaded this green is about (77, 115, 64), which passes none of the colour tests below.
      ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, engine::Color{0.3f, 0.45f, 0.25f, 1});
      hero = world.CreateObject("ArenaHero");
      BuildSwordmanModel(world, hero)->transform().SetLocalScale(Vec3(1.25f));
      carrier = world.CreateObject("SkillCarrier");
      return 0;
    });
    Step();
  }

  // Puts the named template under the carrier and starts it. The name must belong to a template
  // whose root object carries Skill, since neither pointer is checked.
  template <class Skill>
  Skill* Open(const char* name) {
    engine::SceneObject* obj = engine::Templates::Instantiate(world, name, carrier);
    auto* skill = obj->GetComponent<Skill>();
    // The new object lives through one frame before Initialize is called on it.
    Step();
    skill->Initialize();
    return skill;
  }
  // The point is on the ground: the capsule's centre is lifted one unit above it.
  void Enemy(Vec3 at) {
    world.Build([&] {
      auto* obj = world.CreateObject("Enemy", &registry->gameObject());
      obj->SetLayer(kArenaEnemyLayer);
      obj->transform().SetPosition(at);
      runner_templates::Prim(world, "Body", obj, engine::PrimitiveType::Capsule, {0, 1, 0}, {0.9f, 1, 0.9f},
                             {0.75f, 0.2f, 0.2f, 1});
      // Registered last, once its layer, place and body are set, so the list receives a finished
      // enemy.
      registry->AddEnemyToAllEnemiesList(obj->AddComponent<StandingEnemy>());
      return 0;
    });
  }
  // Does nothing unless the directory is set. A failed write is ignored, so it cannot fail a test.
  void Save(const engine::render::Image& img, const char* file) {
    if (const char* dir = std::getenv("TARNWICK_SHOT_DIR")) {
      std::string error;
      engine::render::WritePng(std::string(dir) + "/" + file, img, error);
    }
  }
  // Pixels of that colour in img that were not in before.
  static int CountNew(const engine::render::Image& img, const engine::render::Image& before,
                      const std::function<bool(Rgb)>& is) {
    // Both pictures are read at the same coordinates, so they must be the same size. A pixel that
    // passes the colour test in both frames adds nothing; one that passes only in img adds one.
    int n = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) n += is(PixelAt(img, x, y)) && !is(PixelAt(before, x, y));
    return n;
  }
  // For example (230, 120, 40) passes, while a yellow (230, 230, 40) is turned away by the upper
  // limit on green.
  static bool Fiery(Rgb c) { return c.r > 200 && c.g > 70 && c.g < 200 && c.b < 90; }
  static bool SteelBlue(Rgb c) { return c.b > c.r + 50 && c.b > 120 && c.g > 70 && c.g < c.b; }
  // Red must be more than 50 below green, so white and grey fail: (60, 200, 220) passes and (200,
  // 200, 200) does not.
  static bool Cyan(Rgb c) { return c.b > 150 && c.g > 150 && c.r < c.g - 50; }
  // Green and blue must lie close together, as in (40, 150, 140), where they differ by 10.
  static bool Teal(Rgb c) { return c.g > 110 && c.b > 100 && c.r < 90 && std::abs(c.g - c.b) < 45; }
  // Red above 120 here and below 90 in Teal means no pixel can pass both, so a companion's body is
  // never counted as its shot.
  static bool ShotGreen(Rgb c) { return c.g > 200 && c.r > 120 && c.b < 170 && c.g > c.b + 60; }
};

TEST_F(OrbitSkillsLooksTest, EachSkillShowsInItsOwnColours) {
  // Pairs a skill's name, which also labels a failure, with the test for its colour.
  struct Look {
    const char* skill;
    bool (*is)(Rgb);
  };
  Look looks[] = {{"DamageOrbSkill", Fiery}, {"RotatingShieldSkill", SteelBlue}, {"ForceFieldMajorSkill", Cyan},
                  {"CompanionSkill", Teal}};
  // Taken before any skill is opened, so the colours of the hero and the ground cancel out in
  // CountNew.
  auto plain = Draw(Box());
  Open<SkillSystem::DamageOrbSkill>("DamageOrbSkill");
  Open<SkillSystem::RotatingShieldSkill>("RotatingShieldSkill");
  Open<SkillSystem::ForceFieldMajorSkill>("ForceFieldMajorSkill");
  Open<SkillSystem::CompanionSkill>("CompanionSkill");
  Open<SkillSystem::ShortSwordSkill>("ShortSwordSkill");
  StepSeconds(0.5f);
  auto img = Draw(Box());
  Save(img, "orbit_skills.png");
  // Every look is checked on the one shared frame, and a failed expectation does not stop the
  // loop, so each missing skill is reported.
  for (const Look& l : looks) EXPECT_GT(CountNew(img, plain, l.is), 80) << l.skill;
}

TEST_F(OrbitSkillsLooksTest, TheCompanionsShotFliesVisiblyToItsTarget) {
  // The enemy stands before the first picture is drawn, so its body is part of what CountNew
  // leaves out.
  Enemy({4, 0, 5});
  auto before = Draw(Box());
  auto* companions = Open<SkillSystem::CompanionSkill>("CompanionSkill");
  companions->tempTime = companions->currentCooldown;  // shoot on the next frame
  StepSeconds(0.35f);  // turned and launched, on its way
  auto img = Draw(Box());
  Save(img, "companion_shot.png");
  EXPECT_GT(CountNew(img, before, ShotGreen), 10);
}

TEST_F(OrbitSkillsLooksTest, TheBubbleTintsTheHeroWhileShown) {
  auto before = Draw(Box());
  auto* bubble = Open<SkillSystem::ImmunityBubbleSkill>("ImmunityBubbleSkill");
  Step();
  auto shown = Draw(Box());
  Save(shown, "immunity_bubble.png");
  const Vec3 s = camera->WorldToScreenPoint({1.0f, 1.2f, 0});  // beside the hero, inside the bubble
  // The point goes from world to screen to image, and this one pixel is then read in all three
  // frames.
  const engine::Vec2 at = Box().ScreenToImage({s.x, s.y});
  const Rgb a = PixelAt(before, static_cast<int>(at.x), static_cast<int>(at.y));
  const Rgb b = PixelAt(shown, static_cast<int>(at.x), static_cast<int>(at.y));
  // Only blue is compared, and it must rise by at least 16 steps of 255.
  EXPECT_GT(b.b, a.b + 15);
  bubble->CollapseIn();
  // Gives the collapse time to finish, since the next picture must match the one from before the
  // bubble within a tolerance of 3.
  StepSeconds(0.7f);
  const Rgb c = PixelAt(Draw(Box()), static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_TRUE(render_test::Near(a, c, 3));
}

}  // namespace
}  // namespace desktop_test
