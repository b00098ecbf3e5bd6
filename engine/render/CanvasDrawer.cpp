/*
 * Turns collected canvas elements into textured triangles and quads, through one path for the 3D
 * scene and one for the screen. Both paths open the batch, skip elements whose object is being
 * destroyed, and pass the rest to Draw with a placing matrix; Draw then splits texts from
 * everything else. Text layouts are cached by instance id and stamped with the frame counter,
 * which BeginFrame advances and uses to drop stale entries. BeginFrame therefore has to run once
 * per frame, before either drawing pass.
 */
#include "engine/render/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::render {
namespace {

constexpr float kItalicSlant = 0.2f;  // x shift per unit of height above the baseline

Vec4 ToVec4(Color c) { return {c.r, c.g, c.b, c.a}; }

// A point of the element's rectangle from fractions of it (u right, v up).
struct RectFrame {
  Vec3 origin, right, up;
  Vec3 At(Vec2 uv) const { return origin + right * uv.x + up * uv.y; }
};

// Builds the frame from three corners: 0 is the origin, 3 lies to its right and 1 above it. The
// fourth corner is implied, so the placed element has to remain a parallelogram.
RectFrame FrameOf(const ui::CanvasElement& e, const Mat4& place) {
  Vec3 c[4];
  for (int i = 0; i < 4; ++i) c[i] = Vec3(place * Vec4(e.corners[i], 1));
  return {c[0], c[3] - c[0], c[1] - c[0]};
}

PixelRect ClipToDrawable(const ui::Rect& clip, const Letterbox& box) {
  PixelRect vp = box.viewport();
  Vec2 s = Vec2(vp.width, vp.height) / box.screenSize();
  int x0 = static_cast<int>(std::floor(vp.x + clip.x * s.x)),
      y0 = static_cast<int>(std::floor(vp.y + clip.y * s.y));
  int x1 = static_cast<int>(std::ceil(vp.x + (clip.x + clip.width) * s.x));
  int y1 = static_cast<int>(std::ceil(vp.y + (clip.y + clip.height) * s.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Takes a point into the root canvas's local space and puts it back with the root's position and
// scale but the camera's rotation. The root's own rotation is thereby dropped, while children keep
// their offsets within the canvas, so the canvas turns as one sheet. An element without a canvas
// stays where it is.
Mat4 CanvasDrawer::FacingCamera(const ui::CanvasElement& e, const RenderCamera& camera) {
  if (!e.canvas) return Mat4(1);
  const Transform& root = e.canvas->rootCanvas()->transform();
  Mat4 facing = glm::translate(Mat4(1), root.position()) * glm::mat4_cast(camera.rotation) *
                glm::scale(Mat4(1), root.lossyScale());
  Mat4 toRoot = root.worldToLocalMatrix();
  return facing * toRoot;
}

void CanvasDrawer::DrawWorld(std::span<const ui::CanvasElement> elements, const RenderCamera& camera,
                             float aspect) {
  // The entries point into the caller's span, so they mean nothing after this call and are cleared
  // before reuse.
  placed_.clear();
  for (const auto& e : elements) {
    if (e.graphic && e.graphic->gameObject().IsBeingDestroyed()) continue;
    float distance =
        e.canvas ? Distance(e.canvas->rootCanvas()->transform().position(), camera.position) : 0.0f;
    placed_.push_back({&e, distance});
  }
  // Farther canvases first; within a canvas its own draw order.
  std::stable_sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
    // The sorting order outranks distance: a canvas of order 1 covers one of order 0 even from
    // farther away. Elements equal in both keep their incoming order, which is why the sort has to
    // be stable.
    if (a.element->sortingOrder != b.element->sortingOrder)
      return a.element->sortingOrder < b.element->sortingOrder;
    return a.distance > b.distance;
  });
  batch_.Begin(camera.ViewProjection(aspect));
  batch_.SetClip(std::nullopt);
  for (const Placed& p : placed_) Draw(*p.element, FacingCamera(*p.element, camera));
  batch_.End();
}

void CanvasDrawer::DrawOverlay(std::span<const ui::CanvasElement> elements, const Letterbox& box) {
  Vec2 s = box.screenSize();
  batch_.Begin(glm::ortho(0.0f, s.x, 0.0f, s.y, -100000.0f, 100000.0f));
  for (const auto& e : elements) {
    if (e.graphic && e.graphic->gameObject().IsBeingDestroyed()) continue;
    // The clip is set anew for each element, so an unclipped one does not inherit its
    // predecessor's rectangle.
    batch_.SetClip(e.clipped ? std::optional(ClipToDrawable(e.clipRect, box)) : std::nullopt);
    Draw(e, Mat4(1));
  }
  batch_.SetClip(std::nullopt);
  batch_.End();
}

void CanvasDrawer::Draw(const ui::CanvasElement& e, const Mat4& place) {
  // A fully transparent text stops here too, so it is not stamped as drawn and its cached layout
  // expires.
  if (!e.graphic || e.color.a <= 0) return;
  if (auto* text = dynamic_cast<const ui::Text*>(e.graphic)) {
    DrawText(*text, e, place);
    return;
  }
  // Any other graphic than an image draws as its rectangle in its colour.
  auto* image = dynamic_cast<const ui::Image*>(e.graphic);
  DrawImage(image ? ImageLook{image->sprite(),
                              image->type() == ui::ImageType::Filled,
                              {image->fillMethod(), image->fillAmount(), image->fillOrigin(),
                               image->fillClockwise()},
                              image->preserveAspect()}
                  : ImageLook{},
            e, place);
}

// Works in fractions of the rectangle: triangles from the unit square are squeezed into lo..hi for
// position but keep their own fractions as texture coordinates. A partial fill thus cuts the
// picture off and does not squash it.
void CanvasDrawer::DrawImage(const ImageLook& image, const ui::CanvasElement& e, const Mat4& place) {
  const Texture* sprite = sprites_.Find(image.sprite);
  RectFrame frame = FrameOf(e, place);
  // A picture that keeps its proportions sits centred in the part of the rectangle it fits.
  Vec2 lo(0), hi(1);
  if (sprite && image.preserveAspect && sprite->height() > 0) {
    // A 2:1 picture in a square rectangle gives lo.y = 0.5 - 0.5 * 1 / 2 = 0.25 and hi.y = 0.75,
    // the middle half. The 1e-6 guards against a rectangle of no height.
    float rectAspect = glm::length(frame.right) / std::max(glm::length(frame.up), 1e-6f);
    float picAspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    if (picAspect > rectAspect)
      lo.y = 0.5f - 0.5f * rectAspect / picAspect, hi.y = 1 - lo.y;
    else
      lo.x = 0.5f - 0.5f * picAspect / rectAspect, hi.x = 1 - lo.x;
  }
  // A plain picture is one quad; only a fill needs its triangles worked out.
  static constexpr Vec2 kQuad[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
  // Declared outside the branch because tris only views it and needs it alive until the last
  // triangle.
  std::vector<Vec2> fill;
  if (image.filled) fill = FillTriangles(image.fill);
  const std::span<const Vec2> tris =
      image.filled ? std::span<const Vec2>(fill) : std::span<const Vec2>(kQuad);
  batch_.SetTexture(sprite ? *sprite : atlas_);
  const Vec4 colour = ToVec4(e.color);
  const Vec2 white = font_.atlas().whiteUv;
  auto vertex = [&](Vec2 uv) {
    // Without a sprite all vertices sample the atlas's white point, which leaves the plain element
    // colour.
    return BatchVertex{frame.At(lo + (hi - lo) * uv), sprite ? uv : white, colour};
  };
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
    batch_.Triangle(vertex(tris[i]), vertex(tris[i + 1]), vertex(tris[i + 2]));
}

// A text stamped in frame 7 survives the step to 8, since 7 + 1 < 8 is false; if frame 8 does not
// draw it, the step to 9 removes it.
void CanvasDrawer::BeginFrame() {
  ++frame_;
  // Texts not drawn last frame are gone or hidden; what was worked out for them goes too.
  std::erase_if(texts_, [&](const auto& kv) { return kv.second.drawn + 1 < frame_; });
}

// The glyphs are cached in the text's local space and transformed on each draw, so moving the text
// or turning the camera costs no new layout. Anything else that should change the glyphs has to
// show up in the version, rectangle or base colour compared here.
void CanvasDrawer::DrawText(const ui::Text& text, const ui::CanvasElement& e, const Mat4& place) {
  const ui::RectTransform* rt = text.rectTransform();
  if (!rt) return;
  const ui::Rect rect = rt->rect();
  LaidOutText& laid = texts_[text.GetInstanceID()];
  if (!laid.valid || laid.version != text.version() || laid.rect != rect || laid.base != e.color) {
    laid.glyphs.clear();
    LayOutText(text, e.color, rect, laid.glyphs);
    laid.valid = true;
    laid.version = text.version();
    laid.rect = rect;
    laid.base = e.color;
  }
  laid.drawn = frame_;
  if (laid.glyphs.empty()) return;
  const Mat4 toWorld = place * text.transform().localToWorldMatrix();
  auto corner = [&](Vec2 pt) { return Vec3(toWorld * Vec4(pt, 0, 1)); };
  batch_.SetTexture(atlas_);
  for (const GlyphCorners& g : laid.glyphs)
    batch_.Quad({{corner(g.p[0]), g.uv[0], g.colour},
                 {corner(g.p[1]), g.uv[1], g.colour},
                 {corner(g.p[2]), g.uv[2], g.colour},
                 {corner(g.p[3]), g.uv[3], g.colour}});
}

// Places the wrapped lines from the top down and finds each line again in the plain text, so that
// its bytes can be matched to the rich-text runs. Appends to out and does not clear it; a size of
// 0 or less adds nothing.
void CanvasDrawer::LayOutText(const ui::Text& text, Color base, const ui::Rect& rect,
                              std::vector<GlyphCorners>& out) const {
  const float size = text.ResolvedFontSize();
  if (size <= 0) return;
  const std::string plain = text.PlainText();
  const std::vector<std::string> lines = text.Lines(size);
  const std::vector<ui::TextRun> runs = text.Runs(base);
  const float lineAdvance = size * ui::Text::metrics().lineHeight;
  const float ascent = font_.Ascent(size), descent = font_.Descent(size);

  const int align = static_cast<int>(text.alignment());
  // This relies on the alignments being numbered row by row: 5 gives column 2 and row 1,
  // right-aligned at mid height.
  const int column = align % 3, row = align / 3;  // 0 left / upper, 1 centre, 2 right / lower
  // For the middle row, a block of 40 in a height of 100 starts at 70 above the rectangle's bottom
  // and ends at 30.
  const float block = lineAdvance * static_cast<float>(lines.size());
  float top = row == 0   ? rect.y + rect.height
              : row == 1 ? rect.y + (rect.height + block) / 2
                         : rect.y + block;

  // Where each run starts in the plain text.
  std::vector<std::size_t> runStart;
  std::size_t total = 0;
  for (auto& r : runs) {
    runStart.push_back(total);
    total += r.text.size();
  }
  // The run offsets are usable only if the runs add up to the plain text; otherwise each line is
  // drawn whole in the first run's style.
  const bool runsMatch = total == plain.size();

  std::size_t pos = 0;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const std::string& line = lines[li];
    // Wrapping may drop characters between lines, so a line not found at pos is searched for
    // further on.
    if (plain.compare(pos, line.size(), line) != 0) pos = plain.find(line, pos);
    const std::size_t begin = pos == std::string::npos ? 0 : pos, end = begin + line.size();
    struct Piece {
      std::string text;
      const ui::TextRun* run;
    };
    std::vector<Piece> pieces;
    if (runsMatch && pos != std::string::npos) {
      for (std::size_t r = 0; r < runs.size(); ++r) {
        // Intersects the line with the run, in bytes: runs "ab" and "cde" with a line spanning 1
        // to 4 give "b" and "cd".
        std::size_t a = std::max(begin, runStart[r]), b = std::min(end, runStart[r] + runs[r].text.size());
        if (a < b) pieces.push_back({plain.substr(a, b - a), &runs[r]});
      }
    } else if (!runs.empty()) {
      pieces.push_back({line, &runs.front()});
    }
    // Pieces are measured separately, just as they are laid out below, so the width used for
    // alignment matches what is drawn.
    float width = 0;
    for (auto& p : pieces)
      width += font_.Measure(p.text, size, p.run->bold ? FontStyle::Bold : FontStyle::Regular);
    float x = column == 0   ? rect.x
              : column == 1 ? rect.x + (rect.width - width) / 2
                            : rect.x + rect.width - width;
    const float lineTop = top - lineAdvance * static_cast<float>(li);
    // The spare height is split evenly above and below the glyphs. With an advance of 24, ascent
    // 18 and descent -4, the spare is 2 and the baseline lies 1 + 18 = 19 below the line's top.
    const float baseline = lineTop - (lineAdvance - (ascent - descent)) / 2 - ascent;
    for (auto& p : pieces) {
      const Vec4 colour = ToVec4(p.run->color);
      const float slant = p.run->italic ? kItalicSlant : 0;
      auto slanted = [&](Vec2 pt) {
        pt.x += (pt.y - baseline) * slant;
        return pt;
      };
      x += font_.Layout(p.text, size, p.run->bold ? FontStyle::Bold : FontStyle::Regular, {x, baseline},
                        [&](const GlyphQuad& q) {
                          out.push_back({{slanted(q.p0), slanted({q.p0.x, q.p1.y}), slanted(q.p1),
                                          slanted({q.p1.x, q.p0.y})},
                                         {q.uv0, {q.uv0.x, q.uv1.y}, q.uv1, {q.uv1.x, q.uv0.y}},
                                         colour});
                        });
    }
    if (pos != std::string::npos) {
      pos = end;
      // Steps over the one space or newline the line was broken at: for "one two", the first line
      // ends at 3 and the second is sought from 4.
      if (pos < plain.size() && (plain[pos] == ' ' || plain[pos] == '\n')) ++pos;
    } else {
      pos = 0;
    }
  }
}

}  // namespace engine::render
