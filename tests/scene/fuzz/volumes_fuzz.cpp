// Fuzz target for an entity's "volumes" block: the input is the block's
// content, read as a prototype's definition reads it. Any input must end in
// volumes whose shapes can be asked, traced and instanced, or in an error on
// the error channel, never in a crash, a use of a freed shape or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "geometry/vec3.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "tests/support/fuzz_input.h"
#include "traceable/object.h"

namespace {

using xEntity::eVolume;

// What the services ask of a volume: its shape, its mass, its outline and
// a ray through it.
void Use(eVolume& volume)
{
    (void)volume.Type();
    (void)volume.Mass();
    (void)volume.Material();
    if (xTraceable::eObject* shape = volume.Box()) {
        std::vector<Vec3> points;
        shape->GetBoundaryPoints(volume.Transform(), points);
        (void)volume.RandomInsidePoints();
    }
    std::vector<xEntity::eVolumeIntersection> crossings;
    volume.Intersect(Vec3(-100, 0.25f, 0.5f), Vec3(1, 0, 0), crossings, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xFuzz::InstallHandler();
    // The geometry tables exist once "app.start" was created, as in the
    // program.
    GlobalCreate("app.start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (xFuzz::NamesFiles(data, size))
        return -1;
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    {
        xEntity::eVolumes volumes;
        try {
            xIo::eBufferStream in(bytes.data(), bytes.size());
            xIo::xSdl::eReader reader(&in);
            volumes.Load(reader);
        } catch (const xFuzz::eFuzzError&) {
        }
        try {
            for (eVolume* volume : volumes) {
                Use(*volume);
                const std::unique_ptr<eVolume> instance(volume->GetInstance());
                Use(*instance);
            }
            xIo::eMemoryStream stored;
            xIo::xSdl::eWriter writer(&stored);
            volumes.Store(writer, nullptr);
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
