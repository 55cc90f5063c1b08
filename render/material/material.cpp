// The base material: its slots, flags and the device state it sets and
// resets around a run and each pass.
#include "render/material/material.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "base/debug.h"
#include "base/format.h"
#include "render/bitmap/bitmap.h"
#include "render/effect/haze.h"
#include "render/internal/render_settings.h"
#include "render/internal/shader_constants.h"
#include "render/material/internal/material_states.h"
#include "render/material/internal/shader_cache.h"
#include "render/material/material_registry.h"
#include "render/context/primitive.h"
#include "render/device/filtering.h"
#include "render/device/internal/primitive_block.h"
#include "render/device/internal/same_bits.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/context/operation_flags.h"
#include "render/light/internal/one_pass_lights.h"
#include "render/light/shader_lights.h"
#include "render/light/shadow.h"
#include "render/light/shadow_device.h"
#include "render/material/render_bitset.h"

namespace xRender::xMaterial {

namespace {

constexpr xDebug::eWhere kBadSlot{"material", 118};

// The layer lights what it draws and the material is lit.
bool AsksForLighting(const ePrimitive& primitive)
{
    // A primitive whose layer has no description counts as unlit.
    const eOperationDescription* layer = primitive.layer.Description();
    return layer != nullptr && layer->flags.Flag(OPF_LIGHTING);
}

// Whether the global light's pass takes the primitive's local lights too:
// the device can, and the material draws opaque, so the light the shader
// lays over is what the additive passes would have laid over the first.
bool LightsInOnePass(const eMaterial& material, const ePrimitive& primitive)
{
    // OnSetupPrimitive asks this to choose the pass count and OnShaderSetup asks again before it
    // sets the lights, so both have to get the same answer for a primitive. P_FORCE_BLEND rules it
    // out because SetupBlend then turns NONE into BLEND and the primitive is no longer opaque.
    return AsksForLighting(primitive) && material.BlendMode() == NONE && (primitive.params & P_FORCE_BLEND) == 0 &&
           !material.WriteAlphaOnly() && xInternal::LightsFitOnePass(primitive.EffectiveLights()) &&
           !xInternal::SkipPass0();
}

void Blending(bool on, D3DBLENDOP op, D3DBLEND source, D3DBLEND destination)
{
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, on);
    // With blending off the operation and factors are not sent; the device keeps its former ones
    // until blending is next turned on here.
    if (!on)
        return;
    dev->SetRenderState(D3DRS_BLENDOP, op);
    dev->SetRenderState(D3DRS_SRCBLEND, source);
    dev->SetRenderState(D3DRS_DESTBLEND, destination);
}

void AlphaTest(bool on, D3DCMPFUNC function, uint32_t reference)
{
    dev->SetRenderState(D3DRS_ALPHATESTENABLE, on);
    dev->SetRenderState(D3DRS_ALPHAFUNC, function);
    dev->SetRenderState(D3DRS_ALPHAREF, reference);
}

}  // namespace

eMaterial::eMaterial() : eMaterial(eStaticInfo::Simple()) {}

// Keeps a pointer to the class record, so the record has to outlive the material. One empty
// texture slot exists from the start, and room for four spares the first few Texture calls a
// reallocation.
eMaterial::eMaterial(const eStaticInfo& info)
    : info_(&info), flags_(static_cast<uint16_t>((info.classId & kClassId) | kFiltering))
{
    textures_.reserve(4);
    textures_.emplace_back();
}

eMaterial::~eMaterial() = default;

const eStaticInfo& eMaterial::IR_Info() const { return *info_; }

eResource* eMaterial::NewObject(unsigned long) const { return info_->factory(); }

// Copies the settings of another material; a source of another kind changes nothing. Slots are
// copied up to the smaller count: from three slots into one, only slot 0 arrives.
void eMaterial::MakeInstanceLocal(const eResource* source, unsigned long)
{
    const auto* from = dynamic_cast<const eMaterial*>(source);
    if (from == nullptr)
        return;
    id_ = from->id_;
    flags_ = from->flags_;
    // Of alpha_ only these two bits are taken over. The rest, such as the loaded, class and
    // shader-entry bits, describe this object's own state and must not come from the source.
    constexpr uint16_t kCopied = kLinkedLight | kNeedUVTM;
    alpha_ = static_cast<uint16_t>((alpha_ & ~kCopied) | (from->alpha_ & kCopied));
    luminosity_ = from->luminosity_;
    externalParams_ = from->externalParams_;
    const size_t shared = std::min(textures_.size(), from->textures_.size());
    for (size_t slot = 0; slot < shared; ++slot)
        textures_[slot] = from->textures_[slot];
}

