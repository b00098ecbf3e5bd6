#pragma once
// Draws every drawn MeshRenderer of a world from its primitive mesh and colour under one
// directional light: opaque objects first, then the translucent ones back to front.
//
// With a Light component in the world, per frame:
//   1. the light is taken from it (direction = its forward, colour x intensity)
//   2. with shadows on, the opaque objects' depth is drawn from the light into a shadow map
//      covering shadowDistance metres in front of the camera (snapped to whole texels, so
//      still shadows do not shimmer as the camera moves)
//   3. the scene is lit with the light, hemisphere ambient from the Sky (when there is one),
//      a small highlight, and shadows filtered over a 5 x 5 texel kernel when soft
// With a Sky component the gradient is drawn behind everything and distance fog fades to
// the horizon colour. Without either the picture is the plain one-light drawing.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MeshRenderer.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/Shader.h"

namespace engine {
class World;
}

namespace engine::render {

struct DirectionalLight {
  Vec3 direction = Normalized(Vec3(-0.35f, -0.8f, 0.5f));  // the way the light travels
  Vec3 color{1.0f, 0.97f, 0.92f};
  Vec3 ambient{0.42f, 0.45f, 0.52f};
};

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init(std::string& error);
  // Into the current viewport and depth buffer.
  void Draw(World& world, const RenderCamera& camera, float aspect);

  DirectionalLight light;
  int drawnLastFrame() const { return drawn_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
  };
  void DrawOne(const MeshRenderer& r, const Mat4& model);
  void DrawSky(const RenderCamera& camera, float aspect, const struct SkyColors& sky);
  // Renders the shadow map; returns the light's view-projection.
  Mat4 DrawShadowMap(const std::vector<std::pair<const MeshRenderer*, Mat4>>& casters, const RenderCamera& camera,
                     Vec3 lightDir, float distance);
  bool EnsureShadowTarget(std::string& error);

  Shader shader_;
  Shader depthShader_;
  Shader skyShader_;
  GLuint skyVao_ = 0;
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  static constexpr int kShadowSize = 2048;
  std::array<GpuMesh, kPrimitiveTypeCount> meshes_{};
  int drawn_ = 0;
};

}  // namespace engine::render
