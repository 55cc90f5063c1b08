// Casting a decal: its placement, the targets' patches under it, the
// primitive of a dynamic cast, the pieces of a static one and the texture
// matrix from world positions to the sprite's texels.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "geometry/bounding_object.h"
#include "loombase/randomizer.h"
#include "render/context/primitive.h"
#include "render/light/shadow.h"
#include "render/light/shadow_caster.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/mesh_vertices.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_fog.h"
#include "scene/view/internal/view_decal_meshes.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_polygons.h"
#include "scene/view/view_render_info.h"

namespace {

using xRender::xSprite::eSprite;
using xRender::xSprite::eVertex;

// The gathering column's heights, whatever the decal's own.
constexpr float kColumnLow = -1000, kColumnHigh = 1000;
// Compared with a squared distance, so corners closer than 1e-5 units count as one point.
constexpr float kSamePoint = 1e-10f;
// The side of the small square that replaces a collapsed quad.
constexpr float kDegenerateSide = 0.001f;
// Added on each side of a static decal's box, so that a flat decal still has some thickness.
constexpr float kBoxMargin = 0.1f;
constexpr uint32_t kOverrideBoundaryHaze = 0x80;
// Draw flags of the primitive, with the animator's colour and without.
constexpr uint32_t kDrawColoured = 0x21, kDrawPlain = 0x29;
constexpr uint8_t kAnimatorColours = 2;
// Sprites of "world" size have 20 texels a unit.
constexpr float kWorldUnitsPerTexel = 0.05f;
// Group-mesh flags of a static decal's pieces: texture set 1 from the
// matrix, colour and alpha set, may enter while the scene runs.
constexpr uint32_t kPieceFlags = xRender::xGroupMesh::eParameters::UV_FROM_POSITION |
                                 xRender::xGroupMesh::eParameters::SET_COLOR |
                                 xRender::xGroupMesh::eParameters::SET_ALPHA |
                                 xRender::xGroupMesh::eParameters::WHILE_RUNNING;

// One gatherer serves all decals. Gather clears and fills it, and the cast must read it before
// another decal gathers.
xView::ePolygonsInRange& Patches()
{
    static xView::ePolygonsInRange patches;
    return patches;
}

// Multiplies channel by channel with 255 as one: 255 leaves the other value alone, 0 gives 0, and
// 128 with 128 gives 16384 / 255 = 64.
eRGBAColor Modulated(const eRGBAColor& a, const eRGBAColor& b)
{
    auto channel = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::min(255, x * y / 255)); };
    return eRGBAColor(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a));
}

// Alpha goes into the top byte: a 255, r 128, g 64, b 32 gives 0xFF804020.
uint32_t Argb(const eRGBAColor& c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

// The placement of the decal: the bone's position with the offset, turned
// about Z like the bone and scaled like it.
Matrix34 Placement(const Matrix34& world, const Vec3& offset, bool direction, bool scale)
{
    Matrix34 m = Matrix34::ID;
    m.Position() = world.Position() + offset;
    if (direction) {
        // Only the X axis's direction in the ground plane counts, so any tilt of the bone is
        // dropped. An X axis of (0, 2, 1) gives 90 degrees and the axes (0, 1, 0) and (-1, 0, 0).
        const float a = std::atan2(world.AxisX().y, world.AxisX().x);
        const float c = std::cos(a), s = std::sin(a);
        m.AxisX() = Vec3(c, s, 0);
        m.AxisY() = Vec3(-s, c, 0);
    }
    if (scale) {
        // The length of the bone's X axis scales all three axes, so an uneven scale of the bone
        // becomes an even one.
        const float k = world.AxisX().Norm();
        m.AxisX().Scale(k);
        m.AxisY().Scale(k);
        m.AxisZ().Scale(k);
    }
    return m;
}

}  // namespace

