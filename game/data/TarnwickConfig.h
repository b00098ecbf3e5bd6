#pragma once
// The studio configuration, loaded by the name "TarnwickConfig".
#include "game/foundation/EnumTable.h"

// The engine's screen orientations (kept here until the engine has a screen module).
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

template <>
struct EnumTable<ScreenOrientation> {
  static constexpr std::array<std::string_view, 5> names = {"Portrait", "PortraitUpsideDown", "LandscapeLeft",
                                                            "LandscapeRight", "AutoRotation"};
};

struct TarnwickConfig {
  bool sceneModeEnabled = false;
  bool fpsDisplayEnabled = false;
  bool debugConsoleEnabled = true;
  float modifiedGameSpeed = 0;  // 0 to 5; nothing reads it
  ScreenOrientation screenOrientation = ScreenOrientation::Portrait;
};

// The debug console and its test panel ship off; a developer or a test turns them on with
// TARNWICK_DEBUG_CONSOLE=1 in the environment, read each time it is asked.
inline constexpr const char* kDebugConsoleVariable = "TARNWICK_DEBUG_CONSOLE";
bool DebugConsoleOn(const TarnwickConfig& config);
