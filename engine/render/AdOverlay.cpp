#include "engine/render/AdOverlay.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/services/Ads.h"
#include "engine/services/AppStore.h"

namespace engine::render {

namespace {

struct Painter {
  QuadBatch& batch;
  const Font& font;

  void Box(Vec2 lo, Vec2 hi, Vec4 colour) {
    const Vec2 w = font.atlas().whiteUv;
    batch.Quad({{{lo.x, lo.y, 0}, w, colour}, {{lo.x, hi.y, 0}, w, colour}, {{hi.x, hi.y, 0}, w, colour},
                {{hi.x, lo.y, 0}, w, colour}});
  }
  // One line centred on x with its baseline at y.
  void Line(const std::string& text, float size, FontStyle style, float x, float y, Vec4 colour) {
    const float width = font.Measure(text, size, style);
    font.Layout(text, size, style, {x - width / 2, y}, [&](const GlyphQuad& q) {
      batch.Quad({{{q.p0.x, q.p0.y, 0}, q.uv0, colour},
                  {{q.p0.x, q.p1.y, 0}, {q.uv0.x, q.uv1.y}, colour},
                  {{q.p1.x, q.p1.y, 0}, q.uv1, colour},
                  {{q.p1.x, q.p0.y, 0}, {q.uv1.x, q.uv0.y}, colour}});
    });
  }
};

constexpr Vec4 kShade{0.05f, 0.06f, 0.09f, 1};
constexpr Vec4 kCard{0.97f, 0.97f, 0.95f, 1};
constexpr Vec4 kInk{0.12f, 0.13f, 0.17f, 1};
constexpr Vec4 kMuted{0.45f, 0.47f, 0.52f, 1};
constexpr Vec4 kInterstitial{0.93f, 0.55f, 0.13f, 1};
constexpr Vec4 kRewarded{0.20f, 0.68f, 0.36f, 1};
constexpr Vec4 kBanner{0.16f, 0.18f, 0.24f, 0.96f};
constexpr Vec4 kStore{0.18f, 0.42f, 0.86f, 1};

void DrawCard(Painter& p, const services::AdNetwork& ads, Vec2 s) {
  const bool rewarded = ads.adOnScreen() == services::AdNetwork::kRewardedUnit;
  const Vec4 accent = rewarded ? kRewarded : kInterstitial;
  const float u = std::min(s.x, s.y) / 1080.0f;  // sizes written for a 1080-wide screen
  p.Box({0, 0}, s, kShade);

  const Vec2 lo{s.x * 0.08f, s.y * 0.2f}, hi{s.x * 0.92f, s.y * 0.8f};
  p.Box(lo, hi, kCard);
  p.Box({lo.x, hi.y - 150 * u}, hi, accent);  // the header band
  const float cx = s.x / 2;
  p.Line("AD", 64 * u, FontStyle::Bold, cx, hi.y - 100 * u, kCard);
  p.Line(rewarded ? "Rewarded video" : "Interstitial", 88 * u, FontStyle::Bold, cx, s.y * 0.6f, kInk);
  p.Line(rewarded ? "Watch to the end to get your reward" : "Tap to visit the advertiser", 40 * u,
         FontStyle::Regular, cx, s.y * 0.6f - 90 * u, kMuted);

  // The countdown: whole seconds left and a bar that empties towards the close.
  const float left = ads.secondsLeftOnScreen();
  const float total = std::max(ads.settings().adSeconds, 0.001f);
  const int shown = static_cast<int>(std::ceil(left));
  p.Line(shown > 0 ? std::to_string(shown) : "0", 200 * u, FontStyle::Bold, cx, s.y * 0.36f, accent);
  p.Line(shown == 1 ? "second left" : "seconds left", 40 * u, FontStyle::Regular, cx, s.y * 0.36f - 70 * u, kMuted);
  const Vec2 barLo{lo.x + 80 * u, lo.y + 70 * u}, barHi{hi.x - 80 * u, lo.y + 94 * u};
  p.Box(barLo, barHi, {0.86f, 0.87f, 0.89f, 1});
  p.Box(barLo, {barLo.x + (barHi.x - barLo.x) * std::clamp(left / total, 0.0f, 1.0f), barHi.y}, accent);
}

void DrawBanner(Painter& p, Vec2 s) {
  const float u = std::min(s.x, s.y) / 1080.0f;
  const float height = 150 * u;
  p.Box({0, 0}, {s.x, height}, kBanner);
  p.Box({0, height - 4 * u}, {s.x, height}, kInterstitial);
  p.Line("AD  \u00b7  Banner", 44 * u, FontStyle::Bold, s.x / 2, height / 2 - 15 * u, kCard);
}

// The store's confirmation card: the product, its price, buy and cancel. The buttons sit
// where the store takes presses for them (AppStore::kBuyButton, kCancelButton).
void DrawStoreCard(Painter& p, const services::AppStore& store, Vec2 s) {
  const services::Product* product = store.productAsked();
  const float u = std::min(s.x, s.y) / 1080.0f;
  p.Box({0, 0}, s, {0.02f, 0.03f, 0.05f, 0.78f});
  auto box = [&](const services::AppStore::CardRect& r) {
    return std::pair<Vec2, Vec2>{{s.x * r.x0, s.y * (1 - r.y1)}, {s.x * r.x1, s.y * (1 - r.y0)}};
  };
  const Vec2 lo{s.x * 0.08f, s.y * 0.2f}, hi{s.x * 0.92f, s.y * 0.68f};
  p.Box(lo, hi, kCard);
  p.Box({lo.x, hi.y - 150 * u}, hi, kStore);
  const float cx = s.x / 2;
  p.Line("STORE", 64 * u, FontStyle::Bold, cx, hi.y - 100 * u, kCard);
  p.Line("Confirm your purchase", 44 * u, FontStyle::Regular, cx, hi.y - 250 * u, kMuted);
  p.Line(product ? product->title : "", 72 * u, FontStyle::Bold, cx, s.y * 0.52f, kInk);
  char price[32];
  std::snprintf(price, sizeof price, "$%.2f", product ? product->price : 0.0);
  p.Line(price, 120 * u, FontStyle::Bold, cx, s.y * 0.44f, kStore);
  auto [buyLo, buyHi] = box(services::AppStore::kBuyButton);
  p.Box(buyLo, buyHi, kRewarded);
  p.Line("BUY", 60 * u, FontStyle::Bold, cx, (buyLo.y + buyHi.y) / 2 - 20 * u, kCard);
  auto [cancelLo, cancelHi] = box(services::AppStore::kCancelButton);
  p.Box(cancelLo, cancelHi, {0.55f, 0.57f, 0.62f, 1});
  p.Line("CANCEL", 48 * u, FontStyle::Bold, cx, (cancelLo.y + cancelHi.y) / 2 - 16 * u, kCard);
}

}  // namespace

void DrawAdOverlay(World& world, QuadBatch& batch, const Font& font, const Texture& atlas, const Letterbox& box) {
  const auto* ads = world.FindService<services::AdNetwork>();
  const auto* store = world.FindService<services::AppStore>();
  const bool asking = store && store->isAsking();
  if (!asking && (!ads || (!ads->isShowingAd() && !ads->isBannerShown()))) return;
  const Vec2 s = box.screenSize();
  batch.Begin(glm::ortho(0.0f, s.x, 0.0f, s.y, -1.0f, 1.0f));
  batch.SetClip(std::nullopt);
  batch.SetTexture(atlas);
  Painter p{batch, font};
  // A full-screen ad covers everything, the banner included.
  if (ads && ads->isShowingAd())
    DrawCard(p, *ads, s);
  else if (ads && ads->isBannerShown())
    DrawBanner(p, s);
  if (asking) DrawStoreCard(p, *store, s);
  batch.End();
}

}  // namespace engine::render
