#pragma once
// A counting semaphore: acquire waits until the count is above zero and takes
// one; release adds to the count and wakes as many waiters.
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/platform_api.h"

namespace xPlatform {

class PLATFORM_API eSemaphore {
public:
    explicit eSemaphore(int64_t initial = 0, int64_t maximum = 0x7FFFFFFF);
    eSemaphore(const eSemaphore&) = delete;
    eSemaphore& operator=(const eSemaphore&) = delete;

    void Acquire();
    // Takes one when the count is above zero; false, and nothing taken, when
    // it is zero.
    bool TryAcquire();
    // Waits at most the given milliseconds for a count to take; false when
    // none came in that time.
    bool AcquireFor(uint32_t milliseconds);
    // Adds count (at most up to the maximum); false when it would exceed it,
    // in which case nothing is added.
    bool Release(int64_t count = 1);

private:
    std::mutex mutex_;
    std::condition_variable available_;
    int64_t count_;
    int64_t maximum_;
};

} // namespace xPlatform
