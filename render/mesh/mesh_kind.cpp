// Mesh kinds by type id; the render library's own are registered in
// library.cpp.
#include "render/mesh/mesh_kind.h"

#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(RENDER_API, xRender::xMesh::eMeshKind, xRender::xMesh::eMeshKind);

namespace xRender::xMesh {

eMesh* CreateMesh(uint32_t id)
{
    for (eMeshKind& kind : eMeshKind::Instances())
        if (kind.id == id)
            return kind.creator();
    return nullptr;
}

}  // namespace xRender::xMesh
