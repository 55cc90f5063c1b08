// The two-texture kinds: "blend" lays slot 1 over slot 0, "morph" moves
// from one to the other, "multiply" multiplies slot 0 by a light map.
#include <algorithm>

#include "render/context/primitive.h"
#include "render/device/filtering.h"
#include "render/internal/render_settings.h"
#include "render/material/internal/material_states.h"
#include "render/material/material_kinds.h"
#include "render/material/render_flags.h"
#include "rix/serve_copy.h"

namespace xRender::xMaterial {

using namespace xInternal::xMaterialStates;

// Draws slots 0 and 1 together in three ways. Each kind sets filtering, addressing and blending in
// OnRenderBegin, binds slot 1 in pass 0 after the base OnPassBegin, and unbinds in OnRenderEnd.
// The primitive carries data from setup to drawing: P_TWO_TEX for the blend kind, the morph share
// in extra. Morph and multiply inherit from blend yet call eMaterial's methods directly, and they
// select their shader code with TEXMORPH and TEXMUL.
eTwoTextureBlendMaterial::eTwoTextureBlendMaterial(const eStaticInfo& info) : eMaterial(info) { BlendMode(NONE); }

void eTwoTextureBlendMaterial::OnSetupPrimitive(ePrimitive& primitive)
{
    eMaterial::OnSetupPrimitive(primitive);
    if (SecondPresent())
        primitive.params |= P_TWO_TEX;
}

void eTwoTextureBlendMaterial::OnRenderBegin(uint32_t flags)
{
    Address(0, Tile());
    SetFiltering(0, Filtering());
    if (!SecondPresent()) {
        // Forced blending is not honoured by this kind.
        SetupBlend(false);
    } else {
        // With a second texture the surface is drawn opaque, whatever the blend mode.
        dev->SetRenderState(D3DRS_ALPHATESTENABLE, false);
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, false);
        Address(1, Tile());
        SetFiltering(1, Filtering());
    }
    FogBegin(flags);
}

void eTwoTextureBlendMaterial::OnRenderEnd(uint32_t flags)
{
    dev->SetTexture(0, nullptr);
    if (SecondPresent())
        dev->SetTexture(1, nullptr);
    FogEnd(flags);
}

void eTwoTextureBlendMaterial::OnPassBegin(int pass, const ePrimitive& primitive)
{
    eMaterial::OnPassBegin(pass, primitive);
    if (pass == 0 && SecondPresent())
        dev->SetTexture(1, Slot(1).Texture());
}

eTwoTextureMorphMaterial::eTwoTextureMorphMaterial(const eStaticInfo& info) : eTwoTextureBlendMaterial(info)
{
    ExternalParams().Flag(eExternalParams::eId2("morph"), true);
}

void eTwoTextureMorphMaterial::OnSetupPrimitive(ePrimitive& primitive)
{
    // Calls the base and not the blend kind's version, so P_TWO_TEX is not set here.
    eMaterial::OnSetupPrimitive(primitive);
    // The clamp keeps the result within 0..255 and the cast drops the fraction: k = 0.25 gives
    // 191.25, stored as 191. A larger k means a smaller number.
    primitive.extra = static_cast<uint16_t>(255.0f - 255.0f * std::clamp(k, 0.0f, 1.0f));
}

void eTwoTextureMorphMaterial::OnRenderBegin(uint32_t flags)
{
    SetFiltering(0, Filtering());
    SetFiltering(1, Filtering());
    SetupBlend((flags & P_FORCE_BLEND) != 0);
    // Addressing is passed as true for both slots, without asking Tile().
    Address(0, true);
    Address(1, true);
    FogBegin(flags);
}

void eTwoTextureMorphMaterial::OnRenderEnd(uint32_t flags)
{
    dev->SetTexture(0, nullptr);
    dev->SetTexture(1, nullptr);
    dev->SetPixelShader(0);
    FogEnd(flags);
}

void eTwoTextureMorphMaterial::OnPassBegin(int pass, const ePrimitive& primitive)
{
    eMaterial::OnPassBegin(pass, primitive);
    if (pass != 0)
        return;
    // Taken from the primitive, not from k, so the draw uses the value held at setup: 255 (k = 0)
    // becomes 1, and 191 becomes about 0.749.
    const float share = float(primitive.extra) / 255.0f;
    Constant(30, share, share, share, share);
    // No presence test is made here: UsedAsSimple is already true when slot 1 is empty.
    dev->SetTexture(1, Slot(1).Texture());
}

void eTwoTextureMorphMaterial::OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags)
{
    eMaterial::OnShaderInit(params, flags, passFlags);
    params.Add("TEXMORPH");
}

uint32_t eTwoTextureMorphMaterial::RIX_Handle()
{
    // A new k adds no change tag; it reaches the drawing through the next OnSetupPrimitive.
    const uint32_t changes = eMaterial::RIX_Handle();
    if (ExternalParams().Flag(eExternalParams::eId2("morph")))
        xRix::ServeCopy("morph.k", k);
    return changes;
}

eTwoTextureMultiplyMaterial::eTwoTextureMultiplyMaterial(const eStaticInfo& info) : eTwoTextureBlendMaterial(info) {}

// Only the setting decides; a missing light map does not, hence the count test in OnPassBegin.
bool eTwoTextureMultiplyMaterial::UsedAsSimple() const { return xInternal::noLightmapMtl.Value(); }

void eTwoTextureMultiplyMaterial::OnRenderBegin(uint32_t flags)
{
    Address(0, Tile());
    Address(1, Tile());
    SetFiltering(0, Filtering());
    SetFiltering(1, Filtering());
    SetupBlend((flags & P_FORCE_BLEND) != 0);
    FogBegin(flags);
}

void eTwoTextureMultiplyMaterial::OnRenderEnd(uint32_t flags)
{
    dev->SetTexture(0, nullptr);
    dev->SetTexture(1, nullptr);
    dev->SetPixelShader(0);
    FogEnd(flags);
}

void eTwoTextureMultiplyMaterial::OnPassBegin(int pass, const ePrimitive& primitive)
{
    eMaterial::OnPassBegin(pass, primitive);
    if (pass == 0 && TexCount() > 1)
        dev->SetTexture(1, Slot(1).Texture());
}

void eTwoTextureMultiplyMaterial::OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags)
{
    eMaterial::OnShaderInit(params, flags, passFlags);
    params.Add("TEXMUL");
}

}  // namespace xRender::xMaterial
