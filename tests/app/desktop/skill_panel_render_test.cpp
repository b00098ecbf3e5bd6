// The skill choice drawn offscreen on the phone-sized window over a plain battlefield: the dim
// darkens the battle, each card settles on its skill's icon and is hit by its name, and the
// re-roll button stands under the owned-skill rows. With TARNWICK_SHOT_DIR set the frame is
// also written there as a PNG file.
#include <gtest/gtest.h>

#include <deque>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Time.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/ViewManager.h"
#include "game/skills/SkillAssets.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillPanelLayout.h"
#include "game/skills/SkillPanelView.h"

namespace desktop_test {
namespace {

using render_test::Near;
using render_test::Rgb;
using namespace SkillSystem;

// Stands in for the arena battle with just the part the skill choice uses: pausing. The paused
// state is not stored but read back from the global time scale, so it agrees with whatever last
// changed that scale. The other calls do nothing or return empty values.
class Battle : public IArenaBattle {
 public:
  void StartBattle() override {}
  void PauseBattle() override { engine::Time::SetTimeScale(0); }
  void ContinueBattle() override { engine::Time::SetTimeScale(1); }
  void StartBossFight() override {}
  void SetArenaBossHealth() override {}
  void FinishBossFight(bool) override {}
  bool BossFightStarted() const override { return false; }
  bool IsBattlePaused() const override { return engine::Time::timeScale() == 0; }
  const BattlefieldConfigSO* GetCurrentBattlefieldConfig() const override { return nullptr; }
  int GetCompleteTimer() const override { return 0; }
  void IncreaseKilledEnemyCountOnBattleField() override {}
  int GetKilledEnemyCountOnBattleField() const override { return 0; }
  void ActivateRewardBar() override {}
};

// A shipped skill's data, owned at a level or not.
class ShippedSkill : public SkillScriptBase {
 public:
  const SkillSoBase* data = nullptr;
  // data is assigned after the component has been created, so it can be passed on here but not in
  // a constructor. It is set before the base Initialize runs, so that the base finds the skill's
  // data in place.
  void Initialize() override {
    skillSo = data;
    SkillScriptBase::Initialize();
  }
  void Execute() override {}
  const SkillSoBase* GetSkillSoBase() const override { return data; }
};

class SkillPanelRenderTest : public render_test::RenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(540, 960, std::string(TARNWICK_ASSETS_DIR) + "/sprites"); }

  Battle battle;
  // A copy for this fixture. The manager is given its address, as the container is given the
  // address of battle, so both must stay alive while the scene uses them.
  SkillContainer container = SkillDataLibrary::Shipped().skillContainer();
  SkillManager* manager = nullptr;
  SkillPanelView* panel = nullptr;

  void SetUp() override {
    RenderTest::SetUp();
    // The base SetUp can skip or fail without ending this one, and then there is no scene to
    // build.
    if (IsSkipped() || HasFatalFailure()) return;
    engine::Log::SetStderrEnabled(false);
    // The order matters: the view manager, the battle and the skill manager are bound first, so
    // they are in the container when BuildSkillPanel receives the scene. The manager gets its
    // skill container before it is bound.
    world.Build([&] {
      auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      GamePart scene{world, ctx->container()};
      scene.container.Bind(world.CreateObject("ViewManager")->AddComponent<ViewManager>());
      scene.container.Bind<IArenaBattle>(&battle);
      manager = world.CreateObject("SkillManager")->AddComponent<SkillManager>();
      manager->skillContainer = &container;
      scene.container.Bind(manager);
      Battlefield();
      panel = BuildSkillPanel(scene);
      return 0;
    });
    Step();
  }
  void TearDown() override {
    // Battle pauses through the global time scale, and the test ends with the choice unanswered.
    // Without this reset a scale of 0 could carry over and freeze the tests that run next.
    engine::Time::SetTimeScale(1);
    engine::Log::SetStderrEnabled(true);
  }
  // A plain green plane under the arena's camera. Its even colour makes the dimming measurable at
  // a single pixel.
  void Battlefield() {
    render_test::ArenaBattleCamera(world);
    auto* ground = world.CreateObject("Ground");
    ground->transform().SetLocalScale({8, 1, 8});
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, engine::Color{0.4f, 0.7f, 0.3f, 1});
  }
  // Adds a skill to the manager's lists. A negative owned value leaves it known but not owned; 0
  // or more makes it active at that level, so 0 is still an owned skill. The object list and the
  // script list grow together and keep the same order.
  void Skill(SkillType type, int owned) {
    auto* s = world.CreateObject(std::string(EnumName(type)), &manager->gameObject())->AddComponent<ShippedSkill>();
    s->data = SkillDataLibrary::Shipped().Find(type);
    manager->allSkillList.emplace_back(&s->gameObject());
    manager->allSkillScriptList.emplace_back(s);
    if (owned < 0) return;
    s->Initialize();
    // Set after Initialize, so the level asked for is the one that stands.
    s->skillLevel = owned;
    manager->activeSkillList.emplace_back(s);
  }
  engine::Vec2 Centre(const char* name) { return ScreenRectOf(engine::ui::FindCanvasObject(world, name)).center(); }
};

