#pragma once
// A pooled world-space sprite whose picture its user sets per currency.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SpriteRenderer.h"

class SpriteRendererFeedback : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> sr;

  // The pool's take and give-back notifications: nothing changes.
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}

  void SetSprite(const std::string& spriteParam) {
    if (sr) sr->sprite = spriteParam;
  }

  void Awake() override { sr = GetComponent<engine::SpriteRenderer>(); }
};
