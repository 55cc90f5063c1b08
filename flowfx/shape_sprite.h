#pragma once
// "shape.sprite": each particle a textured quad of a render sprite, queued
// with the render library once per target (scene, glow, refraction); the
// library groups the queued particles of every sprite shape by layer and
// texture and has each batch write its particles' vertices. A sprite whose
// texture lies in the bitmap group of its blend mode is depth-sorted with
// every other such sprite instead.
//
//     { "shape.sprite" {sprite {...}} {blend_mode ADD} {orientation trace} {target scene glow} }
#include <cstdint>

#include "base/color.h"
#include "flowfx/shape.h"
#include "geometry/matrix34.h"
#include "render/sprite/sprite_batch.h"

namespace xParticleFlow {

// How a shape's quads are placed, and the frame value its last particle
// took (shared by the shape's targets).
struct eOrientation {
    enum eMode : int32_t { billboard, trace, axisX, axisY, axisZ, horizontal };
    int32_t mode = billboard;
    float frame = 0;
};

// One target of a sprite shape; off while it has no orientation block.
class FLOWFX_API eSpriteBatch : public xRender::xSprite::eBatch {
public:
    eSpriteBatch();
    // Writes the particle's four vertices at the batch buffer.
    void Add(const void* item) const override;
    // Fog of war on the group's primitive when the scene has fog.
    void PrimitiveHook(xRender::ePrimitive& primitive) const override;

    eOrientation* orientation = nullptr;
};

class FLOWFX_API eShapeSprite : public eShape, public eSpriteBatch {
public:
    eShapeSprite();
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "shape.sprite"; }
    // The keys "sprite", "layer", "target", "orientation", "blend_mode" and
    // "center_axis"; "%1%: No sprite specified" without a sprite.
    void Load(xIo::xSdl::eReader& reader) override;
    // Queues the particle with each target that is on.
    void Paint(eParticle& particle) override;

    const eSpriteBatch& Glow() const { return glow_; }
    const eSpriteBatch& Refraction() const { return refraction_; }
    const eOrientation& Orientation() const { return block_; }

private:
    void Finish(int32_t blendMode, bool layerGiven, bool centre);

    eOrientation block_;
    eSpriteBatch glow_;
    eSpriteBatch refraction_;
};

// The sprite colour for a particle of that world-bound opacity: all four
// channels scaled for ADD and MOD2X, only alpha otherwise.
FLOWFX_API eRGBAColor SpriteColour(eRGBAColor colour, uint16_t blendMode, uint8_t opacity);
// A quad of that width along the velocity (up when it has none), one
// twentieth of the width long, from the position.
FLOWFX_API void TraceMatrix(const Vec3& position, const Vec3& velocity, float width, Matrix34& out);
// Whether the frame value differs from the one cached, caching it.
FLOWFX_API bool FrameChanged(eOrientation& block, float frame);

}  // namespace xParticleFlow
