/*
 * Checks the counting semaphore across threads and at its edges: one release serving several
 * waiters, a release past the maximum, and acquires that give up.
 */
#include "platform/semaphore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(Semaphore, OneReleaseOfManyWakesEveryWaiter)
{
    // Repeated because the release may land before or after the waiters block; both orders must
    // let all four through.
    for (int round = 0; round < 50; ++round) {
        xPlatform::eSemaphore semaphore;
        std::atomic<int> passed{0};
        std::vector<std::thread> waiters;
        for (int i = 0; i < 4; ++i)
            waiters.emplace_back([&] {
                semaphore.Acquire();
                ++passed;
            });
        EXPECT_TRUE(semaphore.Release(4));
        for (std::thread& waiter : waiters)
            waiter.join();
        EXPECT_EQ(passed.load(), 4);
    }
}

TEST(Semaphore, ReleaseBeyondTheMaximumAddsNothing)
{
    xPlatform::eSemaphore semaphore(0, 2);
    EXPECT_TRUE(semaphore.Release(2));
    // 2 + 1 would exceed the maximum of 2, so the count stays 2; taking one makes room for the
    // later release.
    EXPECT_FALSE(semaphore.Release(1));
    semaphore.Acquire();
    EXPECT_TRUE(semaphore.Release(1));
}

} // namespace

namespace {

// Neither form waits for a count that never comes, and neither takes more
// than there is.
TEST(Semaphore, TryAndBoundedAcquireTakeOnlyWhatIsThere)
{
    xPlatform::eSemaphore semaphore(1);
    EXPECT_TRUE(semaphore.TryAcquire());
    EXPECT_FALSE(semaphore.TryAcquire());
    EXPECT_FALSE(semaphore.AcquireFor(0));
    EXPECT_FALSE(semaphore.AcquireFor(5));
    std::thread releaser([&] { semaphore.Release(); });
    // The bound is generous, as the releasing thread may start late.
    EXPECT_TRUE(semaphore.AcquireFor(60000));
    releaser.join();
    EXPECT_FALSE(semaphore.TryAcquire());
}

} // namespace
