#include "config/GameConfigurationsCodec.h"
#include "config/GameConfigurationsLoader.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The resource the build compiled from content/tables.
std::vector<std::uint8_t> ShippedResource() {
    std::ifstream in(SLIME_CONFIG_RESOURCE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decoding the shipped tables into records, as start-up does once.
void BM_DecodeShippedTables(benchmark::State& state) {
    const auto bytes = ShippedResource();
    if (bytes.empty()) state.SkipWithError("the compiled configuration resource is missing");
    for (auto _ : state) benchmark::DoNotOptimize(GameConfigurationsCodec::Decode(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeShippedTables)->Unit(benchmark::kMicrosecond);

// The whole start-up step: decoding and validation.
void BM_LoadShippedTables(benchmark::State& state) {
    const auto bytes = ShippedResource();
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(GameConfigurationsLoader::Load(bytes, &error));
    if (!error.empty()) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMicrosecond);

}  // namespace
