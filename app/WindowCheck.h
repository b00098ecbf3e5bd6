#pragma once
// A small canvas of the desktop front end's own, shown over the game by the hidden
// --window-check flag: a backdrop, a title and one button in the middle of the screen
// that logs "window check: button clicked" when pressed. The window tests click it with
// real mouse events to prove that what is drawn is what the pointer hits.
namespace engine {
class World;
}

namespace app {

inline constexpr const char* kWindowCheckClicked = "window check: button clicked";

void ShowWindowCheck(engine::World& world);

}  // namespace app
