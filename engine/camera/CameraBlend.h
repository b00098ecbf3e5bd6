#pragma once
// How the brain moves from one virtual camera to the next.
// In and Out name the end of the blend a style shapes: In is the arrival at the
// incoming camera, Out the departure from the outgoing one. An eased end is gentle
// (zero slope), a hard end steep; the other end of EaseIn/EaseOut stays brisk.
#include "engine/core/Math.h"

namespace engine::camera {

enum class BlendStyle {
  Cut = 0,        // no blend: the incoming camera is live at once
  EaseInOut = 1,  // gentle at both ends
  EaseIn = 2,     // brisk start, gentle arrival
  EaseOut = 3,    // gentle start, brisk arrival
  HardIn = 4,     // gentle start, steep arrival
  HardOut = 5,    // steep start, gentle arrival
  Linear = 6,
};

struct BlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2;  // seconds
  // Cut, or no time to blend in.
  bool IsCut() const { return style == BlendStyle::Cut || time <= 0; }
};

// Weight of the incoming camera at progress t (0..1, clamped).
float BlendWeight(BlendStyle style, float t);

}  // namespace engine::camera
