/*
 * Turns a JSON list of timed events into a queue ordered by time and plays it into the game's
 * event system. Load reads the file and passes its text to Parse, which refuses the whole script
 * at the first malformed event. Deliver is meant to be called repeatedly with a time that moves
 * forward: next_ marks the first event not yet played, and shift_ is added to the time of each
 * pending event so that a click which had to wait delays what follows.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/InputFile.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/EventSystem.h"

namespace app {

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
  engine::services::InputFile file = engine::services::ReadInputFile(path, kMaxFileBytes);
  if (file.status != engine::services::InputFile::Status::Read) {
    error = "input file " + path + " " + file.error;
    return std::nullopt;
  }
  // Parse knows nothing of the file, so its message gets the path in front here.
  auto script = Parse(file.text, error);
  if (!script) error = path + ": " + error;
  return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  // The last argument turns exceptions off: malformed text comes back as a discarded value, tested
  // below.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    error = "the input must be a JSON list of events";
    return std::nullopt;
  }
  InputScript script;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& e = j[i];
    std::string where = "event " + std::to_string(i);
    // e is const, and indexing a const object by an absent key is undefined, so contains has to
    // come first.
    if (!e.is_object() || !e.contains("t") || !e["t"].is_number() || e["t"].get<double>() < 0) {
      error = where + ": needs a time \"t\" of 0 or more";
      return std::nullopt;
    }
    InputEvent ev;
    ev.t = e["t"].get<double>();
    // Counts the event's actions. A second one overwrites ev.kind, which does no harm because any
    // count but 1 is refused below.
    int kinds = 0;
    for (auto [key, kind] :
         {std::pair{"down", InputEvent::Kind::Down}, std::pair{"move", InputEvent::Kind::Move},
          std::pair{"up", InputEvent::Kind::Up}}) {
      if (!e.contains(key)) continue;
      ++kinds;
      const auto& p = e[key];
      auto inUnitRange = [](const nlohmann::json& v) {
        return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1;
      };
      if (!p.is_array() || p.size() != 2 || !inUnitRange(p[0]) || !inUnitRange(p[1])) {
        error = where + ": \"" + key + "\" takes [x, y] in 0..1";
        return std::nullopt;
      }
      ev.kind = kind;
      ev.point = {p[0].get<float>(), p[1].get<float>()};
    }
    if (e.contains("click")) {
      ++kinds;
      if (!e["click"].is_string() || e["click"].get<std::string>().empty()) {
        error = where + ": \"click\" takes the name of a canvas object";
        return std::nullopt;
      }
      ev.kind = InputEvent::Kind::Click;
      ev.name = e["click"].get<std::string>();
      if (e.contains("wait")) {
        const auto& w = e["wait"];
        if (!w.is_number() || !(w.get<double>() > 0) || w.get<double>() > 3600) {
          error = where + ": \"wait\" takes the seconds a click may wait, above 0 and at most 3600";
          return std::nullopt;
        }
        ev.wait = w.get<double>();
      }
    } else if (e.contains("wait")) {
      error = where + ": \"wait\" belongs to a click";
      return std::nullopt;
    }
    if (e.contains("type")) {
      ++kinds;
      if (!e["type"].is_string()) {
        error = where + ": \"type\" takes the text to type";
        return std::nullopt;
      }
      ev.kind = InputEvent::Kind::Type;
      ev.name = e["type"].get<std::string>();
    }
    if (kinds != 1) {
      error = where + ": needs exactly one of \"down\", \"move\", \"up\", \"click\" or \"type\"";
      return std::nullopt;
    }
    script.events_.push_back(ev);
  }
  // Stable, so events with equal times keep their order in the file: a "down" and an "up" both at
  // t=1 stay a press and then a release.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.t < b.t; });
  return script;
}

bool InputScript::Deliver(engine::World& world, double now, std::string& error) {
  auto& events = world.Service<engine::ui::EventSystem>();
  // The small tolerance lets an event at 0.5 go out when rounding has left now a hair below 0.5,
  // not a frame later.
  while (next_ < events_.size() && events_[next_].t + shift_ <= now + 1e-9) {
    const InputEvent& e = events_[next_++];
    engine::Vec2 p = engine::Screen::FromNormalizedTopLeft(e.point);
    switch (e.kind) {
      case InputEvent::Kind::Down:
        events.PointerDown(p);
        break;
      case InputEvent::Kind::Move:
        events.PointerMove(p);
        break;
      case InputEvent::Kind::Up:
        events.PointerUp(p);
        break;
      case InputEvent::Kind::Click:
        // With t=2, wait=3 and no shift, the click is held while now is below 5. From then on it
        // falls through to ClickByName, whose failure ends the run.
        if (e.wait > 0 && !engine::ui::CanClickByName(world, e.name) && now - (e.t + shift_) < e.wait - 1e-9) {
          --next_;  // held until it can be clicked: tried again next frame
          return true;
        }
        if (!engine::ui::ClickByName(world, e.name)) {
          error =
              "input: no active canvas object named '" + e.name + "' to click at t=" + std::to_string(e.t);
          return false;
        }
        // e.t is the time as written, so now - e.t already includes earlier shifts. A click at t=2
        // that lands at 2.5 makes shift_ 0.5, and an event at t=3 is then due at 3.5. The max
        // keeps the shift from shrinking.
        if (e.wait > 0) shift_ = std::max(shift_, now - e.t);
        break;
      case InputEvent::Kind::Type:
        events.TypeText(e.name);
        break;
    }
  }
  return true;
}

}  // namespace app
