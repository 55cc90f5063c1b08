// Fuzz target for the ".heightmap" reader: any input must load as a
// heightmap or end in an error on the error channel, never in a crash, a
// hang, a leak or an allocation the file cannot hold. What loads is queried
// (altitudes, normals, a ray), stamped into an empty grid, saved and read
// back to the same grid.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "io/buffer_stream.h"
#include "loombase/resource.h"
#include "loombase/tag.h"
#include "geometry/matrix33.h"
#include "scene/land/land_heightmap.h"
#include "tests/support/fuzz_input.h"

namespace {

using xFuzz::eFuzzError;
using xScene::xLand::eHeightmap;

// Releases the heightmap at the end of the run.
struct eHeld {
    eHeld() : map(new eHeightmap) {}
    ~eHeld() { ReleaseReference(map); }
    eHeld(const eHeld&) = delete;
    eHeld& operator=(const eHeld&) = delete;
    eHeightmap* map;
};

void Exercise(const eHeightmap& map)
{
    const ePoint2Generic<int> size = map.Size();
    // Inside, on the edges and well outside the grid.
    for (const Vec2 p : {Vec2(0, 0), Vec2(0.3f, 0.7f), Vec2(-5, -5), Vec2(1e4f, -1e4f), Vec2(float(size.x), 1)}) {
        (void)map.Altitude(p);
        (void)map.Normal(p);
        (void)map.DirectAltitude(p);
    }
    Vec3 hit;
    (void)map.Intersecting(Vec3(-1, -1, 100), Vec3(float(size.x) + 1, float(size.y) + 1, -100), &hit);
    (void)map.Intersecting(Vec3(1, 1, 5), Vec3(1, 1, 5), &hit);

    // Stamped into an empty grid, as the land lays its heightmap, it makes
    // a grid of its own size (a node more for the rounding of its offsets)
    // wherever its offsets put it.
    eHeld stamped;
    try {
        stamped.map->Include(&map, Vec3(0, 0, 0), Matrix33(xMath::xMatrix::ID), nullptr);
    } catch (const eFuzzError&) {
        // Cells of other than the standard size are refused.
    }
    if (!stamped.map->Empty() && (stamped.map->Size().x > size.x + 1 || stamped.map->Size().y > size.y + 1))
        __builtin_trap();

    // What was read is written and reads back to the same grid.
    xIo::eMemoryStream saved;
    map.Save(saved);
    eHeld again;
    xIo::eBufferStream in(saved.Buffer(), size_t(saved.Size()));
    again.map->Load(in, "saved");
    if (again.map->Size().x != size.x || again.map->Size().y != size.y)
        __builtin_trap();
}

void Run(const uint8_t* data, size_t size)
{
    try {
        eHeld held;
        xIo::eBufferStream in(data, size);
        held.map->Load(in, "fuzz/.heightmap");
        if (held.map->Size().x > 0)
            Exercise(*held.map);
    } catch (const eFuzzError&) {
    }
    // The class names a file brought are forgotten as the engine forgets
    // them when its scene ends.
    eTagCache::The().Optimize();
}

}  // namespace

// The land-type tables, made on the first name looked up, live on: they are
// made before the runs, from a file of one node.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xFuzz::InstallHandler();
    static const uint8_t one[] = {'H', 'M', 'A', 'P', 2, 50, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  'M', 'A', 'P', '0', 1, 0, 5, 'u', 'n', 'd', 'e', 'f',
                                  'M', 'A', 'P', '1', 1, 0, 5, 'u', 'n', 'd', 'e', 'f',
                                  'G', 'R', 'I', 'D', 0, 0, 0, 0};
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
