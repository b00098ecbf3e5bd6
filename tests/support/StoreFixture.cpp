/*
 * Gives a test its own folder on disk and a default store opened there, and clears that default
 * before the folder is deleted.
 */
#include "StoreFixture.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

ScopedDefaultStore::ScopedDefaultStore() {
  engine::KeyedStore::SetDefault(engine::KeyedStore::Open(dir_.path()));
}

ScopedDefaultStore::~ScopedDefaultStore() { engine::KeyedStore::SetDefault(nullptr); }

engine::KeyedStore& ScopedDefaultStore::Reopen() {
  // Open runs before SetDefault gets its result, so without this line the old store would still be
  // the default during the reopening.
  engine::KeyedStore::SetDefault(nullptr);
  engine::KeyedStore::SetDefault(engine::KeyedStore::Open(dir_.path()));
  return store();
}

}  // namespace testing_support
