#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/Gl.h"

namespace engine::render {

Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->font_ = Font::Load(error);
  if (!r->font_) return nullptr;
  r->atlas_.CreateCoverage(r->font_->atlas());
  if (!r->scene_.Init(error) || !r->batch_.Init(error)) return nullptr;
  return r;
}

void Renderer::DrawFrame(World& world, const Letterbox& box) {
  const Vec2 drawable = box.drawableSize();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
  glClearColor(bars.r, bars.g, bars.b, 1);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const PixelRect vp = box.viewport();
  glViewport(vp.x, vp.y, vp.width, vp.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  camera_ = LiveCamera(world, box.screenSize());
  const float aspect = box.screenSize().x / box.screenSize().y;
  batch_.ResetStats();
  scene_.Draw(world, camera_, aspect);
}

}  // namespace engine::render
