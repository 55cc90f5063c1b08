// Faces of a big mesh by index.
#include "scene/view/view_big_face.h"

#include "scene/view/view_big_mesh.h"

namespace xBigMesh {

uint32_t eFaceConstAccessor::Vertex(int corner) const
{
    // Three indices to a face: corner 2 of face 5 is index 17. Neither number is checked.
    return mesh_->Indices()[static_cast<size_t>(3 * face_ + corner)];
}

Vec3 eFaceConstAccessor::Position(int corner) const { return mesh_->Position(static_cast<int>(Vertex(corner))); }

int eFaceConstAccessor::SubMesh() const
{
    return mesh_->Grid().faceInfo[static_cast<size_t>(face_)] & eInfoGrid::FI_SUBMESH;
}

bool eFaceConstAccessor::Deleted() const
{
    return (mesh_->Grid().faceInfo[static_cast<size_t>(face_)] & eInfoGrid::FI_DELETED) != 0;
}

void eFaceAccessor::Vertex(int corner, uint32_t vertex)
{
    // The base keeps the mesh as const, but this form was built from a mutable one. The face's
    // grid cell is not updated.
    const_cast<eBigMesh*>(mesh_)->Indices()[static_cast<size_t>(3 * face_ + corner)] = vertex;
}

}  // namespace xBigMesh