namespace xView::xInternal {

// Builds the matrix from the decal's own plane to texture coordinates: units become texels, the
// animator's matrix and the axis offset are undone, and the result is divided by the texture's
// size and moved to the frame's corner. With s = 1, no F_WORLD, no animator, an axis of 32 and a
// frame starting at texel 64 of a texture 256 wide, x = 0 gives 32 / 256 + 64 / 256 = 0.375.
Matrix44 DecalTextureMatrix(eSprite& sprite, float s)
{
    const xRender::eSurface* surface = sprite.Surface();
    eRect r = sprite.Frame();
    ePoint2Generic<int> axis = sprite.Axis();
    if (sprite.Enabled(eSprite::F_WHOLE_SURFACE)) {
        r = surface ? eRect{0, 0, surface->Size().x, surface->Size().y} : r;
    } else {
        const eRect& f = sprite.Frame();
        const eRect& c = sprite.ClipRect();
        // Only the part of the frame inside the clip rectangle is used. The axis counts from the
        // frame's corner and must move along: with the frame at 0, the clip at 10 and an axis of
        // 32, it becomes 22.
        r = eRect{std::max(f.left, c.left), std::max(f.top, c.top), std::min(f.right, c.right),
                  std::min(f.bottom, c.bottom)};
        axis.x -= r.left - f.left;
        axis.y -= r.top - f.top;
    }
    Matrix44 a = Matrix44::ID;
    a.Position() = Vec3(float(-axis.x), float(-axis.y), 0);
    if (const xRender::xSprite::eFXAnimator* animator = sprite.FXAnimator()) {
        Matrix34 moved = Matrix34::ID;
        {
            const xRnd::eSeeded random(sprite.Seed());
            // The matrix is taken at the animation's start value, and the seeded object lives just
            // for this call.
            animator->GetMatrix(moved, sprite.FXAnimation().start, nullptr);
        }
        a.PostMultiply(Matrix44(moved));
    }
    a.Invert();
    // For a sprite of world size and s = 1 this is 1 / 0.05 = 20 texels a unit; s = 2 halves it to
    // 10, as the quad is then twice as large.
    const float k = sprite.Enabled(eSprite::F_WORLD) ? 1 / (kWorldUnitsPerTexel * s) : 1 / s;
    Matrix44 scale = Matrix44::ID;
    scale.e[0] = k;
    scale.e[5] = k;
    Matrix44 x;
    x.SetMultiply(scale, a);
    // An empty intersection or surface would give a zero or negative size, so each divisor is at
    // least 1.
    const float rw = float(std::max(1, r.Width())), rh = float(std::max(1, r.Height()));
    const float sw = float(std::max(1, surface ? surface->DXSize().x : r.Width()));
    const float sh = float(std::max(1, surface ? surface->DXSize().y : r.Height()));
    for (int row = 0; row < 4; ++row) {
        // The region's width and height cancel out, which leaves a division by the texture's size.
        x.e[4 * row] = x.e[4 * row] / rw * (rw / sw);
        x.e[4 * row + 1] = x.e[4 * row + 1] / rh * (rh / sh);
    }
    x.e[12] += float(r.left) / sw;
    x.e[13] += float(r.top) / sh;
    return x;
}

}  // namespace xView::xInternal

bool eDecalView::Gather(const Matrix34& placement, bool dynamic)
{
    xView::ePolygonsInRange& patches = Patches();
    // Cleared before anything can fail, so that no patches of another decal are left behind.
    patches.clear();
    xGeometry::eBoundingTemplate<xGeometry::eBox3> column;
    // The sprite view's box is asked for by name, since the decal's override may answer with the
    // box of an earlier cast. Its x and y bound the column; its heights are replaced below.
    if (eSpriteView::GetBoundingBox(column, ResolutionScaledMatrix(placement)) == BT_NONE)
        return false;
    column.min.z = kColumnLow;
    column.max.z = kColumnHigh;
    patches.dynamicCast = dynamic;
    if (xScene::eScene::the)
        for (xEntity::eEntity* entity : xScene::eScene::the->PolygonExtractors())
            if (xBone::eBone* root = entity->RootBone())
                patches.Gather(root, &column);
    // The gatherer is shared, so the switch must not stay set for its next user.
    patches.dynamicCast = false;
    return !patches.empty();
}

