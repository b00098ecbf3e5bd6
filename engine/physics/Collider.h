#pragma once
// A collision shape on a scene object. A trigger volume reports overlaps through
// Component::OnTriggerEnter/Stay/Exit; a solid collider reports contacts through
// Component::OnCollisionEnter/Stay/Exit. The shapes and the detection live elsewhere
// in engine/physics; this is the part game components talk to.
#include "engine/core/Component.h"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

 private:
  bool isTrigger_ = false;
};

}  // namespace engine
