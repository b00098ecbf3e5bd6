/*
 * Poses named joints from the animator's current states. Each Apply finds the joints if that is
 * still to be done, lets Watch compare the animator's layers with what was seen last, then layers
 * the sampled tracks over each joint's rest pose and writes the result. Watch must run before the
 * joints are written, because it keeps their present pose as the start of a blend. The track
 * indices it stores run parallel to joints_, which SetTable fills.
 */
#include "engine/anim/PoseDriver.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// A name with a slash is looked up as a path by Transform::Find. A plain name is searched depth
// first, so a match deep under the first child comes before a later child of the root; the root
// itself is not tested.
SceneObject* FindDescendant(SceneObject& root, const std::string& name) {
  if (name.find('/') != std::string::npos) {
    Transform* t = root.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  for (auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (SceneObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

const Pose* PoseTable::Find(const std::string& state) const {
  for (auto& p : poses)
    if (p.state == state) return &p;
  return nullptr;
}

PoseKey SamplePoseTrack(const PoseTrack& track, float time) {
  const auto& keys = track.keys;
  if (keys.empty()) return {time, vec::zero, vec::zero};
  if (time <= keys.front().time) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const PoseKey& a = keys[i - 1];
    const PoseKey& b = keys[i];
    // Sorted keys make the first b not before time the end of the right pair. With keys at 0 and
    // 0.5 turned 0 and 90 degrees, time 0.25 gives t = 0.5 and 45 degrees. Two keys at one time
    // make a jump: that exact time gives the first, anything later starts from the second.
    if (time > b.time) continue;
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    return {time, glm::mix(a.rotation, b.rotation, t), glm::mix(a.offset, b.offset, t)};
  }
  return keys.back();
}

void PoseDriver::SetTable(std::shared_ptr<const PoseTable> table) {
  // Joints go back to rest before another table takes them.
  for (auto& j : joints_) {
    if (SceneObject* o = j.object.get()) {
      o->transform().SetLocalPosition(j.restPosition);
      o->transform().SetLocalRotation(j.restRotation);
    }
  }
  table_ = std::move(table);
  joints_.clear();
  // The entries point to poses inside the old table, so they go with it. An empty list also makes
  // the next Watch a first one, which starts no blend.
  layers_.clear();
  jointsFound_ = false;
  blendTime_ = blendElapsed_ = 0;
  if (!table_) return;
  for (auto& pose : table_->poses) {
    for (auto& track : pose.tracks) {
      bool known = false;
      for (auto& j : joints_) known |= j.name == track.joint;
      if (known) continue;
      Joint joint;
      joint.name = track.joint;
      joints_.push_back(std::move(joint));
    }
  }
}

Animator* PoseDriver::FindAnimator() const { return animator ? animator.get() : GetComponent<Animator>(); }

void PoseDriver::FindJoints() {
  // Set before the search, so a missing joint is warned about once and not looked for again; its
  // handle stays null and Apply skips it.
  jointsFound_ = true;
  for (auto& j : joints_) {
    SceneObject* o = FindDescendant(gameObject(), j.name);
    if (!o) {
      Log::Warning("PoseDriver on '" + name() + "': no joint '" + j.name + "'");
      continue;
    }
    j.object = o;
    j.restPosition = j.fromPosition = o->transform().localPosition();
    j.restRotation = j.fromRotation = o->transform().localRotation();
  }
}

std::vector<int> PoseDriver::TracksOf(const Pose* pose) const {
  std::vector<int> out(joints_.size(), -1);
  if (!pose) return out;
  for (std::size_t j = 0; j < joints_.size(); ++j)
    for (std::size_t t = 0; t < pose->tracks.size(); ++t)
      if (pose->tracks[t].joint == joints_[j].name) out[j] = static_cast<int>(t);
  return out;
}

void PoseDriver::Watch(const Animator& anim) {
  bool first = layers_.empty();
  int known = static_cast<int>(layers_.size());
  bool changed = known != anim.layerCount();
  layers_.resize(anim.layerCount());
  const Pose* entered = nullptr;
  for (int l = 0; l < anim.layerCount(); ++l) {
    LayerSeen& seen = layers_[l];
    std::string state = anim.GetCurrentStateName(l);
    float time = anim.GetCurrentNormalizedTime(l);
    // A looping state's time grows past 1 and does not wrap, so a fall such as 1.8 to 0 means the
    // state was entered again.
    bool again = l >= known || state != seen.state || time < seen.time;
    seen.time = time;
    if (!again) continue;
    changed = true;
    seen.state = std::move(state);
    seen.pose = table_->Find(seen.state);
    seen.tracks = TracksOf(seen.pose);
    if (seen.pose) entered = seen.pose;
  }
  if (!changed || first) return;
  for (auto& j : joints_) {
    if (SceneObject* o = j.object.get()) {
      j.fromPosition = o->transform().localPosition();
      j.fromRotation = o->transform().localRotation();
    }
  }
  // The last changed layer that has a pose sets the length; a pose blend of 0 snaps. When no
  // entered state has a pose, the table's blend is used.
  blendTime_ = entered && entered->blend >= 0 ? entered->blend : table_->blend;
  blendElapsed_ = 0;
}

void PoseDriver::Apply(float dt) {
  Animator* anim = FindAnimator();
  if (!table_ || !anim) return;
  if (!jointsFound_) FindJoints();
  Watch(*anim);
  float blend = 1;
  if (blending()) {
    blendElapsed_ += dt;
    // With a blend of 0.15 s and steps of 0.05 s, the step that starts it already shows a third of
    // the way.
    blend = blendTime_ > 0 ? Clamp01(blendElapsed_ / blendTime_) : 1.0f;
  }

  for (std::size_t j = 0; j < joints_.size(); ++j) {
    Joint& joint = joints_[j];
    SceneObject* o = joint.object.get();
    if (!o) continue;
    Vec3 position = joint.restPosition;
    Quat rotation = joint.restRotation;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
      const LayerSeen& seen = layers_[l];
      // Without a track here, the joint keeps what earlier layers gave it.
      if (!seen.pose || seen.tracks[j] < 0) continue;
      float weight = l == 0 ? 1.0f : Clamp01(anim->GetLayerWeight(static_cast<int>(l)));
      if (weight <= 0) continue;
      // Time 2.25 samples a looping pose at 0.25 and holds any other at its end, 1.
      float t = seen.pose->loop ? seen.time - std::floor(seen.time) : Clamp01(seen.time);
      PoseKey key = SamplePoseTrack(seen.pose->tracks[seen.tracks[j]], t);
      Vec3 keyed = joint.restPosition + key.offset;
      Quat turned = joint.restRotation * Euler(key.rotation);
      // A full weight replaces: most joints of most frames skip the slerp.
      position = weight < 1 ? glm::mix(position, keyed, weight) : keyed;
      rotation = weight < 1 ? glm::slerp(rotation, turned, weight) : turned;
    }
    if (blend < 1) {
      position = glm::mix(joint.fromPosition, position, blend);
      rotation = glm::slerp(joint.fromRotation, rotation, blend);
    }
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalRotation(rotation);
  }
}

void PoseDriver::LateUpdate() {
  Animator* anim = FindAnimator();
  if (!anim) return;
  const Clock& clock = world().clock();
  Apply(anim->unscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime);
}

}  // namespace engine
