/*
 * Bakes a regular and an optional bold TrueType face into one single-channel atlas and lays out
 * UTF-8 text from it. Load packs the glyphs, then paints a white block and a soft disc into rows
 * the packer never sees, so shapes and text can share a texture. Layout walks the code points,
 * scales the baked metrics to the wanted size and reports a quad for each visible glyph. Measure
 * is the same walk without a receiver, so measured and drawn widths agree.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace engine::render {
namespace {

constexpr float kBakeSize = 48;  // em size of the baked glyphs, in atlas pixels
constexpr int kAtlasWidth = 2048;
constexpr int kFontRows = 1024;  // rows the faces are packed into
constexpr int kExtraRows = 64;   // below them: the white block and the disc
constexpr int kDiscSize = 48;

struct Range {
  std::uint32_t first, count;
};
// Latin with its accents and the punctuation and symbols interface texts use.
constexpr Range kRanges[] = {{32, 95},       {160, 224},  {0x2010, 0x18}, {0x2030, 0x0C}, {0x20AC, 1},
                             {0x2190, 0x04}, {0x2605, 1}, {0x2713, 2},    {0x221E, 1}};

// Reads one code point and moves i past it; i has to be below s.size() on entry. The bytes C3 A9
// give 3, then 3 * 64 + 41 = 233, which is U+00E9. Malformed input gives U+FFFD, and i still
// advances by at least one byte, so callers' loops end. A byte that is not a valid continuation is
// left to be read as the next character.
std::uint32_t Decode(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || c >= 0xF8) return 0xFFFD;
  std::uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), {});
  return !out.empty();
}

}  // namespace

std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) { return Decode(s, i); }

// The stb font info points into data, so the file's bytes have to live as long as the face. The
// glyph tables in ranges run parallel to kRanges.
struct Font::Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float emScale = 1;  // font units to baked pixels
  std::vector<std::vector<stbtt_packedchar>> ranges;

  // The baked glyph of a code point; '?' for one that was not baked.
  const stbtt_packedchar* Glyph(std::uint32_t cp) const {
    for (std::size_t r = 0; r < std::size(kRanges); ++r)
      if (cp >= kRanges[r].first && cp < kRanges[r].first + kRanges[r].count)
        return &ranges[r][cp - kRanges[r].first];
    // The recursion ends after one step because '?' (63) lies in the first baked range. Callers
    // dereference the result unchecked, so that range has to keep containing it.
    return cp == '?' ? nullptr : Glyph('?');
  }
};

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(std::string& error, const std::string& regularPath,
                                 const std::string& boldPath) {
  std::unique_ptr<Font> font(new Font());
  AtlasImage& a = font->atlas_;
  a.width = kAtlasWidth;
  a.height = kFontRows + kExtraRows;
  a.pixels.assign(static_cast<std::size_t>(a.width) * a.height, 0);

  stbtt_pack_context pack;
  // The packer is told of kFontRows only, which keeps glyphs out of the extra rows; the padding of
  // 4 separates neighbouring glyphs when they are filtered.
  if (!stbtt_PackBegin(&pack, a.pixels.data(), kAtlasWidth, kFontRows, kAtlasWidth, 4, nullptr)) {
    error = "cannot start the font atlas";
    return nullptr;
  }
  for (const std::string* path : {&regularPath, &boldPath}) {
    auto face = std::make_unique<Face>();
    if (!ReadFile(*path, face->data) || !stbtt_InitFont(&face->info, face->data.data(), 0)) {
      // With the bold face skipped, faces_ has one entry and face() falls back to it.
      if (path == &boldPath) continue;  // regular glyphs stand in for bold ones
      stbtt_PackEnd(&pack);
      error = "cannot load the font " + *path +
              " (install the Debian package fonts-dejavu-core, or run with --headless)";
      return nullptr;
    }
    face->emScale = stbtt_ScaleForMappingEmToPixels(&face->info, kBakeSize);
    std::vector<stbtt_pack_range> ranges;
    face->ranges.resize(std::size(kRanges));
    for (std::size_t r = 0; r < std::size(kRanges); ++r) {
      face->ranges[r].resize(kRanges[r].count);
      stbtt_pack_range pr{};
      // The point-size form makes stb map the em square to 48 pixels, in agreement with emScale
      // above.
      pr.font_size = STBTT_POINT_SIZE(kBakeSize);
      pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[r].first);
      pr.num_chars = static_cast<int>(kRanges[r].count);
      pr.chardata_for_range = face->ranges[r].data();
      ranges.push_back(pr);
    }
    // Glyphs the face lacks come out empty; that is fine.
    stbtt_PackFontRanges(&pack, face->data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    font->faces_.push_back(std::move(face));
  }
  stbtt_PackEnd(&pack);

  const Face& regular = *font->faces_[0];
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&regular.info, &asc, &desc, &gap);
  // Turns font units into fractions of an em, so the stored metrics only need multiplying by a
  // text size. The descent is negative, as it lies below the baseline.
  float perEm = regular.emScale / kBakeSize;
  font->ascent_ = static_cast<float>(asc) * perEm;
  font->descent_ = static_cast<float>(desc) * perEm;
  font->lineGap_ = static_cast<float>(gap) * perEm;

  // White block and disc in the rows below the glyphs.
  auto at = [&](int x, int y) -> std::uint8_t& {
    return a.pixels[static_cast<std::size_t>(y) * a.width + x];
  };
  for (int y = kFontRows + 8; y < kFontRows + 24; ++y)
    for (int x = 8; x < 24; ++x) at(x, y) = 255;
  // Points at the middle of the 16-pixel block, so filtering around it meets nothing but white.
  a.whiteUv = {16.0f / a.width, (kFontRows + 16.0f) / a.height};
  const int dx = 40, dy = kFontRows + 8;
  for (int y = 0; y < kDiscSize; ++y) {
    for (int x = 0; x < kDiscSize; ++x) {
      float r = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(kDiscSize / 2.0f)) / (kDiscSize / 2.0f);
      // The disc is solid up to three quarters of its radius and then fades: at r = 0.9 the value
      // is 255 * 0.4 = 102.
      at(dx + x, dy + y) = static_cast<std::uint8_t>(255 * Clamp01((1 - r) * 4));
    }
  }
  // The first corner takes the larger v because atlas rows run downwards while quads are built
  // upwards.
  a.discUv0 = {static_cast<float>(dx) / a.width, static_cast<float>(dy + kDiscSize) / a.height};
  a.discUv1 = {static_cast<float>(dx + kDiscSize) / a.width, static_cast<float>(dy) / a.height};
  return font;
}

const Font::Face& Font::face(FontStyle style) const {
  std::size_t i = static_cast<std::size_t>(style);
  return *faces_[i < faces_.size() ? i : 0];
}

// Gives the step from cp to next in pixels at the given size. The baked advance needs only k, so
// size 24 halves it; kerning comes in font units and needs emScale as well. A next of 0 means the
// text ends and no kerning applies.
float Font::Advance(const Face& f, std::uint32_t cp, std::uint32_t next, float size) const {
  const stbtt_packedchar* pc = f.Glyph(cp);
  float k = size / kBakeSize;
  float adv = pc->xadvance * k;
  if (next)
    adv += static_cast<float>(
               stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(cp), static_cast<int>(next))) *
           f.emScale * k;
  return adv;
}

float Font::Measure(std::string_view utf8, float size, FontStyle style) const {
  return Layout(utf8, size, style, {0, 0}, nullptr);
}

// Returns the width advanced, and calls out, if given, for glyphs with a visible box; a space only
// moves x. Line breaks are not handled: a newline is not a baked character and would appear as
// '?'.
float Font::Layout(std::string_view utf8, float size, FontStyle style, Vec2 origin,
                   const std::function<void(const GlyphQuad&)>& out) const {
  const Face& f = face(style);
  const float k = size / kBakeSize;
  const Vec2 atlasSize(atlas_.width, atlas_.height);
  float x = origin.x;
  std::size_t i = 0;
  std::uint32_t cp = i < utf8.size() ? Decode(utf8, i) : 0;
  while (cp) {
    // Decodes one character ahead for the kerning. As 0 marks the end, a NUL inside the text also
    // stops the layout.
    std::uint32_t next = i < utf8.size() ? Decode(utf8, i) : 0;
    float adv = Advance(f, cp, next, size);
    if (out) {
      const stbtt_packedchar* pc = f.Glyph(cp);
      if (pc->x1 > pc->x0 && pc->y1 > pc->y0) {
        GlyphQuad q;
        // stb measures offsets downwards from the baseline, so they are subtracted here, and
        // yoff2, the glyph's bottom, gives the lower corner.
        q.p0 = {x + pc->xoff * k, origin.y - pc->yoff2 * k};
        q.p1 = {x + pc->xoff2 * k, origin.y - pc->yoff * k};
        q.uv0 = Vec2(pc->x0, pc->y1) / atlasSize;
        q.uv1 = Vec2(pc->x1, pc->y0) / atlasSize;
        out(q);
      }
    }
    x += adv;
    cp = next;
  }
  return x - origin.x;
}

}  // namespace engine::render
