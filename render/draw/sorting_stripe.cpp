// The sorting stripe: queuing with a depth key, the sort and the
// band-by-band hand-back.
#include "render/draw/sorting_stripe.h"

#include <algorithm>

#include "render/context/context.h"
#include "render/internal/render_settings.h"

namespace xRender {

namespace {

// A depth of 0 to 1 becomes a key of 0 to 65535, so 0.5 gives 32767 after truncation.
constexpr float kKeyScale = 65535.0f;

}  // namespace

void AddSortingStripe(const eBatch* batch, const void* data, const Vec3& position)
{
    eContext* context = eContext::Current();
    if (!batch || !context || batch->stripeType < 0)
        return;
    auto* stripe = static_cast<eSortingStripe*>(context->Find(eOperationId(&eSortingStripe::description)));
    if (stripe && !stripe->Disabled())
        stripe->Queue(batch, data, static_cast<int32_t>(position.z * kKeyScale));
}

void eSortingStripe::Queue(const eBatch* batch, const void* data, int32_t key)
{
    // The key range grows as items arrive, so Process can size its bands without a scan of its
    // own.
    minKey_ = std::min(minKey_, key);
    maxKey_ = std::max(maxKey_, key);
    items_.push_back({batch, data, key});
}

void eSortingStripe::Process()
{
    if (items_.empty())
        return;
    // Taken first: items that batches queue while they are handed theirs
    // wait for the next frame.
    std::vector<eStripeItem> items;
    items.swap(items_);
    const int32_t minKey = minKey_;
    const int32_t range = maxKey_ - minKey_;
    // Reset before any batch runs, so that items queued during the hand-back build the next range
    // from scratch.
    minKey_ = 65536;
    maxKey_ = 0;
    std::sort(items.begin(), items.end(), [](const eStripeItem& a, const eStripeItem& b) { return a.key > b.key; });
    // Records that already exist are kept by the resize; their counts are zero here because Flush
    // zeroes them after each band.
    types_.resize(size_t(std::max(0, eEnum<DBT_SORTING_STRIPE, 0>::eDef::Get())));
    // With 4 bands and keys from 100 to 612 the scale is 1/128: key 100 falls in band 0, 356 in
    // band 2 and 612 in band 4. Equal keys leave a range of 0, which would divide by zero, so
    // everything shares band 0.
    const float scale = range == 0 ? 0.0f : float(xInternal::sortingStripeCount.Value()) / float(range);
    const auto band = [&](const eStripeItem& item) { return int32_t(float(item.key - minKey) * scale); };
    int32_t current = band(items.front());
    for (eStripeItem& item : items) {
        const int32_t b = band(item);
        if (b != current) {
            current = b;
            // The item opens the new band, so it is the exclusive end of the old one and must be
            // counted only after this call.
            Flush(&item);
        }
        // A type registered after the records were sized has none.
        const auto type = size_t(item.batch->stripeType);
        if (type >= types_.size())
            continue;
        eTypeRecord& record = types_[type];
        // The pointer stays valid because this local vector is not resized during the loop; new
        // items go to items_.
        if (record.count++ == 0)
            record.first = &item;
    }
    // No change of band follows the last item, so the final band is flushed here.
    Flush(items.data() + items.size());
    // The room stays for the next frame.
    items.clear();
    // If batches queued items meanwhile, items_ holds them and must not be swapped away.
    if (items_.empty())
        items_.swap(items);
}

void eSortingStripe::Flush(const eStripeItem* end)
{
    for (size_t type = 0; type < types_.size(); ++type) {
        eTypeRecord& record = types_[type];
        const auto same = [type](const eStripeItem* item) { return size_t(item->batch->stripeType) == type; };
        const eStripeItem* next = record.first;
        int32_t left = record.count;
        record.count = 0;
        while (left > 0) {
            // Items of other types lie between those of this one, since the band is ordered by key
            // alone.
            while (next < end && !same(next))
                ++next;
            if (next >= end)
                break;
            const eBatch* starter = next->batch;
            // Start is offered all that is left and answers how many it takes: with 10 left and
            // room for 4, the chunks are 4, 4 and 2. A result of zero or less ends this type for
            // the band.
            const int taken = std::min(starter->Start(left), left);
            if (taken <= 0)
                break;
            for (int i = 0; i < taken && next < end; ++next) {
                if (same(next)) {
                    next->batch->Add(next->data);
                    ++i;
                }
            }
            left -= taken;
            starter->End();
        }
    }
}

}  // namespace xRender