void eMaterial::Texture(const eTexture& texture, int slot)
{
    // The sign is checked before the casts below, which would turn -1 into the largest size_t.
    if (slot < 0)
        xDebug::Error(kBadSlot, format("%1%: invalid texture slot") % slot);
    // Setting slot 2 on a material with one slot grows the list to three and leaves slot 1 empty.
    if (static_cast<size_t>(slot) >= textures_.size())
        textures_.resize(static_cast<size_t>(slot) + 1);
    textures_[static_cast<size_t>(slot)] = texture;
    // Clearing the bit makes the next first pass load the bitmaps again. The hook runs last, so an
    // override sees the new slot and the cleared bit.
    Flag(alpha_, kTexturesLoaded, false);
    OnTexturesChanged();
}

xBitmap::eBitmap* eMaterial::Bitmap(int n) const
{
    return n >= 0 && n < TexCount() ? textures_[static_cast<size_t>(n)].Bitmap() : nullptr;
}

const Matrix44& eMaterial::UVTM() const
{
    // Slot 0 alone supplies the transform, and only when the material asks for one; otherwise the
    // identity is returned.
    return NeedUVTM() && !textures_.empty() ? textures_[0].UVTM() : Matrix44::ID;
}

// Returns true when this call did the loading and false when the bit was already set, so calling
// it at each first pass costs one test.
bool eMaterial::LoadTextures()
{
    if (alpha_ & kTexturesLoaded)
        return false;
    _LoadTextures();
    return true;
}

void eMaterial::_LoadTextures()
{
    Flag(alpha_, kTexturesLoaded, true);
    for (eTexture& slot : textures_)
        slot.LoadBitmapA();
}

void eMaterial::UnloadTextures()
{
    Flag(alpha_, kTexturesLoaded, false);
    for (eTexture& slot : textures_)
        slot.UnloadBitmap();
}

int eMaterial::GeometryType() const { return static_cast<int>(P_GEOMETRY_TYPE.Get(id_)); }

// The type lives in id_, which OnSetupPrimitive merges into the primitive's params. A change
// therefore reaches a primitive at its next set-up.
void eMaterial::GeometryType(int type) { P_GEOMETRY_TYPE.Set(id_, static_cast<uint32_t>(type)); }

bool eMaterial::Tile() const
{
    const int type = GeometryType();
    return type != GT_SPRITE && type != GT_DECAL;
}

void eMaterial::SetupPrimitive(ePrimitive& primitive)
{
    // The class is found out here and not in the constructor, where typeid would still name
    // eMaterial for a derived object. The answer cannot change later, so it is kept in two bits.
    if ((alpha_ & kClassKnown) == 0) {
        Flag(alpha_, kClassKnown, true);
        Flag(alpha_, kBaseClass, typeid(*this) == typeid(eMaterial));
    }
    const bool simple = UsedAsSimple();
    // The simple form takes its shaders from another class record. When the choice changes, the
    // kept entry belongs to the wrong record and has to be looked up anew.
    if (simple != Simple())
        Flag(alpha_, kEntryCached, false);
    Flag(alpha_, kUsedAsSimple, simple);
    // The qualified call bypasses virtual dispatch, so a derived material used as simple gets the
    // base behaviour. RenderBegin, RenderEnd, PassBegin, PassEnd and ShaderSetup choose the same
    // way, which keeps one run consistent.
    if (simple)
        eMaterial::OnSetupPrimitive(primitive);
    else
        OnSetupPrimitive(primitive);
}

void eMaterial::RenderBegin(uint32_t flags)
{
    if (Simple())
        eMaterial::OnRenderBegin(flags);
    else
        OnRenderBegin(flags);
}

void eMaterial::RenderEnd(uint32_t flags)
{
    if (Simple())
        eMaterial::OnRenderEnd(flags);
    else
        OnRenderEnd(flags);
}

void eMaterial::PassBegin(int pass, const ePrimitive& primitive)
{
    if (Simple())
        eMaterial::OnPassBegin(pass, primitive);
    else
        OnPassBegin(pass, primitive);
}

void eMaterial::PassEnd(int pass, const ePrimitive& primitive)
{
    if (Simple())
        eMaterial::OnPassEnd(pass, primitive);
    else
        OnPassEnd(pass, primitive);
}

// A shader version of 20 gives level 2, and 30 or more gives level 3.
int eMaterial::PassLevel() { return xShader::ShaderVersionEffective() < 30 ? 2 : 3; }

