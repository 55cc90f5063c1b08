#pragma once
// The mesh a poly view draws, as the flattening of grass models reads it.
#include "scene/scene_api.h"

class ePolyView;
namespace xRender::xMesh {
class eMesh;
}

namespace xScene::xLand::xGrass::xInternal {

// Null for a view without a mesh.
SCENE_LOCAL xRender::xMesh::eMesh* MeshOf(ePolyView& view);

}  // namespace xScene::xLand::xGrass::xInternal
