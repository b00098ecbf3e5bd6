#pragma once
// The developer's font setting: a list of font faces by id, and the one in use. Choosing a
// font restyles every text of the game's screens at once (the engine draws every text in the
// chosen faces; a text has no font of its own). Font ids match ignoring letter case; with
// an id listed twice the last entry counts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FontChoice.h"

namespace engine::ui {
class Text;
}

struct TarnwickFont {
  std::string fontID;
  engine::ui::FontFaces fontAsset;
};

class ProjectFontSetter : public engine::Component {
 public:
  std::string selectedFontID;
  std::vector<TarnwickFont> allFonts;
  bool fontEditingLockOption = false;
  engine::Handle<engine::ui::Text> fontIndexText;

  // The faces of that id, or none with the warning "There is no font with this id: '...'".
  const engine::ui::FontFaces* GetFontWithID(const std::string& fontID) const;
  // Every text takes that font; nothing changes for an unknown id.
  void UpdateFontTypeWithID(const std::string& fontID);
  // UpdateFontTypeWithID(selectedFontID), only while fontEditingLockOption is set.
  void UpdateFontType();
  // The place of the selected font in the list, or -1 (with the warning) when it is not there.
  int GetCurrentFontConfigIndex() const;
  // The font before or after the selected one, staying at either end; with none selected
  // NextFont takes the first and PreviousFont does nothing.
  void PreviousFont();
  void NextFont();

 private:
  int LastIndexOf(const std::string& fontID) const;
};
