// Mesh kinds by type id; the render library's own are registered in
// library.cpp.
#include "render/mesh/mesh_kind.h"

#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(RENDER_API, eIntrusiveRegInfo<xRender::xMesh::eMesh, uint32_t>, xRender::xMesh::eMesh);

namespace xRender::xMesh {

eMesh* CreateMesh(uint32_t id) { return eMesh::IR_Create(id); }

const eMeshKind* eMesh::IR_Info() const { return &plainKind; }

}  // namespace xRender::xMesh
