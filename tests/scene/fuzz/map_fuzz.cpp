// Fuzz target for a map read through the scene manager: the input is the
// map's text, optionally followed by a zero byte and the bytes of the map's
// ".heightmap"; the map's folder also holds a land entity's description and
// a prototype. Any input must load as a scene or end in an error on the
// error channel, never in a crash, a hang, a leak or an allocation out of
// proportion to the files. A map that loads is stored, and what is stored
// must load again and store to the same text.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "loombase/tag.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/heightmap_bytes.h"

namespace {

namespace fs = std::filesystem;

// The folder mounted at "/", made once and removed at the end.
struct eFolder {
    eFolder() : root(fs::temp_directory_path() / ("map_fuzz_" + std::to_string(getpid())))
    {
        Write("Set/Landscape/Startup/Land.SET", "{constrain zero}\n{skeleton {bone \"Ground\" {view polybig}}}\n");
        Write("Set/Colliders.SET", "");
        Write("Entity/Trees/Oak.def", "{entity {constrain zero}}");
        Write("Map/Map1/MAP", "");
        xIo::xRepository::Mount(xIo::eFileName(root.string()), xIo::eResourceName("/"), 0);
    }
    ~eFolder() { fs::remove_all(root); }
    eFolder(const eFolder&) = delete;
    eFolder& operator=(const eFolder&) = delete;

    void Write(const std::string& relative, const std::string& bytes) const
    {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(root / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path root;
};

// 9 x 7 nodes rising along x, node (0, 0) a little off the origin.
const std::string& Heightmap()
{
    static const std::string bytes = xTest::HeightmapBytes(
        9, 7, 1.25f, [](int x, int y) { return 0.3f * float(x) - 0.1f * float(y); },
        [](int x, int) { return x < 2 ? std::make_pair(4, 5) : std::make_pair(1, 1); });
    return bytes;
}

void Load()
{
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST | xScene::eManager::M_NO_EVENTS)
        .Prepare(xScene::eLocation("Map1"))
        .Process();
}

// The map the scene stores, written over the map's file.
std::string Store(const eFolder& folder)
{
    xScene::eManager store(xScene::eManager::M_STORE | xScene::eManager::M_NO_EVENTS);
    store.MapFile(xIo::eResourceName("/map/map1/map"));
    store.Process();
    return folder.Read("Map/Map1/MAP");
}

void Run(const uint8_t* data, size_t size)
{
    static eFolder folder;
    const char* text = reinterpret_cast<const char*>(data);
    const size_t end = std::find(text, text + size, '\0') - text;
    folder.Write("Map/Map1/MAP", std::string(text, end));
    folder.Write("Map/Map1/.heightmap", end < size ? std::string(text + end + 1, size - end - 1) : Heightmap());
    std::string stored;
    try {
        Load();
        stored = Store(folder);
    } catch (const xFuzz::eFuzzError&) {
    }
    if (!stored.empty()) {
        // What was stored reads back and stores alike.
        try {
            Load();
            if (Store(folder) != stored)
                __builtin_trap();
        } catch (const xFuzz::eFuzzError&) {
            __builtin_trap();
        }
    }
    try {
        xScene::Close();
    } catch (const xFuzz::eFuzzError&) {
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
}

}  // namespace

// The geometry tables the scene's storages need exist once "app.start" was
// created, as in the program; the scene's own names are made by a first
// load of a map with land.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xFuzz::InstallHandler();
    GlobalCreate("app.start");
    static const char map[] = "{\"land\" {entity} {water_altitude 1.5}}\n{entity \"oak\" 0x0001 {position 1 2}}\n";
    Run(reinterpret_cast<const uint8_t*>(map), sizeof map - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Run(data, size);
    return 0;
}

#endif
