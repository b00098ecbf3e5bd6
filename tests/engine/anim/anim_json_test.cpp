/*
 * Feeds JSON text to the animator controller and pose table readers and checks the structures they
 * build and the exact messages they give for bad input. Two builders return documents that read
 * without error, and the field tests dump them to text and compare the result. The fault tests
 * start from the same documents, spoil one place through a lambda and expect an empty value
 * together with a message that begins with the path to the fault. Because those lambdas and
 * messages address entries by index, the order of entries in the builders is part of the tests.
 * The last test covers text that is not JSON and a file that cannot be read.
 */
#include "engine/anim/AnimJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Entry order matters here: the fault cases rely on parameters[0] being a trigger, parameters[3]
// an Int, transitions[0] having conditions without an exit time, and transitions[1] testing a
// Float. The "Hands" layer leaves out its default state, its transitions and its state's clip, so
// reading it exercises the optional fields.
json ValidController() {
  return json::parse(R"({
    "name": "Swordman",
    "parameters": [{"name": "walk", "type": "Trigger"}, {"name": "isRotate", "type": "Bool", "default": true},
                   {"name": "speed", "type": "Float", "default": 1.5}, {"name": "AnimMode", "type": "Int", "default": 2}],
    "clips": [{"name": "A_Idle", "length": 2, "loop": true},
              {"name": "A_Run", "length": 0.8, "loop": true,
               "events": [{"time": 0.4, "function": "OnAnimationEventCall_2"}, {"time": 0.2, "function": "Step"}]}],
    "layers": [{"name": "Base", "defaultState": "A_Idle",
                "states": [{"name": "A_Idle", "clip": "A_Idle"}, {"name": "A_Run", "clip": "A_Run", "speed": 1.2, "speedParameter": "speed"}],
                "transitions": [
                  {"from": "*", "to": "A_Run", "conditions": [{"parameter": "walk", "mode": "If"}],
                   "canTransitionToSelf": false},
                  {"from": "A_Run", "to": "A_Idle", "exitTime": 0.9, "duration": 0.25,
                   "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 0.1}]}]},
               {"name": "Hands", "weight": 0.5, "states": [{"name": "Empty"}]}]
  })");
}

// The second pose gives no blend of its own, the first key has no "pos" and the second no "rot".
// That way one valid document covers both the written fields and their fallbacks.
json ValidPoses() {
  return json::parse(R"({
    "blend": 0.2,
    "poses": [{"state": "A_Run", "loop": true, "blend": 0.1,
               "tracks": [{"joint": "LegL", "keys": [{"t": 0, "rot": [30, 0, 0]}, {"t": 0.5, "pos": [0, 0.1, 0]}]}]},
              {"state": "A_Win", "loop": false, "tracks": []}]
  })");
}

TEST(AnimJsonTest, ReadsAControllerWithEveryField) {
  auto read = engine::ReadAnimatorController(ValidController().dump());
  // The assertion stops the test on a failed read, because the next line dereferences the value;
  // the reader's message is printed as the reason.
  ASSERT_TRUE(read) << read.error;
  const engine::AnimatorController& c = *read.value;
  EXPECT_EQ(c.name, "Swordman");
  ASSERT_EQ(c.parameters.size(), 4u);
  EXPECT_EQ(c.parameters[0].type, engine::AnimatorParameterType::Trigger);
  EXPECT_TRUE(c.parameters[1].defaultBool);
  EXPECT_FLOAT_EQ(c.parameters[2].defaultFloat, 1.5f);
  EXPECT_EQ(c.parameters[3].defaultInt, 2);
  ASSERT_EQ(c.clips.size(), 2u);
  EXPECT_FLOAT_EQ(c.clips[1].length, 0.8f);
  ASSERT_EQ(c.clips[1].events.size(), 2u);
  // Events stay in document order: the one at 0.4 s is listed before the one at 0.2 s and is still
  // first after reading. Firing by time is left to the animator.
  EXPECT_EQ(c.clips[1].events[0].functionName, "OnAnimationEventCall_2");
  ASSERT_EQ(c.layers.size(), 2u);
  const engine::AnimatorLayer& base = c.layers[0];
  EXPECT_FLOAT_EQ(base.states[1].speed, 1.2f);
  EXPECT_EQ(base.states[1].speedParameter, "speed");
  // A state that names no speed parameter gets an empty name instead of an error.
  EXPECT_EQ(base.states[0].speedParameter, "");
  ASSERT_EQ(base.transitions.size(), 2u);
  // The document writes "*", which the reader turns into an empty source name.
  EXPECT_EQ(base.transitions[0].from, "");  // any state
  // The flag follows from whether "exitTime" is present: the first transition has none, while the
  // second gives 0.9.
  EXPECT_FALSE(base.transitions[0].hasExitTime);
  EXPECT_FALSE(base.transitions[0].canTransitionToSelf);
  EXPECT_TRUE(base.transitions[1].hasExitTime);
  EXPECT_FLOAT_EQ(base.transitions[1].exitTime, 0.9f);
  EXPECT_FLOAT_EQ(base.transitions[1].duration, 0.25f);
  EXPECT_EQ(base.transitions[1].conditions[0].mode, engine::ConditionMode::Less);
  EXPECT_FLOAT_EQ(base.transitions[1].conditions[0].threshold, 0.1f);
  EXPECT_EQ(c.layers[1].defaultState, "Empty");  // the first state when none is named
  EXPECT_FLOAT_EQ(c.layers[1].defaultWeight, 0.5f);
  EXPECT_EQ(c.layers[1].states[0].clip, "");
}

TEST(AnimJsonTest, ReadsAPoseTable) {
  auto read = engine::ReadPoseTable(ValidPoses().dump());
  ASSERT_TRUE(read) << read.error;
  const engine::PoseTable& t = *read.value;
  EXPECT_FLOAT_EQ(t.blend, 0.2f);
  ASSERT_EQ(t.poses.size(), 2u);
  EXPECT_FLOAT_EQ(t.poses[0].blend, 0.1f);
  // A negative blend marks a pose that named none. It cannot be confused with a written value,
  // since the reader refuses negative blends in a document.
  EXPECT_LT(t.poses[1].blend, 0);  // the table's
  EXPECT_FALSE(t.poses[1].loop);
  const engine::PoseTrack& leg = t.poses[0].tracks[0];
  ASSERT_EQ(leg.keys.size(), 2u);
  EXPECT_FLOAT_EQ(leg.keys[0].rotation.x, 30);
  EXPECT_FLOAT_EQ(leg.keys[1].offset.y, 0.1f);
  // This key gives just an offset, so its rotation is zero; the 30 degrees of the key before it
  // are not carried over.
  EXPECT_FLOAT_EQ(leg.keys[1].rotation.x, 0);
  // Find gives a pointer to the entry inside the table itself, not to a copy, and null for a state
  // without a pose.
  EXPECT_EQ(t.Find("A_Win"), &t.poses[1]);
  EXPECT_EQ(t.Find("A_Idle"), nullptr);
}

// One way to break a valid document: "what" labels the case in a failure, and "spoil" edits the
// parsed JSON in place.
struct BadCase {
  const char* what;
  std::function<void(json&)> spoil;
  const char* error;  // the whole message
};

// The reader is a template parameter because the two readers return results of different types;
// the loop needs just a "value" that tests as false and an "error" string.
template <class Read>
void ExpectFaults(const json& valid, const std::vector<BadCase>& cases, Read read) {
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one fault from adding to the next, so the message can come
    // from this edit alone.
    json j = valid;
    c.spoil(j);
    // The spoilt document goes back to text first, since the readers take text and not parsed
    // JSON.
    auto r = read(j.dump());
    EXPECT_FALSE(r.value);
    EXPECT_EQ(r.error, c.error);
  }
}

