#pragma once
// The device screen the game draws to: pixel size and dots per inch. Each world keeps
// its own (tests set it per case); the static accessors read the current world, the way
// game code reads the screen. Screen pixels have their origin at the bottom left, y up.
#include "engine/core/Math.h"

namespace engine {

class World;

struct ScreenState {
  ScreenState() = default;
  explicit ScreenState(World&) {}
  int width = 1080;
  int height = 1920;
  float dpi = 400;
  Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Vec2 size();
  // Sizes below one pixel are raised to one so that nothing divides by zero.
  static void SetResolution(int width, int height);
  static void SetDpi(float dpi);

  // Screen pixels from normalised coordinates (0..1, origin top left, as input files give them).
  static Vec2 FromNormalizedTopLeft(Vec2 normalized);
};

// The screen of one world (what engine systems use, so they never depend on the current world).
ScreenState& ScreenOf(World& world);

}  // namespace engine
