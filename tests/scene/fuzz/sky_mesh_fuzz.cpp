// Fuzz target for the sky's mesh container, read through the render
// library's container reader: the input is the container's bytes; any input
// must end in a mesh, in none, or in an error on the error channel, never in
// a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "io/name.h"
#include "loombase/tag.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_container.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile file("/interface/scene/sky/.mesh");
    file.Write(data, size);
    try {
        // Read afresh each run: the loader's cache would keep the first.
        const xRender::xMesh::eMeshContainer container(xIo::eResourceName("/interface/scene/sky/.mesh"));
        xRender::xMesh::eMesh* mesh = container.Find("sky");
        ReleaseReference(mesh);
    } catch (const xFuzz::eFuzzError&) {
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
