// The blacksmith and hero upgrade panels of the real game, drawn offscreen: their buttons are
// drawn where their rectangles say and the pointer hits them there by name, as a script's
// click does. With TARNWICK_SHOT_DIR set the frames are also written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "StartPanel.h"
#include "StoreFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubManager.h"
#include "game/hub/HubCharacterUpgPanelView.h"

namespace desktop_test {
namespace {

using render_test::Near;
using render_test::Rgb;
using render_test::ToRgb;

class HubPanelsRenderTest : public render_test::RenderTest {
 protected:
  // A phone's proportions, large enough to read the rows.
  static void SetUpTestSuite() { OpenWindow(540, 960); }

  testing_support::TempDir dir;
  std::unique_ptr<game::Game> session;

  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string data = (dir.path() / "data").string();
    std::filesystem::create_directories(data);
    {
      auto store = engine::KeyedStore::Open(data);
      store->SaveInt("playedLevelCount", 3);
      store->SaveFloat("coinAmount", 350);
      store->SaveInt("levelEndSwordIndex", 2);  // the first level-end sword waits to be claimed
      store->SaveInt("Wooden Sword_arenaSwordUpgLevel", 1);
      store->SaveInt("ARENA_DAMAGE", 3);
      store->SaveInt("ARENA_STAMINA", 9);  // dearer than the coins: its rewarded button shows
      store->SaveBool("isBlackSmithPanelAutoScrolledOnce", true);
    }
    game::GameSetup setup;
    setup.dataDir = data;
    session = std::make_unique<game::Game>(world, setup);
    engine::Log::SetStderrEnabled(false);
    ASSERT_TRUE(session->Boot());
    ASSERT_TRUE(StepUntilShown(world, kMergeButton));
  }
  void TearDown() override {
    if (session) session->Quit();
    session.reset();
    engine::Log::SetStderrEnabled(true);
  }
  // Shows a hub panel over the hub canvas, as the hub's areas do, and lets it settle.
  template <class V>
  void OpenPanel() {
    auto* hub = world.FindObjectOfType<HubManager>(true);
    ASSERT_NE(hub, nullptr);
    engine::SceneObject* canvas = hub->hubCanvas.get();
    ASSERT_NE(canvas, nullptr);
    canvas->SetActive(true);
    auto* view = ViewManager::Find()->GetView<V>();
    ASSERT_NE(view, nullptr);
    view->Show();
    Step(150);
  }
  // The button is drawn in its colour inside its edges and the pointer hits it there.
  void ExpectDrawnAndHit(const engine::render::Image& img, const char* name) {
    SCOPED_TRACE(name);
    auto* button = engine::ui::FindCanvasObject(world, name);
    ASSERT_NE(button, nullptr);
    const engine::ui::Rect r = ScreenRect(*button);
    const Rgb colour = ToRgb(button->GetComponent<engine::ui::Image>()->finalColor());
    const engine::Vec2 corner = r.min() + engine::Vec2(14, 14);  // inside any frame drawn over its edge
    EXPECT_TRUE(Near(At(img, corner), colour, 6)) << At(img, corner) << " vs " << colour;
    engine::Vec2 drawn = Box().ScreenToImage(r.center());
    auto hit = events().Raycast(Box().WindowToScreen(drawn * (window_->size() / window_->drawableSize())));
    ASSERT_TRUE(hit.isValid());
    // The label or the price inside a button is no target: the hit is the button itself.
    EXPECT_EQ(hit.gameObject->name(), name);
  }
};

TEST_F(HubPanelsRenderTest, TheBlacksmithScrollsToTheClaimableSwordAndItsRowsAreHitByNameWhereDrawn) {
  OpenPanel<BlackSmithPanelView>();
  auto img = Draw(Box());
  Shot(img, "blacksmith.png");
  ExpectDrawnAndHit(img, "BlackSmithPanelCloseButton");
  ExpectDrawnAndHit(img, "FrostBlade_ClaimButton");
  ExpectDrawnAndHit(img, "KnightSword_UnlockButton");
  ExpectDrawnAndHit(img, "StormBlade_ClaimButton");
  // The first row is scrolled out of the view: the mask keeps it from taking touches.
  auto* first = engine::ui::FindCanvasObject(world, "WoodenSword_UpgradeButton");
  ASSERT_NE(first, nullptr);
  engine::Vec2 drawn = Box().ScreenToImage(ScreenRect(*first).center());
  auto hit = events().Raycast(Box().WindowToScreen(drawn * (window_->size() / window_->drawableSize())));
  EXPECT_FALSE(hit.isValid() && hit.gameObject->name() == "WoodenSword_UpgradeButton");

  // Scrolled back to the top, as a drag does, the first row answers.
  ViewManager::Find()->GetView<BlackSmithPanelView>()->scrollPage->transform().SetLocalPosition({0, -354, 0});
  Step();
  auto top = Draw(Box());
  Shot(top, "blacksmith_top.png");
  ExpectDrawnAndHit(top, "WoodenSword_UpgradeButton");
  ExpectDrawnAndHit(top, "IronSword_UnlockButton");
}

TEST_F(HubPanelsRenderTest, TheHeroPanelsFiveRowsAreDrawnAndTheirButtonsHitByName) {
  OpenPanel<HubCharacterUpgPanelView>();
  auto img = Draw(Box());
  Shot(img, "hero.png");
  ExpectDrawnAndHit(img, "CharacterUpgPanelCloseButton");
  for (const char* name : {"ARENA_DAMAGE_UpgradeButton", "ARENA_MAX_HEALTH_UpgradeButton",
                           "ARENA_MOVEMENT_SPEED_UpgradeButton", "ARENA_CRITICAL_CHANCE_UpgradeButton",
                           "ARENA_STAMINA_RewardedUpgradeButton"})
    ExpectDrawnAndHit(img, name);
}

}  // namespace
}  // namespace desktop_test
