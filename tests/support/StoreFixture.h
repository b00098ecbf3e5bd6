#pragma once
// A fresh save store for a test: a new temporary folder holding a store that is the
// default store while the test runs; both are closed and removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "WorldFixture.h"
#include "engine/store/KeyedStore.h"

namespace testing_support {

// A new empty folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Opens KeyedStore in a TempDir as the default store; clears the default when it ends.
class ScopedDefaultStore {
 public:
  ScopedDefaultStore();
  ~ScopedDefaultStore();
  engine::KeyedStore& store() const { return *engine::KeyedStore::Default(); }
  const std::filesystem::path& dir() const { return dir_.path(); }
  // Closes the store and opens the same file again, as a new launch would.
  engine::KeyedStore& Reopen();

 private:
  TempDir dir_;
};

class StoreTest : public ::testing::Test {
 protected:
  ScopedDefaultStore saves;
};

// A stepped world and a default store; the store outlives the world, so components that
// save while they are destroyed still reach it.
struct StoreHolder {
  ScopedDefaultStore saves;
};
class WorldStoreTest : public StoreHolder, public WorldTest {};

}  // namespace testing_support
