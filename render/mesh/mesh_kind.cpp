// The mesh kinds of the render library, registered here in their order.
#include "render/mesh/mesh_kind.h"

#include "base/intrusive_registrator_head.h"
#include "render/mesh/mesh.h"
#include "render/mesh/poly_mesh.h"

INTRUSIVE_REGISTRY(RENDER_API, xRender::xMesh::eMeshKind, xRender::xMesh::eMeshKind);

namespace xRender::xMesh {

namespace {

const eMeshKind plainKind(ChunkId("MESH"), []() -> eMesh* { return new eMesh(false, false); });
const eMeshKind polyKind(ChunkId("PM01"), []() -> eMesh* { return new xPolyMesh::ePolyMesh(false); });

}  // namespace

eMesh* CreateMesh(uint32_t id)
{
    for (eMeshKind& kind : eMeshKind::Instances())
        if (kind.id == id)
            return kind.creator();
    return nullptr;
}

}  // namespace xRender::xMesh
