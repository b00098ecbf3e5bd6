#pragma once
// A text label: string, font size, alignment, colour, optional automatic sizing.
//
// Auto-size picks the largest font size in [fontSizeMin, fontSizeMax] at which the
// wrapped text fits the rectangle, measured with the current FontMetrics. The default
// metrics estimate glyph widths from a small table; the renderer may install its own
// measure so that layout matches what it draws. Rich text: <color=#RRGGBB[AA]> or
// <color=name>, </color>, <b>, </b>, <i>, </i> are parsed into runs; any other tag is
// kept as literal text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
};

struct FontMetrics {
  // Width of one line of UTF-8 text (no line breaks) at a font size.
  std::function<float(std::string_view, float)> measure;
  float lineHeight = 1.2f;  // line advance in font sizes
};

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s) {
    if (AssignChanged(fontSize_, s)) Touched();
  }
  bool enableAutoSizing() const { return autoSize_; }
  void SetEnableAutoSizing(bool v) {
    if (AssignChanged(autoSize_, v)) Touched();
  }
  float fontSizeMin() const { return fontSizeMin_; }
  float fontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeMin(float s) {
    if (AssignChanged(fontSizeMin_, s)) Touched();
  }
  void SetFontSizeMax(float s) {
    if (AssignChanged(fontSizeMax_, s)) Touched();
  }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) {
    if (AssignChanged(alignment_, a)) Touched();
  }
  bool richText() const { return richText_; }
  void SetRichText(bool v) {
    if (AssignChanged(richText_, v)) Touched();
  }
  bool wordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) {
    if (AssignChanged(wordWrap_, v)) Touched();
  }

  // The size to draw at: the auto-size result when auto-sizing, else fontSize.
  float ResolvedFontSize() const;
  // The string with its rich-text tags removed.
  std::string PlainText() const;
  // Coloured runs, untagged text in `base` (normally finalColor()).
  std::vector<TextRun> Runs(Color base) const;
  // Plain text broken into lines as it is laid out at a font size in this rectangle.
  std::vector<std::string> Lines(float size) const;

  static const FontMetrics& metrics();
  static void SetMetrics(FontMetrics m);
  static void ResetMetrics();
  static float EstimateWidth(std::string_view utf8, float size);

 private:
  bool Fits(float size, float width, float height) const;

  std::string text_;
  float fontSize_ = 36;
  float fontSizeMin_ = 18;
  float fontSizeMax_ = 72;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool autoSize_ = false;
  bool richText_ = true;
  bool wordWrap_ = true;
};

// Rich-text runs of a string; adjacent text of one style stays in one run.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
// Lines of plain text as wrapped to a width (wrap false: only at line breaks).
std::vector<std::string> WrapText(std::string_view plain, float size, float width, bool wrap);

}  // namespace engine::ui
