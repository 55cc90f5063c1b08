#pragma once
// The material kinds of the library, each registered by name: a second
// texture blended over the first ("blend"), bump and specular light
// ("bump"), reflection of an environment ("envmap"), a morph between two
// textures ("morph"), a multiplied light map ("multiply"), vertex colour
// without textures ("vertex_color") and the z pass ("zpass"). Two video
// options switch kinds off; they are then drawn as "simple".
//
//     eMaterial* m = xRender::xMaterial::Create("morph");
//     static_cast<xRender::xMaterial::eTwoTextureMorphMaterial*>(m)->k = 0.5f;
#include "io/sdl_iterator.h"
#include "loombase/options.h"
#include "render/material/material.h"
#include "render/render_api.h"

namespace xRender {

// The "video" options "bump" and "specular", both on at first.
class RENDER_API eOpBumpSpecular : public xOptions::eParameter {
public:
    eOpBumpSpecular() : eParameter("video") {}
    void RIX_Handle() override;
    bool bump = true;
    bool specular = true;
};
RENDER_API eOpBumpSpecular& BumpSpecularOption();

namespace xMaterial {

// The "video" option "environment", on at first.
class RENDER_API eOpEnvironment : public xOptions::eParameter {
public:
    eOpEnvironment() : eParameter("video") {}
    void RIX_Handle() override;
    bool environment = true;
};
RENDER_API eOpEnvironment& EnvironmentOption();

// Slot 1 over slot 0 in "twotex_ps" (TWO_TEX while slot 1 is there).
class RENDER_API eTwoTextureBlendMaterial : public eMaterial {
public:
    // A material of the class record given (the factory's).
    explicit eTwoTextureBlendMaterial(const eStaticInfo& info);
    // "diffuse1" into slot 1, then the base keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

protected:    void OnSetupPrimitive(ePrimitive& primitive) override;
    void OnRenderBegin(uint32_t flags) override;
    void OnRenderEnd(uint32_t flags) override;
    void OnPassBegin(int pass, const ePrimitive& primitive) override;
    const char* PSName() const override { return "twotex_ps"; }
    bool SecondPresent() const { return Bitmap(1) != nullptr || Surface(1) != nullptr; }
};

// Slot 0 to slot 1 by k (0: slot 0); the primitive carries 255 - 255 k.
class RENDER_API eTwoTextureMorphMaterial : public eTwoTextureBlendMaterial {
public:
    // A material of the class record given (the factory's).
    explicit eTwoTextureMorphMaterial(const eStaticInfo& info);
    uint32_t RIX_Handle() override;
    float k = 0;

protected:
    void OnSetupPrimitive(ePrimitive& primitive) override;
    void OnRenderBegin(uint32_t flags) override;
    void OnRenderEnd(uint32_t flags) override;
    void OnPassBegin(int pass, const ePrimitive& primitive) override;
    void OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags) override;
    bool UsedAsSimple() const override { return !SecondPresent(); }
};

// Slot 0 times slot 1 (a light map), doubled with "modulate2x".
class RENDER_API eTwoTextureMultiplyMaterial : public eTwoTextureBlendMaterial {
public:
    // A material of the class record given (the factory's).
    explicit eTwoTextureMultiplyMaterial(const eStaticInfo& info);
    // "diffuse1" into slot 1, "modulate2x" (a boolean), the base keys; a
    // description without "diffuse1" warns "diffuse1: bitmap was not
    // defined".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

protected:
    void OnSetupPrimitive(ePrimitive& primitive) override { eMaterial::OnSetupPrimitive(primitive); }
    void OnRenderBegin(uint32_t flags) override;
    void OnRenderEnd(uint32_t flags) override;
    void OnPassBegin(int pass, const ePrimitive& primitive) override;
    void OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags) override;
    bool UsedAsSimple() const override;
};

// Slot 1 the bump map, slot 2 the specular map; the specular colour's
// alpha byte is the glossiness.
class RENDER_API eBumpSpecularMaterial : public eMaterial {
public:
    // A material of the class record given (the factory's).
    explicit eBumpSpecularMaterial(const eStaticInfo& info);
    // "bump" into slot 1, "specular" into slot 2, "color" (an alpha of 0
    // read as 1), "bumpiness" (not below 0), the base keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base copy, the specular colour and the bumpiness.
    void MakeInstance(const eResource* source, unsigned long key) override;
    uint32_t RIX_Handle() override;
    // 0..100 shown, stored as a byte (value x 2.55, clamped).
    float Glossiness() const;
    void Glossiness(float value);
    eRGBAColor specularColor{0, 0, 0, 0};
    float bumpiness = 1;

protected:
    void OnTexturesChanged() override;
    void OnSetupPrimitive(ePrimitive& primitive) override;
    void OnRenderBegin(uint32_t flags) override;
    void OnRenderEnd(uint32_t flags) override;
    void OnPassBegin(int pass, const ePrimitive& primitive) override;
    bool UsedAsSimple() const override;
    const char* VSName() const override { return "bump_gloss/bump_gloss_vs"; }
    const char* PSName() const override { return "bump_gloss/bump_gloss_ps"; }

private:
    bool HasSlot(int n) const { return Bitmap(n) != nullptr || Surface(n) != nullptr; }
    void Specular(const eRGBAColor& light) const;
    // One light a pass below shader model 3.0, else three.
    static int LightsPerPass();
    // The colour of the local light that pass (1 on) draws.
    static eRGBAColor PassLightColor(int pass, const ePrimitive& primitive);
};

// Reflects slot 1, or the global environment map without one; slot 2
// masks the reflection.
class RENDER_API eEnvmapMaterial : public eMaterial {
public:
    // A material of the class record given (the factory's).
    explicit eEnvmapMaterial(const eStaticInfo& info);
    // "envmap" into slot 1, "mask" into slot 2, "amount", the base keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base copy and the amount.
    void MakeInstance(const eResource* source, unsigned long key) override;
    float amount = 1;

protected:
    void OnTexturesChanged() override;
    void OnSetupPrimitive(ePrimitive& primitive) override;
    void OnRenderBegin(uint32_t flags) override;
    void OnRenderEnd(uint32_t flags) override;
    void OnPassBegin(int pass, const ePrimitive& primitive) override;
    void OnShaderInit(xShader::eParams& params, uint32_t flags, uint8_t passFlags) override;
    bool UsedAsSimple() const override;
    const char* PSName() const override { return "envmap_ps"; }

private:
    const eTexture& Environment() const;
};

// Vertex colour, no texture and no alpha test.
class RENDER_API eMaterialVertexColor : public eMaterial {
public:
    // A material of the class record given (the factory's).
    explicit eMaterialVertexColor(const eStaticInfo& info);

protected:
    void OnSetupPrimitive(ePrimitive& primitive) override;
    void OnRenderBegin(uint32_t flags) override;
    void OnRenderEnd(uint32_t flags) override;
};

// The z pass: the base shaders, no device state of its own.
class RENDER_API eZPassMaterial : public eMaterial {
public:
    // A material of the class record given (the factory's).
    explicit eZPassMaterial(const eStaticInfo& info);

protected:
    void OnRenderBegin(uint32_t) override {}
    void OnRenderEnd(uint32_t) override {}
    void OnPassBegin(int, const ePrimitive&) override {}
    void OnPassEnd(int, const ePrimitive&) override {}
};

}  // namespace xMaterial
}  // namespace xRender
