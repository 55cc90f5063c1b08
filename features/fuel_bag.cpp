// The fuel bag: its block, its limits and the announcement of its changes.
#include "features/fuel_bag.h"

#include <algorithm>

#include "features/chassis.h"
#include "features/chassis_types.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {

// Keeps a vehicle's fuel within its capacity and reports changes. Load(amount) and Unload both set
// the level through Remain(value), the one place that clamps and announces, and it announces even
// when the level stays the same.
eFuelBag::eFuelBag(const eFuelBag& other) = default;
eFuelBag& eFuelBag::operator=(const eFuelBag& other) = default;
eFuelBag::~eFuelBag() = default;

void eFuelBag::Load(xIo::xSdl::eReader& reader)
{
    for (xIo::xSdl::eReaderIterator it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("fuel")) {
            // The block's list replaces the earlier fuels and does not add to them.
            fuel_.clear();
            ::Load(reader, fuel_, nullptr);
        } else if (it.IsKey("volume")) {
            it >> maximum_;
        } else if (it.IsKey("remain")) {
            it >> remain_;
        } else if (it.IsKey("rate")) {
            it >> rate_;
            // Turns the rate per thousand metres into one per metre: 2 becomes 0.002.
            rate_ *= 0.001f;
        }
    }
}

void eFuelBag::Store(xIo::xSdl::eWriter& writer, const eFuelBag* prototype) const
{
    if (!Using() || (prototype && prototype->remain_ == remain_))
        return;
    const auto block = writer["fuelbag"];
    writer["remain"] << remain_;
}

float eFuelBag::Remain(float value)
{
    // Not a number counts as empty; a capacity below 0 holds nothing.
    remain_ = value > 0 ? std::max(0.0f, std::min(value, maximum_)) : 0.0f;
    Changed();
    return remain_;
}

float eFuelBag::Load(float amount)
{
    const float before = remain_;
    // The difference of levels is answered, so the result reflects the clamping in Remain.
    return Remain(remain_ + std::min(amount, maximum_ - remain_)) - before;
}

float eFuelBag::Unload(float amount)
{
    const float before = remain_;
    // With 40 left, a request for 50 takes min(50, 40) = 40 and leaves 0.
    return before - Remain(remain_ - std::min(amount, remain_));
}

void eFuelBag::Changed() const
{
    // A bag without a chassis, or whose chassis has no entity, changes silently.
    if (owner_ && owner_->Owner())
        NC_EntityChanged(EntityChangeFuel()).Send(owner_->Owner());
}

}  // namespace xEntity
