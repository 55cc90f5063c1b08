#pragma once
// The sorting stripe ("sorting.stripe"): batches of different kinds queue
// their items with a depth during the frame; when the operation runs, the
// items are sorted far to near and handed back to their batches band by
// band ("r_sortingStripeCount" depth bands), within a band type by type in
// chunks, so that kinds interleave roughly back to front and still batch.
//
//     sparks.stripeType = sparkStripe.Value();            // registered at load
//     xRender::AddSortingStripe(&sparks, &spark, Vec3(x, y, depth01));
//     ... the context's Process runs the stripe ...
#include <cstdint>
#include <vector>

#include "geometry/vec3.h"
#include "render/context/operation.h"
#include "render/draw/batch.h"
#include "render/render_api.h"

namespace xRender {

// Queues the item in the current context's stripe with the depth key
// trunc(position.z x 65535); nothing without a context, without the
// operation, with it disabled, or for a batch of a negative stripe type.
// Batch and data must live until the stripe has run.
RENDER_API void AddSortingStripe(const eBatch* batch, const void* data, const Vec3& position);

class RENDER_API eSortingStripe : public eOperation {
public:
    struct eStripeItem {
        const eBatch* batch;
        const void* data;
        int32_t key;
    };
    struct eTypeRecord {
        int32_t count = 0;
        eStripeItem* first = nullptr;
    };

    eOperationDescription& IR_Info() const override { return description; }
    // Sorts and hands back the frame's items; empties the queue.
    void Process() override;

    void Queue(const eBatch* batch, const void* data, int32_t key);

    static eOperation* Make() { return new eSortingStripe; }
    static eOperationDescription description;

private:
    // Hands the counted items of each type before end to their batches.
    void Flush(const eStripeItem* end);

    std::vector<eStripeItem> items_;
    std::vector<eTypeRecord> types_;
    int32_t minKey_ = 65536;
    int32_t maxKey_ = 0;
};

}  // namespace xRender
