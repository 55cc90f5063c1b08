#pragma once
// A material says how a primitive is drawn: the textures bound, the
// blending and alpha test, and the device state set around each pass.
// Every primitive carries one. The layer that draws a run of primitives
// calls RenderBegin once for the run, PassBegin and PassEnd around each
// pass of each primitive, and RenderEnd after the run; material kinds
// override the On* hooks and may call the base ones.
//
//     xRender::xMaterial::eMaterial* m = xRender::xMaterial::Create("simple");
//     m->BlendMode(xRender::xMaterial::BLEND);
//     m->Texture(xRender::eTexture(surface), 0);
//     primitive->Material(m, false);
//     ReleaseReference(m);   // the primitive keeps its own
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "loombase/resource.h"
#include "render/material/material_params.h"
#include "render/material/shader.h"
#include "render/render_api.h"
#include "render/surface/texture.h"

namespace xRender {

class ePrimitive;
struct eShader;
class eSurface;

namespace xBitmap {
class eBitmap;
}

namespace xMaterial {

class eStaticInfo;

// The keywords of a material's "blend" key, in their three bits. A value
// above MOD2X changes no blend state.
enum eBlendMode : uint16_t { NONE = 0, TEST_EQUAL = 1, TEST = 2, BLEND = 3, ADD = 4, SUB = 5, MOD2X = 6 };

class RENDER_API eMaterial : public eResourceShared {
public:
    // A material of the "simple" class: one empty texture slot, filtering
    // on, alpha reference 127, the slot's texture transform in use.
    eMaterial();
    ~eMaterial() override;

    // The registry record of the material's class.
    virtual const eStaticInfo& IR_Info() const;

    // Assigns the slot (the vector grows to hold it) and marks the
    // textures unloaded. A negative slot is an error.
    void Texture(const eTexture& texture, int slot);
    int TexCount() const { return static_cast<int>(textures_.size()); }
    // The slot's bitmap or surface; null when n is out of range.
    xBitmap::eBitmap* Bitmap(int n) const;
    eSurface* Surface(int n) const
    {
        return n >= 0 && n < TexCount() ? textures_[static_cast<size_t>(n)].Surface() : nullptr;
    }
    // Slot 0's texture transform while NeedUVTM is set, else the identity.
    const Matrix44& UVTM() const;
    // Loads the slots' bitmaps unless loaded already: true when it did.
    bool LoadTextures();
    // Marks the textures loaded and loads the bitmap of every slot.
    void _LoadTextures();
    void UnloadTextures();

    uint16_t Flags() const { return flags_; }
    bool GlobalEnvmap() const { return (flags_ & kGlobalEnvmap) != 0; }
    bool TangentSpace() const { return (flags_ & kTangentSpace) != 0; }
    int ClassId() const { return flags_ & kClassId; }
    uint16_t BlendMode() const { return static_cast<uint16_t>(flags_ >> kBlendShift); }
    void BlendMode(uint16_t mode) { flags_ = static_cast<uint16_t>((flags_ & ~kBlendBits) | ((mode & 7) << kBlendShift)); }
    bool Filtering() const { return (flags_ & kFiltering) != 0; }
    void Filtering(bool on) { Flag(flags_, kFiltering, on); }
    bool WriteAlphaOnly() const { return (flags_ & kWriteAlphaOnly) != 0; }
    void WriteAlphaOnly(bool on) { Flag(flags_, kWriteAlphaOnly, on); }
    bool LuminosityGlow() const { return (flags_ & kLuminosityGlow) != 0; }
    void LuminosityGlow(bool on) { Flag(flags_, kLuminosityGlow, on); }
    // True as well for the blend modes that add light.
    bool NoLighting() const { return (flags_ & kNoLighting) != 0 || BlendLight(); }
    void NoLighting(bool on) { Flag(flags_, kNoLighting, on); }
    uint8_t AlphaRef() const { return static_cast<uint8_t>(alpha_ & 0xFF); }
    void AlphaRef(int ref) { alpha_ = static_cast<uint16_t>((alpha_ & 0xFF00) | (ref & 0xFF)); }
    // The alpha reference and the switches kept beside it, without the
    // load and cache state.
    uint16_t AlphaWord() const
    {
        return static_cast<uint16_t>(alpha_ & ~(kTexturesLoaded | kEntryCached | kClassKnown | kBaseClass));
    }
    // Whether its textures were loaded since they last changed: loading
    // them again reads nothing.
    bool TexturesLoaded() const { return (alpha_ & kTexturesLoaded) != 0; }
    bool LinkedLight() const { return (alpha_ & kLinkedLight) != 0; }
    void LinkedLight(bool on) { Flag(alpha_, kLinkedLight, on); }
    bool NeedUVTM() const { return (alpha_ & kNeedUVTM) != 0; }
    void NeedUVTM(bool on) { Flag(alpha_, kNeedUVTM, on); }
    const eRGBAColor& Luminosity() const { return luminosity_; }
    void Luminosity(const eRGBAColor& color) { luminosity_ = color; }
    // The render flags the material adds to every primitive it draws.
    uint32_t Id() const { return id_; }
    void Id(uint32_t id) { id_ = id; }
    // The geometry field of Id (xRender::eGeometryType).
    int GeometryType() const;
    void GeometryType(int type);

