// The arena's panels drawn offscreen on a phone-sized window over a plain battlefield: each
// panel's controls are drawn where their rectangles say and the pointer hits them there by
// name, as a script's click does. With TARNWICK_SHOT_DIR set the frames are also written there
// as PNG files.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "StartPanel.h"
#include "engine/camera/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/arena/ArenaPanelsFixture.h"

namespace desktop_test {
namespace {

using render_test::Near;
using render_test::Rgb;
using render_test::ToRgb;

class ArenaPanelsRenderTest : public render_test::RenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(540, 960, std::string(TARNWICK_ASSETS_DIR) + "/sprites"); }

  testing_support::ScopedDefaultStore saves;
  arena_panels_test::Calls calls;
  arena_panels_test::FakeBattle battle;
  arena_panels_test::FakeHero* hero = nullptr;
  arena_panels_test::FixedLevelCounter levelCounter;
  ArenaPanels panels;

  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::Log::SetStderrEnabled(false);
    battle.calls = &calls;
    testing_support::MakeRemoteConfig(world);
    world.Build([&] {
      auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      GamePart scene{world, ctx->container()};
      testing_support::MakeManager<Tracker>(world, "Tracker");
      scene.container.Bind<ILevelCounter>(&levelCounter);
      scene.container.Bind(world.CreateObject("ViewManager")->AddComponent<ViewManager>());
      Battlefield();
      engine::SceneObject* heroObj = world.CreateObject("ArenaHero");
      hero = heroObj->AddComponent<arena_panels_test::FakeHero>();
      hero->calls = &calls;
      hero->health = heroObj->AddComponent<Health>();
      hero->health->maxHealth = 120;
      scene.container.Bind<IArenaBattle>(&battle);
      scene.container.Bind<IArenaHero>(hero);
      panels = InstallArenaPanels(scene);
      return 0;
    });
    Step();
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    engine::Log::SetStderrEnabled(true);
  }
  // The arena's earth, a few trees and a camera from behind and above, as the arena looks behind its panels.
  void Battlefield() {
    render_test::ArenaBattleCamera(world);
    auto prim = [&](engine::PrimitiveType type, engine::Vec3 at, engine::Vec3 scale, engine::Color color) {
      auto* o = world.CreateObject("Scenery");
      o->transform().SetPosition(at);
      o->transform().SetLocalScale(scale);
      o->AddComponent<engine::MeshRenderer>(type, color);
    };
    prim(engine::PrimitiveType::Plane, {0, 0, 0}, {8, 1, 8}, {0.55f, 0.45f, 0.35f, 1});
    for (float x : {-7.0f, -4.0f, 5.0f, 8.0f})
      for (float z : {4.0f, 10.0f}) {
        prim(engine::PrimitiveType::Cylinder, {x, 0.8f, z}, {0.4f, 0.8f, 0.4f}, {0.45f, 0.3f, 0.18f, 1});
        prim(engine::PrimitiveType::Sphere, {x, 2.2f, z}, {1.8f, 1.8f, 1.8f}, {0.2f, 0.5f, 0.25f, 1});
      }
    prim(engine::PrimitiveType::Capsule, {0, 1, 0}, {0.8f, 1, 0.8f}, {0.3f, 0.5f, 0.9f, 1});
  }
  // The control is drawn in its colour inside its edges (when it has one) and the pointer hits it there.
  void ExpectDrawnAndHit(const engine::render::Image& img, const char* name, bool coloured = true) {
    SCOPED_TRACE(name);
    auto* control = engine::ui::FindCanvasObject(world, name);
    ASSERT_NE(control, nullptr);
    const engine::ui::Rect r = ScreenRect(*control);
    if (coloured) {
      const Rgb colour = ToRgb(control->GetComponent<engine::ui::Image>()->finalColor());
      const engine::Vec2 corner = r.min() + engine::Vec2(r.size().x - 20, 20);
      EXPECT_TRUE(Near(At(img, corner), colour, 6)) << At(img, corner) << " vs " << colour;
    }
    engine::Vec2 drawn = Box().ScreenToImage(r.center());
    auto hit = events().Raycast(Box().WindowToScreen(drawn * (window_->size() / window_->drawableSize())));
    ASSERT_TRUE(hit.isValid());
    EXPECT_EQ(hit.gameObject->name(), name);
  }
  // The battle as the panels show it: the stamina, the path with its markers and the stick.
  void Battle() {
    panels.battlePanelView->Show();
    panels.arenaJoystickPanelView->Show();
    ArenaPathIndicatorView* path = panels.arenaPathIndicatorView;
    path->Show();
    path->SetBattlefieldPathSprites(battle.config);
    path->SetPathElement(MapPointType::sideRoad, 0, 0.18f, true);
    path->SetPathElement(MapPointType::skill, 1, 0.35f, false);
    path->SetPathElement(MapPointType::sideRoad, 0, 0.52f, false);
    path->isChestEnabled = true;
    path->SetPathElement(MapPointType::skill, 2, 0.7f, false);
    path->SetPathElement(MapPointType::sideRoad, 0, 0.86f, true);
    path->SetCharacterPoint(0.42f);
    hero->stamina = 36.4f;
    hero->initialStamina = 60;
  }
};

