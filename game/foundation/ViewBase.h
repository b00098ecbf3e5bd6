#pragma once
// Every interface screen, panel and overlay is a view that can be shown and hidden.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

// A show/hide animation a view's object may carry; the view's Hide plays its turn-off
// instead of deactivating the object.
class ViewTransition : public engine::Component {
 public:
  virtual void TurnOffTransition() = 0;
};

class ViewBase : public engine::Component {
 public:
  // Run after a hide through the view manager.
  virtual void OnHidden() {}
  virtual void Hide() {
    if (auto* transition = GetComponent<ViewTransition>()) {
      transition->TurnOffTransition();
      return;
    }
    gameObject().SetActive(false);
  }
  virtual void Show() { gameObject().SetActive(true); }
};
