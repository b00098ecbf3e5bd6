#pragma once
// The container of a scene and the field injection of its objects.
//
// Put one SceneContext on an object of the scene and install the scene's bindings on it
// while the scene is built:
//   auto* ctx = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
//   ctx->Install<EventInstaller>();
// From then on every Injectable component is injected just before its Awake, whether it
// was built in the same construction scope (before or after the context), created later,
// or made from a template at run time. Bindings are looked up at that moment, so their
// order inside a construction scope does not matter.
// A component takes the context of its own scene; when that scene has none, the active
// scene's, then the persistent scene's; when none is left (the context was destroyed) its
// required fields are reported missing. A world that never had a context injects nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/Container.h"

namespace engine::di {

// A set of bindings, installed into a container (scene installers, data-asset installers).
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings() = 0;
  void InstallInto(Container& container) {
    container_ = &container;
    InstallBindings();
  }

 protected:
  Container& container() { return *container_; }

 private:
  Container* container_ = nullptr;
};

class SceneContext : public Component {
 public:
  Container& container();

  // Runs the installer's bindings now.
  void Install(Installer& installer);
  // Makes, keeps and runs an installer.
  template <class T, class... Args>
  T& Install(Args&&... args) {
    auto installer = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *installer;
    installers_.push_back(std::move(installer));
    Install(ref);
    return ref;
  }

  void Awake() override;

 private:
  void Register();

  Container container_;
  std::vector<std::unique_ptr<Installer>> installers_;
  bool registered_ = false;
};

}  // namespace engine::di
