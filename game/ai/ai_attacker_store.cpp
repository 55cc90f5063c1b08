// The attacker's stored form, its instance copy and its reflection.
#include "game/ai/ai_attacker.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_describe.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"

namespace Game {

// Carries the attacker's state through saving, loading and copying, and opens its place in the
// reflection. LoadIt takes one item per call and acts on the whole only at the closing one.
// Neither loading nor copying starts anything: the active flag is restored, and the quant
// subscription follows it.
void Attacker::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (xRix::SublevelBegin("angle params"))
        xRix::SublevelEnd();
}

void Attacker::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Attacker*>(prototype);
    // A prototype of another type, or none, leaves the attacker's own fields as they are.
    if (!source)
        return;
    status_ = source->status_;
    target_ = source->target_.Get();
    lockState = source->lockState;
    pointLevel_ = source->pointLevel_;
    pointIndex_ = source->pointIndex_;
    // Only the flag is copied; the quant is subscribed when the owner is set, in OnNotify.
    isActive_ = source->isActive_;
}

void Attacker::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        // Waits for the closing item because the active flag may come anywhere among the keys.
        Utility::SetQuantNotify(this, isActive_);
        return;
    }
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("status")) {
        item >> status_;
    } else if (item.IsKey("targetentity")) {
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
    } else if (item.IsKey("locked")) {
        bool locked = false;
        item >> locked;
        // The older yes-or-no form touches bit 0 alone: over a lockState of 2, true gives 3 and
        // false gives 2. The newer key replaces the whole word.
        lockState = locked ? (lockState | kTaskLock) : (lockState & ~kTaskLock);
    } else if (item.IsKey("lockstate")) {
        item >> lockState;
    } else if (item.IsKey("alignment")) {
        item >> alignment_;
    } else if (item.IsKey("point_level")) {
        item >> pointLevel_;
    } else if (item.IsKey("point_index")) {
        item >> pointIndex_;
    } else if (item.IsKey("is_active") || item.IsKey("active")) {
        item >> isActive_;
    } else {
        // "has_active_action", "is_wait_for_animation_end", "angleparams",
        // "distanceparams", "targetpoint", "buildingattackpoint" and
        // "targettype" of older saves, and what is not ours.
        SkipItem(item);
    }
}

void Attacker::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    writer["status"] << status_;
    // An inactive attacker has no target or point worth keeping, so a load leaves those fields as
    // they were. A field added here needs its key in LoadIt too.
    if (isActive_) {
        writer["alignment"] << alignment_;
        writer["point_level"] << pointLevel_;
        writer["point_index"] << pointIndex_;
        writer["is_active"] << isActive_;
        Utility::StoreEntity(writer, "targetentity", target_.Get());
    }
    if (lockState != 0)
        writer["lockstate"] << lockState;
}

}  // namespace Game
