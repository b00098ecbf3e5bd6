/*
 * Renders a named template to an off-screen texture the first time its sprite is asked for and
 * answers from a map afterwards. Find looks up or fills the map; Draw builds the model in a
 * temporary world, measures it, aims a camera at its bounds and draws into a framebuffer reused
 * for each picture. Since this can happen in the middle of other drawing, Draw puts back GL state
 * which that drawing relies on.
 */
#include "engine/render/ModelPictures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/RenderCamera.h"

namespace engine::render {

namespace {

// The primitive's extent about its pivot (Y up; cylinders and capsules are two tall).
Vec3 HalfExtent(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule:
      return {0.5f, 1.0f, 0.5f};
    case PrimitiveType::Plane:
      return {5.0f, 0.01f, 5.0f};
    default:
      return Vec3(0.5f);
  }
}

struct Bounds {
  // Starts inside out, so the first Add sets both corners and bounds that got no point still read
  // as empty.
  Vec3 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
  bool empty() const { return lo.x > hi.x; }
  void Add(Vec3 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
};

Bounds DrawnBounds(World& world) {
  Bounds b;
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->isDrawn() || r->color.a <= 0) continue;
    const Mat4 m = r->transform().localToWorldMatrix();
    const Vec3 e = HalfExtent(r->mesh);
    // The bits of i pick the signs, so i = 5 is the corner (+x, -y, +z). All eight are transformed
    // because a rotated box can reach its extremes at any of them.
    for (int i = 0; i < 8; ++i)
      b.Add(Vec3(m * Vec4(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z, 1)));
  }
  return b;
}

}  // namespace

ModelPictures::~ModelPictures() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

const Texture* ModelPictures::Find(std::string_view sprite) {
  if (auto it = drawn_.find(sprite); it != drawn_.end()) return it->second.get();
  const std::string name = TemplateFor(sprite);
  std::unique_ptr<Texture> picture = Templates::Has(name) ? Draw(name) : nullptr;
  // The map owns the texture, so the returned pointer stays good until this object is destroyed.
  return drawn_.emplace(std::string(sprite), std::move(picture)).first->second.get();
}

std::unique_ptr<Texture> ModelPictures::Draw(const std::string& templateName) {
  if (broken_) return nullptr;
  if (!ready_) {
    std::string error;
    if (!scene_.Init(error)) {
      broken_ = true;
      return nullptr;
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &fbo_);
    ready_ = true;
  }

  World scratch;
  SceneObject* root = Templates::Instantiate(scratch, templateName);
  if (!root) return nullptr;
  const Bounds b = DrawnBounds(scratch);
  if (b.empty()) return nullptr;

  // From the front (the model's -Z side) and a little above and to the right, far enough
  // that the whole bounding sphere fits.
  RenderCamera camera;
  camera.fieldOfView = 30;
  const Vec3 centre = (b.lo + b.hi) * 0.5f;
  const float radius = std::max(glm::length(b.hi - b.lo) * 0.5f, 0.01f);
  // A sphere touches the view cone at radius / sin(half angle), not tan. Radius 1 at 30 degrees
  // gives 3.86, and the 2% margin makes it 3.94.
  const float distance = radius / std::sin(glm::radians(camera.fieldOfView * 0.5f)) * 1.02f;
  const Vec3 look = Normalized(Vec3(-0.3f, -0.35f, 1.0f));
  camera.position = centre - look * distance;
  camera.rotation = LookRotation(look);
  // Clip planes 1.5 radii either side hold the whole sphere: 2.44 to 5.44 for radius 1.
  camera.nearClip = std::max(distance - radius * 1.5f, 0.01f);
  camera.farClip = distance + radius * 1.5f;

  auto picture = std::make_unique<Texture>();
  picture->CreateRgba(kSize, kSize, nullptr);
  GLint previousFbo = 0, viewport[4];
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST), depthTest = glIsEnabled(GL_DEPTH_TEST),
                  blend = glIsEnabled(GL_BLEND);
  GLboolean depthMask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // glClear obeys the scissor and the depth mask, so both are opened first; otherwise depth from
    // the previous picture could remain.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, kSize, kSize);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.Draw(scratch, camera, 1.0f);
    glBindTexture(GL_TEXTURE_2D, picture->id());
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  // The canvas drawing this was asked from goes on with its state as it left it.
  if (scissor) glEnable(GL_SCISSOR_TEST);
  depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  // Not saved above, but set to the same function Renderer::DrawFrame uses for blended drawing.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(depthMask);
  if (!complete) return nullptr;
  return picture;
}

}  // namespace engine::render