    // One item of a description ("diffuse", "blend", "alpharef",
    // "luminosity", "luminosity_glow", "no_lighting"; a kind's own first);
    // the closing mark calls OnTexturesChanged.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // When the item is key: its bitmap description into the slot (a slot
    // holding one already warns "<key>: bitmap already loaded" and takes
    // the new one), true.
    bool LoadBitmapA(xIo::xSdl::eReaderIterator& item, int slot, const char* key);

    // This material an instance of the source (MakeInstanceLocal(source, 1)).
    void Create(const eMaterial* source) { MakeInstanceLocal(source, 1); }
    // The template's Id, flags word, linked light and texture transform
    // bits, luminosity and external parameters, and its slots as far as
    // both have them; the alpha reference stays 127.
    void MakeInstance(const eResource* source, unsigned long key) override { MakeInstanceLocal(source, key); }
    // A new default material of the same class.
    eResource* NewObject(unsigned long key) const override;

    // The groups of parameters the material shows to reflection.
    eExternalParams& ExternalParams() { return externalParams_; }
    const eExternalParams& ExternalParams() const { return externalParams_; }
    // The reflected parameters of the groups shown: "local_light" (the
    // linked light), "depend_on_wind" (while the geometry is simple or
    // wind-driven) and the level "luminosity" with "color" and "glow". The
    // change tags of what changed: EPC_GROUP_MESH for the wind and the
    // luminosity.
    virtual uint32_t RIX_Handle();

    bool Opaque() const { return BlendMode() == NONE; }
    bool BlendLight() const { return BlendMode() == ADD || BlendMode() == MOD2X; }
    bool BlendWithBackBuffer() const { return BlendMode() >= BLEND; }
    // Wrapped texture coordinates: false for sprites and decals.
    bool Tile() const;

    // Whether drawing it runs the base hooks alone: it is drawn as simple,
    // or it is of the base class itself. Known once it set up a primitive;
    // false before.
    bool BaseHooks() const { return (alpha_ & (kUsedAsSimple | kBaseClass)) != 0; }

    // The drawing protocol; while the kind reports UsedAsSimple these run
    // the base hooks instead of the kind's.
    void SetupPrimitive(ePrimitive& primitive);
    void RenderBegin(uint32_t flags);
    void RenderEnd(uint32_t flags);
    void PassBegin(int pass, const ePrimitive& primitive);
    void PassEnd(int pass, const ePrimitive& primitive);

    // The shader pair for the primitive's render flags and the pass flags,
    // built on first use (a pair whose build failed is tried again at the
    // next request). While drawn as simple, the pairs of "simple".
    const eShader& ShaderGet(const ePrimitive& primitive, uint8_t passFlags);
    // The pass flags of the pass (its lights, additive after the first)
    // and its shader pair bound.
    void ShaderSetup(const ePrimitive& primitive, int pass, int level);

    // What the base hooks' pass sets after the first pass's textures and
    // block: the alpha reference and shadow reception of the first pass or
    // the additive blend of the second, the shader set-up and the colour
    // factor. Calls nothing of the kind's.
    void PassStates(int pass, const ePrimitive& primitive);

