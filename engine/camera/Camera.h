#pragma once
// A real camera: the lens and screen size that turn its object's pose into a view.
// The main camera is the first enabled camera whose object is tagged "MainCamera";
// a CameraBrain on it drives its pose and lens from the virtual cameras.
#include "engine/camera/CameraState.h"
#include "engine/camera/Projection.h"
#include "engine/core/Component.h"

namespace engine::camera {

inline constexpr const char* kMainCameraTag = "MainCamera";

class Camera : public Component {
 public:
  Lens lens;

  // Pixels of the screen it draws to: the world's screen unless a size was set for this camera.
  int pixelWidth() const;
  int pixelHeight() const;
  void SetScreenSize(int width, int height);
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

  CameraState state() const;
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;

  // Screen points are in pixels from the bottom left; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Ray ScreenPointToRay(Vec3 screen) const;
  Ray ViewportPointToRay(Vec3 viewport) const;

  // The main camera of the current world, or null.
  static Camera* main();
  static Camera* main(World& world);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int pixelWidth_ = 0;  // 0: follow the world's screen
  int pixelHeight_ = 0;
};

}  // namespace engine::camera
