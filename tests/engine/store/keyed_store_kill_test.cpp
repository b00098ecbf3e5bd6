// A game killed (SIGKILL) during a burst of saves leaves every value old or new, never
// torn, loses nothing it committed, and the store opens cleanly afterwards.
//
// A forked child saves versions 1, 2, 3... of five values of every type in a fixed
// order and publishes each finished version through shared memory; the parent kills it
// at a random moment, reopens the store and checks what it finds against what the child
// had finished, then starts the next child from there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyedStore.h"
#include "support/StoreFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyedStore;
using engine::Vec3;

constexpr int kRecords = 100;

struct Shared {
  std::atomic<int> finished;  // last version whose every value is committed
};

float FloatOf(int v) { return static_cast<float>(v) * 0.25f; }
Vec3 VecOf(int v) {
  return Vec3(static_cast<float>(v), -static_cast<float>(v), static_cast<float>(v) + 0.5f);
}

// A list of records spanning a few pages, so a torn write would show.
std::string ListOf(int v) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < kRecords; ++i)
    list.push_back({{"index", i}, {"version", v}, {"name", "cell-" + std::to_string(v)}});
  return list.dump();
}

void SaveVersion(KeyedStore& store, int v) {
  store.SaveInt("int", v);
  store.SaveFloat("float", FloatOf(v));
  store.SaveVec3("vec", VecOf(v));
  store.SaveBool("bool", v % 2 == 1);
  store.SaveJson("list", ListOf(v));
}

[[noreturn]] void RunChild(const fs::path& dir, Shared* shared, int from) {
  engine::Log::SetStderrEnabled(false);
  auto store = KeyedStore::Open(dir);
  for (int v = from; v < from + 1000000; ++v) {
    SaveVersion(*store, v);
    shared->finished.store(v);
  }
  _exit(3);  // never reached before the parent's kill
}

// The version a value shows, or -1 when it is no whole value of any version.
int VersionOfList(const std::optional<std::string>& text) {
  if (!text) return -1;
  auto list = nlohmann::json::parse(*text, nullptr, false);
  if (!list.is_array() || list.size() != kRecords) return -1;
  int v = list[0].value("version", -1);
  for (int i = 0; i < kRecords; ++i) {
    const auto& r = list[i];
    if (r.value("index", -1) != i || r.value("version", -2) != v ||
        r.value("name", "") != "cell-" + std::to_string(v))
      return -1;
  }
  return v;
}

int VersionOfFloat(float f) {
  float v = f * 4.0f;
  return v == std::floor(v) ? static_cast<int>(v) : -1;
}

int VersionOfVec(Vec3 x) {
  int v = static_cast<int>(x.x);
  return VecOf(v) == x ? v : -1;
}

// After a kill with `done` finished, each value holds version done or done + 1, and the
// values written earlier in a version are never older than the ones written after them.
void ExpectWholeValues(KeyedStore& store, int done) {
  int versions[] = {store.LoadInt("int", -1), VersionOfFloat(store.LoadFloat("float", 0.3f)),
                    VersionOfVec(store.LoadVec3("vec", Vec3(0.3f))), -1,
                    VersionOfList(store.LoadJson("list"))};
  // A bool tells only the parity of its version; the one of done, done + 1 that matches it.
  bool odd = store.LoadBool("bool", false);
  versions[3] = (done % 2 == 1) == odd ? done : done + 1;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(versions[i] == done || versions[i] == done + 1)
        << "value " << i << " version " << versions[i] << " after version " << done;
    if (i > 0) {
      EXPECT_GE(versions[i - 1], versions[i]) << "value " << i;
    }
  }
}

TEST(KeyedStoreKill, ValuesAreNeverTornByAKill) {
  testing_support::TempDir dir;
  auto* shared = static_cast<Shared*>(
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(shared, MAP_FAILED);
  SaveVersion(*KeyedStore::Open(dir.path()), 0);

  std::mt19937 gen(20261226);
  int done = 0;
  for (int round = 0; round < 8; ++round) {
    new (shared) Shared{{done}};
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunChild(dir.path(), shared, done + 1);

    // Let it finish a random number of versions, then kill it a random time later, so
    // the kill lands anywhere in a save, a commit or a checkpoint.
    const int target = done + std::uniform_int_distribution<int>(1, 250)(gen);
    const auto extra = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 600)(gen));
    int status = 0;
    while (shared->finished.load() < target) {
      ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "child died";
    }
    for (auto until = std::chrono::steady_clock::now() + extra; std::chrono::steady_clock::now() < until;) {
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    done = shared->finished.load();
    engine::LogCapture log;
    auto store = KeyedStore::Open(dir.path());
    EXPECT_FALSE(store->inMemory());
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    ExpectWholeValues(*store, done);
    if (HasFailure()) break;
  }
  munmap(shared, sizeof(Shared));
}

}  // namespace
