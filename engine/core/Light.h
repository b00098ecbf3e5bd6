#pragma once
// The scene's directional light. Its object's forward (+Z) is the way the light travels;
// the desktop renderer lights and shadows the scene from the first enabled one (soft
// shadows filter the shadow map's edge, hard ones do not). Without one the renderer keeps
// its own default light and draws no shadows.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Component {
 public:
  LightShadows shadows = LightShadows::Soft;
  Color color{1.0f, 0.97f, 0.92f, 1};
  float intensity = 1;
  float shadowStrength = 0.55f;  // how much of the direct light a shadow takes away
  float shadowDistance = 45;     // metres in front of the camera that receive shadows
};

// The sky the desktop renderer draws behind the scene: a gradient from the horizon to the
// zenith (and down to the ground colour below the horizon), the hemisphere ambient light it
// gives, and distance fog toward the horizon colour. Without one the renderer clears to its
// background colour.
class Sky : public Component {
 public:
  Color zenith{0.32f, 0.56f, 0.92f, 1};
  Color horizon{0.78f, 0.88f, 0.98f, 1};
  Color ground{0.55f, 0.6f, 0.55f, 1};
  Color groundAmbient{0.3f, 0.3f, 0.28f, 1};
  float fogStart = 60;  // metres from the camera
  float fogEnd = 220;
};

}  // namespace engine
