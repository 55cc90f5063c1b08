#pragma once
// The step of flattening a grass model that reads one mesh: its vertices
// placed by the view's bone and appended with its indices.
#include "geometry/matrix34.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/scene_api.h"

namespace xRender {
namespace xMesh {
class eMesh;
}
namespace xMaterial {
class eMaterial;
}
}  // namespace xRender

namespace xScene::xLand::xGrass::xInternal {

// Appends the mesh's vertices (positions placed by `place`, colours or
// white, coordinates through the material's texture transform, heights as
// the mesh's own z over `top`) and its indices offset by the vertices the
// model held before; the triangle count grows by the indices / 3.
SCENE_LOCAL void AppendMesh(ePattern::eModel& model, xRender::xMesh::eMesh& mesh, const Matrix34& place,
                            const xRender::xMaterial::eMaterial* material, float top);

}  // namespace xScene::xLand::xGrass::xInternal
