#pragma once
// The land patches' mesh steps on the land's big mesh: laying its vertices
// under a box onto the working heightmap, and cutting an outline out of it.
//
//     xScene::xLand::FitBigMesh(*mesh, landBone->MatrixWorld(), *ground, box);
//     xScene::xLand::CutBigMesh(*mesh, landBone->MatrixWorld(), outline);   // outline in the world
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "scene/scene_api.h"

namespace xBigMesh {
class eBigMesh;
}
namespace xGeometry {
struct ePolygon2;
}

namespace xScene::xLand {

class eHeightmap;

// Every vertex of the faces under the world box whose world position lies
// inside the box in x and y gets the heightmap's altitude there; the mesh
// is marked changed.
SCENE_API void FitBigMesh(xBigMesh::eBigMesh& mesh, const Matrix34& world, const eHeightmap& ground,
                          const xGeometry::eBox3& box);
// Cuts the world outline into the mesh and takes away the faces inside it;
// false when the slicer gave no valid result (the mesh is left whole).
SCENE_API bool CutBigMesh(xBigMesh::eBigMesh& mesh, const Matrix34& world, const xGeometry::ePolygon2& outline);

}  // namespace xScene::xLand
