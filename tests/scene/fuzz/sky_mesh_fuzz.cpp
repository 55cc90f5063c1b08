// Fuzz target for the sky's mesh container: the input is the container's
// bytes; any input must end in a mesh, in none, or in an error on the error
// channel, never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "io/buffer_stream.h"
#include "render/mesh.h"
#include "scene/env/internal/env_sky_mesh.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    try {
        xIo::eBufferStream in(data, size);
        xRender::xMesh::eMesh* mesh = xScene::xEnvironment::xInternal::ReadSkyMesh(in, "/interface/scene/sky/");
        ReleaseReference(mesh);
    } catch (const xFuzz::eFuzzError&) {
    }
    return 0;
}

#endif
