/*
 * Looks fonts up by id and makes the chosen one current. All choices, stepping included, go
 * through UpdateFontTypeWithID, which changes the font, the selected id and the index label
 * together. Positions are worked out from selectedFontID each time, so no stored index can go
 * stale when the list changes.
 */
#include "game/ui/ProjectFontSetter.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Text.h"
#include "game/foundation/LogHelper.h"

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // Strings of different length compare unequal. The unsigned char parameters matter because
  // std::tolower is undefined for negative values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

void WarnNoFont(const std::string& fontID) {
  LogHelper::Warning("There is no font with this id: '" + fontID + "'", engine::Color::Yellow());
}

}  // namespace

int ProjectFontSetter::LastIndexOf(const std::string& fontID) const {
  // Searching from the end lets the last duplicate win: in "A", "B", "a" the id "a" gives 2. The
  // size is cast before the subtraction, so an empty list starts at -1 and skips the loop.
  for (int i = static_cast<int>(allFonts.size()) - 1; i >= 0; --i)
    if (SameIgnoringCase(allFonts[static_cast<std::size_t>(i)].fontID, fontID)) return i;
  return -1;
}

const engine::ui::FontFaces* ProjectFontSetter::GetFontWithID(const std::string& fontID) const {
  const int i = LastIndexOf(fontID);
  if (i < 0) {
    WarnNoFont(fontID);
    return nullptr;
  }
  // Points into allFonts, so it holds only until that list is changed.
  return &allFonts[static_cast<std::size_t>(i)].fontAsset;
}

void ProjectFontSetter::UpdateFontTypeWithID(const std::string& fontID) {
  const engine::ui::FontFaces* faces = GetFontWithID(fontID);
  if (!faces) return;
  engine::ui::FontChoice::Set(*faces);
  // Set before the label is written, since the index shown is looked up from this id.
  selectedFontID = fontID;
  if (auto* text = fontIndexText.get()) text->SetText(std::to_string(GetCurrentFontConfigIndex()));
}

void ProjectFontSetter::UpdateFontType() {
  if (fontEditingLockOption) UpdateFontTypeWithID(selectedFontID);
}

int ProjectFontSetter::GetCurrentFontConfigIndex() const {
  const int i = LastIndexOf(selectedFontID);
  if (i < 0) WarnNoFont(selectedFontID);
  return i;
}

void ProjectFontSetter::PreviousFont() {
  const int i = LastIndexOf(selectedFontID);
  if (i < 0) return;
  UpdateFontTypeWithID(allFonts[static_cast<std::size_t>(std::max(0, i - 1))].fontID);
}

void ProjectFontSetter::NextFont() {
  if (allFonts.empty()) return;
  const int i = LastIndexOf(selectedFontID);
  const int last = static_cast<int>(allFonts.size()) - 1;
  // An unknown selection takes the first font. With three fonts, index 2 gives min(2, 3) = 2 and
  // the last one is applied again.
  UpdateFontTypeWithID(allFonts[static_cast<std::size_t>(i < 0 ? 0 : std::min(last, i + 1))].fontID);
}
