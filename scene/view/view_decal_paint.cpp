// The decal view's update and paint: when it casts again, how each mode is
// drawn, and its bounding box.
#include "render/context/paint_targets.h"
#include "render/context/primitive.h"
#include "render/effect/water.h"
#include "render/light/light_local.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/mesh/group_mesh.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_fog.h"
#include "scene/view/internal/view_decal_meshes.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_render_info.h"

namespace {

// The override flag that asks for the boundary haze.
constexpr uint32_t kOverrideBoundaryHaze = 0x80;
// Group-mesh paint flags of a static decal's pieces.
constexpr uint32_t kGroupTargets = xRender::PT_SCENE | xRender::PT_REFLECTION;
constexpr uint32_t kGroupShadowed = 0x10, kGroupHaze = 0x20, kGroupFog = 0x40;
// The animator flag of a sprite whose animator colours it.
constexpr uint8_t kAnimatorColours = 2;

// Both the id bit and the geometry type stay on the material after a paint, so each route sets
// both before drawing: the sprite route clears the bit, the decal route sets it.
void GeometryType(xRender::xMaterial::eMaterial* material, int type, bool uvFromPosition)
{
    material->GeometryType(type);
    material->Id(uvFromPosition ? material->Id() | xRender::P_UV_FROM_POSITION
                                : material->Id() & ~xRender::P_UV_FROM_POSITION);
}

}  // namespace

// One dead view among the records is enough to need a new cast, since the mesh was cut from that
// view too.
bool eDecalView::TargetDied() const
{
    for (const eDecalMesh::eRecord& record : decalMesh_->records)
        if (record.view->Flag(F_DEAD))
            return true;
    return false;
}

void eDecalView::Update(const Matrix34& world)
{
    xRender::xSprite::eSprite* sprite = Sprite();
    bool changed = false;
    // The bone's frame counter is remembered, so an unmoved decal keeps its mesh from one paint to
    // the next.
    if (Bone()) {
        changed = Bone()->SyncFrame() != syncFrameSeen_;
        syncFrameSeen_ = Bone()->SyncFrame();
    }
    // The mesh is made on the first update. It counts as static only with F_USE_DECAL set and
    // F_DYNAMIC clear, and that choice, like the vertex format, is fixed here for the mesh's life.
    if (!decalMesh_) {
        decalMesh_ = new eDecalMesh(Flag(F_USE_DECAL) && !Flag(F_DYNAMIC),
                                    xView::xInternal::DecalFormat(sprite ? sprite->Material() : nullptr));
        Invalidate();
    } else if (changed || TargetDied() || (sprite && sprite->Animating())) {
        Invalidate();
    }
    // The override's alpha is compared with the one last cast with, so a fade casts again even
    // when nothing has moved.
    if (xView::ri_override.color.a != visibilitySeen_) {
        visibilitySeen_ = xView::ri_override.color.a;
        Flag(F_VALID, false);
    }
    if (Valid())
        return;
    ForgetAngle();
    // The sprite's vertices are rebuilt before the cast, except where its animator supplies the
    // colours.
    if (sprite && !(sprite->FXAnimator() && (sprite->FXAnimator()->Flags() & kAnimatorColours)))
        sprite->Disable(xRender::xSprite::eSprite::F_VERTICES_VALID);
    Cast(world, true);
    Validate();
}

// Takes one of three routes: a plain sprite, the transit meshes of a static decal, or a primitive
// built from the cast mesh. The sprite route returns before Update, so it never casts.
void eDecalView::Paint(const Matrix34& world)
{
    xRender::xSprite::eSprite* sprite = Sprite();
    if (!sprite || !(xRender::paintTargets & kGroupTargets))
        return;
    xRender::xMaterial::eMaterial* material = sprite->Material();
    if (PaintAsSprite()) {
        if (material)
            GeometryType(material, xRender::GT_SPRITE, false);
        Matrix34 m = ResolutionScaledMatrix(world);
        const float s = m.AxisX().Norm();
        // Z is given the length of X: with lengths 2 and 0.5, Z is scaled by 4. A Z of length 1e-5
        // or less has no usable direction and would divide by almost zero, so straight up replaces
        // it.
        if (m.AxisZ().Norm2() <= 1e-10f) {
            m.AxisZ() = Vec3::K;
            m.AxisZ().Scale(s);
        } else {
            m.AxisZ().Scale(s / m.AxisZ().Norm());
        }
        eSpriteView::Paint(m);
        return;
    }
    Update(world);
    if (!transit_.empty()) {
        uint32_t flags = (xRender::paintTargets & kGroupTargets) | kGroupShadowed;
        if (xView::ri_override.flags & kOverrideBoundaryHaze)
            flags |= kGroupHaze;
        if (xScene::FogEnabled())
            flags |= kGroupFog;
        for (eTransitMesh* mesh : transit_)
            xRender::xGroupMesh::Paint(mesh, flags, 1.0f);
        return;
    }
    if (primitive_->faceCount == 0 || !material)
        return;
    // The material keeps its own geometry type here; only the position-based UV bit is switched
    // on.
    GeometryType(material, material->GeometryType(), true);
    // Each paint fills in a fresh copy, so primitive_ stays as the cast left it.
    auto* primitive = new xRender::ePrimitive(*primitive_);
    primitive->Material(material, true);
    primitive->Mesh(decalMesh_);
    primitive->transform = world;
    primitive->vertexFormat = xRender::xSprite::kVertexFormat;
    if (xRender::xLight::effectives && !xRender::xLight::effectives->indices.empty())
        primitive->EffectiveLights(xRender::xLight::effectives);
    material->SetupPrimitive(*primitive);
    if (xRender::paintTargets & xRender::PT_REFLECTION)
        xRender::xWater::AddPrimitive(primitive);
    primitive->Insert();
}

int eDecalView::GetBoundingBox(xGeometry::eBox3& box, const Matrix34& world) const
{
    if (!Sprite())
        return BT_NONE;
    // The cached box is relative to the decal's position, so moving it needs only an addition.
    if (Flag(F_USE_DECAL) && Flag(F_BBOX_VALID)) {
        box.min = cachedBox_.min + world.Position();
        box.max = cachedBox_.max + world.Position();
        return BT_WORLD;
    }
    if (eSpriteView::GetBoundingBox(box, ResolutionScaledMatrix(world)) == BT_NONE)
        return BT_NONE;
    const Vec3& at = world.Position();
    // The sprite's box is shifted to lie about the ground, not the bone: at height 5 over land at
    // 3, raise is -2 and a box from 4 to 6 becomes 2 to 4.
    const float raise = xScene::LandAltitude(Vec2(at.x, at.y)) - at.z;
    box.min.z += raise;
    box.max.z += raise;
    return BT_WORLD;
}
