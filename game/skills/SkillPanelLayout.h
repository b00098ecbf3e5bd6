#pragma once
// The skill panel's canvas, laid out in canvas units of the 1080 x 1920 portrait reference:
// the level display at the top (level number and bar), and over a dimmed background the
// choice: its title, three cards (SkillChoiceButton0..2: the rolling icon strip, the name,
// "level" and the level it will reach, a new skill's title and description or the upgrade's
// lines, the level bubbles), the owned-skill rows (five slots each) and the re-roll button
// (SkillShuffleRewardedButton, its ticket price on the gold tab) under its cover.
// Also the pictures of the skills' icons (Picture/<icon>), made of primitives.
#include "game/foundation/GamePart.h"

namespace SkillSystem {

class SkillPanelView;

namespace SkillPanelNames {
inline constexpr const char* kChoiceButton = "SkillChoiceButton";  // followed by 0, 1, 2
inline constexpr const char* kShuffleButton = "SkillShuffleRewardedButton";
inline constexpr const char* kShuffleCover = "SkillShuffleCoverButton";
}  // namespace SkillPanelNames

// Every skill's icon as a picture; idempotent (a picture already registered wins).
void RegisterSkillIconPictures();

// Builds the canvas with the level display and the choice hidden, registers the view.
SkillPanelView* BuildSkillPanel(GamePart& scene);

}  // namespace SkillSystem
