// Fuzz target for the big mesh's chunk stream as maps and editor undo
// records hold it: the input is the body of one "BM01" entry, read through
// the mesh loader, then made usable and packed as the view and the editor
// do; any input must end in a mesh, in a refused body or in an error on the
// error channel, never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/buffer_stream.h"
#include "loombase/tag.h"
#include "render/mesh/mesh.h"
#include "render/mesh/mesh_container.h"
#include "scene/view/view_big_mesh.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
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
    // The body as a map's container holds it, read as the view reads it,
    // under the handler a program has when it installs none: a damaged body
    // is refused, the process goes on.
    {
        static xFuzz::eInputFile file("/fuzz/.mesh");
        xIo::eMemoryStream container;
        container << xRender::xMesh::ChunkId("PMSH") << xRender::xMesh::ChunkId("MTBL") << int32_t(1);
        container.WriteString("ground");
        container << int32_t(0) << xRender::xMesh::ChunkId("MESH") << xRender::xMesh::ChunkId("BM01");
        container.Write(data, static_cast<int>(size));
        std::vector<uint8_t> bytes(static_cast<size_t>(container.Size()));
        container.Reset();
        container.Read(bytes.data(), static_cast<int>(bytes.size()));
        file.Write(bytes.data(), bytes.size());
        file.Remount();
        xFuzz::OnceUnderDefaultHandler([] {
            auto* big = dynamic_cast<xBigMesh::eBigMesh*>(xRender::xMesh::Load(xIo::eResourceName("/fuzz/ground")));
            if (big != nullptr)
                big->Create();
            ReleaseReference(big);
        });
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
