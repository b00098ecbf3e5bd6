#pragma once
// Draws one frame of a world into the current GL context: the 3D scene through the live
// camera, world-space sprites, particles and the world-space texts and bars facing the
// camera, then the overlay canvas in its draw order and the ad network's placeholders, all inside the letterboxed viewport
// of the game's screen.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Font.h"
#include "engine/render/Letterbox.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace engine {
class World;
}

namespace engine::render {

class Renderer {
 public:
  // Needs a current GL 3.3 context. Null with a reason (a missing font names its file).
  // Sprites are looked up in spriteFolder. While the renderer lives, the text model
  // measures with its font, so the layout matches what is drawn. The font is the one
  // ui::FontChoice names; a later choice is loaded before the next frame (one that cannot
  // be loaded is logged and the faces drawn so far are kept).
  static std::unique_ptr<Renderer> Create(std::string& error, std::string spriteFolder = {});
  ~Renderer();

  void DrawFrame(World& world, const Letterbox& box);

  // The camera the last frame was drawn through.
  const RenderCamera& camera() const { return camera_; }
  const Font& font() const { return *font_; }
  SceneRenderer& scene() { return scene_; }
  QuadBatch& batch() { return batch_; }
  const Texture& atlas() const { return atlas_; }

  Color background{0.53f, 0.70f, 0.86f, 1};  // behind the scene, inside the viewport
  Color bars = Color::Black();               // the letterbox outside it

 private:
  Renderer() = default;
  // Makes the font the text model measures with and the canvas draws with.
  void UseFont(std::unique_ptr<Font> font);
  void FollowFontChoice();

  std::unique_ptr<Font> font_;
  Texture atlas_;
  SceneRenderer scene_;
  QuadBatch batch_;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::unique_ptr<CanvasDrawer> canvas_;
  RenderCamera camera_;
  int fontVersion_ = 0;
};

}  // namespace engine::render
