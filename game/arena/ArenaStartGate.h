#pragma once
// A start portal the hero jumps out of, one per arena type. Remembers its scale on creation and
// takes it back whenever it is switched on; CloseGate shrinks it to nothing and switches it off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/foundation/ArenaType.h"

class ArenaStartGate : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> gateTarget;  // where the hero comes out
  float gateCloseTime = 0.35f;
  engine::tween::Ease portalCloseEase = engine::tween::Ease::InBack;
  ArenaType gateType = ArenaType::Forest;
  engine::Vec3 initialScale{1};

  // Starts the closing and answers how long it takes.
  float CloseGate();
  engine::SceneObject* GetGateTarget() const { return gateTarget.get(); }

  void Awake() override { initialScale = transform().localScale(); }
  void OnEnable() override { transform().SetLocalScale(initialScale); }
};
