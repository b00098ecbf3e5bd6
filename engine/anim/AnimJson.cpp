/*
 * Turns JSON text or a file into an immutable AnimatorController or PoseTable, or into one line
 * that says what is wrong. Read parses the text and hands a root Node to Controller or Table,
 * which walk down through one function per kind of object. Node checks types and ranges and
 * carries the path, so a check at any depth can give up by throwing, and Read turns that into the
 * error string. Order matters: parameters and clips are read before layers, and a layer's states
 * before its transitions, because later parts are checked by name against earlier ones.
 */
#include "engine/anim/AnimJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// Thrown by Node::Fail and caught in Read, so the first fault leaves all the nested readers at
// once and a half-filled result is dropped on the way.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value with the path it was reached by, for the fault's message.
class Node {
 public:
  // Keeps a reference to the JSON value, not a copy. A Node is good only while the document parsed
  // in Read is alive, so results must copy out what they need.
  Node(const json& j, std::string path) : j_(j), path_(std::move(path)) {}

  // Being noreturn, it lets ParameterType, Mode and ConditionParameter end in a Fail call with no
  // return after it.
  [[noreturn]] void Fail(const std::string& what) const {
    throw ReadError(path_.empty() ? what : path_ + ": " + what);
  }

  // An object with no fields but these.
  const Node& Fields(std::initializer_list<const char*> allowed) const {
    if (!j_.is_object()) Fail("expected an object");
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
        Fail("unknown field \"" + it.key() + "\"");
    return *this;
  }
  // Tests presence only. A field written as null counts as present and then fails its type check;
  // it does not fall back to the default.
  bool Has(const char* key) const { return j_.contains(key); }
  Node operator[](const char* key) const {
    if (!Has(key)) Fail("missing \"" + std::string(key) + "\"");
    return Node(j_.at(key), Join(key));
  }

  std::string String() const {
    if (!j_.is_string()) Fail("expected a string");
    return j_.get<std::string>();
  }
  std::string Name() const {
    std::string s = String();
    if (s.empty()) Fail("must not be empty");
    return s;
  }
  float Number() const {
    if (!j_.is_number()) Fail("expected a number");
    double v = j_.get<double>();
    // Tested as a double, before the cast: 1e39 is a fine double but lies above the largest float,
    // about 3.4e38. The negated <= also turns away NaN, for which every comparison is false.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) Fail("number out of range");
    return static_cast<float>(v);
  }
  float NonNegative() const {
    float v = Number();
    if (v < 0) Fail("must not be negative");
    return v;
  }
  int Integer() const {
    if (!j_.is_number_integer()) Fail("expected a whole number");
    constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The library stores non-negative whole numbers as unsigned, so those are compared as
    // unsigned: 2147483648 is one above hi and fails, and a value above the signed 64-bit range
    // cannot wrap to a negative one and pass. A number written 1.0 is stored as floating point and
    // was refused above.
    bool fits = j_.is_number_unsigned() ? j_.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                        : j_.get<std::int64_t>() >= lo && j_.get<std::int64_t>() <= hi;
    if (!fits) Fail("number out of range");
    return j_.get<int>();
  }
  bool Bool() const {
    if (!j_.is_boolean()) Fail("expected true or false");
    return j_.get<bool>();
  }
  Vec3 Vector() const {
    if (!j_.is_array() || j_.size() != 3) Fail("expected [x, y, z]");
    Vec3 v;
    // Each component gets a Node of its own, so a bad one is named by index, as in "rot[1]:
    // expected a number".
    for (int i = 0; i < 3; ++i) v[i] = Node(j_[i], path_ + "[" + std::to_string(i) + "]").Number();
    return v;
  }
  std::vector<Node> Array() const {
    if (!j_.is_array()) Fail("expected a list");
    std::vector<Node> out;
    // The Nodes refer to the elements inside the document, not to this Node, so the list may
    // outlive the temporary it was called on.
    for (std::size_t i = 0; i < j_.size(); ++i)
      out.emplace_back(j_[i], path_ + "[" + std::to_string(i) + "]");
    return out;
  }
  // A missing field gives an empty list; a field that is there but is not a list is still a fault.
  std::vector<Node> ArrayOr(const char* key) const {
    return Has(key) ? (*this)[key].Array() : std::vector<Node>{};
  }

