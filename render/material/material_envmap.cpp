// "envmap": the diffuse texture with a reflected environment, its own or
// the global one, optionally masked.
#include "render/context/primitive.h"
#include "render/device/filtering.h"
#include "render/material/internal/material_states.h"
#include "render/material/material_kinds.h"
#include "render/material/render_flags.h"
#include "rix/serve_copy.h"

namespace xRender::xMaterial {

using namespace xInternal::xMaterialStates;

// Draws slot 0 with a reflection taken from slot 1 or from the global environment map, through
// sampler 5. OnTexturesChanged keeps the GlobalEnvmap flag in step with slot 1, and Environment
// reads that flag both for the binding and for UsedAsSimple. The constructor sets the flag because
// a new material has no map yet. A mask in slot 2 takes sampler 6; the primitive's
// P_REFLECTION_MASK, the sampler state, the binding and the unbinding all depend on the same test
// for it.
eEnvmapMaterial::eEnvmapMaterial(const eStaticInfo& info) : eMaterial(info) { GlobalEnvmap(true); }

const eTexture& eEnvmapMaterial::Environment() const
{
    // The count is tested as well as the flag, so Slot(1) is not asked for when fewer than two
    // slots exist.
    return GlobalEnvmap() || TexCount() < 2 ? global_env_map : Slot(1);
}

void eEnvmapMaterial::MakeInstance(const eResource* source, unsigned long key)
{
    MakeInstanceLocal(source, key);
    // A source of another kind makes the cast null, and amount then keeps its present value.
    if (const auto* from = dynamic_cast<const eEnvmapMaterial*>(source))
        amount = from->amount;
}

void eEnvmapMaterial::OnTexturesChanged() { GlobalEnvmap(TexCount() < 2 || !Present(Slot(1))); }

bool eEnvmapMaterial::UsedAsSimple() const { return !EnvironmentOption().environment || !Present(Environment()); }

void eEnvmapMaterial::OnSetupPrimitive(ePrimitive& primitive)
{
    eMaterial::OnSetupPrimitive(primitive);
    if (TexCount() > 2 && Present(Slot(2)))
        primitive.params |= P_REFLECTION_MASK;
}

void eEnvmapMaterial::OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags)
{
    eMaterial::OnShaderInit(params, flags, passFlags);
    params.Add("REFLECTION_CUBE");
}

void eEnvmapMaterial::OnRenderBegin(uint32_t flags)
{
    Address(0, Tile());
    dev->SetSamplerState(5, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(5, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(5, D3DSAMP_ADDRESSW, D3DTADDRESS_CLAMP);
    SetFiltering(0, Filtering());
    SetFiltering(5, Filtering());
    // A mask takes the place of the uniform strength: amount goes into constant 3 only when slot 2
    // is empty.
    if (TexCount() > 2 && Present(Slot(2))) {
        Address(6, Tile());
        SetFiltering(6, Filtering());
    } else {
        Constant(3, amount, amount, amount, amount);
    }
    SetupBlend((flags & P_FORCE_BLEND) != 0);
    FogBegin(flags);
}

void eEnvmapMaterial::OnPassBegin(int pass, const ePrimitive& primitive)
{
    eMaterial::OnPassBegin(pass, primitive);
    if (pass != 0)
        return;
    dev->SetTexture(5, Environment().Texture());
    if (TexCount() > 2 && Present(Slot(2)))
        dev->SetTexture(6, Slot(2).Texture());
}

void eEnvmapMaterial::OnRenderEnd(uint32_t flags)
{
    dev->SetTexture(0, nullptr);
    dev->SetTexture(5, nullptr);
    if (TexCount() > 2 && Present(Slot(2)))
        dev->SetTexture(6, nullptr);
    dev->SetPixelShader(0);
    FogEnd(flags);
}

}  // namespace xRender::xMaterial

namespace xRender::xMaterial {

void eOpEnvironment::RIX_Handle() { xRix::ServeCopy("environment", environment); }

}  // namespace xRender::xMaterial