// Completes the primitive's params, which later serve as the key to its shaders in ShaderGet. Each
// bit that alters the shader has to be settled here, before the first pass.
void eMaterial::OnSetupPrimitive(ePrimitive& primitive)
{
    // The material's bits go in first, because the boundary-haze bit among them may have to be
    // taken out again below.
    primitive.params |= id_;
    // Without lighting or without lights the pass count stays as the primitive brought it.
    if (AsksForLighting(primitive) && primitive.EffectiveLights() != nullptr)
        primitive.passCount = LightsInOnePass(*this, primitive)
                                  ? uint16_t{1}
                                  : static_cast<uint16_t>(GetPassCount(primitive.EffectiveLights(), PassLevel(), true));
    if (!haze.EnableBoundary())
        primitive.params &= ~P_BOUNDARY_HAZE;
    if ((primitive.vertexFormat & VF_NORMAL) == 0)
        primitive.params |= P_NO_NORMAL;
    if (haze.Enable())
        primitive.params |= P_HAZE;
    P_TEX_COORDS.Set(primitive.params, VF_TEXCOORDS.Get(primitive.vertexFormat));
}

// Sets the states shared by a whole run of primitives. What differs between primitives, such as
// the alpha reference under forced blending, is left to PassStates.
void eMaterial::OnRenderBegin(uint32_t flags)
{
    const uint32_t address = Tile() ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP;
    dev->SetSamplerState(0, D3DSAMP_ADDRESSU, address);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSV, address);
    if (WriteAlphaOnly())
        dev->SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_ALPHA);
    SetupBlend((flags & P_FORCE_BLEND) != 0);
    xRender::SetFiltering(0, Filtering());
    xInternal::xMaterialStates::FogBegin(flags);
}

// Undoes the colour mask and unbinds texture, shaders and fog. It needs the same flags as
// OnRenderBegin, or the fog map would be bound and not unbound. Blend and sampler states are left
// for the next run to set.
void eMaterial::OnRenderEnd(uint32_t flags)
{
    if (WriteAlphaOnly())
        dev->SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_ALL);
    dev->SetTexture(0, nullptr);
    dev->SetPixelShader(0);
    dev->SetVertexShader(0);
    xInternal::xMaterialStates::FogEnd(flags);
}

void eMaterial::OnPassBegin(int pass, const ePrimitive& primitive)
{
    if (pass == 0) {
        // Loading comes before the block, which takes the texture of slot 0. Later passes reuse
        // both.
        LoadTextures();
        SetupPrimitiveBlock(primitive);
    }
    PassStates(pass, primitive);
}

void eMaterial::PassStates(int pass, const ePrimitive& primitive)
{
    if (pass == 0) {
        if (BlendMode() == TEST_EQUAL || BlendMode() == TEST)
            dev->SetRenderState(D3DRS_ALPHAREF, (primitive.params & P_FORCE_BLEND) ? 0 : AlphaRef());
        if (P_SHADOW_TYPE.Get(primitive.params) != 0)
            xShadow::BeginReception();
    } else if (pass == 1) {
        // Set once at pass 1 and kept for the further light passes. The result is source +
        // destination * (1 - source): light of 0.5 over 0.5 gives 0.75, so repeated passes
        // approach 1 without exceeding it.
        Blending(true, D3DBLENDOP_ADD, D3DBLEND_ONE, D3DBLEND_INVSRCCOLOR);
        // Black haze lets an additive pass fade out with distance; the haze colour itself was
        // already laid down by the first pass.
        haze.ApplyColor(xColors::BLACK);
    }
    ShaderSetup(primitive, pass, PassLevel());
    if (primitive.params & P_TFACTOR) {
        float factor[4];
        xInternal::ColorFloats(primitive.colorFactor, factor);
        dev->SetPixelShaderConstant(2, factor, 1);
    }
}

void eMaterial::SetupPrimitiveBlock(const ePrimitive& primitive) const
{
    // The one place the first pass's per-primitive registers are set: the
    // texture transform (c7-c8), the placement (c13-c15), the texture of
    // stage 0 and the luminosity (pixel c13), sent only where they differ
    // from the last primitive's.
    // The colours as words: the defaulted == compares byte by byte.
    if (!luminosityMade_ || std::bit_cast<uint32_t>(luminosityMadeOf_) != std::bit_cast<uint32_t>(luminosity_)) {
        // The floats are converted again only after the colour changed; luminosityMade_ covers the
        // first call, when there is no earlier colour to compare with.
        xInternal::ColorFloats(luminosity_, luminosityFloats_);
        luminosityMadeOf_ = luminosity_;
        luminosityMade_ = true;
    }
    dev->SetPrimitiveBlock(this, UVTM(), primitive.transform, BlockTexture(), luminosityFloats_);
}

