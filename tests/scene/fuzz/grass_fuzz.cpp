// Fuzz target for the ".grass" reader: any bytes must load as a grid of
// cells that name existing patterns, or be refused with the grass left
// empty; never read past their end, crash or allocate out of proportion.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "loombase/tag.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "tests/support/fuzz_input.h"

namespace {

using xScene::xLand::xGrass::eManager;
using xScene::xLand::xGrass::ePattern;
using xScene::xLand::xGrass::ePatterns;

// A scene of the process, with two patterns of one and two models. The
// geometry tables its storages need exist once "app.start" was created, as
// in the program.
struct eScene {
    eScene()
    {
        GlobalCreate("app.start");
        xScene::SetCurrent(&extenders, &router);
        extenders.Init();
        std::vector<ePattern>& list = ePatterns::Get()->List();
        for (const char* name : {"meadow", "dry"}) {
            ePattern pattern;
            pattern.name = name;
            pattern.models.resize(list.size() + 1);
            list.push_back(pattern);
        }
    }
    // The router outlives the extenders, whose handlers leave it as they go
    // at the process's end.
    eEventRouter router;
    xScene::eExtenders extenders;
};

void Run(const uint8_t* data, size_t size)
{
    static eScene scene;
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    eManager& grass = *eManager::Get();
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    try {
        grass.Load(stream, "fuzz.grass");
        const std::vector<ePattern>& list = ePatterns::Get()->List();
        if (int64_t(grass.Cells().Width()) * grass.Cells().Height() > eManager::kMaxCells)
            __builtin_trap();
        for (const eManager::eCell& cell : grass.Cells().All())
            if (cell.Grass() && (size_t(cell.Pattern()) >= list.size() ||
                                 size_t(cell.Model()) >= list[size_t(cell.Pattern())].models.size()))
                __builtin_trap();
    } catch (const xFuzz::eFuzzError&) {
        if (grass.Active())
            __builtin_trap();
    }
    // Names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
}

}  // namespace

// The scene, its extenders' names and what the grass keeps for the whole
// process (its texture group's name) are made before the runs, from a grid
// of one cell without grass.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xFuzz::InstallHandler();
    static const uint8_t one[] = {'G', 'R', 'A', 'S', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                  0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0};
    Run(one, sizeof one);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    Run(data, size);
    return 0;
}

#endif
