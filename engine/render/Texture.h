#pragma once
// A GL texture: the font atlas (coverage, one channel, mipmapped so small text stays
// smooth) or a sprite (RGBA).
#include <cstdint>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Gl.h"

namespace engine::render {

class Texture {
 public:
  Texture() = default;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& o) noexcept { *this = std::move(o); }
  Texture& operator=(Texture&& o) noexcept;

  void CreateCoverage(const AtlasImage& image);
  void CreateRgba(int width, int height, const std::uint8_t* pixels);
  // A PNG (or any format stb_image reads); false when it cannot be read.
  bool LoadImageFile(const std::string& path);

  GLuint id() const { return id_; }
  bool coverage() const { return coverage_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Upload(bool coverage, int width, int height, const std::uint8_t* pixels);
  GLuint id_ = 0;
  bool coverage_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::render
