#pragma once
// Records and lists of records in the keyed store: JSON written and read through the
// record type's to_json/from_json. A stored text that does not fit the type (edited,
// damaged, or an older layout) loads the caller's default, with a warning.
#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"

template <class T>
T SaveManager::LoadRecord(engine::KeyedStore& store, std::string_view key, T defaultValue) {
  std::optional<std::string> text = store.LoadJson(key);
  if (!text) return defaultValue;
  try {
    return nlohmann::json::parse(*text).get<T>();
  } catch (const std::exception& e) {
    LogHelper::Warning(
        fmt::format("Saved value of {} does not fit its type, using the default: {}", key, e.what()),
        engine::Color::Yellow());
    return defaultValue;
  }
}

template <class T>
void SaveManager::SaveRecord(engine::KeyedStore& store, std::string_view key, const T& value) {
  std::string text;
  try {
    text = nlohmann::json(value).dump();
  } catch (const std::exception& e) {
    LogHelper::Error(fmt::format("Cannot save {}: {}", key, e.what()), engine::Color::Red());
    return;
  }
  store.SaveJson(key, text);
}

// A stored list that describes something of at most maxCount places (the cells of a board):
// a longer one is not ours (damage, another writer) and is refused with a warning naming the
// key, before a text far too long is parsed at all; the empty list is used.
template <class T>
std::vector<T> LoadRecordList(std::string_view key, std::size_t maxCount) {
  // Far more than any record of ours takes, whitespace included.
  constexpr std::size_t kMaxRecordBytes = 512;
  engine::KeyedStore* store = engine::KeyedStore::Default();
  if (!store) return {};
  std::optional<std::string> text = store->LoadJson(key);
  if (!text) return {};
  auto refuse = [&] {
    LogHelper::Warning(fmt::format("Saved list {} is longer than its {} places, using the default", key, maxCount),
                       engine::Color::Yellow());
    return std::vector<T>{};
  };
  if (text->size() > (maxCount + 1) * kMaxRecordBytes) return refuse();
  std::vector<T> list = SaveManager::LoadValue<std::vector<T>>(key, {});
  return list.size() > maxCount ? refuse() : list;
}
