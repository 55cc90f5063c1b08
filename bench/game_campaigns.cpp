// Campaign records: copying a full 28-level campaign (a block copy and a
// rebase) beside a memcpy of its bytes, and the available levels with a
// look-up of every name beside a loop that reads each level's state through
// the same record; neither allocates. The campaign graph of four 28-level
// campaigns: built from the parsed campaign files beside their parse, and
// its dump beside writing as many prepared bytes.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "heap_counting.h"
#include "io/folders.h"
#include "tests/game/campaigns/campaign_file_text.h"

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

// The graph of four 28-level campaigns as the start-up reads it: the files'
// texts, their parse, and the graph built from the parsed documents.
namespace {

std::string CampaignFile(int campaign)
{
    const std::string prefix = "C" + std::to_string(campaign) + "_";
    std::string levels;
    for (int i = 0; i < 28; ++i) {
        std::vector<std::string> next;
        if (i != 13 && i != 27)
            next.push_back(prefix + std::to_string(i + 1));
        levels += campaignText::Level(prefix + std::to_string(i), i == 0 || i == 14, "", next);
    }
    return campaignText::CampaignText(levels, "", campaignText::S("image", "splash_a"),
                                      campaignText::S("corpse", "Army"), "Campaign" + std::to_string(campaign));
}

struct GraphFiles {
    GraphFiles()
    {
        for (int i = 0; i < 4; ++i) {
            const std::string text = CampaignFile(i);
            bytes[size_t(i)].assign(text.begin(), text.end());
            StdLib::MemoryStreamIn in;
            in.Attach(bytes[size_t(i)]);
            documents[size_t(i)].Load(in, DXML::LOAD_TEXT, "campaign.xml");
        }
    }
    std::array<StdLib::ByteArray, 4> bytes;
    std::array<DXML::Document, 4> documents;
};

const GraphFiles& Files()
{
    static const GraphFiles files;
    return files;
}

// The start-up's reading of the parsed files into the graph: each campaign
// read apart, reset and copied into its slot, the corpses checked, the
// checkers handed out.
void BuildGraph(Game::CampaignsManager& campaigns)
{
    campaigns.Graph().clear();
    for (const DXML::Document& document : Files().documents) {
        const auto campaign = std::make_unique<Campaigns::Campaign>();
        campaign->Load(document.GetRoot());
        campaign->ResetLevelStates();
        campaigns.Graph().push_back(*campaign);
    }
    for (const Campaigns::Campaign& campaign : campaigns.Graph())
        campaign.ValidateCorpses({});
    campaigns.SetLevelConditionsCheckers();
}

void CampaignFilesParse(benchmark::State& state)
{
    const GraphFiles& files = Files();
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        for (const StdLib::ByteArray& bytes : files.bytes) {
            StdLib::MemoryStreamIn in;
            in.Attach(bytes);
            DXML::Document document;
            document.Load(in, DXML::LOAD_TEXT, "campaign.xml");
            benchmark::DoNotOptimize(document.GetRootPtr());
        }
    }
}
BENCHMARK(CampaignFilesParse);

void CampaignGraphFromParsedFiles(benchmark::State& state)
{
    Files();
    const auto campaigns = std::make_unique<Game::CampaignsManager>();
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        BuildGraph(*campaigns);
        benchmark::DoNotOptimize(campaigns->Graph().data());
    }
    state.counters["levels"] = double(campaigns->Graph().size() * campaigns->Graph().back().levels.size());
}
BENCHMARK(CampaignGraphFromParsedFiles);

// A profile folder of the benchmark's own under the documents folder,
// removed at the end.
struct BenchProfile {
    BenchProfile() : previous(xIo::ProfileName())
    {
        xIo::ProfileName(xIo::eName<xIo::eFileNameTag>(("varn_campaign_bench_" + std::to_string(::getpid())).c_str()));
        path = std::string(xIo::ProfilePath());
    }
    ~BenchProfile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        xIo::ProfileName(previous);
    }
    xIo::eName<xIo::eFileNameTag> previous;
    std::string path;
};

void CampaignGraphDump(benchmark::State& state)
{
    const BenchProfile profile;
    const auto campaigns = std::make_unique<Game::CampaignsManager>();
    BuildGraph(*campaigns);
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state)
        campaigns->SaveGraph("bench_graph.md");
}
BENCHMARK(CampaignGraphDump);

void CampaignGraphDumpBytesFloor(benchmark::State& state)
{
    const BenchProfile profile;
    const std::vector<char> bytes(175296, '@');
    const std::string path = profile.path + "bench_graph.md";
    xBench::eAllocationCount allocations(state, 1);
    for (auto _ : state) {
        std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
    }
}
BENCHMARK(CampaignGraphDumpBytesFloor);

}  // namespace
