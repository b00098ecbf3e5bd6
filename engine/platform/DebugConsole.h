#pragma once
// The debug console: a Dear ImGui window over the game showing the engine's recent log,
// toggled by a key (F1 or the backquote). While it is open it takes the mouse and keys
// that land on it; closed, it costs nothing. It can be moved and resized; it first opens
// below the top bar (level number, currencies), wraps long lines, and draws them in a face
// that has the symbols the game's log lines carry (DejaVu Sans).
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

union SDL_Event;

namespace engine {
struct LogLine;
}

namespace engine::platform {

// One stretch of a console row in one colour.
struct ConsolePiece {
  std::string text;
  Color color;
  bool rowStart = false;  // begins a row of its own
};

// A log line's coloured runs broken into rows no wider than `width`: at a blank where one
// fits (the blanks at the break are dropped), inside a word only when the word alone is
// wider than a row. `advance` gives the width of one UTF-8 character.
std::vector<ConsolePiece> WrapRuns(const std::vector<ui::TextRun>& runs, float width,
                                   const std::function<float(std::string_view)>& advance);

class Window;

class DebugConsole {
 public:
  explicit DebugConsole(Window& window);
  ~DebugConsole();
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  // True when the console took the event (the game should not see it).
  bool ProcessEvent(const SDL_Event& event);
  void Toggle() { open_ = !open_; }
  void SetOpen(bool open) { open_ = open; }
  bool open() const { return open_; }
  // Over whatever was drawn, into the whole drawable.
  void Draw();
  // Whether the console's face has a glyph for the character (else it shows "?").
  bool DrawsCharacter(char32_t c) const;

 private:
  void TrackMouse(const SDL_Event& event);
  const std::vector<ConsolePiece>& Rows(const LogLine& line, float width);

  Window& window_;
  bool open_ = false;
  bool follow_ = true;           // keep the newest line in view
  std::array<float, 4> area_{};  // x, y, width, height last drawn, in window units
  // Rows of the lines shown, by level and text, for the width they were wrapped to.
  std::unordered_map<std::string, std::vector<ConsolePiece>> rows_;
  float rowsWidth_ = 0;
  // The mouse as its events left it (window units; left, right, middle button).
  std::array<float, 2> mouse_{-1e30f, -1e30f};
  std::array<bool, 3> held_{}, pressed_{};
};

}  // namespace engine::platform
