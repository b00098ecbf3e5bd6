/*
 * Collects triangles in a CPU-side list and sends them to GL in one draw call when something they
 * share has to change. The matrix, texture and clip are stored state that Flush applies to the
 * whole list, so Begin, SetTexture and SetClip flush before replacing them. Init must succeed,
 * with a GL context current, before anything is drawn.
 */
#include "engine/render/QuadBatch.h"

#include <cstddef>

#include "engine/render/Texture.h"

namespace engine::render {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPos, 1.0);
  vUv = aUv;
  vColor = aColor;
})";

// With uCoverage set, the red channel becomes alpha over white, so a single-channel atlas takes
// the vertex colour: coverage 0.5 with alpha 0.8 gives alpha 0.4.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uCoverage;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUv);
  if (uCoverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = t * vColor;
})";

}  // namespace

QuadBatch::~QuadBatch() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool QuadBatch::Init(std::string& error) {
  if (!shader_.Build(kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // The attribute pointers below record whichever buffer is bound when they are set, so vbo_ has
  // to be bound first.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(BatchVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(BatchVertex, color)));
  glBindVertexArray(0);
  return true;
}

void QuadBatch::Begin(const Mat4& mvp) {
  Flush();
  mvp_ = mvp;
}

void QuadBatch::SetTexture(const Texture& texture) {
  // Compared by address, and the GL id is read only in Flush, so the texture must outlive the
  // triangles queued with it.
  if (texture_ == &texture) return;
  Flush();
  texture_ = &texture;
}

void QuadBatch::SetClip(std::optional<PixelRect> clip) {
  auto same = [](const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
  };
  if (same(clip, clip_)) return;
  Flush();
  clip_ = clip;
}

void QuadBatch::Quad(const BatchVertex (&v)[4]) {
  // Cut along v[0] to v[2] and stored without indices, so ten quads make 60 vertices.
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void QuadBatch::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
  vertices_.insert(vertices_.end(), {a, b, c});
}

void QuadBatch::Flush() {
  // Triangles queued before the first SetTexture have nothing to sample and are dropped.
  if (vertices_.empty() || !texture_) {
    vertices_.clear();
    return;
  }
  shader_.Use();
  shader_.Set("uMvp", mvp_);
  shader_.Set("uTex", 0);
  shader_.Set("uCoverage", texture_->coverage() ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_->id());
  if (clip_) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip_->x, clip_->y, clip_->width, clip_->height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(BatchVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // Left off so this clip cannot cut into later clears or other drawing.
  glDisable(GL_SCISSOR_TEST);
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace engine::render
