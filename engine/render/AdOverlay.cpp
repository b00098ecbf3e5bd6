/*
 * Draws a full-screen ad card or a bottom banner strip in screen units with y growing upwards, or
 * nothing when the ad service is absent or idle. DrawAdOverlay opens the batch, hands a painter to
 * one of the two helpers and closes the batch again. The helpers paint back to front, so a later
 * box or line covers an earlier one. No state is kept here: what to show is read afresh from the
 * service on each call.
 */
#include "engine/render/AdOverlay.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/services/Ads.h"

namespace engine::render {

namespace {

using Painter = OverlayPainter;

constexpr Vec4 kShade{0.05f, 0.06f, 0.09f, 1};
constexpr Vec4 kCard{0.97f, 0.97f, 0.95f, 1};
constexpr Vec4 kInk{0.12f, 0.13f, 0.17f, 1};
constexpr Vec4 kMuted{0.45f, 0.47f, 0.52f, 1};
constexpr Vec4 kInterstitial{0.93f, 0.55f, 0.13f, 1};
constexpr Vec4 kRewarded{0.20f, 0.68f, 0.36f, 1};
constexpr Vec4 kBanner{0.16f, 0.18f, 0.24f, 0.96f};

void DrawCard(Painter& p, const services::AdNetwork& ads, Vec2 s) {
  const bool rewarded = ads.adOnScreen() == services::AdNetwork::kRewardedUnit;
  const Vec4 accent = rewarded ? kRewarded : kInterstitial;
  // The shorter side sets the unit, so 1920x1080 and 1080x1920 both give 1 and the lettering keeps
  // its size when the screen turns.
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
  // The floor keeps the bar's division below from dividing by zero when adSeconds is 0.
  const float total = std::max(ads.settings().adSeconds, 0.001f);
  // Rounding up shows 4.2 as 5 and 0.3 as 1, so "0" appears only once no time is left.
  const int shown = static_cast<int>(std::ceil(left));
  p.Line(shown > 0 ? std::to_string(shown) : "0", 200 * u, FontStyle::Bold, cx, s.y * 0.36f, accent);
  p.Line(shown == 1 ? "second left" : "seconds left", 40 * u, FontStyle::Regular, cx, s.y * 0.36f - 70 * u, kMuted);
  const Vec2 barLo{lo.x + 80 * u, lo.y + 70 * u}, barHi{hi.x - 80 * u, lo.y + 94 * u};
  p.Box(barLo, barHi, {0.86f, 0.87f, 0.89f, 1});
  // With 3 of 12 seconds left the accent covers a quarter of the track; the clamp keeps it inside
  // the track when left falls below 0 or exceeds total.
  p.Box(barLo, {barLo.x + (barHi.x - barLo.x) * std::clamp(left / total, 0.0f, 1.0f), barHi.y}, accent);
}

void DrawBanner(Painter& p, Vec2 s) {
  const float u = std::min(s.x, s.y) / 1080.0f;
  const float height = 150 * u;
  p.Box({0, 0}, {s.x, height}, kBanner);
  p.Box({0, height - 4 * u}, {s.x, height}, kInterstitial);
  p.Line("AD  \u00b7  Banner", 44 * u, FontStyle::Bold, s.x / 2, height / 2 - 15 * u, kCard);
}

}  // namespace

void DrawAdOverlay(World& world, QuadBatch& batch, const Font& font, const Texture& atlas, const Letterbox& box) {
  const auto* ads = world.FindService<services::AdNetwork>();
  if (!ads || (!ads->isShowingAd() && !ads->isBannerShown())) return;
  const Vec2 s = box.screenSize();
  batch.Begin(glm::ortho(0.0f, s.x, 0.0f, s.y, -1.0f, 1.0f));
  batch.SetClip(std::nullopt);
  batch.SetTexture(atlas);
  Painter p{batch, font};
  // A full-screen ad covers everything, the banner included.
  if (ads->isShowingAd())
    DrawCard(p, *ads, s);
  else
    DrawBanner(p, s);
  batch.End();
}

}  // namespace engine::render
