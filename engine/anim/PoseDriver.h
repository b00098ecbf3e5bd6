#pragma once
// A procedural pose for models built of primitives: a table maps animator state names to
// keyframed local rotations and offsets of named joints (descendant objects), and a
// PoseDriver writes them from its animator's current states, so what a character does
// shows without skeletal clips. It runs the same with or without a window.
//
// Each LateUpdate (after the animator's Update), with the animator's dt:
//   1. joints are found by name among the driver's descendants once, on the first pose;
//      the local pose each had then is its rest pose
//   2. a layer whose state name changed, or whose normalised time went back (re-entered),
//      starts a blend: the joints' current local poses are kept as the blend's start and
//      the blend lasts the new state's pose blend (the table's blend when it gives none)
//   3. each joint's target: its rest pose; each layer in order whose state has a pose with
//      a track for the joint replaces it (layer 0 fully, later layers by their weight)
//      with rest rotation * Euler(keyed angles) and rest position + keyed offset; keys are
//      at normalised state time, wrapped for looping poses and clamped otherwise, and
//      interpolated linearly (angles per axis, so a key may spin a joint a whole turn)
//   4. during a blend the joints move from the blend's start to the target by elapsed / blend
// Joints named by no pose are never touched; a name not found warns once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Animator;

struct PoseKey {
  float time = 0;          // normalised state time, 0..1
  Vec3 rotation{0, 0, 0};  // Euler degrees on top of the rest rotation
  Vec3 offset{0, 0, 0};    // added to the rest position
};

struct PoseTrack {
  std::string joint;
  std::vector<PoseKey> keys;  // by time
};

struct Pose {
  std::string state;
  bool loop = true;
  float blend = -1;  // seconds to blend into this pose; below 0: the table's
  std::vector<PoseTrack> tracks;
};

struct PoseTable {
  float blend = 0.15f;
  std::vector<Pose> poses;
  const Pose* Find(const std::string& state) const;
};

// The track's value at a normalised time (keys must be sorted; no keys: zero).
PoseKey SamplePoseTrack(const PoseTrack& track, float time);

class PoseDriver : public Component {
 public:
  void SetTable(std::shared_ptr<const PoseTable> table);
  const PoseTable* table() const { return table_.get(); }
  // The animator read; the one on this object when unset.
  Handle<Animator> animator;

  // Poses the joints for a step of dt seconds; LateUpdate calls it with the animator's dt.
  void Apply(float dt);
  bool blending() const { return blendElapsed_ < blendTime_; }

 protected:
  void LateUpdate() override;

 private:
  struct Joint {
    std::string name;
    Handle<SceneObject> object;
    Vec3 restPosition{0, 0, 0};
    Quat restRotation{1, 0, 0, 0};
    Vec3 fromPosition{0, 0, 0};
    Quat fromRotation{1, 0, 0, 0};
  };
  struct LayerSeen {
    std::string state;
    float time = 0;
    const Pose* pose = nullptr;
    std::vector<int> tracks;  // by joint: index in the pose's tracks or -1
  };
  Animator* FindAnimator() const;
  void FindJoints();
  void Watch(const Animator& anim);
  std::vector<int> TracksOf(const Pose* pose) const;

  std::shared_ptr<const PoseTable> table_;
  std::vector<Joint> joints_;
  std::vector<LayerSeen> layers_;
  bool jointsFound_ = false;
  float blendTime_ = 0;
  float blendElapsed_ = 0;
};

}  // namespace engine
