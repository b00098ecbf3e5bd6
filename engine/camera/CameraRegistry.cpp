/*
 * Keeps enabled cameras as handles in order of arrival and hands them out as plain pointers,
 * dropping handles whose object is gone.
 */
#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"

namespace engine::camera {
namespace {
// Adding an item already listed keeps its old place, so the enable order isn't disturbed by a
// repeat.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [](const Handle<T>& h) { return !h; });
  if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return !h || h.get() == item; });
}
// Builds a new vector for each call, so a caller may loop over it while cameras are added to or
// removed from the registry.
template <class T>
std::vector<T*> Alive(const std::vector<Handle<T>>& list) {
  std::vector<T*> out;
  for (auto& h : list)
    if (T* t = h.get()) out.push_back(t);
  return out;
}
}  // namespace

void CameraRegistry::Add(Camera* camera) { AddOnce(cameras_, camera); }
void CameraRegistry::Remove(Camera* camera) { RemoveItem(cameras_, camera); }
void CameraRegistry::Add(VirtualCamera* camera) { AddOnce(virtualCameras_, camera); }
void CameraRegistry::Remove(VirtualCamera* camera) { RemoveItem(virtualCameras_, camera); }
std::vector<Camera*> CameraRegistry::cameras() const { return Alive(cameras_); }
std::vector<VirtualCamera*> CameraRegistry::virtualCameras() const { return Alive(virtualCameras_); }

}  // namespace engine::camera
