/*
 * Draws the purchase card from the state the store holds at this moment and keeps nothing between
 * frames. The batch is opened with a pixel projection whose origin is bottom left, then boxes and
 * text go in back to front, so each piece covers what came before it.
 */
#include "engine/render/StoreOverlay.h"

#include <cstdio>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/services/AppStore.h"

namespace engine::render {

namespace {

constexpr Vec4 kShade{0.02f, 0.03f, 0.05f, 0.78f};
constexpr Vec4 kCardColour{0.97f, 0.97f, 0.95f, 1};
constexpr Vec4 kInkColour{0.12f, 0.13f, 0.17f, 1};
constexpr Vec4 kMutedColour{0.45f, 0.47f, 0.52f, 1};
constexpr Vec4 kStoreBlue{0.18f, 0.42f, 0.86f, 1};
constexpr Vec4 kBuyGreen{0.20f, 0.68f, 0.36f, 1};
constexpr Vec4 kCancelGrey{0.55f, 0.57f, 0.62f, 1};

struct CardPainter : OverlayPainter {
  // A card rectangle (normalised, origin top left) in the overlay's pixels (origin bottom left).
  void Rect(const services::AppStore::CardRect& r, Vec2 s, Vec4 colour, Vec2& lo, Vec2& hi) {
    // The y axis flips, so the rectangle's lower edge y1 gives lo.y: on a screen 1000 high, y0 =
    // 0.7 and y1 = 0.8 become 200 to 300.
    lo = {s.x * r.x0, s.y * (1 - r.y1)};
    hi = {s.x * r.x1, s.y * (1 - r.y0)};
    Box(lo, hi, colour);
  }
};

}  // namespace

void DrawStoreOverlay(World& world, QuadBatch& batch, const Font& font, const Texture& atlas, const Letterbox& box) {
  const auto* store = world.FindService<services::AppStore>();
  if (!store || !store->isAsking()) return;
  const Vec2 s = box.screenSize();
  batch.Begin(glm::ortho(0.0f, s.x, 0.0f, s.y, -1.0f, 1.0f));
  batch.SetClip(std::nullopt);
  batch.SetTexture(atlas);
  CardPainter p{{batch, font}};
  const services::Product* product = store->productAsked();
  // Text sizes and offsets are in units of a 1080-pixel short side: a 540 x 960 screen gives u =
  // 0.5, so a size of 64 draws at 32.
  const float u = std::min(s.x, s.y) / 1080.0f;
  p.Box({0, 0}, s, kShade);
  const Vec2 lo{s.x * 0.08f, s.y * 0.2f}, hi{s.x * 0.92f, s.y * 0.68f};
  p.Box(lo, hi, kCardColour);
  p.Box({lo.x, hi.y - 150 * u}, hi, kStoreBlue);
  const float cx = s.x / 2;
  p.Line("STORE", 64 * u, FontStyle::Bold, cx, hi.y - 100 * u, kCardColour);
  p.Line("Confirm your purchase", 44 * u, FontStyle::Regular, cx, hi.y - 215 * u, kMutedColour);
  p.Line(product ? product->title : std::string(), 72 * u, FontStyle::Bold, cx, s.y * 0.50f, kInkColour);
  char price[32];
  // Without a product the title is empty and the price reads $0.00; snprintf cuts whatever exceeds
  // the buffer.
  std::snprintf(price, sizeof price, "$%.2f", product ? product->price : 0.0);
  p.Line(price, 120 * u, FontStyle::Bold, cx, s.y * 0.44f, kStoreBlue);
  Vec2 a, b;
  // Rect hands back the button's pixel corners in a and b, from which its label is centred.
  p.Rect(services::AppStore::kBuyButton, s, kBuyGreen, a, b);
  p.Line("BUY", 60 * u, FontStyle::Bold, cx, (a.y + b.y) / 2 - 20 * u, kCardColour);
  p.Rect(services::AppStore::kCancelButton, s, kCancelGrey, a, b);
  p.Line("CANCEL", 48 * u, FontStyle::Bold, cx, (a.y + b.y) / 2 - 16 * u, kCardColour);
  batch.End();
}

}  // namespace engine::render
