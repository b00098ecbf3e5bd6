// The shop of the real game, drawn offscreen at a phone's proportions: its counters, tabs and
// item buttons are drawn where their rectangles say and the pointer hits them there by name,
// as a script's click does, on every page. With TARNWICK_SHOT_DIR set the frames are also
// written there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "RenderFixture.h"
#include "StartPanel.h"
#include "StoreFixture.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/core/Screen.h"
#include "engine/services/AppStore.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/BundleOfferPopups.h"
#include "game/monetisation/ShopManager.h"

namespace desktop_test {
namespace {

using render_test::Near;
using render_test::Rgb;
using render_test::ToRgb;

// Each test boots a whole game session on its own temporary data folder, inside the world the base
// fixture supplies, while the window is opened once for the suite. Tests therefore start from the
// same saved state, and nothing a test buys or opens carries over to the next through the save.
class ShopRenderTest : public render_test::RenderTest {
 protected:
  static void SetUpTestSuite() { OpenWindow(540, 960, TARNWICK_SOURCE_DIR "/assets/sprites"); }  // as the game draws

  testing_support::TempDir dir;
  std::unique_ptr<game::Game> session;

  void SetUp() override {
    RenderTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // asked about here before a game is booted. TearDown still runs after this early return, which
    // is why it checks session for null.
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string data = (dir.path() / "data").string();
    std::filesystem::create_directories(data);
    {
      // The store lives in its own scope, so this handle is gone before the game boots on the same
      // folder and reads the two counters.
      auto store = engine::KeyedStore::Open(data);
      store->SaveInt("playedLevelCount", 1);
      store->SaveInt("enteredHubCount", 1);  // the hub's items are shown too
    }
    game::GameSetup setup;
    setup.dataDir = data;
    session = std::make_unique<game::Game>(world, setup);
    engine::Log::SetStderrEnabled(false);
    ASSERT_TRUE(session->Boot());
    // Boot alone does not put the level on screen. Waiting for the merge button gives the tests a
    // known starting point, whatever number of frames the start takes.
    ASSERT_TRUE(StepUntilShown(world, kMergeButton));
  }
  // The session is quit before it is destroyed, and logging to stderr is switched back on because
  // that switch is global and would otherwise stay off for later tests.
  void TearDown() override {
    if (session) session->Quit();
    session.reset();
    engine::Log::SetStderrEnabled(true);
  }
  // Checks one button in two independent ways: the frame shows its colour near a corner, and a
  // pointer at its centre reaches it. The ASSERTs return from this helper alone, so a missing
  // button is reported under its traced name and the caller goes on to the next one.
  void ExpectDrawnAndHit(const engine::render::Image& img, const char* name) {
    SCOPED_TRACE(name);
    auto* button = engine::ui::FindCanvasObject(world, name);
    ASSERT_NE(button, nullptr);
    const engine::ui::Rect r = ScreenRect(*button);
    // The expected colour is read from the live Image, not written down here, so a tab that is
    // tinted while selected is still compared with its present colour.
    const Rgb colour = ToRgb(button->GetComponent<engine::ui::Image>()->finalColor());
    // The sample lies 10 units in from the corner, past the very edge and away from a label or
    // picture in the middle. A button smaller than that would be sampled outside itself.
    const engine::Vec2 corner = r.min() + engine::Vec2(10, 10);
    EXPECT_TRUE(Near(At(img, corner), colour, 6)) << At(img, corner) << " vs " << colour;
    engine::Vec2 drawn = Box().ScreenToImage(r.center());
    // The pointer works in window units while the frame is in drawable pixels, hence the scaling.
    // With a drawable twice the window's size, image pixel 200 becomes window position 100.
    // Without it the ray would land elsewhere on such displays.
    auto hit = events().Raycast(Box().WindowToScreen(drawn * (window_->size() / window_->drawableSize())));
    ASSERT_TRUE(hit.isValid());
    // The object that is hit must be the button itself. A panel lying over it, or a child that
    // catches the pointer, fails here even though the colour was right.
    EXPECT_EQ(hit.gameObject->name(), name);
  }
};

TEST_F(ShopRenderTest, EveryPageIsDrawnAndItsButtonsAreHitByNameWhereDrawn) {
  // Whatever the level's start shows first (the merge panel, an offer) is left for the start panel.
  Managers::UIManager::I()->SetState(Managers::UIState::Init);
  Step(30);
  ShopManager::I()->ShowShopContainer();
  Step(60);
  // The frame is handed to Shot before the assertion, so a shop that failed to open still leaves a
  // picture to look at.
  Shot(Draw(Box()), "shop_open.png");
  ASSERT_TRUE(ShopManager::I()->IsShopOpen());
  struct Page {
    const char* tab;
    const char* shot;
    std::vector<const char*> buttons;
  };
  const std::vector<Page> pages = {
      {"BundleTab", "shop_bundles.png", {"Bundle9Button", "Bundle10Button"}},
      {"SkipItTab", "shop_tickets.png", {"SkipItPack1Button", "SkipItPack2Button", "SkipItPack3Button"}},
      {"CharacterTab", "shop_heroes.png", {"CharacterCard1Button", "CharacterCard2Button"}},
      {"MoneyTab", "shop_money.png", {"MoneyPack1Button", "CoinPack1Button", "MoneyPack2Button", "CoinPack2Button"}},
  };
  for (const Page& page : pages) {
    // Tabs are changed by a click on their name, as a script would do it, so a tab that cannot be
    // clicked stops the test. The frames stepped next give the page time to settle before it is
    // drawn.
    ASSERT_TRUE(engine::ui::ClickByName(world, page.tab));
    Step(40);
    // One frame serves the close button, the tab and the page's buttons. Nothing may step between
    // this draw and the checks, or the live rectangles and colours could move away from the image.
    auto img = Draw(Box());
    Shot(img, page.shot);
    ExpectDrawnAndHit(img, "ShopCloseButton");
    ExpectDrawnAndHit(img, page.tab);
    for (const char* b : page.buttons) ExpectDrawnAndHit(img, b);
  }
}

TEST_F(ShopRenderTest, TheSwordBundlesShowTheirSwordAndTheHeroesTurnOnTheirStands) {
  Managers::UIManager::I()->SetState(Managers::UIState::Init);
  Step(30);
  ShopManager::I()->ShowShopContainer();
  Step(30);
  // A picture is drawn where it stands when its middle is neither the card's colour nor empty.
  auto expectPicture = [&](const engine::render::Image& img, const char* name) {
    SCOPED_TRACE(name);
    auto* picture = engine::ui::FindCanvasObject(world, name);
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->activeInHierarchy());
    EXPECT_FALSE(picture->GetComponent<engine::ui::Image>()->sprite().empty());
    const engine::ui::Rect r = ScreenRect(*picture);
    int drawn = 0;
    // Samples a grid of 25 points between 30% and 70% of the rectangle; in one 200 wide the first
    // column is 60 in. Three points off the card's colour are enough, since a slim picture leaves
    // much of the card visible.
    for (float fy : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f})
      for (float fx : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
        const Rgb p = At(img, r.min() + r.size() * engine::Vec2(fx, fy));
        if (!Near(p, Rgb{36, 41, 66}, 10)) ++drawn;
      }
    EXPECT_GE(drawn, 3) << "the picture is drawn, not the bare card";
  };
  auto* page = engine::ui::FindCanvasObject(world, "BundlePage")->GetComponent<engine::ui::ScrollRect>();
  for (auto [at, shot, picture] : {std::tuple{0.0f, "shop_sword_pack.png", "Bundle7SwordPicture"},
                                   std::tuple{0.45f, "shop_premium_pack.png", "Bundle1SwordPicture"}}) {
    // The page is scrolled to a different place for each picture because the samples come from the
    // frame, so the picture has to lie inside it when it is drawn.
    page->SetVerticalNormalizedPosition(at);
    Step(10);
    auto img = Draw(Box());
    Shot(img, shot);
    expectPicture(img, picture);
  }

