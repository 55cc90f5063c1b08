// Fuzz target for "/set/lod_classes.set": the input is the file, read by
// the global module of the level classes; every class then chooses levels
// for distances around its own and both model qualities. Any input must end
// in classes or in an error on the error channel that reaches the caller,
// with the module left for its group to delete, never in a crash, a level
// taken from outside its class, or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "base/global_module.h"
#include "loombase/tag.h"
#include "scene/view/view_lod.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

using xView::xLod::eControl;
using xView::xLod::eInfo;

// A level chosen is the level 0 record or one of the class's own.
void Check(const eControl& levels)
{
    for (const eInfo& level : levels)
        for (const float distance : {level.distance - 1, level.distance, level.distance + 1, 1e30f})
            for (const int quality : {0, 1}) {
                const eInfo* chosen = xView::xLod::Select(levels, distance, quality);
                if (chosen != &xView::xLod::level0 && (chosen < levels.data() || chosen >= levels.data() + levels.size()))
                    __builtin_trap();
            }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile file("/set/lod_classes.set");
    file.Write(data, size);
    try {
        for (const xView::xLod::eClass& read : xView::xLod::eClasses::Get().Classes())
            Check(read.levels);
    } catch (const xFuzz::eFuzzError&) {
    }
    GlobalDestroy("app");
    eTagCache::The().Optimize();
    return 0;
}

#endif
