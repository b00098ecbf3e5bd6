/*
 * Turns the mesh renderers of a world into instanced GL draws. Init builds the programs, one
 * vertex array per primitive and the shared instance buffer, and must succeed before Draw. Draw
 * gathers the candidates into items_, settles the light and sky colours, fills the shadow map when
 * a light asks for one, and then draws the picture. The shadow and picture passes take the same
 * path: cull against a Frustum, let AddRuns fill instances_ and runs_, Upload, then DrawRuns. Both
 * passes reuse those two lists and the one buffer, so a pass must finish drawing before the next
 * clears them.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Light.h"
#include "engine/core/World.h"
#include "engine/render/Primitives.h"

namespace engine::render {

// Stands outside the unnamed namespace because the header's declaration of DrawSky names it as a
// type of engine::render; moved inside, it would be a different type.
struct SkyColors {
  Vec3 zenith, horizon, ground;
};

namespace {

// A matrix attribute takes one location per column, so iModel fills 2 to 5, iNormalMatrix 6 to 8,
// and iColor follows at 9. PointInstances and Init use the same numbers and must change with them.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormalMatrix;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
flat out vec4 vColor;
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = iNormalMatrix * aNormal;
  vColor = iColor;
  gl_Position = uViewProj * world;
})";

// Two-sided: a face seen from behind (the inside of a quad or plane) is lit as its front.
// uMode.x: 0 plain one light; 1 the scene's Light (hemisphere ambient, highlight, shadows).
// uShadow: x on, y soft, z strength, w texel size. uFog: start, end, on.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
flat in vec4 vColor;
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
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
    return;
  }
  float light = mix(1.0 - uShadow.z, 1.0, Lit(n));
  vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
  vec3 view = normalize(uCameraPos - vWorld);
  vec3 halfway = normalize(view - uLightDir);
  float highlight = pow(max(dot(n, halfway), 0.0), 32.0) * 0.18 * light;
  vec3 color = vColor.rgb * (ambient + uLightColor * diffuse * light) + uLightColor * highlight;
  if (uFog.z > 0.5) {
    float f = clamp((distance(uCameraPos, vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, f * f);
  }
  fragColor = vec4(color, vColor.a);
})";

// Reads the position and model matrix at the same locations as the main shader, so the shadow pass
// can use the same vertex arrays and instance layout.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * iModel * vec4(aPos, 1.0); })";

// Empty because the shadow target has no colour attachment; GL still writes the depth of each
// fragment that passes the test.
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

// The ray runs from the pixel's near point to its far point, each divided by w. Below the horizon
// the blend is steep: a height of -0.1 is already 0.6 of the way to the ground colour, and -1/6
// reaches it fully.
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

// The first match in the order the world lists them wins and later ones are ignored; null when
// none is enabled, which Draw takes as having no such component.
template <class T>
T* FirstEnabled(World& world) {
  for (T* t : world.FindObjectsOfType<T>())
    if (t->isActiveAndEnabled()) return t;
  return nullptr;
}

// The six planes of a view-projection's clip volume (inside: dot(plane, (p, 1)) >= 0).
struct Frustum {
  Vec4 planes[6];
  // glm indexes by column first, so row(i) gathers one element from each column. Clip space keeps
  // -w <= x <= w, and likewise y and z, which gives row 3 plus and minus each of the other rows.
  // The planes are not normalised; Excludes scales everything it compares by the same normal
  // length.
  explicit Frustum(const Mat4& m) {
    const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int i = 0; i < 3; ++i) {
      planes[2 * i] = row(3) + row(i);
      planes[2 * i + 1] = row(3) - row(i);
    }
  }
  // True only when the placed box lies wholly outside one plane, so it cannot put a single
  // fragment on screen; a small margin keeps float rounding from dropping an edge case.
  // The box: centre and half size in the mesh's own space.
  bool Excludes(const Mat4& model, Vec3 center, Vec3 half) const {
    const Vec3 c(model * Vec4(center, 1));
    // The box's half edges in world space, with rotation and scale included. The sum of their
    // absolute projections on a plane's normal is how far the box extends towards that plane.
    const Vec3 ax = Vec3(model[0]) * half.x, ay = Vec3(model[1]) * half.y, az = Vec3(model[2]) * half.z;
    for (const Vec4& p : planes) {
      const Vec3 n(p);
      const float reach = std::abs(glm::dot(n, ax)) + std::abs(glm::dot(n, ay)) + std::abs(glm::dot(n, az));
      const float margin = reach * 0.01f + glm::length(n) * 1e-3f;
      // With normal (1, 0, 0), w = 10 and a reach of 1, the margin is 0.011. A centre at x = -12
      // gives -0.989 and is excluded; at x = -11 it gives 0.011 and is kept.
      if (glm::dot(n, c) + p.w + reach + margin < 0) return true;
    }
    // A box near a corner of the volume can miss it without lying outside one single plane. It is
    // kept, which costs a draw but leaves the picture right.
    return false;
  }
};

}  // namespace

// A name of 0 was never created, so this also works after an Init that stopped early. The GL
// context that made the names must still be current.
SceneRenderer::~SceneRenderer() {
  for (auto& m : meshes_) {
    if (m.ebo) glDeleteBuffers(1, &m.ebo);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
  }
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) glDeleteTextures(1, &shadowTex_);
}

bool SceneRenderer::Init(std::string& error) {
  if (!shader_.Build(kVertex, kFragment, error)) return false;
  if (!depthShader_.Build(kDepthVertex, kDepthFragment, error)) return false;
  if (!skyShader_.Build(kSkyVertex, kSkyFragment, error)) return false;
  glGenVertexArrays(1, &skyVao_);
  // Created before the loop, because each vertex array below records this buffer as the source of
  // its instance attributes.
  glGenBuffers(1, &instanceVbo_);
  for (int t = 0; t < kPrimitiveTypeCount; ++t) {
    MeshData data = BuildPrimitive(static_cast<PrimitiveType>(t));
    GpuMesh& m = meshes_[t];
    // The box starts at the first vertex, so a primitive must have at least one. Starting from
    // zero instead would stretch the box of a mesh that does not surround its origin.
    Vec3 lo(data.vertices.front().position), hi(lo);
    for (const MeshVertex& v : data.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    m.bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The element buffer binding belongs to the bound vertex array, so this has to come after
    // glBindVertexArray; DrawRuns then needs to bind the array alone.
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
    // glVertexAttribPointer captures whichever array buffer is bound at the call, so the switch
    // from mesh vertices to instances must happen between the two groups of attributes.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    PointInstances(0);
    // Four model columns, three normal columns and the colour make locations 2 to 9. A divisor of
    // 1 advances them once per instance instead of once per vertex.
    for (GLuint a = 2; a < 10; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(data.indices.size());
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

// Creates the depth texture and its framebuffer on first use, so a world without shadows never
// allocates them.
bool SceneRenderer::EnsureShadowTarget(std::string& error) {
  if (shadowFbo_) return true;
  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Filter taps next to the border read the edge texel instead of wrapping round to depths from
  // the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  // There is no colour image to write or read; GL 3.3 would otherwise report the framebuffer as
  // incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!ok) error = "shadow map framebuffer incomplete";
  return ok;
}

// The instance attributes of the bound vertex array, read from the instance buffer from
// instance `first` on (GL 3.3 has no base instance, so the pointers move instead).
void SceneRenderer::PointInstances(std::size_t first) {
  // The caller must have bound both the mesh's vertex array and instanceVbo_, since the pointers
  // are stored in the former and refer to the latter.
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  const std::size_t base = first * sizeof(Instance);
  const auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, model) + c * sizeof(Vec4)));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(6 + c, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, normal) + c * sizeof(Vec3)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
}

void SceneRenderer::Upload(const std::vector<Instance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // a fresh store: no wait on last frame's draws
  // An empty list leaves a store of zero bytes, and DrawRuns then has no runs to read from it.
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

// The runs index the last uploaded instances, so Upload must come first with the list that AddRuns
// filled alongside them. The program and the depth and blend state are the caller's to set.
void SceneRenderer::DrawRuns(const std::vector<Run>& runs, bool shadowPass) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (const Run& r : runs) {
    const GpuMesh& m = meshes_[r.mesh];
    glBindVertexArray(m.vao);
    PointInstances(r.first);
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(r.count));
    (shadowPass ? stats_.shadowDrawCalls : stats_.sceneDrawCalls) += 1;
    // Three indices make a triangle: a mesh of 36 indices drawn with 10 instances adds 12 * 10 =
    // 120.
    stats_.triangles += static_cast<long>(m.count / 3) * static_cast<long>(r.count);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Must run before the objects, since it covers the whole viewport without a depth test. It leaves
// the depth test and blending off; Draw sets both again before drawing meshes.
void SceneRenderer::DrawSky(const RenderCamera& camera, float aspect, const SkyColors& sky) {
  skyShader_.Use();
  skyShader_.Set("uInvViewProj", glm::inverse(camera.ViewProjection(aspect)));
  skyShader_.Set("uZenith", sky.zenith);
  skyShader_.Set("uHorizon", sky.horizon);
  skyShader_.Set("uGround", sky.ground);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  // Holds no attributes, as the shader makes its corners from gl_VertexID, but a core profile
  // refuses to draw without a bound vertex array.
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++stats_.sceneDrawCalls;
  ++stats_.triangles;
}

// Fits an orthographic box around the ground ahead of the camera. A distance of 50 gives a radius
// of 30, a focus 22.5 ahead, a light eye 60 back from it and a depth range of 0.1 to 120.
Mat4 SceneRenderer::LightViewProjection(const RenderCamera& camera, Vec3 lightDir, float distance) const {
  const float radius = distance * 0.6f;
  Vec3 ahead = camera.forward();
  ahead.y = 0;
  // A camera looking straight up or down has no horizontal heading, and normalising a zero vector
  // would give NaN; a fixed direction stands in.
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : vec::forward;
  Vec3 focus = camera.position + ahead * (distance * 0.45f);
  // The box is centred at height zero whatever the camera's height.
  focus.y = 0;
  // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
  // light uses forward instead.
  const Vec3 up = std::abs(lightDir.y) > 0.99f ? vec::forward : vec::up;
  Mat4 view = glm::lookAt(focus - lightDir * (radius * 2), focus, up);
  // Snap the focus to whole shadow texels in light space.
  const float texel = 2 * radius / static_cast<float>(kShadowSize);
  // Measures where the world origin falls in light space and shifts the view until it sits on a
  // texel corner. With radius 30 a texel is 60 / 2048, about 0.0293, so an origin x of 1.0 becomes
  // 34 texels, about 0.996. The radius depends on distance alone, so the grid keeps its size as
  // the camera moves.
  Vec4 origin = view * Vec4(0, 0, 0, 1);
  const Vec4 snapped(std::floor(origin.x / texel) * texel, std::floor(origin.y / texel) * texel, origin.z, 1);
  view = glm::translate(Mat4(1), Vec3(snapped - origin)) * view;
  return glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 4) * view;
}

// Draws the casters Draw has just put in instances_ and runs_, then puts back the framebuffer and
// viewport it found, because the picture is drawn into those.
void SceneRenderer::DrawShadowMap(const Mat4& viewProj) {
  GLint previousFbo = 0;
  GLint viewport[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask, so writes must be on before the old depths can be cleared.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  depthShader_.Use();
  depthShader_.Set("uLightViewProj", viewProj);
  Upload(instances_);
  DrawRuns(runs_, true);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Items of one mesh become one run; `grouped` sorts them by mesh first (opaque objects,
// whose order only matters between equal depths), otherwise only neighbours of the same
// mesh share a run (translucent objects, whose back-to-front order is kept).
void SceneRenderer::AddRuns(std::vector<const Item*>& items, bool grouped, bool withLook) {
  if (grouped)
    std::stable_sort(items.begin(), items.end(),
                     [](const Item* a, const Item* b) { return a->renderer->mesh < b->renderer->mesh; });
  for (const Item* i : items) {
    const int mesh = static_cast<int>(i->renderer->mesh);
    // A run is an unbroken slice of instances_. Starting from empty lists, meshes A A B A give
    // runs (0, 2), (2, 1), (3, 1) ungrouped, and A A A B gives (0, 3), (3, 1) once grouped.
    if (runs_.empty() || runs_.back().mesh != mesh || runs_.back().first + runs_.back().count != instances_.size())
      runs_.push_back({mesh, instances_.size(), 0});
    ++runs_.back().count;
    Instance& in = instances_.emplace_back();
    in.model = i->model;
    if (withLook) {
      // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
      // scales a normal's x by 0.5. The inverse exists because Draw drops models with a zero
      // determinant. The shadow pass skips this, as its shader reads only the model matrix.
      in.normal = glm::transpose(glm::inverse(glm::mat3(i->model)));
      const Color& c = i->renderer->color;
      in.color = Vec4(c.r, c.g, c.b, c.a);
    }
  }
  // Counted for the picture alone, so an object that also casts a shadow is not counted twice.
  stats_.objects += withLook ? static_cast<int>(items.size()) : 0;
}

void SceneRenderer::Draw(World& world, const RenderCamera& camera, float aspect) {
  stats_ = {};
  items_.clear();
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->isDrawn() || r->color.a <= 0) continue;
    Mat4 model = r->transform().localToWorldMatrix();
    if (glm::determinant(glm::mat3(model)) == 0) continue;  // scaled flat to nothing
    // Measured to the object's origin, not its nearest point; both the back-to-front sort and the
    // shadow reach use it.
    items_.push_back({r, model, Distance(Vec3(model[3]), camera.position)});
  }

  // Without a Light the renderer's own light member supplies direction and colour, and without a
  // Sky its single ambient serves both hemispheres.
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
    // Midway between zenith and horizon, dimmed to three quarters: channels of 0.4 and 0.8 give
    // 0.6 * 0.75 = 0.45.
    ambient = glm::mix(Rgb(sky->zenith), Rgb(sky->horizon), 0.5f) * 0.75f;
    groundAmbient = Rgb(sky->groundAmbient);
    DrawSky(camera, aspect, {Rgb(sky->zenith), Rgb(sky->horizon), Rgb(sky->ground)});
  }

  bool shadows = false;
  Mat4 lightViewProj(1);
  std::string error;
  std::vector<const Item*> picked;
  if (sceneLight && sceneLight->shadows != LightShadows::None && EnsureShadowTarget(error)) {
    lightViewProj = LightViewProjection(camera, lightDir, sceneLight->shadowDistance);
    const Frustum lightBox(lightViewProj);
    // A cheap distance test before the box test: at a shadowDistance of 50, objects whose origin
    // is 75 or more away are skipped. Translucent objects cast no shadow.
    const float reach = sceneLight->shadowDistance * 1.5f;
    for (const Item& i : items_)
      if (i.renderer->color.a >= 1 && i.distance < reach && !lightBox.Excludes(i.model, BoundsOf(i).center, BoundsOf(i).half))
        picked.push_back(&i);
    instances_.clear();
    runs_.clear();
    AddRuns(picked, true, false);
    DrawShadowMap(lightViewProj);
    shadows = true;
  }

  // Only what the camera can see; opaque first (grouped by mesh), then the translucent ones
  // farthest first, ties in scene order, so the picture is the same every run.
  const Mat4 viewProj = camera.ViewProjection(aspect);
  const Frustum view(viewProj);
  // These point into items_, which must not grow or be reordered until the runs are built.
  std::vector<const Item*> opaque, translucent;
  for (const Item& i : items_) {
    if (view.Excludes(i.model, BoundsOf(i).center, BoundsOf(i).half)) continue;
    (i.renderer->color.a < 1 ? translucent : opaque).push_back(&i);
  }
  std::stable_sort(translucent.begin(), translucent.end(),
                   [](const Item* a, const Item* b) { return a->distance > b->distance; });
  // The shadow pass left its casters here. They were culled against the light's volume, not the
  // camera's, so the picture builds its own lists.
  instances_.clear();
  runs_.clear();
  AddRuns(opaque, true, true);
  const std::size_t opaqueRuns = runs_.size();
  AddRuns(translucent, false, true);
  Upload(instances_);

  shader_.Use();
  shader_.Set("uViewProj", viewProj);
  shader_.Set("uLightDir", lightDir);
  shader_.Set("uLightColor", lightColor);
  shader_.Set("uAmbient", ambient);
  shader_.Set("uGroundAmbient", groundAmbient);
  shader_.Set("uCameraPos", camera.position);
  // Without a Light the shader takes its short path, which leaves out the highlight, shadows,
  // ground ambient and fog.
  shader_.Set("uMode", Vec4(sceneLight ? 1.0f : 0.0f, 0, 0, 0));
  // In texture coordinates, the step between filter taps, unlike the world-sized texel in
  // LightViewProjection.
  const float texel = 1.0f / static_cast<float>(kShadowSize);
  const bool soft = sceneLight && sceneLight->shadows == LightShadows::Soft;
  shader_.Set("uShadow", Vec4(shadows ? 1.0f : 0.0f, soft ? 1.0f : 0.0f,
                              sceneLight ? sceneLight->shadowStrength : 0.0f, texel));
  shader_.Set("uLightViewProj", lightViewProj);
  shader_.Set("uFog", Vec4(sky ? sky->fogStart : 0.0f, sky ? sky->fogEnd : 0.0f, sky ? 1.0f : 0.0f, 0));
  shader_.Set("uFogColor", sky ? Rgb(sky->horizon) : Vec3(0));
  glActiveTexture(GL_TEXTURE0);
  // With shadows off the shader returns before it samples, so no texture needs to be bound.
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowTex_ : 0);
  shader_.Set("uShadowMap", 0);
  glEnable(GL_DEPTH_TEST);
  // At equal depths the object drawn later wins, so the order of the runs decides between
  // coincident faces.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  std::vector<Run> translucentRuns(runs_.begin() + static_cast<std::ptrdiff_t>(opaqueRuns), runs_.end());
  runs_.resize(opaqueRuns);
  DrawRuns(runs_, false);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage builds up: 0.5 over an opaque 1 stays 1, where the
  // colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // These runs are still tested against the depth already drawn but write none, so one blended
  // surface does not hide another.
  glDepthMask(GL_FALSE);
  DrawRuns(translucentRuns, false);
  // Left off, the mask would also stop a later glClear from clearing depth.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine::render
