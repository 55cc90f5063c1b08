#pragma once
// Sprite batching: many small marks that share one sprite drawn as one
// batch. A batch kind names the sprite, the layer and the scale; items
// are added while the scene paints, and once a frame every batch writes
// four vertices per item into the sprite mesh pool and queues one
// primitive per run of items in its layer.
//
//     class eMarks : public xRender::xSprite::eBatch {
//         void Fill(xRender::xSprite::eVertex*& out, const void* item) const override;
//     };
//     xRender::xSprite::AddBatching(&marks, &mark);   // while painting
//     xRender::xSprite::BatchingPaint();              // once a frame
#include <cstdint>

#include "base/extensible_enum.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"
#include "render/sprite/sprite_types.h"

namespace xRender {
// The render batch enumeration: the kinds of batches, numbered at load.
struct eBatch;
}  // namespace xRender

EXTENSIBLE_ENUM_DECLARE(RENDER_API, xRender::eBatch, 0);

namespace xRender::xSprite {

class eSprite;

class RENDER_API eBatch {
public:
    // The kind's number, the sprite drawn (not held), its layer and scale.
    eBatch(int kind, eSprite* sprite, const eLayerId& layer, float scale)
        : kind(kind), sprite(sprite), layer(layer), scale(scale)
    {
    }
    eBatch(const eBatch&) = default;
    eBatch& operator=(const eBatch&) = default;

    // Before the items of a frame: how many of the count are drawn; all.
    virtual int Start(int count) const;
    // Writes the item's four vertices at out and moves out past them.
    virtual void Fill(eVertex*& out, const void* item) const = 0;
    // After the items of a frame.
    virtual void End() const;
    virtual ~eBatch();

    int kind;
    eSprite* sprite;
    eLayerId layer;
    float scale;
};

// Adds the item to the batch's items of this frame; the item must live
// until the frame's BatchingPaint.
RENDER_API void AddBatching(const eBatch* batch, const void* item);
// Draws and forgets every batch of the frame, in the order each was first
// added to.
RENDER_API void BatchingPaint();

}  // namespace xRender::xSprite
