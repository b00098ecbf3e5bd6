/*
 * Injects components just before they awake. A context adds itself to the world's Injection on
 * first use, whether that is container() or its own Awake. Injection then answers each beforeAwake
 * event with the container that fits the component's scene.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/World.h"

namespace engine::di {
namespace {
// One per world: knows the contexts and injects every Injectable before its Awake.
class Injection {
 public:
  explicit Injection(World& world) : world_(world) {
    hook_ = world.beforeAwake.Add([this](Component& c) { OnBeforeAwake(c); });
  }
  ~Injection() { world_.beforeAwake.Remove(hook_); }

  void Add(SceneContext* context) { contexts_.emplace_back(context); }

  Container* For(const Scene* scene) {
    // Destroyed contexts go first, because the loop below reads through each handle. If a scene
    // has two contexts, the first registered wins.
    std::erase_if(contexts_, [](const Handle<SceneContext>& h) { return !h; });
    for (auto& h : contexts_)
      if (h->gameObject().scene() == scene) return &h->container();
    return nullptr;
  }

  Container* For(const Component& component) {
    if (Container* c = For(component.gameObject().scene())) return c;
    if (Container* c = For(&world_.activeScene())) return c;
    return For(&world_.persistentScene());
  }

 private:
  void OnBeforeAwake(Component& component) {
    auto* target = dynamic_cast<Injectable*>(&component);
    if (!target) return;
    // Injecting from an empty container, instead of returning, is what gets missing required
    // fields logged.
    static const Container kEmpty;
    const Container* container = For(component);
    std::string name = "'" + component.TypeName() + "' on '" + component.name() + "'";
    (container ? *container : kEmpty).Inject(*target, name);
  }

  World& world_;
  Event<Component&>::Id hook_ = 0;
  std::vector<Handle<SceneContext>> contexts_;
};
}  // namespace

Container& SceneContext::container() {
  Register();
  return container_;
}

void SceneContext::Install(Installer& installer) { installer.InstallInto(container()); }

void SceneContext::Awake() { Register(); }

// Installing bindings registers the context before its own Awake, so components that awake earlier
// are injected too.
void SceneContext::Register() {
  if (registered_) return;
  registered_ = true;
  world().Service<Injection>().Add(this);
}

}  // namespace engine::di
