#pragma once
// The records of the library's view classes, defined in the library's
// registration order (scene/library.cpp), and the hooks by which views
// reach services the library does not hold yet.
#include "base/set.h"
#include "scene/view/view.h"
#include "scene/view/view_texmod.h"

namespace xView::xInternal {

SCENE_LOCAL extern const eViewRegInfo decalInfo, lightInfo, spriteInfo, polyInfo, polyBigInfo, haloInfo;
// "v_boxMesh": poly views draw their mesh's box.
SCENE_LOCAL extern xSet::eSet<bool> showBoxMesh;

}  // namespace xView::xInternal

namespace xBigMesh::xInternal {

// "r_bigMeshCellSize": the edge of a grid cell of a new big mesh.
SCENE_LOCAL extern xSet::eSet<float> cellSize;
// "v_bigMesh": the big poly view outlines its visible cells.
SCENE_LOCAL extern xSet::eSet<bool> showMesh;
// "dbg_bigmesh": the modifier checks the mesh it edits.
SCENE_LOCAL extern xSet::eSet<bool> debugMesh;
// "v_bigmeshWireframe", "v_bigmeshColorWireframe", "v_bigmeshFaces": pool
// items draw their faces' edges (coloured by item), and labels.
SCENE_LOCAL extern xSet::eSet<bool> showWireframe, showColorWireframe, showFaces;
// "r_allowMultipleLightsGround": each run of cells drawn with its own lights.
SCENE_LOCAL extern xSet::eSet<bool> multipleLightsGround;

}  // namespace xBigMesh::xInternal

namespace xEntity::xInternal {

// The texture modifier's fast id, and the modifier of every entity without
// one: nothing changes it.
SCENE_LOCAL extern const int texModderFastId;
SCENE_LOCAL extern eTexModder texModderDefault;

}  // namespace xEntity::xInternal
