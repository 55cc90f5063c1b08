#pragma once
// The material kind "water": a surface texture, animated bumps from a
// volume texture and a reflection, either of an environment map ("fake")
// or of the mirrored world drawn into the reflection target ("real").
// Without a reflection to show it draws as the simple material.
//
//     eMaterial* m = xRender::xMaterial::Create("water");
//     static_cast<xRender::xMaterial::eWaterMaterial*>(m)->period = 4.0f;
#include "base/color.h"
#include "io/sdl_iterator.h"
#include "render/material/material.h"
#include "render/render_api.h"

namespace xRender::xMaterial {

// Texture slots: 0 the surface, 1 its own environment map, 2 the bumps.
class RENDER_API eWaterMaterial : public eMaterial {
public:
    enum : int { SLOT_SIMPLE = 0, SLOT_ENVIRONMENT = 1, SLOT_BUMPVOLUME = 2 };

    // A material of the class record given (the factory's): three slots,
    // the global environment map until a description gives its own.
    explicit eWaterMaterial(const eStaticInfo& info);

    // "simple", "environment" and "bumpvolume" into their slots, the value
    // keys, then the base keys; the closing mark also asks for tangents.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base copy and the seven fields below.
    void MakeInstance(const eResource* source, unsigned long key) override;

    // The phase of the bump animation at t seconds: the fraction of t over
    // the period, 0 for a period that is not positive.
    static float Phase(float seconds, float period);

    float reflectionMin = 0.01f;
    float reflectionMax = 1.0f;
    float reflectionPower = 2.0f;
    eRGBAColor color = xColors::DGREEN;
    float specularPower = 0.0f;
    float period = 2.0f;  // seconds
    bool fakeReflection = false;

protected:
    void OnTexturesChanged() override;
    void OnSetupPrimitive(ePrimitive& primitive) override;
    void OnRenderBegin(uint32_t flags) override;
    void OnRenderEnd(uint32_t flags) override;
    void OnPassBegin(int pass, const ePrimitive& primitive) override;
    bool UsedAsSimple() const override;
    const char* VSName() const override { return "water/water_vs"; }
    const char* PSName() const override { return "water/water_ps"; }

private:
    bool HasSlot(int n) const { return Bitmap(n) != nullptr || Surface(n) != nullptr; }
    // The global environment map or slot 1.
    const eTexture& Environment() const;
    // Whether the surface reads the reflection target this frame.
    bool ReadsTarget() const;
    // The lights a pass carries.
    static int LightsPerPass();
};

}  // namespace xRender::xMaterial
