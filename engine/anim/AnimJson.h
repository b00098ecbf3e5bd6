#pragma once
// Readers of the animation data files: animator controllers and pose tables, as JSON.
// A reader never throws and never returns half a file: on any fault it returns no value and
// one line that says where and what ("layers[0].transitions[2].to: no state \"A_Rn\"").
// Unknown fields are faults too, so a misspelt name is caught, not silently defaulted.
//
// Controller:
//   {"name": "Swordman",
//    "parameters": [{"name": "win", "type": "Trigger"}, {"name": "speed", "type": "Float", "default": 1}],
//    "clips": [{"name": "A_Run", "length": 0.8, "loop": true,
//               "events": [{"time": 0.2, "function": "OnAnimationEventCall_1"}]}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "A_Idle",
//                "states": [{"name": "A_Run", "clip": "A_Run", "speed": 1}],
//                "transitions": [{"from": "*", "to": "A_Win", "exitTime": 0.9, "duration": 0.1,
//                                 "canTransitionToSelf": false,
//                                 "conditions": [{"parameter": "win", "mode": "If"}]}]}]}
//   types Float, Int, Bool, Trigger; modes If, IfNot (bools, triggers), Greater, Less, Equals,
//   NotEqual (numbers, with "threshold"); "from": "*" is any state; "exitTime" present means
//   hasExitTime; a state without "clip" plays none; "defaultState" defaults to the first state.
//   A transition needs conditions or an exit time (else it would be taken every step).
// Pose table (see PoseDriver.h):
//   {"blend": 0.15,
//    "poses": [{"state": "A_Run", "loop": true, "blend": 0.1,
//               "tracks": [{"joint": "LegL", "keys": [{"t": 0, "rot": [30, 0, 0]},
//                                                     {"t": 0.5, "rot": [-30, 0, 0], "pos": [0, 0.1,
//                                                     0]}]}]}]}
//   key times are normalised (0..1) and ascending; "rot" (Euler degrees) and "pos" default to 0.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"

namespace engine {

template <class T>
struct AnimRead {
  std::shared_ptr<const T> value;  // null on a fault
  std::string error;               // empty when read
  explicit operator bool() const { return value != nullptr; }
};

AnimRead<AnimatorController> ReadAnimatorController(std::string_view json);
AnimRead<AnimatorController> LoadAnimatorController(const std::string& path);
AnimRead<PoseTable> ReadPoseTable(std::string_view json);
AnimRead<PoseTable> LoadPoseTable(const std::string& path);

}  // namespace engine
