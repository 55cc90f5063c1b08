// Campaign records: copying a full 28-level campaign (a block copy and a
// rebase) beside a memcpy of its bytes, and the available levels with a
// look-up of every name beside a loop that reads each level's state through
// the same record. Neither allocates.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "game/campaigns/campaigns_campaign.h"
#include "heap_counting.h"

namespace {

// Two roots, each leading down a chain; the first half of each chain won.
std::unique_ptr<Campaigns::Campaign> FullCampaign()
{
    auto campaign = std::make_unique<Campaigns::Campaign>();
    campaign->name = campaign->charPool.Intern("North");
    for (int i = 0; i < 28; ++i) {
        Campaigns::Level level;
        level.levelName = campaign->charPool.Intern("Level_" + std::to_string(i));
        level.levelPicture = campaign->charPool.Intern("MAP_" + std::to_string(i));
        level.root = i == 0 || i == 14;
        level.showOnStrategicMap = true;
        campaign->levels.TryPushBack(level);
    }
    for (int i = 0; i < 28; ++i) {
        Campaigns::Level& level = campaign->levels[size_t(i)];
        if (i != 13 && i != 27) {
            level.AddChild(&campaign->levels[size_t(i + 1)]);
            campaign->levels[size_t(i + 1)].AddParent(&level);
        }
        campaign->levelCache.TryPushBack(&level);
        if (level.root)
            campaign->rootLevels.TryPushBack(&level);
        if (i % 14 < 7)
            level.state = Campaigns::LEVEL_COMPLETED;
    }
    std::sort(campaign->levelCache.begin(), campaign->levelCache.end(), Campaigns::LevelPtrListSortCond());
    return campaign;
}

void CopyCampaign(benchmark::State& state)
{
    const auto source = FullCampaign();
    auto target = std::make_unique<Campaigns::Campaign>();
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        *target = *source;
        benchmark::DoNotOptimize(target->levels[27].levelName.str);
    }
}
BENCHMARK(CopyCampaign);

void CopyCampaignBytesFloor(benchmark::State& state)
{
    const auto source = FullCampaign();
    auto target = std::make_unique<Campaigns::Campaign>();
    const Campaigns::CampaignRecord& from = *source;
    Campaigns::CampaignRecord& to = *target;
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        std::memcpy(static_cast<void*>(&to), &from, sizeof(Campaigns::CampaignRecord));
        benchmark::DoNotOptimize(&to);
        benchmark::ClobberMemory();
    }
    // The floor's copy points into the source: the source outlives it.
}
BENCHMARK(CopyCampaignBytesFloor);

void AvailableLevelsAndLookUps(benchmark::State& state)
{
    const auto campaign = FullCampaign();
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        int found = int(campaign->GetAvailableLevels().size());
        for (const Campaigns::Level& level : campaign->levels)
            found += campaign->FindLevel(level.levelName)->state;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(AvailableLevelsAndLookUps);

void LevelStatesFloor(benchmark::State& state)
{
    const auto campaign = FullCampaign();
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        int found = 0;
        for (const Campaigns::Level* level : campaign->levelCache)
            found += level->state + int(level->children.size());
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(LevelStatesFloor);

}  // namespace
