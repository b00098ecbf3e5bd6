#pragma once
// A world stepped one fixed physics step a frame, with helpers to place colliders and a
// component that writes every contact and trigger callback it hears to a shared log.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldFixture.h"

namespace testing_support {

using EventLog = std::vector<std::string>;

// "<listener> <event> <other object>", e.g. "Sword enter Target".
class ContactRecorder : public engine::Component {
 public:
  EventLog* log = nullptr;
  std::function<void(const std::string& event, engine::Collider& other)> onEvent;

  void OnTriggerEnter(engine::Collider& o) override { Note("enter", o); }
  void OnTriggerStay(engine::Collider& o) override { Note("stay", o); }
  void OnTriggerExit(engine::Collider& o) override { Note("exit", o); }
  void OnCollisionEnter(engine::Collision& c) override { Note("hit", c.collider()); }
  void OnCollisionStay(engine::Collision& c) override { Note("touch", c.collider()); }
  void OnCollisionExit(engine::Collision& c) override { Note("part", c.collider()); }

 private:
  void Note(const char* event, engine::Collider& other) {
    if (log) log->push_back(name() + " " + event + " " + other.name());
    if (onEvent) onEvent(event, other);
  }
};

class PhysicsTest : public WorldTest {
 protected:
  static constexpr float kStep = 0.02f;
  void SetUp() override { world.clock().fixedDeltaTime = kStep; }

  // One frame holding exactly one physics step.
  void Tick(int steps = 1) { world.Run(steps, kStep); }

  engine::PhysicsWorld& physics() { return world.Service<engine::PhysicsWorld>(); }

  engine::SceneObject* Place(const std::string& name, engine::Vec3 position, bool record = true) {
    engine::SceneObject* obj = world.CreateObject(name);
    obj->transform().SetPosition(position);
    if (record) obj->AddComponent<ContactRecorder>()->log = &log;
    return obj;
  }
  engine::BoxCollider* Box(const std::string& name, engine::Vec3 position, engine::Vec3 size = {1, 1, 1},
                           bool trigger = false) {
    auto* box = Place(name, position)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  engine::SphereCollider* Sphere(const std::string& name, engine::Vec3 position, float radius = 0.5f,
                                 bool trigger = false) {
    auto* sphere = Place(name, position)->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return sphere;
  }
  // The log since the last call.
  EventLog Take() {
    EventLog out;
    out.swap(log);
    return out;
  }

  EventLog log;
};

}  // namespace testing_support