    // Device blend and alpha-test state of the blend mode; forced, the
    // modes below BLEND blend.
    void SetupBlend(bool force) const;
    // The first pass's per-primitive state as one block: the texture
    // transform (UVTM), the placement, slot 0's texture and the
    // luminosity, each as SetupUVTransform, SetupWorldTransform, SetTexture
    // and pixel c13 would set it; parts equal to the last primitive's are
    // not sent again.
    void SetupPrimitiveBlock(const ePrimitive& primitive) const;
    // Whether the other material's block is this one's but for the
    // placement, bit for bit: the same texture transform, slot 0 texture
    // and luminosity.
    bool SameBlock(const eMaterial& other) const;
    // Vertex-shader constants c7-c8: the first two rows of the transposed
    // matrix.
    static void SetupUVTransform(const Matrix44& m);
    // Vertex-shader constants c13-c15: the transposed placement.
    static void SetupWorldTransform(const Matrix34& m);

protected:
    void MakeInstanceLocal(const eResource* source, unsigned long key);
    // The base keys.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    // For kinds: the class whose id the material carries.
    explicit eMaterial(const eStaticInfo& info);

    virtual void OnTexturesChanged() {}
    // The slot as it is; n must be below TexCount.
    const eTexture& Slot(int n) const { return textures_[static_cast<size_t>(n)]; }
    // A kind without texture slots.
    void NoTextures() { textures_.clear(); }
    void GlobalEnvmap(bool on) { Flag(flags_, kGlobalEnvmap, on); }
    void TangentSpace(bool on) { Flag(flags_, kTangentSpace, on); }
    virtual void OnSetupPrimitive(ePrimitive& primitive);
    virtual void OnRenderBegin(uint32_t flags);
    virtual void OnRenderEnd(uint32_t flags);
    virtual void OnPassBegin(int pass, const ePrimitive& primitive);
    virtual void OnPassEnd(int pass, const ePrimitive& primitive);
    virtual void OnShaderSetup(const ePrimitive& primitive, int pass, int level);
    // The defines of a variant: the render flags' and the pass flags',
    // then the shadow reception's in the first pass.
    virtual void OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags);
    // True when the kind is to be drawn as a "simple" material.
    virtual bool UsedAsSimple() const { return false; }
    virtual const char* VSName() const { return "simple_vs"; }
    virtual const char* PSName() const { return "simple_ps"; }
    // The shader level of a pass: 2 lights below shader model 3.0, else 3.
    static int PassLevel();

private:
    // Slot 0's texture, which the block sends; null for none.
    IDirect3DTexture9* BlockTexture() const;
    static constexpr uint16_t kClassId = 0x7F;
    static constexpr uint16_t kFiltering = 0x80;
    static constexpr uint16_t kGlobalEnvmap = 0x100;
    static constexpr uint16_t kTangentSpace = 0x200;
    static constexpr uint16_t kWriteAlphaOnly = 0x400;
    static constexpr uint16_t kLuminosityGlow = 0x800;
    static constexpr uint16_t kNoLighting = 0x1000;
    static constexpr int kBlendShift = 13;
    static constexpr uint16_t kBlendBits = 0xE000;
    static constexpr uint16_t kLinkedLight = 0x100;
    static constexpr uint16_t kNeedUVTM = 0x200;
    static constexpr uint16_t kTexturesLoaded = 0x400;
    static constexpr uint16_t kUsedAsSimple = 0x800;
    static constexpr uint16_t kEntryCached = 0x1000;
    static constexpr uint16_t kClassKnown = 0x2000;
    static constexpr uint16_t kBaseClass = 0x4000;

    static void Flag(uint16_t& word, uint16_t bit, bool on)
    {
        word = static_cast<uint16_t>(on ? word | bit : word & ~bit);
    }
    bool Simple() const { return (alpha_ & kUsedAsSimple) != 0; }

    const eStaticInfo* info_;
    // The shader-table entry of the last render flags, and the generation
    // of the table it was found in.
    std::pair<const uint32_t, std::vector<eShader>>* entry_ = nullptr;
    uint32_t entryGeneration_ = 0;
    eExternalParams externalParams_;
    std::vector<eTexture> textures_;
    eRGBAColor luminosity_ = xColors::BLACK;
    // The luminosity as four floats, for the colour they were made of.
    mutable eRGBAColor luminosityMadeOf_ = xColors::BLACK;
    mutable bool luminosityMade_ = false;
    mutable float luminosityFloats_[4] = {};
    uint32_t id_ = 0;
    uint16_t flags_;
    uint16_t alpha_ = 127 | kNeedUVTM;
};

}  // namespace xMaterial
}  // namespace xRender
