#pragma once
// Holds every view of the game scene; finds views by class and shows or hides whole
// groups by exact class.
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/ViewBase.h"
#include "game/foundation/VisibilityOptions.h"

class ViewManager : public Singleton<ViewManager> {
 public:
  std::vector<engine::Handle<ViewBase>> views;
  std::vector<engine::Handle<ViewBase>> initialView;

  // The first view that is a T or derives from T.
  template <class T>
  T* GetView() const {
    for (auto& v : views)
      if (auto* t = dynamic_cast<T*>(v.get())) return t;
    return nullptr;
  }
  void Show(ViewBase* view) {
    if (view) view->Show();
  }
  void Hide(ViewBase* view) {
    if (!view) return;
    view->Hide();
    view->OnHidden();
  }
  template <class T>
  void Show() {
    for (auto& v : Snapshot())
      if (auto* t = dynamic_cast<T*>(v.get())) Show(t);
  }
  template <class T>
  void Hide() {
    for (auto& v : Snapshot())
      if (auto* t = dynamic_cast<T*>(v.get())) Hide(t);
  }

  // Exact classes only: a base class in a list does not touch its subclasses.
  void SetVisibilityByOptions(const VisibilityOptions& options) {
    for (auto& h : Snapshot()) {
      ViewBase* view = h.get();
      if (!view) continue;
      std::type_index type(typeid(*view));
      if (options.ViewsToShowContains(type)) view->Show();
      if (options.ViewsToHideContains(type)) Hide(view);
    }
  }

  void Start() override {
    auto initial = initialView;
    for (auto& v : initial) Show(v.get());
  }

 private:
  // Views may register more views while being shown; walk a copy.
  std::vector<engine::Handle<ViewBase>> Snapshot() const { return views; }
};
