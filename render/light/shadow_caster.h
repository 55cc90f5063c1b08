#pragma once
// The shadow map's casters and receivers: the caster layer "shadowcaster"
// that collects copies of the casting primitives each frame and draws them
// from the main light into the map, and the tests the painting code asks.
//
//     if (xRender::xShadow::type > 0 && xRender::xShadow::xSingle::Receiver(*p))
//         ...;                                    // mark "@shadow_type"
//     xRender::xShadow::xSingle::AddPrimitive(p);   // a copy casts
#include <cstdint>
#include <vector>

#include "render/context/layer.h"
#include "render/render_api.h"

namespace xRender {

class ePrimitive;

class RENDER_API eLayerShadowCaster : public eLayer {
public:
    // Bits of a caster's sort key besides the geometry type (bits 0-15).
    enum : uint32_t {
        K_BOUNDARY_HAZE = 1u << 16,
        K_OPAQUE = 1u << 17,
        K_NOT_SMOOTH = 1u << 25,
    };
    struct eCaster {
        ePrimitive* primitive;  // owned
        uint32_t key;
    };

    explicit eLayerShadowCaster(eLayerDescription& description);
    ~eLayerShadowCaster() override;

    // Takes the copy over.
    void Append(ePrimitive* primitive, uint32_t key) { casters_.push_back({primitive, key}); }
    const std::vector<eCaster>& Casters() const { return casters_; }

    // Shadows are on and the context's "groundshadow" layer is enabled.
    bool NeedRender() const override;
    // Places the map, then draws the casters into it.
    void Render() override;
    // Frees the casters.
    void Clear() override;
    void PostProcess() override {}
    // The frame's set-up: the shadow camera along the main light, the fit
    // and the receivers' matrix; nothing moves without casters.
    void Prepare();

private:
    void DrawCasters();

    std::vector<eCaster> casters_;
    bool render_ = true;
};

namespace xShadow::xSingle {

// The primitive receives the map's shadow: receiver bit, a receiving layer
// (or a cross map) and a colour-factor alpha above 50.
RENDER_API bool Receiver(const ePrimitive& primitive);
// Queues a copy of a casting primitive in the current context's caster
// layer; without such a layer nothing is queued.
RENDER_API void AddPrimitive(const ePrimitive* primitive);
// Hands the poly meshes' caster and receiver hooks to the two above.
RENDER_API bool FillPrimitiveTargets();

}  // namespace xShadow::xSingle
}  // namespace xRender