IDirect3DTexture9* eMaterial::BlockTexture() const { return textures_.empty() ? nullptr : textures_[0].Texture(); }

bool eMaterial::SameBlock(const eMaterial& other) const
{
    // Compares the three things SetupPrimitiveBlock takes from the material: luminosity, texture
    // and transform. A further material value sent there needs a test here too. The cheap
    // comparisons go first, so the matrices are fetched only when those agree.
    if (std::bit_cast<uint32_t>(luminosity_) != std::bit_cast<uint32_t>(other.luminosity_) ||
        BlockTexture() != other.BlockTexture())
        return false;
    // A texture's transform is answered in one place each call.
    const Matrix44 uv = UVTM();
    return xInternal::SameBits<sizeof uv.e>(uv.e, other.UVTM().e);
}

void eMaterial::OnPassEnd(int pass, const ePrimitive& primitive)
{
    // The same test as in PassStates, so each binding of the shadow map is matched by its release.
    if (pass == 0 && P_SHADOW_TYPE.Get(primitive.params) != 0)
        xShadow::EndReception();
    // The last light pass puts the run's blending back for the next primitive. With three passes
    // that happens after pass 2; a single-pass primitive never left it.
    if (pass > 0 && pass == primitive.passCount - 1)
        SetupBlend((primitive.params & P_FORCE_BLEND) != 0);
}

void eMaterial::ShaderSetup(const ePrimitive& primitive, int pass, int level)
{
    if (Simple())
        eMaterial::OnShaderSetup(primitive, pass, level);
    else
        OnShaderSetup(primitive, pass, level);
}

void eMaterial::OnShaderSetup(const ePrimitive& primitive, int pass, int level)
{
    uint32_t passFlags = 0;
    if (AsksForLighting(primitive)) {
        int count = 0;
        const int32_t type = SetupShaderLights(pass, primitive, LinkedLight() ? 3 : 1, level, &count);
        // With no lights in this pass both light fields stay 0, which selects the unlit variant.
        if (count != 0) {
            PF_LIGHT_TYPE.Set(passFlags, static_cast<uint32_t>(type));
            PF_LIGHTS.Set(passFlags, static_cast<uint32_t>(count));
        }
        // One pass where the rules give several: only the primitive set up
        // so has lights and a single pass.
        if (pass == 0 && count != 0 && primitive.passCount == 1 && LightsInOnePass(*this, primitive) &&
            xInternal::SetupOnePassLights(primitive, level) > 0)
            PF_LIGHT_TYPE.Set(passFlags, xInternal::kOnePassLightType);
    }
    // The flag also keeps the shadow defines out of the variant, since the shadow map is bound for
    // pass 0 only.
    if (pass > 0)
        passFlags |= PF_ADDITIVE_PASS;
    const eShader& pair = ShaderGet(primitive, static_cast<uint8_t>(passFlags));
    // A shader that did not build is a null pointer and arrives as 0, the value OnRenderEnd uses
    // to unbind.
    dev->SetVertexShader(reinterpret_cast<uintptr_t>(pair.vs));
    dev->SetPixelShader(reinterpret_cast<uintptr_t>(pair.ps));
}

void eMaterial::OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags)
{
    RenderFlagFields().Defines(flags, params);
    PassFlagFields().Defines(passFlags, params);
    // Type 1 adds "SHADOW" alone. Type 3 with the depth texture adds "SHADOW", "CROSS_SHADOW",
    // "DEPTH_TEXTURE" and "FILTER".
    if ((passFlags & PF_ADDITIVE_PASS) == 0 && P_SHADOW_TYPE.Get(flags) != 0) {
        params.Add("SHADOW");
        if (xShadow::type >= 2)
            params.Add("CROSS_SHADOW");
        // The one depth-texture path is the hardware one.
        if (xShadow::DepthTexture())
            params.Add("DEPTH_TEXTURE");
        if (xShadow::type == 3)
            params.Add("FILTER");
    }
}

