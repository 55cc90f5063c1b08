// The profile's campaign statistics at start-up: a full profile (4
// campaigns of 28 levels, 28 lords with 20 actions, 80 items and a module
// state each, 30 crowns hidden in 30 missions) stored and read back, beside
// writing the same bytes into a memory stream and reading them back raw,
// byte by byte through the stream. Allocations per store and load are
// counted: the texts allocate, the records do not.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/user/user_campaign_statistics.h"
#include "heap_counting.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace {

using Game::CampaignStatistics;

void FillProfile(CampaignStatistics& statistics)
{
    const std::string state(48, 's');
    for (int c = 0; c < 4; ++c) {
        CampaignStatistics::CampaignStatisticInfo& campaign = statistics.GetCampaign("campaign_" + std::to_string(c));
        campaign.completed = c % 2 == 0;
        for (int l = 0; l < 28; ++l)
            campaign.levels.TryPushBack({"level_" + std::to_string(l), l % 5 - 3, l % 7 == 0});
        for (int m = 0; m < 28; ++m) {
            CampaignStatistics::UnitRecord* lord =
                CampaignStatistics::FindOrAddUnitRecord(campaign, eTag(("mission_" + std::to_string(m)).c_str()));
            lord->version = 1;
            lord->unitType = eTag("hero_knight");
            lord->unitNamePrefix = "Sir";
            lord->unitNameName = "Aldric";
            lord->unitNameSurname = "of the Vale";
            lord->unitLevel = m;
            lord->exp = 125.5f * float(m);
            lord->maxHealth = 340.0f;
            lord->maxMana = 55.0f;
            lord->gold = 12.0f;
            lord->rpgModule = std::string(256, 'r');
            for (int a = 0; a < 20; ++a)
                lord->actions.TryPushBack(eTag(("action_" + std::to_string(a)).c_str()));
            for (int i = 0; i < 80; ++i)
                lord->items.TryPushBack({i % 2 ? "Weapon" : "Bottle", state});
        }
        for (int k = 0; k < 30; ++k) {
            CampaignStatistics::CrownRecord crown;
            crown.name = eTag(("crown_" + std::to_string(k)).c_str());
            for (int h = 0; h < 30; ++h)
                crown.hideInMission.TryPushBack(eTag(("mission_" + std::to_string(h)).c_str()));
            campaign.crowns.TryPushBack(crown);
        }
    }
}

// The texts of the profile too long to sit inside their string: the only
// ones that allocate when read.
int64_t HeapTexts(const CampaignStatistics& statistics)
{
    const auto onHeap = [](const std::string& text) { return text.size() >= sizeof(std::string) / 2 ? 1 : 0; };
    int64_t count = 0;
    for (size_t c = 0; c < statistics.Count(); ++c)
        for (const CampaignStatistics::UnitRecord& lord : statistics.Campaign(c).lords) {
            count += onHeap(lord.rpgModule) + onHeap(lord.unitNamePrefix) + onHeap(lord.unitNameName) +
                     onHeap(lord.unitNameSurname);
            for (const CampaignStatistics::ItemRecord& item : lord.items)
                count += onHeap(item.className) + onHeap(item.state);
        }
    return count;
}

// A stream large enough for the whole text, so that it never grows.
constexpr int kStreamSize = 16 << 20;

struct Profile {
    Profile()
    {
        Game::RegisterItems();
        FillProfile(statistics);
    }
    CampaignStatistics statistics;
    CampaignStatistics loaded;
};

Profile& TheProfile()
{
    static Profile& profile = *new Profile;
    return profile;
}

void BM_GameStartup_Statistics(benchmark::State& state)
{
    Profile& profile = TheProfile();
    xIo::eMemoryStream stream(kStreamSize, kStreamSize);
    int64_t bytes = 0;
    xBench::eAllocationCount count(state, 1);
    for (auto _ : state) {
        stream.Reset();
        {
            xIo::xSdl::eWriter writer(&stream);
            profile.statistics.Store(writer);
        }
        bytes = stream.Size();
        xIo::eBufferStream source(stream.Buffer(), size_t(bytes));
        xIo::xSdl::eReader reader(&source);
        profile.loaded.Load(reader);
        benchmark::DoNotOptimize(profile.loaded.Count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["bytes"] = double(bytes);
    state.counters["heap texts"] = double(HeapTexts(profile.statistics));
}
BENCHMARK(BM_GameStartup_Statistics)->Unit(benchmark::kMillisecond);

// The same bytes, raw: written into the stream and read back one at a time.
void BM_GameStartup_StatisticsRaw(benchmark::State& state)
{
    Profile& profile = TheProfile();
    xIo::eMemoryStream stored(kStreamSize, kStreamSize);
    {
        xIo::xSdl::eWriter writer(&stored);
        profile.statistics.Store(writer);
    }
    const std::string text(reinterpret_cast<const char*>(stored.Buffer()), size_t(stored.Size()));
    xIo::eMemoryStream stream(kStreamSize, kStreamSize);
    for (auto _ : state) {
        stream.Reset();
        for (char c : text)
            stream << c;
        xIo::eBufferStream source(stream.Buffer(), text.size());
        uint32_t sum = 0;
        for (size_t i = 0; i < text.size(); ++i)
            sum += source.GetByte();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_GameStartup_StatisticsRaw)->Unit(benchmark::kMillisecond);

}  // namespace
