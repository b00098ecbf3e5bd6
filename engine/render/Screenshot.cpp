/*
 * Copies the framebuffer into an Image with its top row first, and moves such images to and from
 * files through the stb libraries.
 */
#include "engine/render/Screenshot.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/render/Gl.h"

namespace engine::render {

Image ReadFramebuffer(int width, int height) {
  Image img;
  img.width = width;
  img.height = height;
  std::vector<std::uint8_t> upsideDown(static_cast<std::size_t>(width) * height * 3);
  // The default alignment of 4 would pad rows: 5 pixels take 15 bytes but would be written as 16,
  // overrunning the tightly sized buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, upsideDown.data());
  img.rgb.resize(upsideDown.size());
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  // GL returns the bottom row first, so with a height of 3, row 0 is copied from row 2.
  for (int y = 0; y < height; ++y) std::copy_n(&upsideDown[(height - 1 - y) * row], row, &img.rgb[y * row]);
  return img;
}

bool WritePng(const std::string& path, const Image& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "nothing was drawn to write to " + path;
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3)) {
    error = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}

Image ReadImageFile(const std::string& path) {
  Image img;
  int n = 0;
  stbi_set_flip_vertically_on_load(0);
  // The final 3 forces RGB whatever the file holds; n receives the file's own channel count and is
  // not used.
  unsigned char* pixels = stbi_load(path.c_str(), &img.width, &img.height, &n, 3);
  if (!pixels) return {};
  img.rgb.assign(pixels, pixels + static_cast<std::size_t>(img.width) * img.height * 3);
  stbi_image_free(pixels);
  return img;
}

}  // namespace engine::render
