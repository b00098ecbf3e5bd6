#pragma once
// TrueType text through stb_truetype: the regular and bold faces are baked once into one
// single-channel atlas (with a white block and a soft disc for untextured quads and
// particles), and lines of UTF-8 text are measured and laid out from it. A font size is
// the em size in the caller's units (canvas units, pixels or world units alike).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

enum class FontStyle { Regular = 0, Bold = 1 };

struct AtlasImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;   // coverage, row 0 first (texture coordinate v = row / height)
  Vec2 whiteUv{0, 0};                 // a texel that is fully covered
  Vec2 discUv0{0, 0}, discUv1{0, 0};  // a round, soft-edged dot
};

// One glyph placed on a line: corners y up, p0 lower left; uv0 belongs to p0.
struct GlyphQuad {
  Vec2 p0, p1;
  Vec2 uv0, uv1;
};

class Font {
 public:
  ~Font();
  // The regular face must load; a missing bold face falls back to the regular one.
  // On failure returns null with an error that names the file.
  static std::unique_ptr<Font> Load(std::string& error, const std::string& regularPath = kDefaultFontPath,
                                    const std::string& boldPath = kDefaultBoldFontPath);

  // Width of one line (no line breaks) at a size.
  float Measure(std::string_view utf8, float size, FontStyle style = FontStyle::Regular) const;
  float Ascent(float size) const { return ascent_ * size; }
  float Descent(float size) const { return descent_ * size; }  // below the baseline: negative
  // Baseline to baseline, in font sizes.
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  // Glyphs of one line with the pen starting at origin on the baseline; returns the advance.
  float Layout(std::string_view utf8, float size, FontStyle style, Vec2 origin,
               const std::function<void(const GlyphQuad&)>& out) const;

  const AtlasImage& atlas() const { return atlas_; }

 private:
  struct Face;
  Font() = default;
  const Face& face(FontStyle style) const;
  float Advance(const Face& f, std::uint32_t cp, std::uint32_t next, float size) const;

  std::vector<std::unique_ptr<Face>> faces_;
  AtlasImage atlas_;
  float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
};

// Next code point of UTF-8 text from index i (advanced past it); malformed bytes give U+FFFD.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i);

}  // namespace engine::render
