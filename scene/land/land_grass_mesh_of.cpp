// The mesh of a poly view, for the flattening of grass models.
#include "scene/land/internal/land_grass_mesh_of.h"

#include "scene/view/view_poly.h"

namespace xScene::xLand::xGrass::xInternal {

// Poly views carry no mesh of their own yet: nothing to flatten.
xRender::xMesh::eMesh* MeshOf(ePolyView&) { return nullptr; }

}  // namespace xScene::xLand::xGrass::xInternal
