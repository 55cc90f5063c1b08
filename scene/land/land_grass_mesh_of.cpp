// The mesh of a poly view, for the flattening of grass models.
#include "scene/land/internal/land_grass_mesh_of.h"

#include "render/mesh/poly_mesh.h"
#include "scene/view/view_poly.h"

namespace xScene::xLand::xGrass::xInternal {

xRender::xMesh::eMesh* MeshOf(ePolyView& view) { return view.Mesh(); }

}  // namespace xScene::xLand::xGrass::xInternal
