// What the simulated ad network has up is drawn over the game: a full-screen card for an
// interstitial or rewarded ad, a strip at the bottom for a shown banner.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/services/Ads.h"

namespace {

using engine::services::AdNetwork;
using engine::services::AdNetworkSettings;

class AdOverlayRenderTest : public render_test::RenderTest {
 protected:
  AdNetwork& Network() {
    AdNetwork& ads = world.Service<AdNetwork>();
    AdNetworkSettings settings;
    settings.adSeconds = 5;
    ads.Configure(settings);
    return ads;
  }
};

TEST_F(AdOverlayRenderTest, AFullScreenAdCoversTheGameAndABannerLiesAtTheBottom) {
  AdNetwork& ads = Network();
  const auto box = Box();
  const render_test::Rgb sky = render_test::ToRgb(renderer().background);
  auto img = Draw(box);
  EXPECT_TRUE(render_test::Near(render_test::PixelAt(img, 5, kHeight - 5), sky));  // nothing up

  ads.LoadBanner(true);
  Step();
  ASSERT_TRUE(ads.isBannerShown());
  img = Draw(box);
  EXPECT_FALSE(render_test::Near(render_test::PixelAt(img, 5, kHeight - 5), sky));  // the strip
  EXPECT_TRUE(render_test::Near(render_test::PixelAt(img, 5, kHeight / 2), sky));   // the game above it

  ads.ShowRewarded("c", "s", "a");
  img = Draw(box);
  // The shade at the edges, the light card in the middle, the game nowhere.
  const render_test::Rgb edge = render_test::PixelAt(img, 3, kHeight / 2);
  const render_test::Rgb card = render_test::PixelAt(img, 40, kHeight / 2);
  EXPECT_LT(edge.r + edge.g + edge.b, 100);
  EXPECT_GT(card.r + card.g + card.b, 700);
  EXPECT_FALSE(render_test::Near(render_test::PixelAt(img, 5, kHeight - 5), sky));
  EXPECT_FALSE(render_test::Near(render_test::PixelAt(img, 5, 5), sky));

  StepSeconds(5.1f);  // closed
  EXPECT_FALSE(ads.isShowingAd());
  img = Draw(box);
  EXPECT_TRUE(render_test::Near(render_test::PixelAt(img, 5, kHeight / 2), sky));
}

}  // namespace
