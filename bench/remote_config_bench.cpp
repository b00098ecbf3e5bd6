// The publisher's remote configuration parse, on a block whose object holds N member objects
// (the shape that made the filtering parser quadratic): the time per member must stay flat.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/services/PublisherRemoteConfig.h"

namespace {

std::string WideBlock(int members) {
  std::string text = "{\"enemyRemoteConfig\": {\"enemyOptions\": {";
  for (int i = 0; i < members; ++i) {
    if (i) text += ',';
    text += "\"enemy" + std::to_string(i) + "\": {\"health\": " + std::to_string(i) + ", \"damage\": 3}";
  }
  return text + "}}}";
}

void BM_RemoteConfigNestedMembers(benchmark::State& state) {
  const std::string text = WideBlock(static_cast<int>(state.range(0)));
  engine::Log::SetStderrEnabled(false);
  engine::services::PublisherRemoteConfig config;
  for (auto _ : state) benchmark::DoNotOptimize(config.LoadText(text, "bench"));
  engine::Log::SetStderrEnabled(true);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_RemoteConfigNestedMembers)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond);

}  // namespace
