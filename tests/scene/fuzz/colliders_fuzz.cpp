// Fuzz target for "/set/colliders.set": the input is the file, read into a
// table and by the global module that holds the process's table. Any input
// must end in profiles or in an error on the error channel that reaches the
// caller, with the module left for its group to delete, never in a crash,
// a second error while the first unwinds, or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/tag.h"
#include "scene/entity/entity_collider_profiles.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

using xEntity::eColliderProfile;
using xEntity::eColliderProfiles;
using xEntity::eColliderTable;

// The sets of every profile against every id in use.
void Use(const eColliderTable& table)
{
    for (const eColliderProfile& a : table)
        for (const eColliderProfile& b : table)
            (void)(a.collide.Flag(b.colliderId) || a.noContact.Flag(b.colliderId) ||
                   a.canPush.Flag(b.colliderId) || a.ramVolume.Flag(b.colliderId));
    if (!table.empty())
        (void)table.Find(table.back().name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile file("/set/colliders.set");
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    try {
        eColliderTable table;
        xIo::eBufferStream in(bytes.data(), bytes.size());
        xIo::xSdl::eReader reader(&in);
        table.Load(reader);
        Use(table);
    } catch (const xFuzz::eFuzzError&) {
    }
    file.Write(data, size);
    try {
        Use(*eColliderProfiles::Get());
    } catch (const xFuzz::eFuzzError&) {
    }
    GlobalDestroy("scene");
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
