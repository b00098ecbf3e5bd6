#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Primitives.h"

namespace engine::render {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProj * world;
})";

// Two-sided: a face seen from behind (the inside of a quad or plane) is lit as its front.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  if (dot(n, uCameraPos - vWorld) < 0.0) n = -n;
  float diffuse = max(dot(n, -uLightDir), 0.0);
  fragColor = vec4(uColor.rgb * (uAmbient + uLightColor * diffuse), uColor.a);
})";

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (auto& m : meshes_) {
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
  }
}

bool SceneRenderer::Init(std::string& error) {
  if (!shader_.Build(kVertex, kFragment, error)) return false;
  for (int t = 0; t < kPrimitiveTypeCount; ++t) {
    MeshData data = BuildPrimitive(static_cast<PrimitiveType>(t));
    GpuMesh& m = meshes_[t];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(data.indices.size());
  }
  return true;
}

void SceneRenderer::DrawOne(const MeshRenderer& r, const Mat4& model) {
  const GpuMesh& m = meshes_[static_cast<int>(r.mesh)];
  shader_.Set("uModel", model);
  shader_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
  shader_.Set("uColor", Vec4(r.color.r, r.color.g, r.color.b, r.color.a));
  glBindVertexArray(m.vao);
  glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
  ++drawn_;
}

void SceneRenderer::Draw(World& world, const RenderCamera& camera, float aspect) {
  drawn_ = 0;
  struct Item {
    const MeshRenderer* renderer;
    Mat4 model;
    float distance;
  };
  std::vector<Item> opaque, translucent;
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->isDrawn() || r->color.a <= 0) continue;
    Mat4 model = r->transform().localToWorldMatrix();
    if (glm::determinant(glm::mat3(model)) == 0) continue;  // scaled flat to nothing
    Item item{r, model, Distance(Vec3(model[3]), camera.position)};
    (r->color.a < 1 ? translucent : opaque).push_back(item);
  }
  // Farthest first, ties in scene order, so the picture is the same every run.
  std::stable_sort(translucent.begin(), translucent.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });

  shader_.Use();
  shader_.Set("uViewProj", camera.ViewProjection(aspect));
  shader_.Set("uLightDir", Normalized(light.direction));
  shader_.Set("uLightColor", light.color);
  shader_.Set("uAmbient", light.ambient);
  shader_.Set("uCameraPos", camera.position);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& i : opaque) DrawOne(*i.renderer, i.model);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& i : translucent) DrawOne(*i.renderer, i.model);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::render
