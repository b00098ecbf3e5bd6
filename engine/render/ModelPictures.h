#pragma once
// Pictures of models for the canvas, where there is no drawn art: a template registered as
// "Picture/<sprite name>" is built into a scratch world of its own, framed whole by a camera
// from the front and a little above, and drawn once into a square texture with a
// transparent background; the texture is kept for every later use of the name.
//
// The scratch world lives only while its picture is drawn, so the game's own world, its
// stats and its camera never see it. Only the template's MeshRenderers are drawn, lit by
// the plain one-light drawing.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"

namespace engine::render {

class ModelPictures {
 public:
  static constexpr int kSize = 256;  // pixels a side
  static std::string TemplateFor(std::string_view sprite) { return "Picture/" + std::string(sprite); }

  ModelPictures() = default;
  ~ModelPictures();
  ModelPictures(const ModelPictures&) = delete;
  ModelPictures& operator=(const ModelPictures&) = delete;

  // Needs a current GL context. Null when no picture template has the name, or it draws
  // nothing; misses are remembered too.
  const Texture* Find(std::string_view sprite);

 private:
  std::unique_ptr<Texture> Draw(const std::string& templateName);

  bool ready_ = false, broken_ = false;
  SceneRenderer scene_;  // its own, so the frame's drawing stats stay the frame's
  GLuint fbo_ = 0, depth_ = 0;
  std::map<std::string, std::unique_ptr<Texture>, std::less<>> drawn_;
};

}  // namespace engine::render