void eDecalView::SetupPrimitive(const eVertex& first)
{
    eSprite* sprite = Sprite();
    xRender::ePrimitive& p = *primitive_;
    // Assigned, not added to: this drops the bits of the last cast and must stay ahead of the
    // lines that add theirs.
    p.params = (xView::ri_override.flags & kOverrideBoundaryHaze) ? xRender::P_BOUNDARY_HAZE : 0;
    p.Material(sprite->Material(), true);
    p.firstFace = p.faceCount = p.baseVertex = p.firstVertex = p.vertexCount = 0;
    if (sprite->FXAnimator() && (sprite->FXAnimator()->Flags() & kAnimatorColours)) {
        p.flags = kDrawColoured;
        p.params |= xRender::P_TFACTOR;
    } else {
        p.flags = kDrawPlain;
    }
    if (xScene::FogEnabled())
        xRender::P_FOGOFWAR_TYPE.Set(p.params, 1);
    if (xRender::xShadow::type >= 1 && xRender::xShadow::xSingle::Receiver(p))
        xRender::P_SHADOW_TYPE.Set(p.params, static_cast<uint32_t>(xRender::xShadow::type));
    // The colour starts from the quad's first corner and is then multiplied by the bone's colour
    // and the visibility. An alpha of 200 at visibility 128 becomes 200 * 128 / 255 = 100; a
    // visibility of 255 would change nothing and is skipped.
    p.colorFactor = first.color;
    if (Bone()) {
        p.colorFactor = Modulated(p.colorFactor, Bone()->Color());
        p.params |= xRender::P_TFACTOR;
    }
    if (visibilitySeen_ != 255) {
        p.colorFactor = Modulated(p.colorFactor, eRGBAColor(255, 255, 255, visibilitySeen_));
        p.params |= xRender::P_TFACTOR;
    }
}

void eDecalView::CastDynamic()
{
    const xView::ePolygonsInRange& patches = Patches();
    uint32_t total = 0;
    for (const xView::ePolygonPatch& patch : patches)
        total += patch.indexCount;
    // No vertices are needed, because the draw reads the targets' own vertex buffers through these
    // indices.
    decalMesh_->Resize(0, static_cast<int>(total));
    uint16_t* into = decalMesh_->LockIndices(xRender::LOCK_WRITE, 0, 0);
    // A failed lock leaves no records and a face count of zero, so there is nothing to draw.
    if (!into)
        return;
    uint32_t copied = 0;
    for (const xView::ePolygonPatch& patch : patches) {
        // A patch without an index list of its own stands for the target mesh's index buffer,
        // which is locked just for the copy.
        const uint16_t* from = patch.indices ? patch.indices : patch.mesh->LockIndices(xRender::LOCK_READONLY, 0, 0);
        // A skipped patch does not advance copied, so the records stay gapless and some room at
        // the end goes unused.
        if (!from)
            continue;
        std::memcpy(into + copied, from, patch.indexCount * sizeof(uint16_t));
        if (!patch.indices)
            patch.mesh->UnlockIndices();
        // The record holds the view until ReleaseRecords lets go of it.
        patch.view->AddReference();
        const uint32_t faces = patch.indexCount / 3;
        // The start is kept in faces: patches of 12 and 30 indices begin at faces 0 and 4 and have
        // 4 and 10 faces. The closing false makes Draw use this mesh's indices instead of the
        // target's.
        decalMesh_->records.push_back({patch.mesh, patch.view, patch.world, copied / 3, faces, patch.subMesh, false});
        primitive_->faceCount += static_cast<int32_t>(faces);
        copied += patch.indexCount;
    }
    decalMesh_->UnlockIndices();
}

void eDecalView::CastStatic(const eVertex* quad, const Matrix34& placement, const Matrix34& world)
{
    xRender::xMaterial::eMaterial* material = Sprite()->Material();
    for (const xView::ePolygonPatch& patch : Patches()) {
        auto* mesh = new eTransitMesh;
        // Build fails when nothing of the patch lies under the decal, among other cases, and the
        // mesh is then dropped at once.
        if (!mesh->Build(patch, quad, placement, material)) {
            ReleaseReference(mesh);
            continue;
        }
        {
            const xRender::xMesh::eVertices pieces = mesh->Vertices(0);
            for (int i = 0; i < pieces.size(); ++i) {
                const Vec3 p = patch.world.Xform(pieces[i].Position());
                // The first vertex starts the box afresh; without this the box of the previous
                // cast would be merged in. Cast clears the flag beforehand.
                if (!Flag(F_BBOX_VALID)) {
                    cachedBox_.min = cachedBox_.max = p;
                    Flag(F_BBOX_VALID, true);
                }
                cachedBox_.min.Set(std::min(cachedBox_.min.x, p.x), std::min(cachedBox_.min.y, p.y),
                                   std::min(cachedBox_.min.z, p.z));
                cachedBox_.max.Set(std::max(cachedBox_.max.x, p.x), std::max(cachedBox_.max.y, p.y),
                                   std::max(cachedBox_.max.z, p.z));
            }
        }
        // The transit mesh owns this reference, and its Clear gives it back.
        if (material)
            material->AddReference();
        mesh->Sub().material = material;
        transit_.push_back(mesh);
    }
    if (!Flag(F_BBOX_VALID))
        return;
    const Vec3 margin(kBoxMargin, kBoxMargin, kBoxMargin);
    // The box is kept relative to the bone's position: a lowest x of 12 with the bone at 10 is
    // stored as 12 - 0.1 - 10 = 1.9.
    cachedBox_.min = cachedBox_.min - margin - world.Position();
    cachedBox_.max = cachedBox_.max + margin - world.Position();
}