  // The sword bundles' pop-up shows the sword too.
  ShopManager::I()->HideShopContainer();
  auto* popup = ViewManager::I()->GetView<BundleOneOfferView>();
  ASSERT_NE(popup, nullptr);
  popup->Show();
  Step(40);
  {
    auto img = Draw(Box());
    Shot(img, "offer_premium_pack.png");
    expectPicture(img, "Bundle1OfferButtonSwordPicture");
  }
  popup->Hide();
  Step(30);
  ShopManager::I()->ShowShopContainer();
  Step(10);

  ASSERT_TRUE(engine::ui::ClickByName(world, "CharacterTab"));
  Step(20);
  auto* hero = engine::ui::FindCanvasObject(world, "CharacterCard1Picture")->GetComponent<engine::ui::Image>();
  // This is a copy of the sprite's name, kept to compare with the name 40 frames later. The check
  // needs a step count that does not end on the same sprite again, so mind this when changing the
  // turning speed or the count.
  const std::string facing = hero->sprite();
  Step(40);
  EXPECT_NE(hero->sprite(), facing) << "the stand has turned";
  ASSERT_TRUE(engine::ui::ClickByName(world, "CharacterCard1StatsButton"));
  Step(40);
  auto img = Draw(Box());
  Shot(img, "shop_hero_stats.png");
  expectPicture(img, "CharacterCard1Picture");
  ExpectDrawnAndHit(img, "CharacterCard1StatsButton");
  auto* year = engine::ui::FindCanvasObject(world, "CharacterCard1Stat3");
  ASSERT_NE(year, nullptr);
  EXPECT_TRUE(year->activeInHierarchy()) << "the stat lines have folded out";
  // Screen y grows upwards, so the button's lower edge must be above the upper edge of the stat
  // line. Touching edges would fail, as the comparison is strict.
  EXPECT_GT(ScreenRect(*engine::ui::FindCanvasObject(world, "CharacterCard1StatsButton")).min().y,
            ScreenRect(*year).max().y)
      << "below the button";
}