TEST(AnimJsonTest, ControllerFaultsSayWhereAndWhat) {
  // Most numbers sit just outside a limit set by the valid document or by the C++ type. The event
  // at 0.9 s lies past the end of the 0.8 s clip, 1e39 is above the largest float (about 3.4e38),
  // and 3000000000 is above the largest 32-bit int (2147483647). Removing the conditions of
  // transitions[0] leaves it nothing to wait for, as it has no exit time either.
  const std::vector<BadCase> cases = {
      {"not an object", [](json& j) { j = json::array(); }, "expected an object"},
      {"no layers", [](json& j) { j.erase("layers"); }, "missing \"layers\""},
      {"empty layers", [](json& j) { j["layers"] = json::array(); }, "layers: a controller needs a layer"},
      {"misspelt field", [](json& j) { j["clips"][0]["lenght"] = 1; }, "clips[0]: unknown field \"lenght\""},
      {"unknown type", [](json& j) { j["parameters"][1]["type"] = "Boolean"; },
       "parameters[1].type: unknown type \"Boolean\" (Float, Int, Bool or Trigger)"},
      {"twin parameters", [](json& j) { j["parameters"][1]["name"] = "walk"; },
       "parameters: two parameters named \"walk\""},
      {"trigger default", [](json& j) { j["parameters"][0]["default"] = true; },
       "parameters[0].default: a trigger has no default"},
      {"default of another type", [](json& j) { j["parameters"][3]["default"] = 2.5; },
       "parameters[3].default: expected a whole number"},
      {"huge length", [](json& j) { j["clips"][0]["length"] = 1e39; },
       "clips[0].length: number out of range"},
      {"huge whole number", [](json& j) { j["parameters"][3]["default"] = 3000000000u; },
       "parameters[3].default: number out of range"},
      {"negative whole number", [](json& j) { j["parameters"][3]["default"] = -3000000000ll; },
       "parameters[3].default: number out of range"},
      {"zero length", [](json& j) { j["clips"][0]["length"] = 0; }, "clips[0].length: must be above 0"},
      {"length as text", [](json& j) { j["clips"][0]["length"] = "2"; },
       "clips[0].length: expected a number"},
      {"event past the end", [](json& j) { j["clips"][1]["events"][0]["time"] = 0.9; },
       "clips[1].events[0].time: after the clip's end"},
      {"event without function", [](json& j) { j["clips"][1]["events"][1]["function"] = ""; },
       "clips[1].events[1].function: must not be empty"},
      {"unknown clip", [](json& j) { j["layers"][0]["states"][1]["clip"] = "A_Rn"; },
       "layers[0].states[1].clip: no clip \"A_Rn\""},
      {"twin states", [](json& j) { j["layers"][0]["states"][1]["name"] = "A_Idle"; },
       "layers[0].states: two states named \"A_Idle\""},
      {"unknown default state", [](json& j) { j["layers"][0]["defaultState"] = "Idle"; },
       "layers[0].defaultState: no state \"Idle\""},
      {"unknown target", [](json& j) { j["layers"][0]["transitions"][0]["to"] = "A_Rn"; },
       "layers[0].transitions[0].to: no state \"A_Rn\""},
      {"unknown source", [](json& j) { j["layers"][0]["transitions"][1]["from"] = "Run"; },
       "layers[0].transitions[1].from: no state \"Run\""},
      {"unknown parameter",
       [](json& j) { j["layers"][0]["transitions"][0]["conditions"][0]["parameter"] = "wlak"; },
       "layers[0].transitions[0].conditions[0].parameter: no parameter \"wlak\""},
      {"unknown mode", [](json& j) { j["layers"][0]["transitions"][0]["conditions"][0]["mode"] = "True"; },
       "layers[0].transitions[0].conditions[0].mode: unknown mode \"True\" (If, IfNot, Greater, Less, Equals "
       "or "
       "NotEqual)"},
      {"If on a number", [](json& j) { j["layers"][0]["transitions"][1]["conditions"][0]["mode"] = "If"; },
       "layers[0].transitions[1].conditions[0].mode: cannot test a number parameter"},
      {"Greater on a trigger",
       [](json& j) { j["layers"][0]["transitions"][0]["conditions"][0]["mode"] = "Greater"; },
       "layers[0].transitions[0].conditions[0].mode: cannot test a bool or trigger parameter"},
      {"no threshold", [](json& j) { j["layers"][0]["transitions"][1]["conditions"][0].erase("threshold"); },
       "layers[0].transitions[1].conditions[0]: missing \"threshold\""},
      {"taken every step", [](json& j) { j["layers"][0]["transitions"][0].erase("conditions"); },
       "layers[0].transitions[0]: needs conditions or an exit time"},
      {"negative exit time", [](json& j) { j["layers"][0]["transitions"][1]["exitTime"] = -1; },
       "layers[0].transitions[1].exitTime: must not be negative"},
      {"speed parameter unknown", [](json& j) { j["layers"][0]["states"][1]["speedParameter"] = "spd"; },
       "layers[0].states[1].speedParameter: no parameter \"spd\""},
      {"speed parameter not a float", [](json& j) { j["layers"][0]["states"][1]["speedParameter"] = "AnimMode"; },
       "layers[0].states[1].speedParameter: \"AnimMode\" is not a Float"},
      {"layer without states", [](json& j) { j["layers"][1]["states"] = json::array(); },
       "layers[1].states: a layer needs a state"},
  };
  ExpectFaults(ValidController(), cases, engine::ReadAnimatorController);
}

