/*
 * Turns a type's runtime name into dotted form: the ABI name is demangled, then each "::" becomes
 * one point, so a::b::C reads a.b.C; if demangling fails, the raw name passes through the same
 * loop.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                             std::free);
  std::string name = status == 0 && raw ? raw.get() : info.name();
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace engine
