#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Light.h"
#include "engine/core/World.h"
#include "engine/render/Primitives.h"

namespace engine::render {

struct SkyColors {
  Vec3 zenith, horizon, ground;
};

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
// uMode.x: 0 plain one light; 1 the scene's Light (hemisphere ambient, highlight, shadows).
// uShadow: x on, y soft, z strength, w texel size. uFog: start, end, on.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPos;
uniform vec4 uMode;
uniform vec4 uShadow;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform mat4 uLightViewProj;
uniform sampler2D uShadowMap;
out vec4 fragColor;

float Lit(vec3 n) {
  if (uShadow.x < 0.5) return 1.0;
  vec4 p = uLightViewProj * vec4(vWorld, 1.0);
  vec3 c = p.xyz / p.w * 0.5 + 0.5;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float bias = max(0.0025 * (1.0 - dot(n, -uLightDir)), 0.0006);
  int r = uShadow.y > 0.5 ? 2 : 0;
  float sum = 0.0;
  float count = 0.0;
  for (int x = -r; x <= r; ++x)
    for (int y = -r; y <= r; ++y) {
      float d = texture(uShadowMap, c.xy + vec2(x, y) * uShadow.w).r;
      sum += c.z - bias > d ? 0.0 : 1.0;
      count += 1.0;
    }
  return sum / count;
}

void main() {
  vec3 n = normalize(vNormal);
  if (dot(n, uCameraPos - vWorld) < 0.0) n = -n;
  float diffuse = max(dot(n, -uLightDir), 0.0);
  if (uMode.x < 0.5) {
    fragColor = vec4(uColor.rgb * (uAmbient + uLightColor * diffuse), uColor.a);
    return;
  }
  float light = mix(1.0 - uShadow.z, 1.0, Lit(n));
  vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
  vec3 view = normalize(uCameraPos - vWorld);
  vec3 halfway = normalize(view - uLightDir);
  float highlight = pow(max(dot(n, halfway), 0.0), 32.0) * 0.18 * light;
  vec3 color = uColor.rgb * (ambient + uLightColor * diffuse * light) + uLightColor * highlight;
  if (uFog.z > 0.5) {
    float f = clamp((distance(uCameraPos, vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, f * f);
  }
  fragColor = vec4(color, uColor.a);
})";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0); })";

const char* kDepthFragment = R"(#version 330 core
void main() {})";

// One full-screen triangle; each pixel's view ray picks its sky colour by elevation.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
})";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec4 near = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float h = dir.y;
  vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.6))
                    : mix(uHorizon, uGround, clamp(-h * 6.0, 0.0, 1.0));
  fragColor = vec4(c, 1.0);
})";

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

template <class T>
T* FirstEnabled(World& world) {
  for (T* t : world.FindObjectsOfType<T>())
    if (t->isActiveAndEnabled()) return t;
  return nullptr;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  for (auto& m : meshes_) {
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
  }
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) glDeleteTextures(1, &shadowTex_);
}

