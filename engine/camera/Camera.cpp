/*
 * Answers pose, matrix and coordinate queries for a camera by passing its transform, lens and
 * aspect to the Projection functions. The screen methods only scale by the pixel size and then go
 * through their viewport counterparts, so both share one convention. Enabling and disabling enter
 * and remove the camera in the world's CameraRegistry, which is the list main() searches.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Screen.h"

#include "engine/camera/CameraRegistry.h"
#include "engine/core/World.h"

namespace engine::camera {

// Sizes below 1 are stored as 1, because 0 in the fields means "follow the world's screen":
// SetScreenSize(0, 600) gives 1 x 600.
void Camera::SetScreenSize(int width, int height) {
  pixelWidth_ = width > 0 ? width : 1;
  pixelHeight_ = height > 0 ? height : 1;
}

CameraState Camera::state() const { return {transform().position(), transform().rotation(), lens}; }
Mat4 Camera::worldToCameraMatrix() const {
  return ViewMatrix(transform().position(), transform().rotation());
}
Mat4 Camera::projectionMatrix() const { return ProjectionMatrix(lens, aspect()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return WorldToViewport(state(), aspect(), world); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ViewportToWorld(state(), aspect(), viewport);
}

// On an 800 x 600 screen (400, 150, 5) becomes viewport (0.5, 0.25, 5); z is a distance, so it
// isn't scaled.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
  return ViewportToRay(state(), aspect(), {viewport.x, viewport.y});
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  return ViewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight(), 0});
}

Camera* Camera::main() {
  World* world = World::Current();
  return world ? main(*world) : nullptr;
}

Camera* Camera::main(World& world) {
  auto* registry = world.FindService<CameraRegistry>();
  if (!registry) return nullptr;
  // With several tagged cameras the first in registry order wins.
  for (Camera* c : registry->cameras())
    if (c->gameObject().CompareTag(kMainCameraTag) && !c->IsBeingDestroyed()) return c;
  return nullptr;
}

void Camera::OnEnable() { world().Service<CameraRegistry>().Add(this); }
void Camera::OnDisable() { world().Service<CameraRegistry>().Remove(this); }

int Camera::pixelWidth() const { return pixelWidth_ > 0 ? pixelWidth_ : ScreenOf(world()).width; }
int Camera::pixelHeight() const { return pixelHeight_ > 0 ? pixelHeight_ : ScreenOf(world()).height; }

}  // namespace engine::camera
