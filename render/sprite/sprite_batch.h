#pragma once
// Sprite batching: many small pictures of one sprite's texture written as
// few primitives. Owners derive a batch per kind of picture, whose Add
// writes an item's four vertices at eBatch::buffer; while a frame is
// painted they hand items over with AddBatching, and the context's
// "sprite.batching" operation groups them by kind, layer and texture and
// writes each group in chunks that fit one pool mesh.
//
//     class eMarks : public xRender::xSprite::eBatch {
//         void Add(const void* item) const override { ...write buffer[0..3]...; eBatch::Add(item); }
//     };
//     xRender::xSprite::AddBatching(&marks, &mark);   // while painting
#include <cstdint>
#include <vector>

#include "render/context/operation.h"
#include "render/context/operation_id.h"
#include "render/draw/batch.h"
#include "render/render_api.h"
#include "render/sprite/sprite_types.h"

namespace xRender {
class ePrimitive;
}

namespace xRender::xSprite {

class eSprite;

class RENDER_API eBatch : public xRender::eBatch {
public:
    // The kind (a value of eEnum<xRender::eBatch>), the sprite whose
    // material the items use (its reference is taken; null for none) and
    // the layer.
    eBatch(int kind, eSprite* sprite, const eLayerId& layer);
    // Copies hold their own reference to the sprite.
    eBatch(const eBatch& other);
    eBatch& operator=(const eBatch& other);

    // Room in the sprite mesh pool for up to count items (at most one
    // mesh) at buffer; how many fit, 0 when the pool has none.
    int Start(int count) const override;
    // Writes the item at buffer; this base only moves buffer past the four
    // vertices.
    void Add(const void*) const override { buffer += 4; }
    // The primitive of the items written since Start, queued in the layer.
    void End() const override;
    // Releases the sprite.
    ~eBatch() override;
    // Adjusts each primitive before the material prepares it.
    virtual void PrimitiveHook(ePrimitive& primitive) const;

    int kind;
    eSprite* sprite;
    eLayerId layer;
    // The depth of each primitive; Start sets it to 1.
    mutable float depth = 1;

    // Where the current item's four vertices go; items move it on.
    static eVertex* buffer;

private:
    friend class eBatching;
    // The group the batch joined in the frame under way of one batching,
    // so that its later items skip the search.
    mutable const void* groupOwner_ = nullptr;
    mutable uint32_t groupFrame_ = 0;
    mutable uint32_t group_ = 0;
};

// Queues the item for this frame's "sprite.batching" of the current
// context; nothing without a context or with that operation missing or
// disabled. The item must live until the operation has run.
RENDER_API void AddBatching(const eBatch* batch, const void* item);

// The "sprite.batching" operation: the frame's items in groups of one
// kind, layer and texture, written group by group when it is processed.
class RENDER_API eBatching : public eOperation {
public:
    eBatching();
    ~eBatching() override;
    eOperationDescription& IR_Info() const override { return description; }
    void Process() override;

    void Add(const eBatch* batch, const void* item);

    static eOperation* Make() { return new eBatching; }
    static eOperationDescription description;

private:
    struct eItem {
        const eBatch* batch;
        const void* data;
    };
    // What a group's items share: kind, layer and texture surface.
    struct eKey {
        int kind;
        int32_t layer;
        const void* surface;
        bool operator==(const eKey&) const = default;
    };
    static eKey KeyOf(const eBatch& batch);
    // The group of the key in the frame under way, made when missing.
    uint32_t GroupOf(const eKey& key);
    // Add, inlined where AddBatching hands items over.
    friend void AddBatching(const eBatch* batch, const void* item);
    void Queue(const eBatch* batch, const void* item);

    // A group's items in their order; its storage stays for later frames.
    struct eGroup {
        eKey key;
        std::vector<eItem> items;
    };
    // The frame's groups in the order of their first items; those past
    // filled_ are empty. Process writes them after swapping in the spare
    // set, so that groups made meanwhile start afresh.
    std::vector<eGroup> groups_;
    std::vector<eGroup> spare_;
    size_t filled_ = 0;
    // Open addressing from a key's hash to its group, a slot counting only
    // when stamped with the frame under way (so a new frame empties it).
    struct eSlot {
        uint32_t frame = 0;
        uint32_t group = 0;
    };
    std::vector<eSlot> slots_;
    // The number of the frame under way.
    uint32_t frame_;
};

}  // namespace xRender::xSprite
