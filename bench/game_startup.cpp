// The start-up of the game: the mounting of the data, and the profile's
// campaign statistics stored and read back.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/filesystem/filesystem_crypt_factory.h"
#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"
#include "game/filesystem/filesystem_folder_mounter.h"
#include "game/filesystem/filesystem_mount.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_editions.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/user/user_campaign_statistics.h"
#include "heap_counting.h"
#include "io/archive_factory.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "tests/support/setting_guard.h"

// The base game's mounting of a package of 10,000 entries, with the
// editions' mount filter (MountResources of edition 0) beside the same
// mounting without it (MountDefault after the same installs), in one loop.
// "ratio" (with / without) is the target, at most 1.3.
//
// The entries lie under the folders the filter's prefixes name
// ("/entity/units/heroes/hero_...", "/entity/buildings/..."), but none is
// left out, so both sides mount the same items and the filter is asked
// about each one.
//
//     game_bench --benchmark_filter=GameStartup_Mount
namespace startup_mount {

constexpr int kEntryCount = 10000;
constexpr char kArchiveKey[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// An entry's name: the groups of a game's package, many of them close to
// the prefixes of the filter.
std::string EntryName(int i)
{
    static const char* const kGroups[] = {
        "entity/units/heroes/hero_", "entity/units/monsters/goblin_", "entity/units/citizens/guard_",
        "entity/buildings/guild_",   "entity/buildings/tower_",       "gamedata/",
        "textures/units/",           "map/",
    };
    const std::string group = kGroups[i % std::size(kGroups)];
    return group + "n" + std::to_string(i / 50) + "/part" + std::to_string(i) + (i % 3 ? ".xml" : ".dds");
}

// The game's layout in a temporary folder: "resource/resource.pak" of the
// entries, enciphered as the game stores it, and the base game's folders
// (empty), removed at exit.
class Layout {
public:
    Layout()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "startup_bench_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        // The log files go to a documents folder of the run's own.
        setenv("XDG_DOCUMENTS_DIR", (folder_ + "/docs").c_str(), 0);
        for (const char* sub : {"resource", "resource/video", "localization/texts/video",
                                "localization/texts/Trellis", "localization/sound/2d", "localization/sound/3d"})
            std::filesystem::create_directories(folder_ + "/" + sub);
        const std::string zipPath = folder_ + "/plain.zip";
        zipFile zip = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
        for (int i = 0; i < kEntryCount; ++i) {
            const std::string body = "<Entry id=\"" + std::to_string(i) + "\"/>";
            zip_fileinfo info{};
            zipOpenNewFileInZip(zip, EntryName(i).c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(zip, body.data(), unsigned(body.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        std::ifstream in(zipPath, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        FileSystem::Crypt::Rijndael cipher;
        FileSystem::Crypt::PakSetKeyCrypters pak;
        pak.SetKeys("resource.pak", uint32_t(bytes.size()), &cipher);
        cipher.Encrypt(bytes.data(), bytes.data(), uint32_t(bytes.size()));
        std::ofstream(folder_ + "/resource/resource.pak", std::ios::binary) << bytes;
    }
    ~Layout()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

double MountSeconds(bool filtered, const std::string& folder)
{
    xIo::xRepository::Clear();
    xIo::xSystem::xFile::PurgeEmpty(&FileSystem::Crypt::StreamFactory::Instance());
    FileSystem::FolderMounterRes mounter(folder);
    const auto start = std::chrono::steady_clock::now();
    if (filtered) {
        FileSystem::MountResources(mounter);
    } else {
        FileSystem::Crypt::RegisterStreamFactory();
        FileSystem::RegisterFileMergers();
        FileSystem::MountDefault(mounter, "", GetEditionFolders(0).localization);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return seconds;
}

void BM_GameStartup_Mount(benchmark::State& state)
{
    xTest::eSetting<string> key("fs_archiveKey", kArchiveKey);
    const int savedEdition = g_commandLine.edition;
    g_commandLine.edition = 0;
    Layout layout;
    // Both sides must mount every entry, or nothing is measured.
    for (bool filtered : {true, false}) {
        MountSeconds(filtered, layout.Folder());
        if (xIo::xRepository::Items().size() != size_t(kEntryCount)) {
            state.SkipWithError("the package did not mount whole");
            return;
        }
    }
    double with = 0, without = 0;
    bool first = true;
    for (auto _ : state) {
        // The order alternates, so that neither side always runs second.
        first = !first;
        const double a = MountSeconds(first, layout.Folder());
        const double b = MountSeconds(!first, layout.Folder());
        (first ? with : without) += a;
        (first ? without : with) += b;
    }
    xIo::xRepository::Clear();
    xIo::xSystem::xFile::PurgeEmpty(nullptr);
    g_commandLine.edition = savedEdition;
    const double runs = double(state.iterations());
    state.counters["ms_with_filter"] = with / runs * 1e3;
    state.counters["ms_without"] = without / runs * 1e3;
    state.counters["ratio"] = without > 0 ? with / without : 0;
}
BENCHMARK(BM_GameStartup_Mount)->Unit(benchmark::kMillisecond);

} // namespace startup_mount

// The profile's campaign statistics at start-up: a full profile (4
// campaigns of 28 levels, 28 lords with 20 actions, 80 items and a module
// state each, 30 crowns hidden in 30 missions) stored and read back, beside
// writing the same bytes into a memory stream and reading them back raw,
// byte by byte through the stream. Allocations per store and load are
// counted: the texts allocate, the records do not.
namespace startup_stats {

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

}  // namespace startup_stats
