// One save (serialise + Base64) and one load (decode + parse + merge) of a full progress record.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveFormat.h"

namespace {

// The default record with some play on it, so every list and string is full size.
game::PlayerDataContain PlayedRecord() {
    game::PlayerDataContain r =
        game::PlayerData::Load(game::PlayerData::DefaultPath())->PlayerDataDefault;
    r.Coin = 123456;
    r.Level = 37;
    r.BestSore = 98765;
    for (size_t i = 0; i < r.Guns.size(); i += 3)
        r.Guns[i].GunStatus = game::GunStatus::Unlock;
    for (size_t k = 0; k < 36; ++k) {
        r.levelDatas[k].Status = game::LevelStatus::Unlock;
        r.levelDatas[k].Star = int(k % 4);
    }
    for (auto& m : r.Mission)
        m.MissonProgess[0].Progess = 4321;
    return r;
}

void CountAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(double(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_SaveRecord(benchmark::State& state) {
    const game::PlayerDataContain record = PlayedRecord();
    size_t bytes = 0;
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        std::string stored = game::EncodeRecord(record);
        bytes = stored.size();
        benchmark::DoNotOptimize(stored.data());
    }
    CountAllocations(state, before);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveRecord);

void BM_LoadRecord(benchmark::State& state) {
    const game::PlayerDataContain defaults =
        game::PlayerData::Load(game::PlayerData::DefaultPath())->PlayerDataDefault;
    const std::string stored = game::EncodeRecord(PlayedRecord());
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        game::PlayerDataContain current = defaults;
        game::PlayerDataContain loaded;
        std::string error;
        if (!game::DecodeRecord(stored, loaded, error)) state.SkipWithError(error.c_str());
        game::MergeStored(current, std::move(loaded));
        benchmark::DoNotOptimize(current.Coin);
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_LoadRecord);

}  // namespace

BENCHMARK_MAIN();
