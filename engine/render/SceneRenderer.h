#pragma once
// Draws every drawn MeshRenderer of a world from its primitive mesh and colour under one
// directional light: opaque objects first, then the translucent ones back to front.
#include <array>
#include <string>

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

  Shader shader_;
  std::array<GpuMesh, kPrimitiveTypeCount> meshes_{};
  int drawn_ = 0;
};

}  // namespace engine::render
