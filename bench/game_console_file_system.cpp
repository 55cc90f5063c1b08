// The console's file-system dump of 10,000 mounted names beside the floor:
// the same selection walked and its records written with fwrite. One loop
// runs both, alternately; "dump_per_fwrite" is the dump's time over the
// floor's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/engine_control/internal/engine_control_commands.h"
#include "io/folders.h"
#include "io/name.h"
#include "io/repository.h"

namespace {

constexpr int kNames = 10000;

// 10,000 one-byte files mounted under "/bench_fs/", and a profile folder of
// the program's own; both removed at the end.
struct MountedNames {
    MountedNames()
    {
        root = (std::filesystem::temp_directory_path() / "console_fs_XXXXXX").string();
        if (!mkdtemp(root.data()))
            std::abort();
        setenv("XDG_DOCUMENTS_DIR", (root + "/docs").c_str(), 1);
        for (int i = 0; i < kNames; ++i) {
            const std::string folder = root + "/data/group" + std::to_string(i % 100);
            std::filesystem::create_directories(folder);
            std::ofstream(folder + "/resource_" + std::to_string(i) + ".xml") << 'x';
        }
        xIo::xRepository::Mount(xIo::eFileName(root + "/data/"), xIo::eResourceName("/bench_fs/"), 0);
    }
    ~MountedNames()
    {
        xIo::xRepository::Unmount(xIo::eResourceName("/bench_fs/"));
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    std::string root;
};

// The floor: the selection walked, each record written with fwrite.
void WriteWithFwrite(const std::string& path)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return;
    for (xIo::xRepository::eSelect select{xIo::eResourceName(""), xIo::eResourceName("")}; select.Valid();
         select.Next()) {
        const std::string file = xIo::xRepository::File(select.Name());
        const uint32_t n = uint32_t(file.size());
        const uint8_t length[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
        std::fwrite(length, 1, 4, out);
        std::fwrite(file.data(), 1, file.size(), out);
    }
    std::fclose(out);
}

void DumpFileSystemBesideFwrite(benchmark::State& state)
{
    static MountedNames names;
    const std::string floorFile = names.root + "/floor.bin";
    using clock = std::chrono::steady_clock;
    clock::duration dumped{}, floor{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        Game::EngineControl::DumpFileSystem();
        const auto t1 = clock::now();
        WriteWithFwrite(floorFile);
        floor += clock::now() - t1;
        dumped += t1 - t0;
    }
    const double dumpSeconds = std::chrono::duration<double>(dumped).count();
    const double floorSeconds = std::chrono::duration<double>(floor).count();
    state.counters["dump_ms"] = dumpSeconds * 1e3 / double(state.iterations());
    state.counters["fwrite_ms"] = floorSeconds * 1e3 / double(state.iterations());
    state.counters["dump_per_fwrite"] = dumpSeconds / floorSeconds;
    state.SetItemsProcessed(int64_t(state.iterations()) * kNames);
}

}  // namespace

BENCHMARK(DumpFileSystemBesideFwrite)->Unit(benchmark::kMillisecond);
