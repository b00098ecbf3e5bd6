/*
 * Owns one GL texture name and fills it from a glyph atlas, raw RGBA bytes or an image file, with
 * both Create paths ending in Upload. An id of 0 means no texture yet. Uploads and destruction
 * need the GL context to be current.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

namespace engine::render {

Texture::~Texture() {
  if (id_) glDeleteTextures(1, &id_);
}

Texture& Texture::operator=(Texture&& o) noexcept {
  if (this != &o) {
    if (id_) glDeleteTextures(1, &id_);
    id_ = o.id_;
    coverage_ = o.coverage_;
    width_ = o.width_;
    height_ = o.height_;
    // The source must give up the id, or both destructors would delete the same texture.
    o.id_ = 0;
  }
  return *this;
}

void Texture::Upload(bool coverage, int width, int height, const std::uint8_t* pixels) {
  // A second upload reuses the id, so ids handed out earlier show the new picture.
  if (!id_) glGenTextures(1, &id_);
  coverage_ = coverage;
  width_ = width;
  height_ = height;
  glBindTexture(GL_TEXTURE_2D, id_);
  // Rows are tightly packed: a coverage row 5 pixels wide takes 5 bytes, where GL's default
  // alignment of 4 would step 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, width, height, 0, coverage ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::CreateCoverage(const AtlasImage& image) {
  Upload(true, image.width, image.height, image.pixels.data());
  // Mip levels past the glyph padding would smear neighbours together.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
}

void Texture::CreateRgba(int width, int height, const std::uint8_t* pixels) {
  Upload(false, width, height, pixels);
}

bool Texture::LoadImageFile(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // Rows bottom first, so texture coordinate (0, 0) is the picture's lower left.
  stbi_set_flip_vertically_on_load(1);
  // The 4 forces RGBA whatever the file holds, matching what CreateRgba expects; n only receives
  // the file's own channel count.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!pixels) return false;
  CreateRgba(w, h, pixels);
  stbi_image_free(pixels);
  return true;
}

}  // namespace engine::render
