#pragma once
// A named node of a scene: tag, layer, active flag, transform, children and components.
// Children and components are owned; destruction is requested through World::Destroy
// and carried out at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  Scene* scene() const { return scene_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  SceneObject* root();
  bool IsDescendantOf(const SceneObject* other) const;
  // True once Destroy was called on it or an ancestor (it still exists until the frame ends).
  bool IsBeingDestroyed() const { return dying_ > 0 && AncestorDying(); }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // False when none of its components overrides that contact callback (as far as is known:
  // set when a component joins, cleared by RecountHearing once none of them turned out to).
  bool MayHear(ContactCallback callback) const { return (hearing_ & ContactBit(callback)) != 0; }
  std::uint8_t hearing() const { return hearing_; }
  void RecountHearing();
  // Grows whenever some object's hearing() gains a callback, so a copy taken at one value
  // stays true (or errs on the side of calling) until it changes.
  static std::uint64_t hearingEpoch() { return hearingEpoch_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first. Inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

 private:
  friend class World;
  friend class Scene;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool now);
  void SetSceneRecursive(Scene* scene);
  std::unique_ptr<SceneObject> DetachSelf();

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  // Objects of every world marked for destruction and not yet freed: while there are none,
  // nothing is being destroyed and no walk up the parents is needed (triggers ask this for
  // every component they call, every step).
  static inline int dying_ = 0;
  bool AncestorDying() const;
  bool releasing_ = false;  // its memory goes in this flush
  std::uint8_t hearing_ = 0;  // ContactBit of each contact callback a component may override
  static inline std::uint64_t hearingEpoch_ = 1;
  Transform transform_;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return owner_->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return owner_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const { return owner_->GetComponentInParent<T>(inc); }

}  // namespace engine
