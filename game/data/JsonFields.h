#pragma once
// Reading a JSON record into a C++ struct, field by field, for the data assets.
//
// Guarantees:
// - every error is an AssetError naming the file and the path of the field ("a.b[2].c");
// - every key of an object must be a field of its record (Record::Finish), so a misspelt
//   key is an error, never silently lost;
// - a field the JSON leaves out keeps the value its struct gives it.
//
// A reader is one Read over the C++ type of the value: bool, int, float, string, an
// enumeration by name, a 3-vector, a list, or a record, whose fields a Fields(Record&, T&)
// overload lists once (found by argument-dependent lookup, beside the reader's Words). The
// Words of a reader say how it words the errors that differ between the kinds of asset, and
// may read types of their own first (Own / ReadOwn).
//
// Only the .cpp files that read assets include this header (nlohmann::json is heavy).
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/AssetLibrary.h"
#include "game/foundation/EnumTable.h"

namespace json_fields {

using json = nlohmann::json;

[[noreturn]] inline void Fail(std::string_view file, const std::string& field, const std::string& problem) {
  throw AssetError(std::string(file), field, problem);
}

inline json ParseJson(std::string_view text, std::string_view file) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::exception& e) {
    Fail(file, "", std::string("is not valid JSON: ") + e.what());
  }
}

template <class Words, class T>
void Read(const json& j, const std::string& path, std::string_view file, T& out);

// One JSON object being read into a record.
template <class Words>
class Record {
 public:
  Record(const json& j, std::string path, std::string_view file) : j_(j), path_(std::move(path)), file_(file) {
    if (!j.is_object()) Fail(file_, path_, "expected an object");
  }
  template <class T>
  void operator()(const char* key, T& out) {
    used_.push_back(key);
    auto it = j_.find(key);
    if (it != j_.end()) Read<Words>(*it, Sub(key), file_, out);
  }
  template <class T>
  void NonEmpty(const char* key, const std::vector<T>& list) {
    if (list.empty()) Fail(file_, Sub(key), "needs at least one entry");
  }
  void Finish() const {
    for (auto& [key, value] : j_.items()) {
      bool known = false;
      for (const char* u : used_) known = known || key == u;
      if (!known) Fail(file_, Sub(key), "is not a field of this asset");
    }
  }
  std::string Sub(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }
  std::string_view file() const { return file_; }

 private:
  const json& j_;
  std::string path_;
  std::string_view file_;
  std::vector<const char*> used_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

inline float ReadNumber(const json& j, const std::string& path, std::string_view file) {
  if (!j.is_number()) Fail(file, path, "expected a number");
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail(file, path, "is out of range");
  return static_cast<float>(v);
}

inline int ReadInt(const json& j, const std::string& path, std::string_view file) {
  if (!j.is_number_integer()) Fail(file, path, "expected a whole number");
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                           : j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
  if (!fits) Fail(file, path, "is out of range");
  return static_cast<int>(j.get<std::int64_t>());
}

template <class Words, class T>
void Read(const json& j, const std::string& path, std::string_view file, T& out) {
  if constexpr (Words::template Own<T>) {
    Words::ReadOwn(j, path, file, out);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(file, path, "expected true or false");
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    out = ReadInt(j, path, file);
  } else if constexpr (std::is_same_v<T, float>) {
    out = ReadNumber(j, path, file);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Fail(file, path, Words::kNotText);
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!j.is_string()) Fail(file, path, Words::kNotName);
    const auto& name = j.get_ref<const std::string&>();
    auto value = EnumFromName<T>(name);
    if (!value) Fail(file, path, Words::UnknownName(name));
    out = *value;
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    if (!j.is_array() || j.size() != 3) Fail(file, path, Words::kNotVector3);
    for (int i = 0; i < 3; ++i)
      out[i] = ReadNumber(j[static_cast<std::size_t>(i)], path + "[" + std::to_string(i) + "]", file);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Fail(file, path, "expected a list");
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) Read<Words>(j[i], path + "[" + std::to_string(i) + "]", file, out[i]);
  } else {
    Record<Words> o(j, path, file);
    Fields(o, out);
    o.Finish();
  }
}

}  // namespace json_fields