 private:
  // At the root the path is empty and the key stands alone: "layers", then "layers[0].name"
  // further down.
  std::string Join(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  const json& j_;
  std::string path_;
};

// Compares each item with those before it, so an empty list or a single item passes. The fault is
// placed at the whole list, which is why the message carries the repeated name.
template <class T, class Name>
void Unique(const std::vector<T>& items, const Node& at, Name name, const char* what) {
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t k = 0; k < i; ++k)
      if (name(items[i]) == name(items[k]))
        at.Fail("two " + std::string(what) + " named \"" + name(items[i]) + "\"");
}

AnimatorParameterType ParameterType(const Node& n) {
  std::string s = n.String();
  if (s == "Float") return AnimatorParameterType::Float;
  if (s == "Int") return AnimatorParameterType::Int;
  if (s == "Bool") return AnimatorParameterType::Bool;
  if (s == "Trigger") return AnimatorParameterType::Trigger;
  n.Fail("unknown type \"" + s + "\" (Float, Int, Bool or Trigger)");
}

ConditionMode Mode(const Node& n) {
  std::string s = n.String();
  static const std::pair<const char*, ConditionMode> modes[] = {
      {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
      {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
      {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
  for (auto& [name, mode] : modes)
    if (s == name) return mode;
  n.Fail("unknown mode \"" + s + "\" (If, IfNot, Greater, Less, Equals or NotEqual)");
}

AnimatorParameter Parameter(const Node& n) {
  n.Fields({"name", "type", "default"});
  AnimatorParameter p;
  p.name = n["name"].Name();
  p.type = ParameterType(n["type"]);
  if (!n.Has("default")) return p;
  Node d = n["default"];
  // The type read above decides which field the default goes to and how strictly it is read: 1
  // suits a Float, but 1.5 is refused for an Int.
  switch (p.type) {
    case AnimatorParameterType::Float:
      p.defaultFloat = d.Number();
      break;
    case AnimatorParameterType::Int:
      p.defaultInt = d.Integer();
      break;
    case AnimatorParameterType::Bool:
      p.defaultBool = d.Bool();
      break;
    case AnimatorParameterType::Trigger:
      // Animator::ResetRuntime starts triggers unset whatever the data says, so a default here
      // would have no effect.
      d.Fail("a trigger has no default");
      break;
  }
  return p;
}

AnimationClip Clip(const Node& n) {
  n.Fields({"name", "length", "loop", "events"});
  AnimationClip c;
  c.name = n["name"].Name();
  c.length = n["length"].Number();
  // Tested after the narrowing to float, so a length too small for one, such as 1e-60, has become
  // 0 and is refused too.
  if (c.length <= 0) n["length"].Fail("must be above 0");
  if (n.Has("loop")) c.loop = n["loop"].Bool();
  for (const Node& e : n.ArrayOr("events")) {
    e.Fields({"time", "function"});
    AnimationEvent ev{e["time"].NonNegative(), e["function"].Name()};
    // An event exactly at the end is allowed: with length 0.8, a time of 0.8 passes and 0.9 does
    // not.
    if (ev.time > c.length) e["time"].Fail("after the clip's end");
    c.events.push_back(std::move(ev));
  }
  return c;
}

// Returns a reference into c.parameters, which stays valid because that list is complete before
// the first layer is read. Layer uses it for speedParameter as well.
const AnimatorParameter& ConditionParameter(const AnimatorController& c, const Node& n) {
  std::string name = n.Name();
  for (auto& p : c.parameters)
    if (p.name == name) return p;
  n.Fail("no parameter \"" + name + "\"");
}

AnimatorCondition Condition(const AnimatorController& c, const Node& n) {
  n.Fields({"parameter", "mode", "threshold"});
  AnimatorCondition cond;
  const AnimatorParameter& p = ConditionParameter(c, n["parameter"]);
  cond.parameter = p.name;
  cond.mode = Mode(n["mode"]);
  bool numeric = p.type == AnimatorParameterType::Float || p.type == AnimatorParameterType::Int;
  bool numericMode = cond.mode != ConditionMode::If && cond.mode != ConditionMode::IfNot;
  // Both flags must agree. Greater on a Bool gives numeric false and numericMode true, a fault; If
  // on a Trigger gives false and false, which passes.
  if (numeric != numericMode)
    n["mode"].Fail("cannot test " + std::string(numeric ? "a number" : "a bool or trigger") + " parameter");
  // Number modes must state their threshold: indexing a missing field is a fault, so there is no
  // silent comparison with 0.
  if (numericMode) cond.threshold = n["threshold"].Number();
  if (!numericMode && n.Has("threshold")) n["threshold"].Fail("If and IfNot take no threshold");
  return cond;
}

bool HasState(const AnimatorLayer& layer, const std::string& name) {
  return std::any_of(layer.states.begin(), layer.states.end(), [&](auto& s) { return s.name == name; });
}

AnimatorTransition Transition(const AnimatorController& c, const AnimatorLayer& layer, const Node& n) {
  n.Fields({"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
  AnimatorTransition t;
  std::string from = n["from"].Name();
  if (from != "*" && !HasState(layer, from)) n["from"].Fail("no state \"" + from + "\"");
  // An empty source is the in-memory mark for any state, and Animator::Compile tests for it.
  // Name() has already refused an empty string in the file, so the mark cannot be written by
  // accident.
  t.from = from == "*" ? "" : from;
  t.to = n["to"].Name();
  if (!HasState(layer, t.to)) n["to"].Fail("no state \"" + t.to + "\"");
  for (const Node& cond : n.ArrayOr("conditions")) t.conditions.push_back(Condition(c, cond));
  // Presence is the switch, so "exitTime": 0 still gives the transition an exit time.
  t.hasExitTime = n.Has("exitTime");
  if (t.hasExitTime) t.exitTime = n["exitTime"].NonNegative();
  if (n.Has("duration")) t.duration = n["duration"].NonNegative();
  if (n.Has("canTransitionToSelf")) t.canTransitionToSelf = n["canTransitionToSelf"].Bool();
  if (t.conditions.empty() && !t.hasExitTime) n.Fail("needs conditions or an exit time");
  return t;
}

AnimatorLayer Layer(const AnimatorController& c, const Node& n) {
  n.Fields({"name", "weight", "defaultState", "states", "transitions"});
  AnimatorLayer layer;
  layer.name = n["name"].Name();
  if (n.Has("weight")) layer.defaultWeight = n["weight"].NonNegative();
  for (const Node& s : n["states"].Array()) {
    s.Fields({"name", "clip", "speed", "speedParameter"});
    AnimatorState st;
    st.name = s["name"].Name();
    if (s.Has("clip")) {
      st.clip = s["clip"].Name();
      bool known =
          std::any_of(c.clips.begin(), c.clips.end(), [&](auto& clip) { return clip.name == st.clip; });
      // A state may leave out its clip, but a clip that is named must exist in the list read
      // before.
      if (!known) s["clip"].Fail("no clip \"" + st.clip + "\"");
    }
    if (s.Has("speed")) st.speed = s["speed"].Number();
    if (s.Has("speedParameter")) {
      const AnimatorParameter& p = ConditionParameter(c, s["speedParameter"]);
      if (p.type != AnimatorParameterType::Float) s["speedParameter"].Fail("\"" + p.name + "\" is not a Float");
      st.speedParameter = p.name;
    }
    layer.states.push_back(std::move(st));
  }
  // Must come before the default is chosen, since front() on an empty list is undefined.
  if (layer.states.empty()) n["states"].Fail("a layer needs a state");
  Unique(
      layer.states, n["states"], [](auto& s) { return s.name; }, "states");
  layer.defaultState = n.Has("defaultState") ? n["defaultState"].Name() : layer.states.front().name;
  // Can fail only when the field was given, as the fallback is taken from the list itself.
  // Indexing "defaultState" here therefore finds it.
  if (!HasState(layer, layer.defaultState)) n["defaultState"].Fail("no state \"" + layer.defaultState + "\"");
  // Read last: Transition looks up both of its ends in layer.states, so the whole list must be in
  // place, including states that come later in the file.
  for (const Node& t : n.ArrayOr("transitions")) layer.transitions.push_back(Transition(c, layer, t));
  return layer;
}

AnimatorController Controller(const Node& root) {
  root.Fields({"name", "parameters", "clips", "layers"});
  AnimatorController c;
  if (root.Has("name")) c.name = root["name"].String();
  for (const Node& p : root.ArrayOr("parameters")) c.parameters.push_back(Parameter(p));
  // The guard is needed because root["parameters"] is itself a fault when the field is missing,
  // and the list is optional.
  if (root.Has("parameters"))
    Unique(
        c.parameters, root["parameters"], [](auto& p) { return p.name; }, "parameters");
  for (const Node& clip : root.ArrayOr("clips")) c.clips.push_back(Clip(clip));
  if (root.Has("clips"))
    Unique(
        c.clips, root["clips"], [](auto& clip) { return clip.name; }, "clips");
  for (const Node& l : root["layers"].Array()) c.layers.push_back(Layer(c, l));
  if (c.layers.empty()) root["layers"].Fail("a controller needs a layer");
  Unique(
      c.layers, root["layers"], [](auto& l) { return l.name; }, "layers");
  return c;
}

PoseTrack Track(const Node& n) {
  n.Fields({"joint", "keys"});
  PoseTrack track;
  track.joint = n["joint"].Name();
  for (const Node& k : n["keys"].Array()) {
    k.Fields({"t", "rot", "pos"});
    PoseKey key;
    key.time = k["t"].Number();
    if (key.time < 0 || key.time > 1) k["t"].Fail("must lie in 0..1");
    // Equal times are accepted, so two keys at 0.5 may follow each other; 0.25 after 0.5 is
    // refused.
    if (!track.keys.empty() && key.time < track.keys.back().time) k["t"].Fail("keys must be in time order");
    if (k.Has("rot")) key.rotation = k["rot"].Vector();
    if (k.Has("pos")) key.offset = k["pos"].Vector();
    track.keys.push_back(key);
  }
  if (track.keys.empty()) n["keys"].Fail("a track needs a key");
  return track;
}

// "poses" and each pose's "tracks" must be present but may be empty lists, unlike a track's
// "keys".
PoseTable Table(const Node& root) {
  root.Fields({"blend", "poses"});
  PoseTable table;
  if (root.Has("blend")) table.blend = root["blend"].NonNegative();
  for (const Node& p : root["poses"].Array()) {
    p.Fields({"state", "loop", "blend", "tracks"});
    Pose pose;
    pose.state = p["state"].Name();
    if (p.Has("loop")) pose.loop = p["loop"].Bool();
    if (p.Has("blend")) pose.blend = p["blend"].NonNegative();
    for (const Node& t : p["tracks"].Array()) pose.tracks.push_back(Track(t));
    Unique(
        pose.tracks, p["tracks"], [](auto& t) { return t.joint; }, "tracks of joints");
    table.poses.push_back(std::move(pose));
  }
  Unique(
      table.poses, root["poses"], [](auto& p) { return p.state; }, "poses of states");
  return table;
}

template <class T, class Parse>
AnimRead<T> Read(std::string_view text, Parse parse) {
  AnimRead<T> out;
  try {
    json j = json::parse(text.begin(), text.end());
    // The value is set only once the whole parse has returned, so a fault leaves it null. The
    // document lives until the end of this block, longer than every Node made from it.
    out.value = std::make_shared<const T>(parse(Node(j, "")));
  } catch (const json::exception& e) {
    out.error = std::string("not valid JSON: ") + e.what();
  } catch (const ReadError& e) {
    out.error = e.what();
  }
  return out;
}

template <class T, class Parse>
AnimRead<T> Load(const std::string& path, Parse parse) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // An empty file sets the fail bit on the text stream, not on the input, so it gets past the next
  // check and is reported as invalid JSON.
  if (in) text << in.rdbuf();
  if (!in) return {nullptr, path + ": cannot read the file"};
  AnimRead<T> out = Read<T>(text.str(), parse);
  // Puts the file in front of the inner path, giving a line such as "<path>: layers[0].name: must
  // not be empty".
  if (!out) out.error = path + ": " + out.error;
  return out;
}

}  // namespace

AnimRead<AnimatorController> ReadAnimatorController(std::string_view json) {
  return Read<AnimatorController>(json, Controller);
}
AnimRead<AnimatorController> LoadAnimatorController(const std::string& path) {
  return Load<AnimatorController>(path, Controller);
}
AnimRead<PoseTable> ReadPoseTable(std::string_view json) { return Read<PoseTable>(json, Table); }
AnimRead<PoseTable> LoadPoseTable(const std::string& path) { return Load<PoseTable>(path, Table); }

}  // namespace engine
