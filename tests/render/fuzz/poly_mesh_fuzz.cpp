// Fuzz target for the poly mesh's body: the input is the chunks a mesh
// container holds after a poly mesh's header. Any input must end in a mesh
// whose adjacency, vertices and instances can be used, or in an error on the
// error channel, never in a crash, a read past a buffer or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/buffer_stream.h"
#include "loombase/tag.h"
#include "render/mesh/mesh_kind.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "tests/support/fuzz_input.h"

namespace {

using xRender::xPolyMesh::eAdjacency;
using xRender::xPolyMesh::ePolyMesh;

// Holds a reference for a scope.
struct eHeld {
    explicit eHeld(ePolyMesh* m) : mesh(m) {}
    ~eHeld() { ReleaseReference(mesh); }
    eHeld(const eHeld&) = delete;
    eHeld& operator=(const eHeld&) = delete;
    ePolyMesh* mesh;
};

// What the scene asks of a mesh it loaded: its edges, its positions, an
// instance and its stored form.
void Use(ePolyMesh& mesh)
{
    const eAdjacency& adjacency = mesh.Adjacency();
    for (int f = 0; f < adjacency.faceCount; ++f)
        for (int k = 0; k < 3; ++k) {
            const uint16_t g = adjacency.Neighbour(f, k);
            if (g != eAdjacency::NONE && g >= adjacency.faceCount)
                __builtin_trap();
        }
    {
        const xRender::xMesh::eVertices vertices = mesh.Vertices(0);
        float sum = 0;
        for (int i = 0; i < vertices.size(); ++i)
            sum += vertices[i].Position().x;
        (void)sum;
    }
    eHeld instance(static_cast<ePolyMesh*>(mesh.GetInstance(1)));
    xIo::eMemoryStream stored;
    instance.mesh->Save(stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    // A copy of exactly the input's size, so that a read past it is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    {
        eHeld mesh(static_cast<ePolyMesh*>(xRender::xMesh::CreateMesh(xRender::xMesh::ChunkId("PM01"))));
        try {
            xIo::eBufferStream body(bytes.data(), bytes.size());
            mesh.mesh->Load(body);
            Use(*mesh.mesh);
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
