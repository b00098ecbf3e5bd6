#pragma once
// Reading back what was drawn, and writing it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

// RGB, rows top first (as image files and window pixels run).
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// The current GL read buffer (the frame just drawn, before it is swapped).
Image ReadFramebuffer(int width, int height);
// False with a reason when the file cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string& error);
// An image file read back (empty when it cannot be read).
Image ReadImageFile(const std::string& path);

}  // namespace engine::render