TEST_F(ShopRenderTest, APurchaseInTheWindowWaitsOnTheStoresCardAndItsButtonsAnswerWhereDrawn) {
  Managers::UIManager::I()->SetState(Managers::UIState::Init);
  Step(30);
  ShopManager::I()->ShowShopContainer();
  ASSERT_TRUE(engine::ui::ClickByName(world, "SkipItTab"));
  Step(30);
  auto& store = world.Service<engine::services::AppStore>();
  engine::services::AppStoreSettings settings;
  // With this setting a purchase stays open until the card is answered. It has to be configured
  // before the pack is clicked, or there would be no open question to look at.
  settings.askOnCard = true;
  store.Configure(settings);
  auto* tickets = CurrencySystem::CurrencyManager::I();
  const float before = tickets->GetCurrentSkipItAmount();
  ASSERT_TRUE(engine::ui::ClickByName(world, "SkipItPack1Button"));
  Step(5);
  ASSERT_TRUE(store.isAsking());
  auto img = Draw(Box());
  Shot(img, "store_card.png");
  // The card's buttons are drawn where the store takes presses for them (normalised, top left).
  auto centre = [&](const engine::services::AppStore::CardRect& r) {
    // Turns a card rectangle, normalised with y downwards, into a screen point with y upwards. On
    // a screen 1920 high, a rectangle from 0.6 to 0.7 has its middle at 0.65, which gives (1 -
    // 0.65) * 1920 = 672.
    const engine::Vec2 s = engine::ScreenOf(world).size();
    return engine::Vec2{(r.x0 + r.x1) / 2 * s.x, (1 - (r.y0 + r.y1) / 2) * s.y};
  };
  // Sampled 150 units left of the centre, to read the button's plain green beside its label.
  const Rgb buy = At(img, centre(engine::services::AppStore::kBuyButton) + engine::Vec2(-150, 0));
  EXPECT_TRUE(Near(buy, Rgb{51, 173, 92}, 12)) << buy;
  EXPECT_EQ(tickets->GetCurrentSkipItAmount(), before) << "nothing before the player answers";
  // PressCard takes the store's own normalised coordinates, so here y is not flipped as it was for
  // the frame. The height comes from the button's rectangle, so the press follows the button if it
  // is moved up or down.
  store.PressCard({0.5f, (engine::services::AppStore::kBuyButton.y0 + engine::services::AppStore::kBuyButton.y1) / 2});
  Step(3);
  EXPECT_FALSE(store.isAsking());
  EXPECT_EQ(tickets->GetCurrentSkipItAmount(), before + 5);
}

}  // namespace
}  // namespace desktop_test
