#pragma once
// Group meshes: static meshes of many entities drawn together. While the
// scene paints, each grouped mesh reports its parts to its group instead of
// drawing them; once every entity is painted the scene has every group
// drawn in one go.
//
//     ... the scene paints its entities ...
//     xRender::xGroupMesh::Paint();   // every group, once a frame
//
// No mesh is grouped yet, so the groups' paint draws nothing.
#include "render/render_api.h"

namespace xRender::xGroupMesh {

// Draws every group with the parts reported this frame.
RENDER_API void Paint();

}  // namespace xRender::xGroupMesh
