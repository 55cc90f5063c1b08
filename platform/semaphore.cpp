/*
 * Counts permits under one mutex, with a condition variable for threads that find none; Release
 * raises the count first and then wakes them.
 */
#include "platform/semaphore.h"

#include <chrono>

namespace xPlatform {

eSemaphore::eSemaphore(int64_t initial, int64_t maximum) : count_(initial), maximum_(maximum) {}

void eSemaphore::Acquire()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The count is tested again under the mutex after each wake, so a spurious wake takes nothing.
    available_.wait(lock, [this] { return count_ > 0; });
    --count_;
}

bool eSemaphore::TryAcquire()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (count_ <= 0)
        return false;
    --count_;
    return true;
}

bool eSemaphore::AcquireFor(uint32_t milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!available_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return count_ > 0; }))
        return false;
    --count_;
    return true;
}

bool eSemaphore::Release(int64_t count)
{
    if (count <= 0)
        return count == 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Comparing with the room left avoids overflowing the sum: with 3 of 5, releasing 3 fails.
        if (count > maximum_ - count_)
            return false;
        count_ += count;
    }
    if (count == 1)
        available_.notify_one();
    else
        available_.notify_all();
    return true;
}

} // namespace xPlatform
