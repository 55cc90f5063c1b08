/*
 * Keeps the reservations of one object in a list, matched by the reserver's address alone; the
 * type serves only the messages. Capture adds, renews or removes entries and stamps them from the
 * quant clock. Longest compares those stamps.
 */
#include "loombase/shared_object.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "loombase/quant.h"

namespace {

constexpr const char* kSource = "shared_object";
constexpr int kStillReservedLine = 13;
constexpr int kNotReservedLine = 54;

}  // namespace

eSharedObject::~eSharedObject()
{
    // Names only the first remaining reserver. Its type information lasts for the whole program,
    // so this works even if the reserver is already destroyed.
    if (!reservers_.empty())
        xDebug::Warning(0, kSource, kStillReservedLine,
                        format("Shared object still reserved by %1%") % xDebug::TypeName(*reservers_.front().type));
}

void eSharedObject::Capture(const eReserver& reserver, bool capture)
{
    auto found = std::find_if(reservers_.begin(), reservers_.end(),
                              [&](const eInfo& info) { return info.object == reserver.object; });
    if (capture) {
        // A renewed entry keeps its place in the list, but its age starts again from 0.
        if (found != reservers_.end())
            found->stamp = eQuantImpl::current;
        else
            reservers_.push_back({reserver.object, reserver.type, eQuantImpl::current});
        return;
    }
    if (found == reservers_.end()) {
        xDebug::Warning(0, kSource, kNotReservedLine,
                        format("Unreserve failed: object not reserved by %1%") % xDebug::TypeName(*reserver.type));
        return;
    }
    reservers_.erase(found);
}

bool eSharedObject::Captured(void* object) const
{
    return std::any_of(reservers_.begin(), reservers_.end(),
                       [&](const eInfo& info) { return info.object == object; });
}

const eSharedObject::eInfo* eSharedObject::Longest() const
{
    // The age is the distance back from the current count on the wrapping
    // 32-bit clock.
    const eInfo* longest = nullptr;
    // Unsigned subtraction survives the wrap: a stamp of 4294967290 at count 10 is 16 quanta old.
    for (const eInfo& info : reservers_)
        if (!longest || eQuantImpl::current - info.stamp > eQuantImpl::current - longest->stamp)
            longest = &info;
    // Points into the list, so a later Capture may invalidate it.
    return longest;
}
