// "bump": a bump map and a specular map over the diffuse texture, lit per
// pixel; with the "video" options off it draws as the simple material.
#include <algorithm>

#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/context/shader_setup.h"
#include "render/device/filtering.h"
#include "render/effect/haze.h"
#include "render/bitmap/bitmap.h"
#include "render/light/light.h"
#include "render/light/light_local.h"
#include "render/light/shader_lights.h"
#include "render/light/shadow_device.h"
#include "render/material/internal/material_states.h"
#include "render/material/material_kinds.h"
#include "render/material/render_flags.h"
#include "rix/serve_copy.h"
#include "rix/value_info.h"

namespace xRender::xMaterial {

using namespace xInternal::xMaterialStates;

namespace {

// The glossiness byte shown as 0..100.
constexpr float kByteToPercent = 0.39215687f;
constexpr float kPercentToByte = 2.55f;

}  // namespace

eBumpSpecularMaterial::eBumpSpecularMaterial(const eStaticInfo& info) : eMaterial(info)
{
    // RIX_Handle looks these names up letter for letter before it shows a value, so a parameter
    // renamed here must be renamed there too.
    for (const char* name : {"bumpiness", "glossiness", "specular_color"})
        ExternalParams().Flag(eExternalParams::eId2(name), true);
}

float eBumpSpecularMaterial::Glossiness() const { return float(specularColor.a) * kByteToPercent; }

// The product is clamped to the byte's range and then cut, not rounded: 50 gives 127.5, is stored
// as 127 and reads back as about 49.8, while 120 gives 306 and is stored as 255.
void eBumpSpecularMaterial::Glossiness(float value)
{
    specularColor.a = static_cast<uint8_t>(std::clamp(value * kPercentToByte, 0.0f, 255.0f));
}

void eBumpSpecularMaterial::MakeInstance(const eResource* source, unsigned long key)
{
    MakeInstanceLocal(source, key);
    // A null source or one of another class fails the cast, and the specular colour and bumpiness
    // keep their present values.
    if (const auto* from = dynamic_cast<const eBumpSpecularMaterial*>(source)) {
        specularColor = from->specularColor;
        bumpiness = from->bumpiness;
    }
}

void eBumpSpecularMaterial::OnTexturesChanged()
{
    // Follows the slot alone, not the "bump" option, which UsedAsSimple and OnSetupPrimitive test.
    TangentSpace(HasSlot(1));
    // The bump bitmap asks to be loaded; loading its image clears the mark.
    if (TangentSpace())
        if (xBitmap::eBitmap* bump = Bitmap(1))
            bump->Flags(uint16_t(bump->Flags() | xBitmap::eBitmap::kLoadRequest));
}

// One map that is both present and switched on is enough to keep the kind's own hooks: with "bump"
// off, a material with both maps still draws here for its specular map.
bool eBumpSpecularMaterial::UsedAsSimple() const
{
    const eOpBumpSpecular& option = BumpSpecularOption();
    return !((HasSlot(1) && option.bump) || (HasSlot(2) && option.specular));
}

void eBumpSpecularMaterial::OnSetupPrimitive(ePrimitive& primitive)
{
    // The base runs first so that the pass count set below for a lit primitive is the one that
    // stands.
    eMaterial::OnSetupPrimitive(primitive);
    // Per-pixel lights take one light a pass below shader model 3.0.
    if (primitive.EffectiveLights() != nullptr)
        primitive.passCount = static_cast<uint16_t>(GetPassCount(primitive.EffectiveLights(), LightsPerPass(), true));
    // OnPassBegin reads slots 1 and 2 on the strength of these bits, without checking the slot
    // count again.
    const eOpBumpSpecular& option = BumpSpecularOption();
    if (HasSlot(1) && option.bump)
        primitive.params |= P_BUMP;
    if (HasSlot(2) && option.specular)
        primitive.params |= P_SPEC;
}

void eBumpSpecularMaterial::OnRenderBegin(uint32_t flags)
{
    SetFiltering(0, Filtering());
    Address(0, Tile());
    if (flags & P_BUMP)
        Address(3, Tile());
    if (flags & P_SPEC)
        Address(4, Tile());
    SetupBlend((flags & P_FORCE_BLEND) != 0);
    FogBegin(flags);
}

// Constant 31 holds the specular colour times the light's, scaled to 0..1, with the glossiness as
// 0..100 in w. A red of 128 under a light of 255 gives about 0.5.
void eBumpSpecularMaterial::Specular(const eRGBAColor& light) const
{
    Constant(31, float(specularColor.r) * float(light.r) / (255.0f * 255.0f),
             float(specularColor.g) * float(light.g) / (255.0f * 255.0f),
             float(specularColor.b) * float(light.b) / (255.0f * 255.0f), float(specularColor.a) * 100.0f / 255.0f);
}

// Pass 0 sets all that the primitive's passes share; later ones change only the specular light,
// the blending and the shaders, so the passes must run in order from 0.
void eBumpSpecularMaterial::OnPassBegin(int pass, const ePrimitive& primitive)
{
    if (pass == 0) {
        LoadTextures();
        SetupUVTransform(UVTM());
        SetupWorldTransform(primitive.transform);
        SetupShaderCamera(&primitive);
        const Vec3 axis = primitive.transform.AxisX();
        const float row[4] = {axis.x, axis.y, axis.z, 1};
        dev->SetVertexShaderConstant(20, row, 1);
        const Vec3 eye = cameraPerspective->Position();
        Constant(4, eye.x, eye.y, eye.z, 1);
        Specular(xLight::Diffuse());
        const eRGBAColor factor = (primitive.params & P_TFACTOR) ? primitive.colorFactor : xColors::WHITE;
        Constant(2, factor.r / 255.0f, factor.g / 255.0f, factor.b / 255.0f, factor.a / 255.0f);
        const eRGBAColor& glow = Luminosity();
        Constant(13, glow.r / 255.0f, glow.g / 255.0f, glow.b / 255.0f, glow.a / 255.0f);
        // Begun in a primitive's first pass but ended in OnRenderEnd, so the run's flags must
        // carry the shadow type too.
        if (P_SHADOW_TYPE.Get(primitive.params) != 0)
            xShadow::BeginReception();
        dev->SetTexture(0, TexCount() > 0 ? Slot(0).Texture() : nullptr);
        // The stage is not the slot number: slot 1 goes to stage 3 and slot 2 to stage 4, the
        // stages OnRenderBegin addresses and OnRenderEnd clears.
        if (primitive.params & P_BUMP) {
            dev->SetTexture(3, Slot(1).Texture());
            Constant(3, bumpiness, 0, 0, 0);
        }
        if (primitive.params & P_SPEC)
            dev->SetTexture(4, Slot(2).Texture());
    } else {
        Specular(PassLightColor(pass, primitive));
        // Set in pass 1 only; later passes build on it. Black haze keeps the added light from
        // bringing in the haze colour again, and the inverse source factor keeps sums within 1:
        // 0.5 over 0.5 gives 0.75.
        if (pass == 1) {
            haze.ApplyColor(xColors::BLACK);
            dev->SetRenderState(D3DRS_ALPHABLENDENABLE, true);
            dev->SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
            dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
            dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCCOLOR);
        }
    }
    ShaderSetup(primitive, pass, LightsPerPass());
}