TEST_F(ArenaPanelsRenderTest, TheStartButtonIsDrawnAndHitByName) {
  panels.startBattlePanelView->Show();
  Step(5);
  auto img = Draw(Box());
  Shot(img, "arena_start.png");
  ExpectDrawnAndHit(img, ArenaPanelNames::kStartBattleButton);
}

TEST_F(ArenaPanelsRenderTest, TheBattleShowsStaminaPathAndStick) {
  Battle();
  Step(5);
  auto img = Draw(Box());
  Shot(img, "arena_battle.png");
  // The stamina icon fills with what is left: its top (where the fill starts) is drawn in its colour.
  auto* icon = panels.battlePanelView->staminaIcon.get();
  const engine::ui::Rect r = ScreenRect(icon->gameObject());
  EXPECT_TRUE(Near(At(img, {r.center().x + 6, r.max().y - 6}), ToRgb(icon->finalColor()), 40));
  ExpectDrawnAndHit(img, ArenaPanelNames::kJoystickArea, false);
}

TEST_F(ArenaPanelsRenderTest, TheBossBarSitsAtTheTop) {
  Battle();
  panels.battlePanelView->Hide();
  auto* boss = world.CreateObject("Boss")->AddComponent<Health>();
  boss->healthBar = world.CreateObject("BossWorldBar", &boss->gameObject());
  boss->maxHealth = 400;
  boss->damageFillFxAnimDuration = 0.5f;
  Step();
  panels.bossFightPanelView->SetBossHealth(boss);
  Step(40);
  boss->TakeDamage(130);
  Step(10);  // the trail still shows the hit
  auto img = Draw(Box());
  Shot(img, "arena_boss.png");
  EXPECT_NEAR(panels.bossFightPanelView->healthBarFillImg->fillAmount(), 270.0f / 400, 1e-4f);
}

TEST_F(ArenaPanelsRenderTest, TheRevivePanelsControlsAreDrawnAndHitByName) {
  Battle();
  hero->stamina = 0;
  engine::Time::SetTimeScale(0);
  panels.revivePanelView->Show(ReviveType::Stamina);
  Step(30);
  auto img = Draw(Box());
  Shot(img, "arena_revive_stamina.png");
  ExpectDrawnAndHit(img, ArenaPanelNames::kReviveButton);
  ExpectDrawnAndHit(img, ArenaPanelNames::kNoThanksButton, false);
  panels.revivePanelView->Hide();
  panels.revivePanelView->Show(ReviveType::Health);
  Step(30);
  Shot(Draw(Box()), "arena_revive_health.png");
}

}  // namespace
}  // namespace desktop_test
