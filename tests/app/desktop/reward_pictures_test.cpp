// The reward moments' pictures drawn offscreen as the canvas draws them: each reward sprite
// the game's data names (a new sword, a level-end sword, a currency, an outfit) is a picture
// of the thing itself, never a flat rectangle in the image's colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "RenderFixture.h"
#include "engine/ui/Image.h"
#include "game/composition/RewardPictures.h"

namespace desktop_test {
namespace {

using render_test::PixelAt;
using render_test::Rgb;

class RewardPicturesTest : public render_test::RenderTest {
 protected:
  // The picture of a sprite on a plain backing, and the pixels of its rectangle.
  struct Drawn {
    std::set<int> colours;
    int backing = 0, pixels = 0;
  };
  Drawn DrawPicture(const std::string& sprite) {
    auto* canvas = MakeCanvas("Rewards");
    auto* back = MakeImage("Backing", Obj(canvas), {{0, 0}, {1080, 1920}});
    back->SetColor({0.1f, 0.1f, 0.12f, 1});
    auto* image = MakeImage("Reward", Obj(canvas), {{0, 0}, {600, 600}});
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    Step();
    auto img = Draw(Box());
    if (const char* dir = std::getenv("TARNWICK_TEST_PICTURES")) {
      std::string error;
      engine::render::WritePng(std::string(dir) + "/" + sprite + ".png", img, error);
    }
    const engine::ui::Rect r = ScreenRectOf(&image->gameObject());
    world.Destroy(Obj(canvas));
    Step();
    const engine::Vec2 lo = Box().ScreenToImage(r.min()), hi = Box().ScreenToImage(r.max());
    Drawn d;
    for (int y = static_cast<int>(std::min(lo.y, hi.y)); y < static_cast<int>(std::max(lo.y, hi.y)); ++y)
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
        const Rgb c = PixelAt(img, x, y);
        d.colours.insert(c.r << 16 | c.g << 8 | c.b);
        d.backing += render_test::Near(c, {26, 26, 31}, 2);
        ++d.pixels;
      }
    return d;
  }
};

TEST_F(RewardPicturesTest, EachRewardSpriteIsAPictureOfTheThingNotAFlatRectangle) {
  game::RegisterRewardPictures();
  // The win panel's new sword, the level-end sword, the currencies, an outfit on the bar.
  for (const char* sprite : {"bronze_sword", "frostblade", "DollarIcon", "DiamondIcon", "CoinIcon",
                             "SpoilsOfWarIcon", "SkipItIcon", "stickman_knight"}) {
    SCOPED_TRACE(sprite);
    const Drawn d = DrawPicture(sprite);
    ASSERT_GT(d.pixels, 1000);
    EXPECT_GT(d.colours.size(), 12u) << "shaded, in more than one colour";
    EXPECT_GT(d.backing, d.pixels / 20) << "the backing shows around the thing";
    EXPECT_LT(d.backing, d.pixels * 19 / 20) << "the thing is drawn";
  }
  // A name no picture is made for stays the plain rectangle.
  const Drawn none = DrawPicture("no_such_reward");
  EXPECT_LE(none.colours.size(), 2u);
}

}  // namespace
}  // namespace desktop_test