// OnSetupPrimitive divides the lights into passes by this number and OnPassBegin hands it on as
// the shader level, so both must use it; PassLevel would give 2 below shader model 3.0.
int eBumpSpecularMaterial::LightsPerPass() { return xShader::ShaderVersionEffective() < 30 ? 1 : 3; }

eRGBAColor eBumpSpecularMaterial::PassLightColor(int pass, const ePrimitive& primitive)
{
    // The pass's local light: entry pass - 1 of the effective lights, in
    // the visible list; black where there is none.
    const xLight::eEffectives* lights = primitive.EffectiveLights();
    // Pass 1 reads entry 0. A pass of 0 would wrap to the largest size_t and end as black at the
    // bounds check.
    const size_t entry = size_t(pass - 1);
    if (lights == nullptr || entry >= lights->indices.size())
        return xColors::BLACK;
    const uint16_t id = lights->indices[entry];
    if (id >= xLight::visibles.size() || xLight::visibles[id] == nullptr)
        return xColors::BLACK;
    const float* diffuse = xLight::visibles[id]->desc.diffuse;
    return eRGBAColor(xLight::ChannelToByte(diffuse[0]), xLight::ChannelToByte(diffuse[1]),
                      xLight::ChannelToByte(diffuse[2]), 255);
}

// Needs the flags OnRenderBegin had, or a map's stage stays bound and the fog calls do not match.
void eBumpSpecularMaterial::OnRenderEnd(uint32_t flags)
{
    dev->SetPixelShader(0);
    dev->SetTexture(0, nullptr);
    if (flags & P_BUMP)
        dev->SetTexture(3, nullptr);
    if (flags & P_SPEC)
        dev->SetTexture(4, nullptr);
    if (P_SHADOW_TYPE.Get(flags) != 0)
        xShadow::EndReception();
    FogEnd(flags);
}

uint32_t eBumpSpecularMaterial::RIX_Handle()
{
    uint32_t changes = eMaterial::RIX_Handle();
    const uint32_t mesh = uint32_t(EPC_GROUP_MESH.Value());
    if (ExternalParams().Flag(eExternalParams::eId2("bumpiness")) && xRix::ServeCopy("bumpiness", bumpiness))
        changes |= mesh;
    // The value is edited as a percentage copy and written back only on a change, so merely
    // showing it never loses a step to the cut in the setter.
    if (ExternalParams().Flag(eExternalParams::eId2("glossiness"))) {
        float glossiness = Glossiness();
        if (xRix::ServeCopy("glossiness", glossiness)) {
            Glossiness(glossiness);
            changes |= mesh;
        }
    }
    if (ExternalParams().Flag(eExternalParams::eId2("specular_color"))) {
        static const xRix::eValueInfo colorInfo = xRix::BrowserInfo("color_browser");
        eRGBAColor color = specularColor;
        if (xRix::ServeCopy("specular_color", color, colorInfo)) {
            color.a = specularColor.a;  // the glossiness stays
            specularColor = color;
            changes |= mesh;
        }
    }
    return changes;
}

}  // namespace xRender::xMaterial

namespace xRender {

// No change tag comes back from here; a material heeds new switches when its UsedAsSimple and
// OnSetupPrimitive next run.
void eOpBumpSpecular::RIX_Handle()
{
    xRix::ServeCopy("bump", bump);
    xRix::ServeCopy("specular", specular);
}

}  // namespace xRender
