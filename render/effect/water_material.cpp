// "water": the surface, its animated bumps and its reflection.
#include "render/effect/water_material.h"

#include <cmath>

#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/context/shader_setup.h"
#include "render/device/filtering.h"
#include "render/effect/fog.h"
#include "render/effect/haze.h"
#include "render/effect/internal/water_state.h"
#include "render/effect/water.h"
#include "render/light/light.h"
#include "render/light/shader_lights.h"
#include "render/internal/shader_constants.h"
#include "render/light/shadow_device.h"
#include "render/material/internal/material_states.h"
#include "render/material/material_kinds.h"
#include "render/material/render_bitset.h"
#include "render/material/render_flags.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"

namespace xRender::xMaterial {

using namespace xInternal::xMaterialStates;

namespace {

// The bit of a render-flag field of one bit, found once.
uint32_t FlagBit(const char* name)
{
    // A field with shift 5 gives 32. An unknown name gives 0, which changes nothing when it is
    // or-ed into the parameters.
    const eBitset::eField* field = RenderFlagFields().Find(name);
    return field != nullptr ? 1u << field->shift : 0;
}

uint32_t TangentFromDirection()
{
    // The lookup runs on the first call and its result is kept, even a 0, so the field must be
    // known by then.
    static const uint32_t bit = FlagBit("TANGENT_FROM_DIRECTION");
    return bit;
}

uint32_t RealReflection()
{
    static const uint32_t bit = FlagBit("REAL_REFLECTION");
    return bit;
}

void ColorConstant(uint32_t reg, const eRGBAColor& c)
{
    float values[4];
    xInternal::ColorFloats(c, values);
    dev->SetPixelShaderConstant(reg, values, 1);
}

void Wrap(uint32_t stage)
{
    // W is wrapped too because the bumps are a volume texture whose third axis must repeat.
    for (const D3DSAMPLERSTATETYPE address : {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV, D3DSAMP_ADDRESSW})
        dev->SetSamplerState(stage, address, D3DTADDRESS_WRAP);
}

}  // namespace

eWaterMaterial::eWaterMaterial(const eStaticInfo& info) : eMaterial(info)
{
    Texture(eTexture(), SLOT_BUMPVOLUME);
    GlobalEnvmap(true);
}

float eWaterMaterial::Phase(float seconds, float period)
{
    // Written as a negation so that a NaN period also gives 0.
    if (!(period > 0))
        return 0;
    // fmod keeps the sign of the time: with a period of 2, 5 seconds give 0.5, while -0.5 seconds
    // give -0.25, raised to 0.75. The result therefore stays from 0 up to 1.
    const float f = std::fmod(seconds / period, 1.0f);
    return f < 0 ? f + 1.0f : f;
}

void eWaterMaterial::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The closing mark carries no value of its own, so it goes straight to the base after tangents
    // are asked for.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        TangentSpace(true);
        LoadLocal(item);
        return;
    }
    // The chain stops at the first slot that takes the key; keys matched neither here nor below
    // fall through to the base.
    if (LoadBitmapA(item, SLOT_SIMPLE, "simple") || LoadBitmapA(item, SLOT_ENVIRONMENT, "environment") ||
        LoadBitmapA(item, SLOT_BUMPVOLUME, "bumpvolume"))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("color"))
        reader >> color;
    else if (item.IsKey("specularpower"))
        specularPower = reader.GetFloat();
    else if (item.IsKey("period"))
        period = reader.GetFloat();
    else if (item.IsKey("reflectionmin"))
        reflectionMin = reader.GetFloat();
    else if (item.IsKey("reflectionmax"))
        reflectionMax = reader.GetFloat();
    else if (item.IsKey("reflectionpower"))
        reflectionPower = reader.GetFloat();
    else if (item.IsKey("fakereflection"))
        fakeReflection = reader.GetBool();
    else
        LoadLocal(item);
}

void eWaterMaterial::MakeInstance(const eResource* source, unsigned long key)
{
    MakeInstanceLocal(source, key);
    // A source of another material kind gives only the base copy, and the water fields keep their
    // values.
    if (const auto* from = dynamic_cast<const eWaterMaterial*>(source)) {
        reflectionMin = from->reflectionMin;
        reflectionMax = from->reflectionMax;
        reflectionPower = from->reflectionPower;
        color = from->color;
        specularPower = from->specularPower;
        period = from->period;
        fakeReflection = from->fakeReflection;
    }
}

// An environment map of its own switches the global one off, which also keeps the material from
// reading the reflection target.
void eWaterMaterial::OnTexturesChanged() { GlobalEnvmap(!HasSlot(SLOT_ENVIRONMENT)); }

const eTexture& eWaterMaterial::Environment() const
{
    return GlobalEnvmap() ? global_env_map : Slot(SLOT_ENVIRONMENT);
}

// "real" is never simple, even without a target, since the environment map then stands in. "fake"
// is simple only when no map is present; "none" and an unknown type (-1) always are.
bool eWaterMaterial::UsedAsSimple() const
{
    if (xWater::reflection_type == xWater::REFLECTION_REAL)
        return false;
    if (!Present(Environment()))
        return true;
    return xWater::reflection_type != xWater::REFLECTION_FAKE;
}

bool eWaterMaterial::ReadsTarget() const
{
    // Without a target (no automatic depth format) the environment map is
    // shown instead, as "fake" does.
    return !fakeReflection && GlobalEnvmap() && xWater::reflection_type == xWater::REFLECTION_REAL &&
           xWater::ReflectionTarget() != nullptr;
}

