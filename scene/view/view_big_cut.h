#pragma once
// Cutting a polygon's outline into a big mesh with the render library's
// mesh slicer: the faces near the polygon go to the slicer, and its pieces
// come back as faces and vertices of the mesh in place of the faces they
// replace. The land's cut patch removes the ground inside a building's
// outline this way.
//
//     xRender::xMesh::eSlicer slicer;
//     std::vector<int> inside;
//     xBigMesh::PrepareCut(mesh, slicer, inside, outline);   // outline in the mesh's frame
//     slicer.Process(outline, xRender::xMesh::eSlicer::OUTSIDE);
//     if (slicer.Valid()) xBigMesh::ApplyCut(mesh, slicer, inside);
#include <vector>

#include "scene/scene_api.h"

namespace xGeometry {
struct ePolygon2;
}
namespace xRender::xMesh {
class eSlicer;
}

namespace xBigMesh {

class eBigMesh;

// Hands the slicer the faces under the polygon's box that have a vertex
// within reach of its first vertex (at least 200), each with its face
// number, and lists those whose centroid lies inside the polygon.
SCENE_API void PrepareCut(eBigMesh& mesh, xRender::xMesh::eSlicer& slicer, std::vector<int>& inside,
                           const xGeometry::ePolygon2& polygon);
// Turns the slicer's pieces into faces of their source faces' sub-meshes,
// with new vertices interpolated over the source faces where a corner is
// not one of the source face's, and removes the faces they replace and the
// listed inside faces.
SCENE_API void ApplyCut(eBigMesh& mesh, const xRender::xMesh::eSlicer& slicer, const std::vector<int>& inside);

}  // namespace xBigMesh
