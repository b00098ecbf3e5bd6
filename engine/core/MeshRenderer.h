#pragma once
// What the desktop renderer draws for a scene object: one primitive mesh in one colour,
// placed by the object's transform and lit by the scene's directional light. Headless
// runs keep it as plain data, so game code and tests set and read it freely.
//
// Primitive sizes at scale 1, in the object's local space, centred on its origin:
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2 along Y
//   Capsule   diameter 1, height 2 along Y, caps included
//   Plane     10 x 10 on XZ, its face up (+Y)
//   Quad      1 x 1 on XY, its face toward -Z (seen by a camera looking along +Z)
// A colour with alpha below 1 is drawn blended, after the opaque objects.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveType { Box = 0, Sphere, Cylinder, Capsule, Plane, Quad };
inline constexpr int kPrimitiveTypeCount = 6;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(PrimitiveType mesh, Color color) : mesh(mesh), color(color) {}

  PrimitiveType mesh = PrimitiveType::Box;
  Color color = Color::White();
  // Hidden renderers are not drawn (nor are disabled ones or those of inactive objects).
  bool visible = true;

  bool isDrawn() const { return visible && isActiveAndEnabled() && !IsBeingDestroyed(); }
};

}  // namespace engine
