// The frame's sprite batches and their drawing into the sprite mesh pool.
#include "render/sprite/sprite_batch.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/matrix34.h"
#include "render/context/primitive.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_mesh.h"

namespace xRender::xSprite {
namespace {

struct eFrameBatch {
    const eBatch* batch;
    std::vector<const void*> items;
};

// The batches of the frame under way, hidden here.
std::vector<eFrameBatch> frame;

// Writes count items from first as one primitive; false when the pool has
// no room.
bool DrawRun(const eBatch& batch, const void* const* first, int count)
{
    eVertex* room = MeshAlloc(count);
    if (!room)
        return false;
    std::unique_ptr<ePrimitive> primitive(new ePrimitive);
    if (batch.sprite)
        batch.sprite->PrepareOperation(*primitive, batch.layer, Matrix34::ID);
    else
        primitive->layer = batch.layer;
    eVertex* out = room;
    for (int i = 0; i < count; ++i) {
        eVertex* const before = out;
        batch.Fill(out, first[i]);
        // A fill must write exactly its four vertices.
        out = before + 4;
    }
    MeshEnd(primitive.release(), count, true);
    return true;
}

}  // namespace

int eBatch::Start(int count) const { return count; }

void eBatch::End() const {}

eBatch::~eBatch() = default;

void AddBatching(const eBatch* batch, const void* item)
{
    if (!batch)
        return;
    auto found = std::find_if(frame.begin(), frame.end(), [&](const eFrameBatch& b) { return b.batch == batch; });
    if (found == frame.end())
        found = frame.insert(frame.end(), eFrameBatch{batch, {}});
    found->items.push_back(item);
}

void BatchingPaint()
{
    // Taken first, so that a fill adding items starts the next frame.
    std::vector<eFrameBatch> batches;
    batches.swap(frame);
    for (const eFrameBatch& entry : batches) {
        const eBatch& batch = *entry.batch;
        const int count = std::clamp(batch.Start(int(entry.items.size())), 0, int(entry.items.size()));
        for (int done = 0; done < count;) {
            const int run = std::min(count - done, MeshMaxSize());
            if (!DrawRun(batch, entry.items.data() + done, run))
                break;
            done += run;
        }
        batch.End();
    }
}

}  // namespace xRender::xSprite