// Both the pass count and ShaderSetup take this number, so the passes made and the lights each one
// carries stay in step.
int eWaterMaterial::LightsPerPass() { return xShader::ShaderVersionEffective() >= 30 ? 3 : 1; }

// Records the choices for this primitive as parameter bits. The pass and render hooks test the
// same bits, so textures, samplers and constants agree with the shader variant.
void eWaterMaterial::OnSetupPrimitive(ePrimitive& primitive)
{
    eMaterial::OnSetupPrimitive(primitive);
    if (primitive.EffectiveLights() != nullptr)
        primitive.passCount = static_cast<uint16_t>(GetPassCount(primitive.EffectiveLights(), LightsPerPass(), true));
    if (xInternal::xWaterState::bump && HasSlot(SLOT_BUMPVOLUME))
        primitive.params |= P_BUMP;
    // Specular needs a power other than 0, the option switched on and shader version 30 or higher.
    if (specularPower != 0 && BumpSpecularOption().specular && xShader::ShaderVersionEffective() >= 30)
        primitive.params |= P_SPEC;
    // Vertices without a tangent make the shader derive one from the direction.
    if ((primitive.vertexFormat & VF_TANGENT) == 0)
        primitive.params |= TangentFromDirection();
    if (ReadsTarget())
        primitive.params |= RealReflection();
}

void eWaterMaterial::OnRenderBegin(uint32_t flags)
{
    // Bumps use stage 3 and the plain surface stage 0, never both; OnPassBegin binds the texture
    // by the same bit.
    if (flags & P_BUMP) {
        for (const D3DSAMPLERSTATETYPE filter : {D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER})
            dev->SetSamplerState(3, filter, D3DTEXF_LINEAR);
        Wrap(3);
    } else if (HasSlot(SLOT_SIMPLE)) {
        SetFiltering(0, Filtering());
        Wrap(0);
    }
    SetFiltering(5, Filtering());
    // Clamping keeps lookups past the edge of the reflection from picking up its opposite side.
    for (const D3DSAMPLERSTATETYPE address : {D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV, D3DSAMP_ADDRESSW})
        dev->SetSamplerState(5, address, D3DTADDRESS_CLAMP);
    // The first pass is drawn unblended; the second turns blending on itself.
    SetupBlend(false);
    if (P_FOGOFWAR_TYPE.Get(flags) != 0)
        xFog::RenderBegin();
}

void eWaterMaterial::OnPassBegin(int pass, const ePrimitive& primitive)
{
    // Constants and textures set in the first pass stay on the device for the later ones, so only
    // blending and the light setup change between passes.
    if (pass == 0) {
        LoadTextures();
        SetupUVTransform(UVTM());
        SetupWorldTransform(primitive.transform);
        SetupShaderCamera(&primitive);
        ColorConstant(5, color);
        const float phase[4] = {Phase(xUnits::ToSecond(eTick{int32_t(eQuantImpl::current)}), period), 1, 1, 1};
        dev->SetVertexShaderConstant(21, phase, 1);
        const Vec3& eye = cameraPerspective->Origin();
        Constant(4, eye.x, eye.y, eye.z, 1);
        Constant(3, reflectionMin, reflectionMax, reflectionPower, 1);
        ColorConstant(2, primitive.colorFactor);
        ColorConstant(13, Luminosity());
        if (primitive.params & P_SPEC) {
            const xLight::eDesc* light = xLight::Get(xLight::eId(primitive.globalLight));
            // The stored power is scaled for the shader: 0.3 becomes an exponent value of 30.
            Constant(31, light->specular[0], light->specular[1], light->specular[2], specularPower * 100.0f);
        }
        if (P_SHADOW_TYPE.Get(primitive.params) != 0)
            xShadow::BeginReception();
        const bool target = ReadsTarget();
        if (target) {
            const Matrix44& m = cameraPerspective->XFormMatrix();
            float rows[16];
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    rows[r * 4 + c] = m.e[c * 4 + r];
            dev->SetPixelShaderConstant(6, rows, 4);
        }
        if (primitive.params & P_BUMP)
            dev->SetTexture(3, Slot(SLOT_BUMPVOLUME).Texture());
        else
            dev->SetTexture(0, Slot(SLOT_SIMPLE).Texture());
        dev->SetTexture(5, target ? xWater::ReflectionTarget()->Surface()->Texture() : Environment().Texture());
    } else if (pass == 1) {
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, true);
        dev->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
        dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
        dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCCOLOR);
        // Black haze makes the added light fade out with distance; the haze colour itself was
        // already laid down by the first pass.
        haze.ApplyColor(xColors::BLACK);
    }
    ShaderSetup(primitive, pass, LightsPerPass());
}

void eWaterMaterial::OnRenderEnd(uint32_t flags)
{
    if (flags & P_BUMP)
        dev->SetTexture(3, nullptr);
    else if (HasSlot(SLOT_SIMPLE))
        dev->SetTexture(0, nullptr);
    // The reflection target may be bound here, and a texture must not stay bound for reading while
    // it is drawn into again.
    dev->SetTexture(5, nullptr);
    dev->SetPixelShader(0);
    if (P_FOGOFWAR_TYPE.Get(flags) != 0)
        xFog::RenderEnd();
    // Closes the reception opened in the first pass, under the same shadow condition.
    if (P_SHADOW_TYPE.Get(flags) != 0)
        xShadow::EndReception();
}

}  // namespace xRender::xMaterial
