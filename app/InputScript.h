#pragma once
// Timed pointer events and clicks for a headless run (--input FILE), fed through the
// same pointer path as the desktop window:
//   [{"t":0.5,"down":[0.5,0.8]},{"t":0.6,"move":[0.4,0.8]},{"t":1.2,"up":[0.4,0.8]},
//    {"t":2,"click":"NoThanksButton"},{"t":3,"type":"500"}]
// "type" types into the input field selected by the last click; editing ends when the next
// click lands elsewhere. A click with "wait": S (seconds) holds the script until its object
// can be clicked, at most S seconds; every later event then comes that much later too, so a
// script keeps working when a panel opens a little sooner or later.
// Coordinates are normalised (0..1, origin top left); t is seconds since the run began.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace app {

struct InputEvent {
  enum class Kind { Down, Move, Up, Click, Type };
  double t = 0;
  Kind kind = Kind::Down;
  engine::Vec2 point{0, 0};
  std::string name;  // Click: the object; Type: the text
  double wait = 0;   // Click: how long it may wait for its object
};

class InputScript {
 public:
  // A script of a few hours of events is far below this; a larger file is refused.
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

  // Parses the file (a regular file of at most kMaxFileBytes); on a problem returns nullopt
  // with a one-line reason in error.
  static std::optional<InputScript> Load(const std::string& path, std::string& error);
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);

  // Delivers every event due by `now`. False (with error set) when a click names no
  // canvas object: the run must stop.
  bool Deliver(engine::World& world, double now, std::string& error);
  bool done() const { return next_ >= events_.size(); }
  const std::vector<InputEvent>& events() const { return events_; }

 private:
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
  double shift_ = 0;  // what waiting clicks have put off the rest of the script
};

}  // namespace app
