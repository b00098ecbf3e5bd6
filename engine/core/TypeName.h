#pragma once
// Full type names as the game writes them: namespace and type joined by points
// ("Managers::GameManager" -> "Managers.GameManager").
#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledName(const std::type_info& info);

template <class T>
std::string TypeName() {
  return DemangledName(typeid(T));
}

}  // namespace engine
