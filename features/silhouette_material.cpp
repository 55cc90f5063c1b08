// The flat-colour materials and their pixel shaders.
#include "features/silhouette_material.h"

#include <vector>

#include "render/context/primitive.h"
#include "render/context/shader_setup.h"
#include "render/device/filtering.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"

namespace xRender::xMaterial {

namespace {

// Blending bits in the flag word: any of bits 13 to 15.
constexpr uint16_t kMostUnblended = 8191;
constexpr uint32_t kAlphaReference = 127;
// The key under which the silhouette's record keeps the four variants
// (no primitive's render flags reach it); the record's shaders go when the
// device goes, and are built again after.
constexpr uint32_t kVariants = 0xFFFFFFFFu;
constexpr uint32_t kColorRegister = 2;

// The variants in index order, built in the order plain, textured, haze,
// textured and haze.
std::vector<eShader>& Variants()
{
    // The table found again only when a final release emptied the record's.
    static std::vector<eShader>* table = nullptr;
    static uint32_t generation = 0;
    auto& record = const_cast<eStaticInfo&>(eSilhouette::static_info);
    if (!table || generation != record.generation) {
        table = &record.shaders[kVariants];
        generation = record.generation;
        table->resize(4);
    }
    return *table;
}

void Build(std::vector<eShader>& table)
{
    static const xShader::eDefineItem kPlain[] = {{}};
    static const xShader::eDefineItem kTextured[] = {{"TEXTURED", nullptr}, {}};
    static const xShader::eDefineItem kHaze[] = {{"HAZE", nullptr}, {}};
    static const xShader::eDefineItem kBoth[] = {{"TEXTURED", nullptr}, {"HAZE", nullptr}, {}};
    const struct {
        int index;
        const xShader::eDefineItem* defines;
    } order[] = {{0, kPlain}, {2, kTextured}, {1, kHaze}, {3, kBoth}};
    // A variant that does not build is not tried again until the device
    // comes back.
    for (const auto& variant : order) {
        eShader& shader = table[size_t(variant.index)];
        if (shader.tried == 0) {
            shader.ps = xShader::CreatePixelShader("silhouette_ps", "PS", variant.defines);
            shader.tried = 1;
        }
    }
}

}  // namespace

eSilhouette::~eSilhouette() = default;

eHighlight::~eHighlight() = default;

IDirect3DPixelShader9* eSilhouette::PixelShader(int index)
{
    std::vector<eShader>& table = Variants();
    if (table[size_t(index)].tried == 0)
        Build(table);
    return table[size_t(index)].ps;
}

void eSilhouette::Adopt(const ePrimitive& primitive)
{
    texture_ = nullptr;
    eMaterial* current = primitive.GetMaterial();
    if (!current)
        return;
    GeometryType(current->GeometryType());
    current->LoadTextures();
    if (current->Flags() > kMostUnblended)
        texture_ = current->Surface(0);
}

void eSilhouette::Flatten(ePrimitive& primitive)
{
    Adopt(primitive);
    primitive.Material(this, false);
    SetupPrimitive(primitive);
}

void eSilhouette::OnRenderBegin(uint32_t)
{
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, false);
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, texture_ != nullptr);
    if (!texture_)
        return;
    dev->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    dev->SetRenderState(D3DRS_ALPHAREF, kAlphaReference);
    SetFiltering(0, true);
    const uint32_t address = Tile() ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP;
    dev->SetSamplerState(0, D3DSAMP_ADDRESSU, address);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSV, address);
}

void eSilhouette::OnRenderEnd(uint32_t)
{
    if (texture_)
        dev->SetTexture(0, nullptr);
}

void eSilhouette::OnPassBegin(int pass, const ePrimitive& primitive)
{
    if (pass == 0) {
        SetupWorldTransform(primitive.transform);
        SetupShaderCamera(&primitive);
        if (texture_) {
            SetupUVTransform(UVTM());
            dev->SetTexture(0, texture_->Texture());
        }
    }
    const eRGBAColor& c = primitive.colorFactor;
    const float scale = 0.003921569f;
    const float color[4] = {c.r * scale, c.g * scale, c.b * scale, c.a * scale};
    dev->SetPixelShaderConstant(kColorRegister, color, 1);
    ShaderSetup(primitive, pass, PassLevel());
    const int index = (texture_ ? 2 : 0) + (haze.On() ? 1 : 0);
    dev->SetPixelShader(reinterpret_cast<uintptr_t>(PixelShader(index)));
}

}  // namespace xRender::xMaterial