TEST_F(SkillPanelRenderTest, TheChoiceDimsTheBattleAndItsCardsSettleOnTheirIcons) {
  // One skill owned at level 1, one at level 0 and one not owned: three in total, one for each of
  // the three cards checked below.
  Skill(SkillType::DaggerSkill, 1);
  Skill(SkillType::HpPowerUp, 0);
  Skill(SkillType::BombSkill, -1);
  const engine::Vec2 ground{540, 80};  // below the choice: nothing but the battle
  // Taken before LevelUp, since afterwards the dim already covers the ground.
  const Rgb before = At(Draw(Box()), ground);
  panel->LevelUp(1, nullptr);
  for (int i = 0; i < 120; ++i) Step();  // two seconds, unscaled
  auto img = Draw(Box());
  Shot(img, "skill_choice.png");
  const Rgb dimmed = At(img, ground);
  // The green left must be under a third of what it was. From 178, for example, 59 passes (177 <
  // 178) and 60 does not.
  EXPECT_LT(dimmed.g * 3, before.g) << before << " dimmed to " << dimmed;
  for (int i = 0; i < 3; ++i) {
    const std::string name = std::string(SkillPanelNames::kChoiceButton) + std::to_string(i);
    SCOPED_TRACE(name);
    // The icon window holds a picture, not only its plain well.
    const engine::Vec2 window = Centre(("SkillIconWindow" + std::to_string(i)).c_str());
    int drawn = 0;
    // Five points in a cross, 30 units apart, are compared with the well's dark colour. Two that
    // differ are enough, so an icon with gaps or dark parts still counts as drawn.
    for (engine::Vec2 d : {engine::Vec2(0, 0), engine::Vec2(-30, 0), engine::Vec2(30, 0), engine::Vec2(0, -30),
                           engine::Vec2(0, 30)})
      drawn += !Near(At(img, window + d), render_test::ToRgb({0.05f, 0.06f, 0.12f, 1}), 10);
    EXPECT_GE(drawn, 2);
    // The centre goes from screen to image pixels, then to window units, because the pointer is
    // measured in the window and not in the drawable.
    auto hit = events().Raycast(Box().WindowToScreen(Box().ScreenToImage(Centre(name.c_str())) *
                                                     (window_->size() / window_->drawableSize())));
    ASSERT_TRUE(hit.isValid());
    // The ray may stop at a part of the card, such as its icon, so the name is taken from the
    // button controller found by climbing from the hit object.
    EXPECT_EQ(hit.gameObject->GetComponentInParent<UIButtonController>()->gameObject().name(), name);
  }
  // Screen y grows upwards, so the lower element has the smaller y.
  EXPECT_LT(Centre(SkillPanelNames::kShuffleButton).y, Centre("SkillOwnedPowerUps").y) << "the re-roll below the rows";
}

}  // namespace
}  // namespace desktop_test
