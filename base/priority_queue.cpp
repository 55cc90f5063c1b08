/*
 * Turns a heap fault into an xDebug::Error call, with a place and text of its own for each fault.
 */
#include "base/priority_queue.h"

#include "base/debug.h"

namespace xPriorityQueue {
namespace {

constexpr char kFile[] = "queue_priority";
constexpr xDebug::eWhere kAllocation{kFile, 61};
constexpr xDebug::eWhere kPastEnd{kFile, 112};
constexpr xDebug::eWhere kNotInHeap{kFile, 117};

}  // namespace

void Report(eFault fault)
{
    switch (fault) {
    case eFault::Allocation:
        xDebug::Error(kAllocation, "bad memory allocation for PQ");
    case eFault::PastEnd:
        xDebug::Error(kPastEnd, "Attempting to update past end of heap!");
    case eFault::NotInHeap:
        // Leaves the switch for the Error below, which a value outside the enumeration reaches
        // too.
        break;
    }
    xDebug::Error(kNotInHeap, "WARNING: Attempting to update object not in heap!");
}

}  // namespace xPriorityQueue
