#pragma once
// The flag painter's records and its sprite batch: each record is one
// icon place with up to nine atlas frames (slots), each frame one quad.
#include <algorithm>
#include <array>
#include <cstdint>

#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "render/sprite/sprite_batch.h"

namespace Game::Flags::Internal {

// One place on the screen: the anchor and host points (world), the offset
// in screen pixels, the alpha and the frames of its slots.
struct PaintRecord {
    static constexpr uint8_t kEmpty = 0xFF;
    static constexpr int kSlots = 9;
    Vec3 anchor;
    Vec3 host;
    Vec2 offset;
    float alpha;
    std::array<uint8_t, kSlots> slots;
    // The slots from this one up are empty. Left unset by a plain
    // declaration, so that a frame's array of records costs nothing until
    // a record is made: make one value-initialised or set it in full.
    uint8_t top;

    void Set(size_t slot, uint8_t frame)
    {
        slots[slot] = frame;
        top = std::max(top, uint8_t(slot + 1));
    }
};

class FlagViewRender : public xRender::xSprite::eBatch {
public:
    // The atlas sprite (its reference is the batch's) on the layer.
    FlagViewRender(xRender::xSprite::eSprite* sprite, const xRender::eLayerId& layer);
    // The frame of the record's current slot as one quad at buffer.
    void Add(const void* record) const override;
    // The icons take the layer's colour factor.
    void PrimitiveHook(xRender::ePrimitive& primitive) const override;

    // The batch kind of the flag icons.
    static int Kind();

    float scale = 1.0f;
    // The slot Add draws, and whether the record has a marker in slot 1.
    mutable uint32_t slot = 0;
    mutable bool marker = false;
};

// The painter's batch made anew over the sprite (its reference is the
// batch's), as 13061 makes it over the atlas; tests give their own sprite.
void InstallBatch(xRender::xSprite::eSprite* sprite);

}  // namespace Game::Flags::Internal
