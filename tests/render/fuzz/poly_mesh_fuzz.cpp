// Fuzz target for mesh containers as maps and mods bring them: the input is
// a whole ".mesh" file, its table and its records, each record a kind's
// header and its body of chunks. Every entry of the table is read; any
// input must end in meshes whose adjacency, vertices and instances can be
// used, or in an error on the error channel, never in a crash, a read past a
// buffer or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "loombase/tag.h"
#include "render/mesh/mesh_container.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

namespace {

using xRender::xMesh::eMesh;
using xRender::xPolyMesh::eAdjacency;
using xRender::xPolyMesh::ePolyMesh;

// Holds a reference for a scope.
struct eHeld {
    explicit eHeld(eMesh* m) : mesh(m) {}
    ~eHeld() { ReleaseReference(mesh); }
    eHeld(const eHeld&) = delete;
    eHeld& operator=(const eHeld&) = delete;
    eMesh* mesh;
};

// What the scene asks of a mesh it loaded: its positions, an instance and
// its stored form; of a poly mesh also its edges.
void Use(eMesh& mesh)
{
    if (auto* poly = dynamic_cast<ePolyMesh*>(&mesh)) {
        const eAdjacency& adjacency = poly->Adjacency();
        for (int f = 0; f < adjacency.faceCount; ++f)
            for (int k = 0; k < 3; ++k) {
                const uint16_t g = adjacency.Neighbour(f, k);
                if (g != eAdjacency::NONE && g >= adjacency.faceCount)
                    __builtin_trap();
            }
    }
    {
        const xRender::xMesh::eVertices vertices = mesh.Vertices(0);
        float sum = 0;
        for (const xRender::xMesh::eVertexConstAccessor v : vertices)
            if (v.Has(xRender::xMesh::eVertexInfo::POSITION))
                sum += v.Position().x;
        (void)sum;
    }
    eHeld instance(static_cast<eMesh*>(mesh.GetInstance(1)));
    xIo::eMemoryStream stored;
    instance.mesh->Save(stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    std::vector<std::string> names;
    try {
        // The container's own copy has exactly the input's size, so that a
        // read past it is seen.
        const xRender::xMesh::eMeshContainer container("/fuzz/.mesh", std::vector<uint8_t>(data, data + size));
        for (const xRender::xMesh::eMeshContainer::eEntry& entry : container.Entries()) {
            names.push_back(entry.name.str());
            try {
                eHeld mesh(container.Find(entry.name.str()));
                if (mesh.mesh != nullptr)
                    Use(*mesh.mesh);
            } catch (const xFuzz::eFuzzError&) {
            }
        }
    } catch (const xFuzz::eFuzzError&) {
    }
    // The same file as a map brings it, under the handler a program has
    // when it installs none: a damaged one is refused, the process goes on.
    static xFuzz::eInputFile file("/fuzz/.mesh");
    file.Write(data, size);
    file.Remount();
    if (names.empty())
        names.push_back("m");
    xFuzz::OnceUnderDefaultHandler([&] {
        for (const std::string& name : names)
            if (eMesh* mesh = xRender::xMesh::Load(xIo::eResourceName("/fuzz/" + name)))
                ReleaseReference(mesh);
    });
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
