#pragma once
// The font faces every text of the game is drawn in: one regular and one bold TrueType file.
// A text has no font of its own, so a choice restyles every text at once. The desktop
// renderer loads a new choice before its next frame and keeps the faces it has when the new
// files cannot be read; headless runs only hold the choice.
#include <string>

namespace engine::ui {

struct FontFaces {
  std::string regular;
  std::string bold;
  bool operator==(const FontFaces&) const = default;
};

class FontChoice {
 public:
  // DejaVu Sans and DejaVu Sans Bold.
  static FontFaces Default();
  static const FontFaces& Current();
  // Raises Version() when the faces differ from the current ones.
  static void Set(FontFaces faces);
  static void Reset() { Set(Default()); }
  // Changes with every new choice, so a drawer knows its faces are out of date.
  static int Version();
};

}  // namespace engine::ui
