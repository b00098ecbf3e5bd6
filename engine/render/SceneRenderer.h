#pragma once
// Draws every drawn MeshRenderer of a world from its primitive mesh and colour under one
// directional light: opaque objects first, then the translucent ones back to front.
// Only what can show is drawn, and repeated meshes share a call:
//   - an object whose placed mesh box lies wholly outside the camera's clip volume is left
//     out of the picture, and one outside the shadow map's volume out of the shadow pass
//     (neither could have put a fragment there, so the frame is the same);
//   - the opaque objects of one mesh are one instanced call (per-instance model matrix,
//     normal matrix and colour), in scene order within it; translucent objects keep their
//     back-to-front order and only neighbours of the same mesh share a call.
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

  // What the last Draw did.
  struct Stats {
    int objects = 0;          // mesh renderers drawn in the picture
    int sceneDrawCalls = 0;   // the picture's calls (sky included)
    int shadowDrawCalls = 0;  // the shadow pass's calls
    long triangles = 0;       // of both passes
    int drawCalls() const { return sceneDrawCalls + shadowDrawCalls; }
  };

  DirectionalLight light;
  int drawnLastFrame() const { return stats_.objects; }
  const Stats& stats() const { return stats_; }

 private:
  struct LocalBounds {
    Vec3 center{0}, half{0};
  };
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    LocalBounds bounds;
  };
  struct Item {
    const MeshRenderer* renderer;
    Mat4 model;
    float distance;
  };
  // One object as the shaders read it.
  struct Instance {
    Mat4 model{1};
    glm::mat3 normal{1};
    Vec4 color{1};
  };
  struct Run {
    int mesh;
    std::size_t first, count;  // in the instance buffer
  };
  const LocalBounds& BoundsOf(const Item& i) const { return meshes_[static_cast<int>(i.renderer->mesh)].bounds; }
  void AddRuns(std::vector<const Item*>& items, bool grouped, bool withLook);
  void PointInstances(std::size_t first);
  void Upload(const std::vector<Instance>& instances);
  void DrawRuns(const std::vector<Run>& runs, bool shadowPass);
  void DrawSky(const RenderCamera& camera, float aspect, const struct SkyColors& sky);
  Mat4 LightViewProjection(const RenderCamera& camera, Vec3 lightDir, float distance) const;
  void DrawShadowMap(const Mat4& viewProj);
  bool EnsureShadowTarget(std::string& error);

  Shader shader_;
  Shader depthShader_;
  Shader skyShader_;
  GLuint skyVao_ = 0;
  GLuint shadowFbo_ = 0, shadowTex_ = 0;
  static constexpr int kShadowSize = 2048;
  GLuint instanceVbo_ = 0;
  std::array<GpuMesh, kPrimitiveTypeCount> meshes_{};
  std::vector<Item> items_;
  std::vector<Instance> instances_;
  std::vector<Run> runs_;
  Stats stats_;
};

}  // namespace engine::render
