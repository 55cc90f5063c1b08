#pragma once
// The meshes a decal casts into: the decal mesh (the quad, or the indices
// of a dynamic cast and what they are drawn over) and the transit meshes
// (clipped pieces of one target each, drawn through the group meshes).
#include <cstdint>
#include <vector>

#include "base/set.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "render/material/render_flags.h"
#include "render/mesh/mesh.h"
#include "render/mesh/poly_mesh.h"
#include "scene/view/view_decal.h"

namespace xView {
struct ePolygonPatch;
}
namespace xRender::xMesh {
class eSlicer;
}
namespace xRender::xSprite {
class eSprite;
}

namespace xView::xInternal {

// "r_stampResolutionScale": decal sprites are scaled by it in their own x
// and y before they are placed.
SCENE_LOCAL extern xSet::eSet<float> stampResolutionScale;
// "r_meshDecalNormalThreshold": faces of a mesh decal face it above this
// normal z; "r_meshDecalFadeThreshold": below it a mesh decal is invisible,
// above it fades in.
SCENE_LOCAL extern xSet::eSet<float> meshDecalNormalThreshold, meshDecalFadeThreshold;

// The vertex format of decal geometry: format 23, with the tangent when
// the material has tangent space.
SCENE_LOCAL uint32_t DecalFormat(const xRender::xMaterial::eMaterial* material);
// The slicer every decal cast reuses.
SCENE_LOCAL xRender::xMesh::eSlicer& DecalSlicer();
// The sprite's texture matrix: positions in the decal's space, scaled by s,
// to the sprite frame's texture coordinates.
SCENE_LOCAL Matrix44 DecalTextureMatrix(xRender::xSprite::eSprite& sprite, float s);

}  // namespace xView::xInternal

class SCENE_API eDecalView::eDecalMesh : public xRender::xMesh::eMesh {
public:
    // One target patch of a dynamic cast.
    struct eRecord {
        xRender::xMesh::eMesh* mesh;
        eView* view;  // held
        Matrix34 world;
        uint32_t firstFace;
        uint32_t faceCount;
        uint32_t subMesh;
        bool ownIndices;
    };

    // Static decals' meshes live in system memory.
    eDecalMesh(bool isStatic, uint32_t format);
    ~eDecalMesh() override;

    // The UV transform, then each record over its target's vertices.
    void Draw(const xRender::ePrimitive& primitive) override;
    void ReleaseRecords();
    void Format(uint32_t format) { VertexLayout(format, xRender::VertexSizeByFormat(format)); }

    std::vector<eRecord> records;
    Matrix44 uvTransform = Matrix44::ID;
};

// One clipped piece of one target, in the target's space.
class SCENE_LOCAL eTransitMesh : public xRender::xPolyMesh::ePolyMesh {
public:
    // One sub-mesh with a record of its own.
    eTransitMesh();

    // Lets go of the sub-mesh's material and clears its record and its
    // group data; no vertices or indices are left in use.
    void Clear();
    // The target's triangles of the patch clipped to the quad's outline,
    // with the target's vertex data; false when nothing is left.
    bool Build(const xView::ePolygonPatch& patch, const xRender::xSprite::eVertex* quad, const Matrix34& placement,
               const xRender::xMaterial::eMaterial* material);
    // Shares the decal mesh's quad: 4 vertices, 2 faces.
    void ShareQuad(const eDecalView::eDecalMesh& quad);
    xRender::xPolyMesh::eSubMesh& Sub() { return SubMeshes().front(); }

    Matrix34 matrix = Matrix34::ID;

private:
    void Layout(uint32_t format, int vertices, int indices);
};
