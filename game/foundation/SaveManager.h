#pragma once
// The game's storage facade over the default keyed store. Every subsystem loads and
// saves its own keys through LoadValue/SaveValue at the moment a value changes; this
// facade also loads the level counters and the purchase flags on creation, saves the
// level counters at quit and keeps the watched-ad counts of this launch.
//
// LoadValue/SaveValue take bool, int, float, engine::Vec3, and records or lists of
// records (as JSON through the type's to_json/from_json: include SaveRecords.h for those).
// A key never stored, or no store at all, loads the caller's default. Several keys that make
// one change are saved inside one SaveManager::Batch.
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/store/KeyedStore.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/Singleton.h"

// The level counters' load and save steps, as the asset-mode level manager provides them.
class ILevelValues {
 public:
  virtual void LoadValues() = 0;
  virtual void SaveValues() = 0;

 protected:
  ~ILevelValues() = default;
};

class SaveManager : public Singleton<SaveManager>, public engine::di::Injectable {
 public:
  template <class T>
  static T LoadValue(std::string_view key, T defaultValue);
  template <class T>
  static void SaveValue(std::string_view key, const T& value);
  // Whether anything was ever stored under the key (the onboarding's saved enum, stored as
  // an int, is read only when it exists).
  static bool HasKey(std::string_view key) {
    engine::KeyedStore* store = engine::KeyedStore::Default();
    return store && store->HasKey(key);
  }
  // Values that belong together: the saves made while it lives are one commit, so a killed
  // game keeps all of them or none.
  class Batch {
    engine::KeyedStore::Batch batch_{engine::KeyedStore::Default()};
  };

  // Seam: the asset-mode level manager, a component implementing ILevelValues, wired by its template.
  engine::Handle<engine::Component> levelManagerSOMode;
  // From the container: the tickets, read when the SkipIt status is loaded (none: 0).
  ISkipItAmount* skipItAmount = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(skipItAmount); }

  bool isNoAdsPurchased = false;
  bool isDoubleSwordPurchased = false;
  bool isLimitlessSkipItPurchased = false;
  // Counted from 0 in every launch; stored at every increment, never read back.
  int watchedInterCount = 0;
  int watchedRewardedCount = 0;

  void SaveSwordManData(float exp, int level);
  void SaveWatchedInterCount();
  void SaveWatchedRewardedCount();
  void SaveNoAdsPurchase(bool isPurchased);
  // Unlimited tickets are a SkipIt amount of -1 (truncated to an integer).
  void LoadSkipItCurrencyStatus();
  void LoadOnAwake();
  void SaveOnExit();

  void Awake() override;
  void OnApplicationQuit() override;

 private:
  ILevelValues* levelValues() const;
  // Defined in SaveRecords.h.
  template <class T>
  static T LoadRecord(engine::KeyedStore& store, std::string_view key, T defaultValue);
  template <class T>
  static void SaveRecord(engine::KeyedStore& store, std::string_view key, const T& value);
};

template <class T>
T SaveManager::LoadValue(std::string_view key, T defaultValue) {
  engine::KeyedStore* store = engine::KeyedStore::Default();
  if (!store) return defaultValue;
  if constexpr (std::is_same_v<T, bool>) {
    return store->LoadBool(key, defaultValue);
  } else if constexpr (std::is_same_v<T, int>) {
    return store->LoadInt(key, defaultValue);
  } else if constexpr (std::is_same_v<T, float>) {
    return store->LoadFloat(key, defaultValue);
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    return store->LoadVec3(key, defaultValue);
  } else {
    static_assert(!std::is_arithmetic_v<T> && !std::is_enum_v<T>, "numbers are stored as bool, int or float");
    return LoadRecord<T>(*store, key, std::move(defaultValue));
  }
}

template <class T>
void SaveManager::SaveValue(std::string_view key, const T& value) {
  engine::KeyedStore* store = engine::KeyedStore::Default();
  if (!store) return;
  if constexpr (std::is_same_v<T, bool>) {
    store->SaveBool(key, value);
  } else if constexpr (std::is_same_v<T, int>) {
    store->SaveInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    store->SaveFloat(key, value);
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    store->SaveVec3(key, value);
  } else {
    static_assert(!std::is_arithmetic_v<T> && !std::is_enum_v<T>, "numbers are stored as bool, int or float");
    SaveRecord<T>(*store, key, value);
  }
}
