#pragma once
// Draws the canvas model: every element the canvas system collects, in its draw order,
// as batched quads. Images take their colour (with the canvas groups' alpha), sprite and
// fill; texts are laid out line by line as the text model wraps them, in the TrueType
// font, with rich-text colours, bold and slanted italics. Overlay canvases are drawn in
// screen pixels; world-space canvases in the 3D scene, turned to face the camera about
// their root canvas's position.
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/FillGeometry.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderCamera.h"
#include "engine/ui/CanvasSystem.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace engine::render {

class Font;
class QuadBatch;
class SpriteLibrary;
class Texture;

class CanvasDrawer {
 public:
  CanvasDrawer(QuadBatch& batch, const Font& font, const Texture& atlas, SpriteLibrary& sprites)
      : batch_(batch), font_(font), atlas_(atlas), sprites_(sprites) {}

  // World-space elements, nearest canvases drawn last; the batch's matrix is the camera's.
  void DrawWorld(std::span<const ui::CanvasElement> elements, const RenderCamera& camera, float aspect);
  // Overlay elements in screen pixels, inside the letterbox.
  void DrawOverlay(std::span<const ui::CanvasElement> elements, const Letterbox& box);

  // Once a frame before drawing: forgets the text layouts of texts no longer drawn.
  void BeginFrame();

  // Where a world-space element's points are drawn: its root canvas turned to face the camera.
  static Mat4 FacingCamera(const ui::CanvasElement& e, const RenderCamera& camera);

 private:
  struct ImageLook {
    std::string_view sprite;  // the image's own name, alive while it is drawn
    bool filled = false;
    FillSpec fill;
    bool preserveAspect = false;
  };
  void Draw(const ui::CanvasElement& e, const Mat4& place);
  void DrawImage(const ImageLook& image, const ui::CanvasElement& e, const Mat4& place);
  // A text's glyphs in its own rectangle's space, worked out again only when the text, its
  // rectangle or its colour changed.
  struct GlyphCorners {
    Vec2 p[4];  // lower left, upper left, upper right, lower right (italics already slanted)
    Vec2 uv[4];
    Vec4 colour;
  };
  struct LaidOutText {
    bool valid = false;
    unsigned version = 0;
    ui::Rect rect;
    Color base;
    long drawn = 0;
    std::vector<GlyphCorners> glyphs;
  };
  void DrawText(const ui::Text& text, const ui::CanvasElement& e, const Mat4& place);
  void LayOutText(const ui::Text& text, Color base, const ui::Rect& rect,
                  std::vector<GlyphCorners>& out) const;

  struct Placed {
    const ui::CanvasElement* element;
    float distance;
  };
  std::vector<Placed> placed_;                  // kept between frames so that sorting them allocates nothing
  std::unordered_map<int, LaidOutText> texts_;  // by the text's instance id
  long frame_ = 0;

  QuadBatch& batch_;
  const Font& font_;
  const Texture& atlas_;
  SpriteLibrary& sprites_;
};

}  // namespace engine::render
