#pragma once
// The pieces of geometry that lie in a range, gathered from the views of a
// bone tree when a decal is cast onto them.
//
//     xView::ePolygonsInRange patches;
//     patches.Gather(skeleton, &area);        // every view's polygons in the area
//     for (const xView::ePolygonPatch& p : patches) ... p.mesh, p.world ...
#include <cstdint>
#include <vector>

#include "geometry/matrix34.h"
#include "scene/scene_api.h"

class eView;
namespace xBone {
class eBone;
}
namespace xGeometry {
class eBoundingObject;
}
namespace xRender::xPolyMesh {
class ePolyMesh;
}

namespace xView {

// One piece of renderable geometry in the range.
struct ePolygonPatch {
    xRender::xPolyMesh::ePolyMesh* mesh = nullptr;
    eView* view = nullptr;
    // The number of 16-bit indices to read; a whole mesh's index count.
    uint32_t indexCount = 0;
    // Indices to read instead of the mesh's own; null for a whole mesh.
    const uint16_t* indices = nullptr;
    uint32_t subMesh = 0;
    // The world matrix the mesh is drawn with.
    Matrix34 world = Matrix34::ID;
};

class SCENE_API ePolygonsInRange : public std::vector<ePolygonPatch> {
public:
    // Asks every view of the tree, depth first and in each bone's view
    // order, for its polygons in the bound; bones without views still lead
    // to their children.
    void Gather(xBone::eBone* tree, const xGeometry::eBoundingObject* bound);

    // Set by a cast of dynamic decals: views that take dynamic decals join.
    bool dynamicCast = false;
};

}  // namespace xView
