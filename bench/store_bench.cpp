// Save and load through the game's storage facade on a real store file: one int, and a
// list of 100 records (the merge board's size of list).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/KeyedStore.h"
#include "game/foundation/SaveRecords.h"

namespace {

struct BenchCell {
  int cellIndex = 0;
  int swordLevel = 0;
  bool isFull = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BenchCell, cellIndex, swordLevel, isFull)

// A default store in a fresh temporary folder for the length of one benchmark.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    engine::KeyedStore::SetDefault(engine::KeyedStore::Open(dir_));
  }
  ~BenchStore() {
    engine::KeyedStore::SetDefault(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

std::vector<BenchCell> HundredCells() {
  std::vector<BenchCell> cells;
  for (int i = 0; i < 100; ++i) cells.push_back({i, i % 9, i % 2 == 0});
  return cells;
}

void BM_SaveInt(benchmark::State& state) {
  BenchStore store;
  int v = 0;
  for (auto _ : state) SaveManager::SaveValue("playedLevelCount", ++v);
}
BENCHMARK(BM_SaveInt);

void BM_LoadInt(benchmark::State& state) {
  BenchStore store;
  SaveManager::SaveValue("playedLevelCount", 12);
  for (auto _ : state) benchmark::DoNotOptimize(SaveManager::LoadValue("playedLevelCount", 0));
}
BENCHMARK(BM_LoadInt);

void BM_SaveRecordList100(benchmark::State& state) {
  BenchStore store;
  auto cells = HundredCells();
  for (auto _ : state) {
    cells[0].swordLevel++;
    SaveManager::SaveValue("inventoryCellList", cells);
  }
}
BENCHMARK(BM_SaveRecordList100);

void BM_LoadRecordList100(benchmark::State& state) {
  BenchStore store;
  SaveManager::SaveValue("inventoryCellList", HundredCells());
  for (auto _ : state)
    benchmark::DoNotOptimize(SaveManager::LoadValue("inventoryCellList", std::vector<BenchCell>{}));
}
BENCHMARK(BM_LoadRecordList100);

}  // namespace