bool SceneRenderer::Init(std::string& error) {
  if (!shader_.Build(kVertex, kFragment, error)) return false;
  if (!depthShader_.Build(kDepthVertex, kDepthFragment, error)) return false;
  if (!skyShader_.Build(kSkyVertex, kSkyFragment, error)) return false;
  glGenVertexArrays(1, &skyVao_);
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

bool SceneRenderer::EnsureShadowTarget(std::string& error) {
  if (shadowFbo_) return true;
  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!ok) error = "shadow map framebuffer incomplete";
  return ok;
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

void SceneRenderer::DrawSky(const RenderCamera& camera, float aspect, const SkyColors& sky) {
  skyShader_.Use();
  skyShader_.Set("uInvViewProj", glm::inverse(camera.ViewProjection(aspect)));
  skyShader_.Set("uZenith", sky.zenith);
  skyShader_.Set("uHorizon", sky.horizon);
  skyShader_.Set("uGround", sky.ground);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

Mat4 SceneRenderer::DrawShadowMap(const std::vector<std::pair<const MeshRenderer*, Mat4>>& casters,
                                  const RenderCamera& camera, Vec3 lightDir, float distance) {
  const float radius = distance * 0.6f;
  Vec3 ahead = camera.forward();
  ahead.y = 0;
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : vec::forward;
  Vec3 focus = camera.position + ahead * (distance * 0.45f);
  focus.y = 0;
  const Vec3 up = std::abs(lightDir.y) > 0.99f ? vec::forward : vec::up;
  Mat4 view = glm::lookAt(focus - lightDir * (radius * 2), focus, up);
  // Snap the focus to whole shadow texels in light space.
  const float texel = 2 * radius / static_cast<float>(kShadowSize);
  Vec4 origin = view * Vec4(0, 0, 0, 1);
  const Vec4 snapped(std::floor(origin.x / texel) * texel, std::floor(origin.y / texel) * texel, origin.z, 1);
  view = glm::translate(Mat4(1), Vec3(snapped - origin)) * view;
  const Mat4 viewProj = glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 4) * view;

  GLint previousFbo = 0;
  GLint viewport[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  depthShader_.Use();
  depthShader_.Set("uLightViewProj", viewProj);
  for (const auto& [renderer, model] : casters) {
    const GpuMesh& m = meshes_[static_cast<int>(renderer->mesh)];
    depthShader_.Set("uModel", model);
    glBindVertexArray(m.vao);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  return viewProj;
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

  const Light* sceneLight = FirstEnabled<Light>(world);
  const Sky* sky = FirstEnabled<Sky>(world);
  Vec3 lightDir = Normalized(light.direction);
  Vec3 lightColor = light.color;
  Vec3 ambient = light.ambient;
  Vec3 groundAmbient = light.ambient;
  if (sceneLight) {
    lightDir = Normalized(sceneLight->transform().forward());
    lightColor = Rgb(sceneLight->color) * sceneLight->intensity;
  }
  if (sky) {
    ambient = glm::mix(Rgb(sky->zenith), Rgb(sky->horizon), 0.5f) * 0.75f;
    groundAmbient = Rgb(sky->groundAmbient);
    DrawSky(camera, aspect, {Rgb(sky->zenith), Rgb(sky->horizon), Rgb(sky->ground)});
  }

  bool shadows = false;
  Mat4 lightViewProj(1);
  std::string error;
  if (sceneLight && sceneLight->shadows != LightShadows::None && EnsureShadowTarget(error)) {
    std::vector<std::pair<const MeshRenderer*, Mat4>> casters;
    casters.reserve(opaque.size());
    const float reach = sceneLight->shadowDistance * 1.5f;
    for (const Item& i : opaque)
      if (i.distance < reach) casters.emplace_back(i.renderer, i.model);
    lightViewProj = DrawShadowMap(casters, camera, lightDir, sceneLight->shadowDistance);
    shadows = true;
  }

  shader_.Use();
  shader_.Set("uViewProj", camera.ViewProjection(aspect));
  shader_.Set("uLightDir", lightDir);
  shader_.Set("uLightColor", lightColor);
  shader_.Set("uAmbient", ambient);
  shader_.Set("uGroundAmbient", groundAmbient);
  shader_.Set("uCameraPos", camera.position);
  shader_.Set("uMode", Vec4(sceneLight ? 1.0f : 0.0f, 0, 0, 0));
  const float texel = 1.0f / static_cast<float>(kShadowSize);
  const bool soft = sceneLight && sceneLight->shadows == LightShadows::Soft;
  shader_.Set("uShadow", Vec4(shadows ? 1.0f : 0.0f, soft ? 1.0f : 0.0f,
                              sceneLight ? sceneLight->shadowStrength : 0.0f, texel));
  shader_.Set("uLightViewProj", lightViewProj);
  shader_.Set("uFog", Vec4(sky ? sky->fogStart : 0.0f, sky ? sky->fogEnd : 0.0f, sky ? 1.0f : 0.0f, 0));
  shader_.Set("uFogColor", sky ? Rgb(sky->horizon) : Vec3(0));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowTex_ : 0);
  shader_.Set("uShadowMap", 0);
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
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine::render
