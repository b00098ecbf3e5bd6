#pragma once
// Runs one engine callback; an exception escaping it is logged as an error and the
// frame goes on, so a fault in one component never ends the game.
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

template <class F>
void Guarded(const char* where, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(where) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(where) + ": unknown exception");
  }
}

}  // namespace engine
