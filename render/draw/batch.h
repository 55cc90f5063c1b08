#pragma once
// A batch: one kind of picture drawn many times, whose items are handed to
// it in chunks (by the sprite batching, sprite_batch.h, or in depth order
// by the sorting stripe, sorting_stripe.h). Start says how many items of a
// chunk it takes, Add receives each, End draws them.
//
//     struct eDots : xRender::eBatch {
//         int Start(int count) const override { return std::min(count, 64); }
//         void Add(const void* dot) const override { ...write it... }
//         void End() const override { ...draw... }
//     };
//     dots.stripeType = dotStripe.Value();     // a registered stripe type
#include <cstdint>

#include "base/extensible_enum.h"
#include "render/render_api.h"

namespace xRender {

// The family of batch kinds (the sprite batching groups by it) and the
// family of stripe types (the sorting stripe flushes in its order); both
// count from 0 as libraries register members at load.
class eBatch;
struct DBT_SORTING_STRIPE;

}  // namespace xRender

EXTENSIBLE_ENUM_DECLARE(RENDER_API, xRender::eBatch, 0);
EXTENSIBLE_ENUM_DECLARE(RENDER_API, xRender::DBT_SORTING_STRIPE, 0);

namespace xRender {

class RENDER_API eBatch {
public:
    eBatch() = default;
    eBatch(const eBatch&) = default;
    eBatch& operator=(const eBatch&) = default;

    // Prepares for up to count items; how many it takes now, at most
    // count (0: none).
    virtual int Start(int count) const = 0;
    // Receives one item.
    virtual void Add(const void* data) const = 0;
    // Draws what it received since Start.
    virtual void End() const = 0;
    virtual ~eBatch();

    // The stripe type the sorting stripe files its items under; negative:
    // the batch takes no part in it.
    int32_t stripeType = -1;
};

}  // namespace xRender