// Finds the shader pair in two steps: the primitive's params choose an entry of the class record,
// the pass flags a pair within it. The material keeps a pointer to its last entry, so drawing with
// unchanged params skips the map. Pairs are built on first use and shared through the record by
// the materials of a class.
const eShader& eMaterial::ShaderGet(const ePrimitive& primitive, uint8_t passFlags)
{
    const bool simple = Simple();
    eStaticInfo& info = const_cast<eStaticInfo&>(simple ? eStaticInfo::Simple() : *info_);
    // The generation is compared before entry_->first is read, so an entry kept from an earlier
    // generation of the record is not touched.
    if (!(alpha_ & kEntryCached) || entry_ == nullptr || entryGeneration_ != info.generation ||
        entry_->first != primitive.params) {
        Flag(alpha_, kEntryCached, true);
        auto found = info.shaders.find(primitive.params);
        // A new entry holds one pair for each combination of pass flags: four used bits would make
        // 16 pairs.
        if (found == info.shaders.end())
            found = info.shaders.emplace(primitive.params, std::vector<eShader>(size_t(1) << PassFlagFields().Used()))
                        .first;
        entry_ = &*found;
        entryGeneration_ = info.generation;
    }
    // The size is a power of two, so size - 1 works as a mask and the index stays within the
    // vector.
    eShader& pair = entry_->second[passFlags & (entry_->second.size() - 1)];
    // A pair that did not build is asked for again once the shader module
    // has started anew, not at every draw: each request makes its variant's
    // key and reads its source.
    if (pair.vs != nullptr || pair.tried == xRender::xInternal::xShaderCache::Starts())
        return pair;
    xShader::eParams params;
    if (simple)
        eMaterial::OnShaderInit(params, primitive.params, passFlags);
    else
        OnShaderInit(params, primitive.params, passFlags);
    // An earlier attempt may have left a pixel shader without its vertex shader; it is dropped
    // before both pointers are overwritten.
    pair.Destroy();
    pair.ps = xShader::CreatePixelShader(simple ? "simple_ps" : PSName(), "PS", params.Items());
    pair.vs = xShader::CreateVertexShader(simple ? "simple_vs" : VSName(), "VS", params.Items());
    // Noted whether or not the pair was built, which is what holds back further attempts until the
    // count moves.
    pair.tried = xRender::xInternal::xShaderCache::Starts();
    return pair;
}

void eMaterial::SetupBlend(bool force) const
{
    uint16_t mode = BlendMode();
    // Relies on the numeric order of the modes: those up to TEST become BLEND, while later ones
    // already blend and keep their own factors.
    if (force && mode <= TEST)
        mode = BLEND;
    switch (mode) {
    case NONE:
        Blending(false, D3DBLENDOP_ADD, D3DBLEND_ONE, D3DBLEND_ZERO);
        dev->SetRenderState(D3DRS_ALPHATESTENABLE, false);
        break;
    case TEST_EQUAL:
    case TEST:
        Blending(false, D3DBLENDOP_ADD, D3DBLEND_ONE, D3DBLEND_ZERO);
        // With alpha testing switched off by the setting, both test modes draw like NONE.
        if (xInternal::noAlphaTest)
            dev->SetRenderState(D3DRS_ALPHATESTENABLE, false);
        else
            AlphaTest(true, mode == TEST_EQUAL ? D3DCMP_EQUAL : D3DCMP_GREATER, AlphaRef());
        break;
    case BLEND:
        Blending(true, D3DBLENDOP_ADD, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
        // Pixels with alpha 0 would not change the picture, so the test drops them.
        AlphaTest(true, D3DCMP_GREATER, 0);
        break;
    case ADD:
        Blending(true, D3DBLENDOP_ADD, D3DBLEND_ONE, D3DBLEND_INVSRCCOLOR);
        AlphaTest(true, D3DCMP_GREATER, 0);
        break;
    case SUB:
        // Destination minus source: 0.2 drawn over 0.7 leaves 0.5.
        Blending(true, D3DBLENDOP_REVSUBTRACT, D3DBLEND_ONE, D3DBLEND_ONE);
        AlphaTest(true, D3DCMP_GREATER, 0);
        break;
    case MOD2X:
        // Source * destination is added twice, giving 2 * source * destination. A source of 0.5
        // leaves the picture as it is, darker values darken and brighter ones brighten.
        Blending(true, D3DBLENDOP_ADD, D3DBLEND_DESTCOLOR, D3DBLEND_SRCCOLOR);
        AlphaTest(false, D3DCMP_GREATER, 0);
        break;
    default:
        break;
    }
}

// Writes two rows from c7 on, the registers SetupPrimitiveBlock also fills with the texture
// transform.
void eMaterial::SetupUVTransform(const Matrix44& m) { xInternal::TransposedRows(7, m, 2); }

void eMaterial::SetupWorldTransform(const Matrix34& m) { xInternal::TransposedRows(13, m); }

}  // namespace xRender::xMaterial
