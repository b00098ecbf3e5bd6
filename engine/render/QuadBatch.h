#pragma once
// Batched, textured, coloured triangles: the canvas, world-space texts and bars, and
// particles all go through it. Triangles are kept in submission order and sent in as few
// draw calls as the texture and clip changes allow, so draw order is what it was asked.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Shader.h"

namespace engine::render {

class Texture;

struct BatchVertex {
  Vec3 position;
  Vec2 uv;
  Vec4 color;
};

class QuadBatch {
 public:
  QuadBatch() = default;
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  bool Init(std::string& error);

  // Starts a run of drawing with one matrix (positions to clip space).
  void Begin(const Mat4& mvp);
  void SetTexture(const Texture& texture);
  // Drawable pixels outside the rectangle are left alone; nullopt draws everywhere.
  void SetClip(std::optional<PixelRect> clip);
  // Corners in order lower left, upper left, upper right, lower right.
  void Quad(const BatchVertex (&v)[4]);
  void Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
  void Flush();
  // Flushes what is pending (call before other GL drawing).
  void End() { Flush(); }

  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  Shader shader_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<BatchVertex> vertices_;
  Mat4 mvp_{1};
  const Texture* texture_ = nullptr;
  std::optional<PixelRect> clip_;
  int drawCalls_ = 0;
};

}  // namespace engine::render
