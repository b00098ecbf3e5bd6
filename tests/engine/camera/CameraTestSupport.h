/*
 * Builders and a fixture that put a brain-driven main camera and simple virtual cameras into a
 * World for the camera tests.
 */
#pragma once
// A main camera with a brain, and virtual cameras that keep their own pose unless told otherwise.
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "support/WorldFixture.h"

namespace camera_test {

using namespace engine;
using namespace engine::camera;

// The tolerance applies to each axis on its own, not to the distance between the points.
inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The component is active before its priority is set, so the priority has to be read at the next
// Step and not on activation.
inline VirtualCamera* MakeVirtualCamera(World& world, const std::string& name, int priority,
                                        Vec3 position = {}) {
  SceneObject* obj = world.CreateObject(name);
  obj->transform().SetPosition(position);
  auto* vc = obj->AddComponent<VirtualCamera>();
  vc->priority = priority;
  return vc;
}

inline CameraBrain* MakeMainCamera(World& world) {
  SceneObject* obj = world.CreateObject("Main Camera");
  // Camera::main() finds the camera by this tag.
  obj->SetTag(kMainCameraTag);
  obj->AddComponent<Camera>();
  return obj->AddComponent<CameraBrain>();
}

class CameraTest : public testing_support::WorldTest {
 protected:
  // Initialised from the base class's world, which is already constructed by then; derived
  // fixtures can therefore use brain and Cam in their own initialisers.
  CameraBrain* brain = MakeMainCamera(world);
  VirtualCamera* Cam(const std::string& name, int priority = 10, Vec3 position = {}) {
    return MakeVirtualCamera(world, name, priority, position);
  }
  Vec3 MainPosition() const { return brain->transform().position(); }
};

}  // namespace camera_test
