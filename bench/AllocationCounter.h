#pragma once
// Heap allocations made by the benchmark process so far (every operator new counts), and
// a meter that reports them per iteration of a benchmark loop as the "allocs" counter.
#include <benchmark/benchmark.h>

namespace bench {

long AllocationCount();

class AllocationMeter {
 public:
  explicit AllocationMeter(benchmark::State& state) : state_(state), from_(AllocationCount()) {}
  ~AllocationMeter() {
    double n = static_cast<double>(AllocationCount() - from_);
    state_.counters["allocs"] = benchmark::Counter(n / static_cast<double>(state_.iterations()));
  }
  AllocationMeter(const AllocationMeter&) = delete;
  AllocationMeter& operator=(const AllocationMeter&) = delete;

 private:
  benchmark::State& state_;
  long from_;
};

}  // namespace bench
