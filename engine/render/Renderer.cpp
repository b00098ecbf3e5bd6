/*
 * Draws a whole frame in layers: cleared bars and background, the 3D scene, translucent
 * world-space things, then the flat overlays. Create loads the font and sets up the scene and
 * batch; UseFont installs a font together with what is built from it, both at the start and when
 * FollowFontChoice sees a new choice. One batch is handed to the sprite, particle, canvas and
 * overlay drawing in turn.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/AdOverlay.h"
#include "engine/render/StoreOverlay.h"
#include "engine/render/Gl.h"
#include "engine/render/ParticleDrawer.h"
#include "engine/render/SpriteDrawer.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/FontChoice.h"
#include "engine/ui/Text.h"

namespace engine::render {

Renderer::~Renderer() {
  // The metrics hold a raw pointer to the font, so they go before it does. A renderer whose Create
  // failed never set them and leaves them alone.
  if (font_) ui::Text::ResetMetrics();
}

std::unique_ptr<Renderer> Renderer::Create(std::string& error, std::string spriteFolder) {
  std::unique_ptr<Renderer> r(new Renderer());
  const ui::FontFaces& faces = ui::FontChoice::Current();
  r->fontVersion_ = ui::FontChoice::Version();
  std::unique_ptr<Font> font = Font::Load(error, faces.regular, faces.bold);
  if (!font) return nullptr;
  if (!r->scene_.Init(error) || !r->batch_.Init(error)) return nullptr;
  r->sprites_ = std::make_unique<SpriteLibrary>(std::move(spriteFolder));
  // Comes last because it needs sprites_ and replaces the shared text metrics, which a failed
  // Create must not touch.
  r->UseFont(std::move(font));
  return r;
}

void Renderer::UseFont(std::unique_ptr<Font> font) {
  font_ = std::move(font);
  atlas_ = Texture();
  atlas_.CreateCoverage(font_->atlas());
  canvas_ = std::make_unique<CanvasDrawer>(batch_, *font_, atlas_, *sprites_);
  const Font* f = font_.get();
  ui::Text::SetMetrics({[f](std::string_view s, float size) { return f->Measure(s, size); }, f->lineHeight()});
}

void Renderer::FollowFontChoice() {
  if (fontVersion_ == ui::FontChoice::Version()) return;
  // Noted before loading, so a choice that fails to load is logged once, not every frame, and the
  // old font stays in use.
  fontVersion_ = ui::FontChoice::Version();
  const ui::FontFaces& faces = ui::FontChoice::Current();
  std::string error;
  std::unique_ptr<Font> font = Font::Load(error, faces.regular, faces.bold);
  if (!font) {
    Log::Error(error);
    return;
  }
  UseFont(std::move(font));
}

void Renderer::DrawFrame(World& world, const Letterbox& box) {
  FollowFontChoice();
  const Vec2 drawable = box.drawableSize();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
  glClearColor(bars.r, bars.g, bars.b, 1);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const PixelRect vp = box.viewport();
  glViewport(vp.x, vp.y, vp.width, vp.height);
  // glClear ignores the viewport, so the scissor is what keeps the background colour off the bars.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  camera_ = LiveCamera(world);
  const float aspect = box.screenSize().x / box.screenSize().y;
  batch_.ResetStats();
  scene_.Draw(world, camera_, aspect);

  canvas_->BeginFrame();
  // World-space elements come first in the canvas list.
  auto* canvases = world.FindService<ui::CanvasSystem>();
  std::span<const ui::CanvasElement> elements;
  if (canvases) elements = canvases->Collect();
  auto overlayStart = std::find_if(elements.begin(), elements.end(),
                                   [](const ui::CanvasElement& e) { return !e.worldSpace; });
  // Two world elements ahead of three overlay ones give 2; with no canvas system it is 0 and both
  // parts are empty.
  const auto worldCount = static_cast<std::size_t>(overlayStart - elements.begin());

  // Translucent 3D (sprites, particles, then world-space canvases): tested against the
  // scene's depth, never hiding each other.
  glEnable(GL_BLEND);
  // Alpha has its own factors so that it adds up as coverage: 0.5 drawn over 0 leaves 0.5, not
  // 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  batch_.Begin(camera_.ViewProjection(aspect));
  batch_.SetClip(std::nullopt);
  DrawSprites(world, camera_, batch_, atlas_, font_->atlas(), *sprites_);
  DrawParticles(world, camera_, batch_, atlas_, font_->atlas());
  batch_.End();
  canvas_->DrawWorld(elements.first(worldCount), camera_, aspect);
  glDisable(GL_DEPTH_TEST);
  // Must be on again before the next frame, since glClear leaves depth alone while depth writes
  // are off.
  glDepthMask(GL_TRUE);
  canvas_->DrawOverlay(elements.subspan(worldCount), box);
  DrawAdOverlay(world, batch_, *font_, atlas_, box);
  DrawStoreOverlay(world, batch_, *font_, atlas_, box);
}

}  // namespace engine::render