// Lets go of the last cast's results, then goes one of three ways: CastSprite makes a plain quad,
// CastDynamic copies the targets' indices, CastStatic cuts pieces for the group meshes. Without a
// sprite or a decal mesh nothing is touched, so the mesh must exist before the call.
void eDecalView::Cast(const Matrix34& world, bool)
{
    eSprite* sprite = Sprite();
    if (!sprite || !decalMesh_)
        return;
    sprite->LoadTextures();
    const Matrix34 placement = Placement(world, Offset(), Flag(F_USE_DIRECTION), Flag(F_USE_SCALE));
    // A dead decal is cast the dynamic way too, yet Gather is told of F_DYNAMIC alone.
    const bool dynamic = Flag(F_DYNAMIC) || Flag(F_DEAD);
    Flag(F_BBOX_VALID, false);
    decalMesh_->ReleaseRecords();
    FreeTransitMeshes();

    // This must be a copy: Gather calls ResolutionScaledMatrix again and overwrites the shared
    // matrix, while own is still read for the texture matrix.
    const Matrix34 own = ResolutionScaledMatrix(Matrix34::ID);
    eVertex quad[4];
    sprite->UpdateVertices(quad, &own);
    // Corners 0-1 and 2-3 are opposite sides. If either has shrunk to a point, a tiny square takes
    // over in x and y, so the outline keeps an area.
    if ((quad[0].position - quad[1].position).Norm2() < kSamePoint ||
        (quad[2].position - quad[3].position).Norm2() < kSamePoint) {
        const float xs[4] = {0, 0, kDegenerateSide, kDegenerateSide};
        const float ys[4] = {0, kDegenerateSide, 0, kDegenerateSide};
        for (int i = 0; i < 4; ++i) {
            quad[i].position.x = xs[i];
            quad[i].position.y = ys[i];
        }
    }
    if (!Flag(F_USE_DECAL)) {
        CastSprite(quad, placement);
        return;
    }
    // Reset here as well as in SetupPrimitive, because a failed Gather skips that call and the old
    // count would remain.
    primitive_->faceCount = 0;
    if (Gather(placement, Flag(F_DYNAMIC))) {
        SetupPrimitive(quad[0]);
        if (dynamic)
            CastDynamic();
        else
            CastStatic(quad, placement, world);
    }
    Matrix44 back(placement);
    back.Invert();
    // World positions first go back into the decal's plane and then to texture coordinates. The
    // matrix is set even when no target was found.
    decalMesh_->uvTransform.SetMultiply(back, xView::xInternal::DecalTextureMatrix(*sprite, own.e[0]));

    xRender::xMaterial::eMaterial* material = sprite->Material();
    // True after a dynamic cast and after a static one that found no pieces; neither has anything
    // for the group meshes.
    if (transit_.empty()) {
        if (material)
            material->GeometryType(xRender::GT_DECAL);
        return;
    }
    if (material) {
        material->GeometryType(xRender::GT_SIMPLE);
        material->Id(material->Id() & ~xRender::P_UV_FROM_POSITION);
    }
    xRender::xGroupMesh::eParameters parameters;
    parameters.uvMatrix = decalMesh_->uvTransform;
    parameters.layer = primitive_->layer;
    // Pieces exist only after SetupPrimitive has run, so this colour belongs to the present cast.
    parameters.color = Argb(primitive_->colorFactor);
    parameters.flags = bias_ | kPieceFlags;
    for (eTransitMesh* mesh : transit_) {
        // Each piece lies in its target's space and brings that target's matrix; the other
        // parameters are common to them all.
        parameters.transform = mesh->matrix;
        xRender::GroupMeshUpdate(mesh, xRender::GMU_ADD, parameters);
    }
}
