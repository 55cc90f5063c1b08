// Fuzz target for the ".grass" reader: any bytes must load as a grid of
// cells that name existing patterns, or be refused with the grass left
// empty; never read past their end, crash or allocate out of proportion.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "io/buffer_stream.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "tests/support/fuzz_input.h"

namespace {

using xScene::xLand::xGrass::eManager;
using xScene::xLand::xGrass::ePattern;
using xScene::xLand::xGrass::ePatterns;

// A scene of the process, with two patterns of one and two models.
struct eScene {
    eScene()
    {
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
    xScene::eExtenders extenders;
    eEventRouter router;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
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
    return 0;
}

#endif
