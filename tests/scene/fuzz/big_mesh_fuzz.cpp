// Fuzz target for the big mesh's chunk stream as maps and editor undo
// records hold it: the input is the body of one "BM01" entry, read through
// the mesh loader, then made usable and packed as the view and the editor
// do; any input must end in a mesh, in a refused body or in an error on the
// error channel, never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "io/buffer_stream.h"
#include "loombase/tag.h"
#include "scene/view/view_big_mesh.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    auto* mesh = new xBigMesh::eBigMesh(0);
    try {
        xIo::eMemoryStream body;
        body.Write(data, static_cast<int>(size));
        body.Reset();
        mesh->Load(body);
        mesh->Create();
        mesh->Pack();
    } catch (const xFuzz::eFuzzError&) {
    }
    ReleaseReference(mesh);
    eTagCache::The().Optimize();
    return 0;
}

#endif
