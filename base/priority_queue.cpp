#include "base/priority_queue.h"

#include "base/debug.h"

namespace xPriorityQueue {
namespace {

constexpr char kFile[] = "queue_priority";
constexpr int kAllocationLine = 61;
constexpr int kPastEndLine = 112;
constexpr int kNotInHeapLine = 117;

}  // namespace

void Report(eFault fault)
{
    switch (fault) {
    case eFault::Allocation:
        xDebug::Error(kFile, kAllocationLine, "bad memory allocation for PQ");
    case eFault::PastEnd:
        xDebug::Error(kFile, kPastEndLine, "Attempting to update past end of heap!");
    case eFault::NotInHeap:
        break;
    }
    xDebug::Error(kFile, kNotInHeapLine, "WARNING: Attempting to update object not in heap!");
}

}  // namespace xPriorityQueue
