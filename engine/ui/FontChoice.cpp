/*
 * Holds one pair of font paths for the whole process, with a counter that rises on each real
 * change, so drawers can compare a number instead of paths.
 */
#include "engine/ui/FontChoice.h"

namespace engine::ui {
namespace {

struct State {
  FontFaces faces = FontChoice::Default();
  int version = 0;
};

State& Shared() {
  // Built on first use.
  static State state;
  return state;
}

}  // namespace

FontFaces FontChoice::Default() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

const FontFaces& FontChoice::Current() { return Shared().faces; }

void FontChoice::Set(FontFaces faces) {
  State& s = Shared();
  if (faces == s.faces) return;
  s.faces = std::move(faces);
  ++s.version;
}

int FontChoice::Version() { return Shared().version; }

}  // namespace engine::ui
