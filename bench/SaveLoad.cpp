// One save (serialise + Base64) and one load (decode + parse + merge) of the largest progress
// record; both must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveFormat.h"

namespace {

// The largest record real play makes: the default record with every gun, costume and level
// opened, every star won, every counter and balance at nine or ten digits.
game::PlayerDataContain LargestRecord() {
    game::PlayerDataContain r =
        game::PlayerData::Load(game::PlayerData::DefaultPath())->PlayerDataDefault;
    r.Coin = r.Diamond = r.BestSore = 2147483647;
    r.Level = int(r.levelDatas.size());
    r.Chapter.CurrentChapter = r.Level / 16 + 1;
    r.Chapter.ChapterProcess = 16;
    r.GameSetting.SpineProcess = r.GameSetting.SpineAdsProcess = r.GameSetting.AdsProcess =
        999999999;
    for (auto& g : r.Guns)
        g.GunStatus = game::GunStatus::Unlock;
    for (auto& p : r.DataPlayer)
        p.playerStatus = game::PlayerStatus::Unlock;
    for (auto& l : r.levelDatas) {
        l.Status = game::LevelStatus::Unlock;
        l.Star = 3;
    }
    for (auto& d : r.DailyMission)
        d.Progess = 999999999;
    for (auto& m : r.Mission)
        for (auto& step : m.MissonProgess)
            step.Progess = 999999999;
    return r;
}

void CountAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(double(bench::AllocationCount() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_SaveRecord(benchmark::State& state) {
    const game::PlayerDataContain record = LargestRecord();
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
    const std::string stored = game::EncodeRecord(LargestRecord());
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        game::PlayerDataContain current = defaults;
        game::PlayerDataContain loaded;
        std::string error;
        std::vector<game::ReadError> salvaged;  // as the game reads: field by field
        if (!game::DecodeRecord(stored, loaded, error, &salvaged, &defaults))
            state.SkipWithError(error.c_str());
        game::MergeStored(current, std::move(loaded));
        benchmark::DoNotOptimize(current.Coin);
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_LoadRecord);

}  // namespace

BENCHMARK_MAIN();
