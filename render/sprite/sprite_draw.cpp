// Drawing a sprite: its primitive and its vertices in the sprite mesh pool.
#include <memory>

#include "render/context/camera.h"
#include "render/material/material.h"
#include "render/context/paint_targets.h"
#include "render/context/operation_flags.h"
#include "render/context/primitive.h"
#include "render/light/light_local.h"
#include "render/material/render_flags.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"

namespace xRender::xSprite {

namespace {

// The primitive flag that asks world sprites for the boundary haze.
constexpr uint32_t kBoundaryHaze = 0x80;
constexpr uint32_t kFogMap = 1;
// The primitive flag of lit primitives.
constexpr uint32_t kLit = 0x8;

}  // namespace

void eSprite::PrepareOperation(ePrimitive& primitive, eLayerId layer, const Matrix34& world)
{
    primitive.Material(material_, !layer->flags.Flag(OPF_2D));
    primitive.layer = layer;
    primitive.transform = world;
    primitive.vertexFormat = kVertexFormat;
    primitive.params |= P_VCOLOR;
    if (Enabled(F_WORLD | F_LIT)) {
        if (primitive.flags & kBoundaryHaze)
            primitive.params |= P_BOUNDARY_HAZE;
        if (paintTargets & PT_FOGOFWAR)
            P_FOGOFWAR_TYPE.Set(primitive.params, kFogMap);
    }
    if (!material_)
        return;
    // A coloured FX animation is never lit; otherwise world and lit
    // sprites on a lighting layer take the lights, render targets never.
    const bool fxColour = animator_ && animator_->HasColorFunctional();
    if (!fxColour && layer->flags.Flag(OPF_LIGHTING) && Enabled(F_WORLD | F_LIT) && Disabled(F_RENDER_TARGET) &&
        !material_->NoLighting()) {
        primitive.flags |= kLit;
        if (xLight::effectives && !xLight::effectives->indices.empty())
            primitive.EffectiveLights(xLight::effectives);
    }
    material_->SetupPrimitive(primitive);
}

void eSprite::Draw(eLayerId layer, const Matrix34& world, const Matrix34* extra, uint32_t primitiveFlags)
{
    eVertex* room = MeshAlloc(1);
    if (!room)
        return;
    // Owned here until its layer takes it.
    std::unique_ptr<ePrimitive> primitive(new ePrimitive);
    primitive->flags = primitiveFlags;
    PrepareOperation(*primitive, layer, world);
    UpdateFrameIndex();
    if (!extra && Enabled(F_BILLBOARD))
        extra = &cameraPerspective->UnpitchMatrix();
    UpdateVertices(room, extra);
    MeshEnd(primitive.release(), -1, true);
}

void eSprite::Draw(eLayerId layer, const Vec3& point)
{
    Matrix34 world = Matrix34::ID;
    world.Position() = point;
    Draw(layer, world, nullptr, 0);
}

}  // namespace xRender::xSprite
