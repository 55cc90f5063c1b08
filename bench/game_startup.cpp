// The start-up of the game.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/filesystem/filesystem_crypt_factory.h"
#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"
#include "game/filesystem/filesystem_folder_mounter.h"
#include "game/filesystem/filesystem_mount.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_editions.h"
#include "io/archive_factory.h"
#include "io/repository.h"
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