TEST(AnimJsonTest, PoseTableFaultsSayWhereAndWhat) {
  // The error names the key where the order breaks: with key 0 moved to 0.75 and key 1 still at
  // 0.5, it is key 1 that is reported. A time of -0.5 on key 1 is both out of range and earlier
  // than key 0, and the range message is the one expected, so the range has to be checked before
  // the order.
  const std::vector<BadCase> cases = {
      {"no poses", [](json& j) { j.erase("poses"); }, "missing \"poses\""},
      {"negative time", [](json& j) { j["poses"][0]["tracks"][0]["keys"][1]["t"] = -0.5; },
       "poses[0].tracks[0].keys[1].t: must lie in 0..1"},
      {"keys backwards", [](json& j) { j["poses"][0]["tracks"][0]["keys"][0]["t"] = 0.75; },
       "poses[0].tracks[0].keys[1].t: keys must be in time order"},
      {"time past 1", [](json& j) { j["poses"][0]["tracks"][0]["keys"][1]["t"] = 2; },
       "poses[0].tracks[0].keys[1].t: must lie in 0..1"},
      {"short vector",
       [](json& j) {
         // A braced list of plain numbers becomes a JSON array, here one element short of a
         // vector.
         j["poses"][0]["tracks"][0]["keys"][0]["rot"] = {30, 0};
       },
       "poses[0].tracks[0].keys[0].rot: expected [x, y, z]"},
      {"text in a vector",
       [](json& j) {
         // The path goes down to the component: the text stands at index 1, so the message ends
         // its path in pos[1].
         j["poses"][0]["tracks"][0]["keys"][0]["pos"] = {0, "1", 0};
       },
       "poses[0].tracks[0].keys[0].pos[1]: expected a number"},
      {"no keys", [](json& j) { j["poses"][0]["tracks"][0]["keys"] = json::array(); },
       "poses[0].tracks[0].keys: a track needs a key"},
      {"twin joints", [](json& j) { j["poses"][0]["tracks"].push_back(j["poses"][0]["tracks"][0]); },
       "poses[0].tracks: two tracks of joints named \"LegL\""},
      {"twin states", [](json& j) { j["poses"][1]["state"] = "A_Run"; },
       "poses: two poses of states named \"A_Run\""},
      {"negative blend", [](json& j) { j["poses"][1]["blend"] = -0.1; },
       "poses[1].blend: must not be negative"},
      {"misspelt field", [](json& j) { j["poses"][0]["looping"] = true; },
       "poses[0]: unknown field \"looping\""},
  };
  ExpectFaults(ValidPoses(), cases, engine::ReadPoseTable);
}

TEST(AnimJsonTest, BrokenTextAndMissingFilesGiveAMessage) {
  // The texts are empty, cut off, wrongly closed, not valid UTF-8 and a half-written literal. None
  // of them may escape the reader as an exception.
  for (const char* text : {"", "{", "{\"layers\": [}", "\xff\xfe", "nul"}) {
    SCOPED_TRACE(text);
    auto r = engine::ReadAnimatorController(text);
    EXPECT_FALSE(r.value);
    // Searching backwards from position 0 can match just at the start, so this tests the prefix.
    // What follows it is the JSON parser's own wording and is left unchecked.
    EXPECT_EQ(r.error.rfind("not valid JSON: ", 0), 0u) << r.error;
  }
  // The loading function puts the path in front of its message, so a caller can tell which file
  // failed.
  auto missing = engine::LoadPoseTable("/nonexistent/poses.json");
  EXPECT_FALSE(missing.value);
  EXPECT_EQ(missing.error, "/nonexistent/poses.json: cannot read the file");
}

}  // namespace
