// "vertex_color": vertex colours without textures or alpha test, the
// material of a missing library entry; and "zpass", the base material
// that sets no state of its own.
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/internal/material_states.h"
#include "render/material/material_kinds.h"
#include "render/material/render_flags.h"

namespace xRender::xMaterial {

eMaterialVertexColor::eMaterialVertexColor(const eStaticInfo& info) : eMaterial(info)
{
    NoTextures();
    BlendMode(NONE);
    NeedUVTM(false);
    Id(Id() | P_VCOLOR);
}

void eMaterialVertexColor::OnSetupPrimitive(ePrimitive& primitive)
{
    primitive.params |= P_VCOLOR;
    eMaterial::OnSetupPrimitive(primitive);
    P_TEX_COORDS.Set(primitive.params, 0);
}

void eMaterialVertexColor::OnRenderBegin(uint32_t flags)
{
    if (BlendMode() <= TEST) {
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, false);
        dev->SetRenderState(D3DRS_ALPHATESTENABLE, false);
    } else {
        SetupBlend(false);
    }
    // Its shaders sample the fog map like every kind's that draws in the
    // world.
    xInternal::xMaterialStates::FogBegin(flags);
}

void eMaterialVertexColor::OnRenderEnd(uint32_t flags)
{
    dev->SetPixelShader(0);
    xInternal::xMaterialStates::FogEnd(flags);
}

eZPassMaterial::eZPassMaterial(const eStaticInfo& info) : eMaterial(info) { BlendMode(NONE); }

}  // namespace xRender::xMaterial
