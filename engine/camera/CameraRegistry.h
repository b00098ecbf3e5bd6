#pragma once
// The cameras and virtual cameras of a world that are enabled right now, in the order
// they were enabled, and the counter that stamps each virtual camera's activation so
// the brain can tell which one came last. One per world (World::Service).
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace engine::camera {

class Camera;
class VirtualCamera;

class CameraRegistry {
 public:
  explicit CameraRegistry(World&) {}

  void Add(Camera* camera);
  void Remove(Camera* camera);
  void Add(VirtualCamera* camera);
  void Remove(VirtualCamera* camera);
  std::uint64_t NextActivation() { return ++activations_; }

  std::vector<Camera*> cameras() const;
  std::vector<VirtualCamera*> virtualCameras() const;

 private:
  std::vector<Handle<Camera>> cameras_;
  std::vector<Handle<VirtualCamera>> virtualCameras_;
  std::uint64_t activations_ = 0;
};

}  // namespace engine::camera
