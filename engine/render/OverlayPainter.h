#pragma once
// Flat boxes and centred lines of text in one quad batch: what the service overlays (the ad
// card and banner, the store's card) are drawn with.
#include <string>

#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"

namespace engine::render {

struct OverlayPainter {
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

}  // namespace engine::render
