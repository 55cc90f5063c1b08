#pragma once
// Internal to the render library: the states the base hooks' first pass
// sets after a primitive's textures and block (the alpha reference, the
// light and shader set-up, the colour factor), kept on a tape for the
// inputs they are made of, so that a pass of the same inputs sets them
// from the tape instead of through the hooks. The inputs: the material's
// flags and alpha word (all the base hooks read of a material after its
// block: its textures, transform and luminosity go in the block), the
// primitive's render flags, global light, local lights, colour factor,
// pass count and layer. What
// else the set-up reads (the lights' descriptions, the shadow mode, the
// shader version, the shader tables) stays as it is for one layer's draw
// of its queue, which is all a tape is trusted for: Begin forgets every
// tape. A tape holds the calls' net result in the device's cache, so what
// the device held before does not matter; a stretch with a call the tape
// cannot stand for (a shader built, a raw device call) is not kept.
//
//     tapes.Begin();                               // a layer's draw
//     material->LoadTextures();
//     material->SetupPrimitiveBlock(primitive);
//     tapes.Set(*material, primitive);             // as material->PassStates(0, primitive)
#include <cstdint>
#include <memory>

#include "render/device/internal/state_tape.h"
#include "render/render_api.h"

namespace xRender {
class ePrimitive;
class eOperationDescription;
namespace xMaterial {
class eMaterial;
}
namespace xLight {
class eEffectives;
}
}  // namespace xRender

namespace xRender::xInternal {

class RENDER_API ePassTapes {
public:
    ePassTapes();
    ePassTapes(const ePassTapes&) = delete;
    ePassTapes& operator=(const ePassTapes&) = delete;

    // Forgets every tape.
    void Begin();
    // As material.PassStates(0, primitive) for a material of the base
    // hooks.
    void Set(xMaterial::eMaterial& material, const ePrimitive& primitive);
    // How many passes were set from a tape.
    uint32_t Played() const { return played_; }

private:
    struct eKey {
        const xLight::eEffectives* lights;
        const eOperationDescription* layer;
        uint32_t params;
        int32_t globalLight;
        uint32_t colorFactor;
        uint16_t materialFlags;
        uint16_t alphaWord;
        uint16_t passCount;
        bool operator==(const eKey&) const = default;
    };
    struct eSlot {
        eKey key;
        // The Begin it was made after; another is no tape.
        uint32_t made;
        eStateTape tape;
    };
    static constexpr uint32_t kSlots = 64;
    // A key's first slot; the next few are tried after it.
    static constexpr uint32_t kProbes = 4;

    std::unique_ptr<eSlot[]> slots_;
    uint32_t begun_ = 1;
    uint32_t played_ = 0;
};

}  // namespace xRender::xInternal
