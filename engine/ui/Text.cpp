/*
 * Turns a string into styled runs, wrapped lines and a font size that fits its rectangle.
 * ParseRichText splits the markup into runs, and their joined text is what WrapText breaks into
 * lines using the current measure function. ResolvedFontSize repeats that layout at trial sizes
 * until it has narrowed down the largest that fits. The font metrics are shared by all texts, so
 * replacing them changes every later measurement.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

float GlyphFactor(char32_t c) {
  if (c == ' ') return 0.28f;
  // The range test must come before the cast: U+0169 cut down to one byte would be 0x69, the
  // letter i.
  if (c < 128 && std::string_view("il.,:;'!|").find(static_cast<char>(c)) != std::string_view::npos)
    return 0.28f;
  if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.85f;
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return 0.62f;
  return 0.52f;
}

// Next code point of UTF-8 text; a broken sequence counts one byte as one glyph.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The leading bits of the first byte give the length; 0xC3 starts with 110, so two bytes.
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  // A sequence cut off by the end of the text is read as a single byte, which keeps the loop below
  // inside the string.
  if (i + len > s.size()) len = 1;
  // The mask keeps the first byte's payload bits. For C3 A9 that is 3, and shifting in 0x29 gives
  // 0xE9.
  char32_t c = len == 1 ? b : (b & (0x7F >> len));
  for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return c;
}

FontMetrics DefaultMetrics() { return {&Text::EstimateWidth, 1.2f}; }
FontMetrics& Metrics() {
  // Built on first use, so it is ready even for a caller that runs during static initialization.
  static FontMetrics m = DefaultMetrics();
  return m;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseColor(std::string_view v, Color& out) {
  // The size test stops a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    // Alpha starts at 1, which six-digit colours leave untouched.
    float ch[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k < v.size() / 2; ++k) {
      int hi = HexDigit(v[2 * k]), lo = HexDigit(v[2 * k + 1]);
      if (hi < 0 || lo < 0) return false;
      ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  static const std::pair<std::string_view, Color> kNamed[] = {
      {"red", Color::Red()},           {"green", Color::Green()},
      {"blue", Color::Blue()},         {"white", Color::White()},
      {"black", Color::Black()},       {"yellow", Color::Yellow()},
      {"cyan", Color::Cyan()},         {"magenta", Color::Magenta()},
      {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  for (auto& [name, c] : kNamed) {
    if (name == v) {
      out = c;
      return true;
    }
  }
  return false;
}

}  // namespace

float Text::EstimateWidth(std::string_view utf8, float size) {
  float w = 0;
  // NextCodePoint advances i by at least one byte, so the loop ends. At size 10, "mi" measures
  // (0.85 + 0.28) * 10 = 11.3.
  for (std::size_t i = 0; i < utf8.size();) w += GlyphFactor(NextCodePoint(utf8, i));
  return w * size;
}

const FontMetrics& Text::metrics() { return Metrics(); }
void Text::SetMetrics(FontMetrics m) {
  // Filling the gaps here lets the layout code call measure without checking it.
  if (!m.measure) m.measure = &Text::EstimateWidth;
  if (m.lineHeight <= 0) m.lineHeight = 1.2f;
  Metrics() = std::move(m);
}
void Text::ResetMetrics() { Metrics() = DefaultMetrics(); }

std::vector<TextRun> ParseRichText(std::string_view s, Color base) {
  std::vector<TextRun> runs;
  // A stack, so that nested colours return to the enclosing one. The base colour at the bottom is
  // never popped, which keeps back() valid. Bold and italic are plain flags: one closing tag ends
  // them however often they were opened.
  std::vector<Color> colors{base};
  bool bold = false, italic = false;
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    // Joins pieces of the same style, so an unrecognised tag does not split the text around it
    // into extra runs.
    if (!runs.empty() && runs.back().color == colors.back() && runs.back().bold == bold &&
        runs.back().italic == italic) {
      runs.back().text += piece;
      return;
    }
    runs.push_back({std::string(piece), colors.back(), bold, italic});
  };
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t open = s.find('<', i);
    if (open == std::string_view::npos) {
      append(s.substr(i));
      break;
    }
    append(s.substr(i, open - i));
    std::size_t close = s.find('>', open);
    if (close == std::string_view::npos) {
      append(s.substr(open));
      break;
    }
    std::string_view tag = s.substr(open + 1, close - open - 1);
    bool known = true;
    Color c;
    if (tag == "b")
      bold = true;
    else if (tag == "/b")
      bold = false;
    else if (tag == "i")
      italic = true;
    else if (tag == "/i")
      italic = false;
    else if (tag == "/color") {
      if (colors.size() > 1) colors.pop_back();
    } else if (tag.starts_with("color=") && ParseColor(tag.substr(6), c)) {
      // Multiplying by the base alpha makes coloured parts fade with the rest: a tag alpha of 0.5
      // on a base of 0.5 gives 0.25.
      colors.push_back({c.r, c.g, c.b, c.a * base.a});
    } else {
      known = false;
    }
    if (known) {
      i = close + 1;
    } else {
      // Only the bracket is taken as text and scanning resumes right after it, so a real tag
      // further on is still found: "a<x<b>c" shows "a<x" and then a bold "c".
      append("<");
      i = open + 1;
    }
  }
  return runs;
}

std::vector<std::string> WrapText(std::string_view plain, float size, float width, bool wrap) {
  const auto& measure = Text::metrics().measure;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each newline ends a paragraph, so empty text gives one empty line and a trailing newline adds
  // another.
  while (true) {
    std::size_t nl = plain.find('\n', start);
    std::string_view para =
        plain.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!wrap) {
      lines.emplace_back(para);
    } else {
      std::string line;
      std::size_t w = 0;
      bool any = false;
      while (w <= para.size()) {
        std::size_t sp = para.find(' ', w);
        std::string_view word =
            para.substr(w, sp == std::string_view::npos ? std::string_view::npos : sp - w);
        // The flag any tells an empty first word from no word yet, which preserves leading spaces:
        // " a" splits into "" and "a" and is joined again as " a".
        std::string candidate = line.empty() && !any ? std::string(word) : line + " " + std::string(word);
        // A paragraph's first word is taken unmeasured, so a word wider than the limit gets a line
        // of its own and is not split. The space at a break is dropped: "aa bb" at size 10
        // measures 23.6 by the estimate, so a width of 20 gives "aa" and "bb".
        if (any && measure(candidate, size) > width) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = std::move(candidate);
        }
        any = true;
        if (sp == std::string_view::npos) break;
        w = sp + 1;
      }
      lines.push_back(line);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Touched();
}

std::string Text::PlainText() const {
  if (!richText_) return text_;
  std::string out;
  // Only the text of the runs is used, so the base colour passed here does not matter.
  for (auto& r : ParseRichText(text_, Color::White())) out += r.text;
  return out;
}

std::vector<TextRun> Text::Runs(Color base) const {
  if (!richText_) return {{text_, base}};
  return ParseRichText(text_, base);
}

std::vector<std::string> Text::Lines(float size) const {
  auto* rt = rectTransform();
  float width = rt ? rt->rect().width : 0;
  return WrapText(PlainText(), size, width, wordWrap_);
}

bool Text::Fits(float size, float width, float height) const {
  const auto& m = metrics();
  auto lines = WrapText(PlainText(), size, width, wordWrap_);
  // Absorbs rounding, so text that exactly fills the rectangle still fits.
  constexpr float kSlack = 1e-3f;
  if (static_cast<float>(lines.size()) * size * m.lineHeight > height + kSlack) return false;
  // Wrapping alone does not guarantee the width, since a single long word may stick out.
  for (auto& l : lines)
    if (m.measure(l, size) > width + kSlack) return false;
  return true;
}

float Text::ResolvedFontSize() const {
  if (!autoSize_) return fontSize_;
  // Accepts the two limits in either order.
  float lo = std::min(fontSizeMin_, fontSizeMax_), hi = std::max(fontSizeMin_, fontSizeMax_);
  auto* rt = rectTransform();
  if (!rt) return hi;
  Rect r = rt->rect();
  // Testing both ends first sets up the search: from here on lo fits and hi does not. If even the
  // smallest size is too big, it is used anyway.
  if (Fits(hi, r.width, r.height)) return hi;
  if (!Fits(lo, r.width, r.height)) return lo;
  // The largest fitting size, by halving the interval.
  const float precision = (hi - lo) * 1e-4f;
  // Each step halves the interval, so a range of 64 falls below its precision of 0.0064 after 14
  // steps. The cap ends the loop if rounding stops the interval from shrinking.
  for (int k = 0; k < 24 && hi - lo > precision; ++k) {
    float mid = (lo + hi) * 0.5f;
    if (Fits(mid, r.width, r.height))
      lo = mid;
    else
      hi = mid;
  }
  // lo is the last size known to fit; hi is one that did not.
  return lo;
}

}  // namespace engine::ui
