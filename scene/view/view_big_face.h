#pragma once
// A face of a big mesh reached by its index: its three corners, their
// positions, its sub-mesh and whether it is deleted. The constant form
// reads; the other also sets a corner's vertex.
//
//     const xBigMesh::eFaceConstAccessor face = mesh.Face(f);
//     if (!face.Deleted())
//         centre = (face.Position(0) + face.Position(1) + face.Position(2)) / 3;
#include <cstdint>

#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xBigMesh {

class eBigMesh;

class SCENE_API eFaceConstAccessor {
public:
    eFaceConstAccessor(const eBigMesh& mesh, int face) : mesh_(&mesh), face_(face) {}

    int Index() const { return face_; }
    // The vertex of corner 0, 1 or 2.
    uint32_t Vertex(int corner) const;
    Vec3 Position(int corner) const;
    // The sub-mesh of the face info.
    int SubMesh() const;
    bool Deleted() const;

protected:
    const eBigMesh* mesh_;
    int face_;
};

class SCENE_API eFaceAccessor : public eFaceConstAccessor {
public:
    eFaceAccessor(eBigMesh& mesh, int face) : eFaceConstAccessor(mesh, face) {}

    using eFaceConstAccessor::Vertex;
    // Makes the corner name another vertex.
    void Vertex(int corner, uint32_t vertex);
};

}  // namespace xBigMesh
