/*
 * Drives the value lock and the reader-writer lock from several threads and checks who gets in and
 * when. In the ordering tests a thread raises a flag just before it asks for the lock; the main
 * thread waits for that flag, then sleeps a little so that the request has time to block. The
 * order of entry is read from a log with a mutex of its own, while the load tests count in the
 * guarded value or in atomics. Threads are joined before the final results are compared.
 */
#include "base/critical.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "base/string.h"

namespace {

using namespace std::chrono_literals;

// Waits until the condition holds, for at most five seconds.
template <class F>
bool Eventually(F condition)
{
    // The steady clock is not moved by changes of the system time. The condition is tested before
    // the deadline, so one that already holds returns true without a sleep.
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Remembers the order in which threads got the lock.
class eLog {
public:
    void Add(const char* entry)
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    }
    // Returns a copy made under the mutex, so a test can compare it while other threads may still
    // be adding.
    strings Entries()
    {
        std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    std::mutex mutex_;
    strings entries_;
};

TEST(CriticalResource, TheValueIsReachableOnlyWhileLocked)
{
    eCriticalResource<int> counter(5);
    EXPECT_EQ(counter.Get(), nullptr);
    // The same thread locks twice, so the lock has to nest; the value must be out of reach again
    // once both holds are released.
    counter.Lock();
    counter.Lock();
    ASSERT_NE(counter.Get(), nullptr);
    EXPECT_EQ(*counter.Get(), 5);
    counter.Unlock();
    counter.Unlock();
    EXPECT_EQ(counter.Get(), nullptr);

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                counter.Lock();
                // A plain increment of an int: two threads inside at once could lose an update.
                ++*counter.Get();
                counter.Unlock();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    counter.Lock();
    // The starting 5 plus 4 threads times 1000 increments gives 4005.
    EXPECT_EQ(*counter.Get(), 4005);
    counter.Unlock();
}

// Two readers hold the lock; a writer waits, and so does a reader that asks
// after it; the writer runs once both readers are done, then the reader.
TEST(CriticalGuard, AWaitingWriterGoesBeforeLaterReaders)
{
    eCriticalGuard guard;
    eLog log;
    std::atomic<bool> writerAsking{false}, readerAsking{false};
    guard.WaitForRead();
    guard.WaitForRead();

    std::thread writer([&] {
        writerAsking = true;
        guard.WaitForWrite();
        log.Add("writer");
        // The pause between the two entries gives a reader admitted too early the time to log
        // itself between them.
        std::this_thread::sleep_for(20ms);
        log.Add("writer done");
        guard.Done();
    });
    ASSERT_TRUE(Eventually([&] { return writerAsking.load(); }));
    // The flag shows just that the thread is about to ask; this pause lets it reach the wait
    // inside the guard, so that the reader really comes second.
    std::this_thread::sleep_for(50ms);

    std::thread reader([&] {
        readerAsking = true;
        guard.WaitForRead();
        log.Add("reader");
        guard.Done();
    });
    ASSERT_TRUE(Eventually([&] { return readerAsking.load(); }));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(log.Entries().empty());

    // One of the two read holds is still there, so the writer must go on waiting and the log stays
    // empty.
    guard.Done();
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(log.Entries().empty());
    guard.Done();
    writer.join();
    reader.join();
    EXPECT_EQ(log.Entries(), (strings{"writer", "writer done", "reader"}));
}

TEST(CriticalGuard, AWritersDoneAdmitsAllWaitingReadersTogether)
{
    eCriticalGuard guard;
    guard.WaitForWrite();
    std::atomic<int> asking{0}, inside{0}, mostInside{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            ++asking;
            guard.WaitForRead();
            ++inside;
            // Stay until all three are in.
            Eventually([&] { return inside.load() == 3; });
            int seen = inside.load();
            // On failure compare_exchange_weak loads the current maximum into most, so the loop
            // ends once the stored value is at least seen.
            for (int most = mostInside.load(); seen > most && !mostInside.compare_exchange_weak(most, seen);) {
            }
            guard.Done();
        });
    ASSERT_TRUE(Eventually([&] { return asking.load() == 3; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(inside.load(), 0);
    guard.Done();
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(mostInside.load(), 3);
}

TEST(CriticalGuard, ReleasedHoldsLeaveTheLockFree)
{
    eCriticalGuard guard;
    guard.Done(); // without a hold: nothing
    guard.WaitForWrite();
    guard.Done();
    guard.WaitForRead();
    guard.WaitForRead();
    guard.Done();
    guard.Done();
    // A read hold left over from above would block this call forever; the test succeeds by
    // reaching its end.
    guard.WaitForWrite();
    guard.Done();
    SUCCEED();
}

// Writers exclude everyone; readers exclude writers only.
TEST(CriticalGuard, ReadersAndWritersExcludeEachOtherUnderLoad)
{
    eCriticalGuard guard;
    std::atomic<int> readers{0}, writers{0}, faults{0}, sharedReads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                // Of 300 turns 75 write and 225 read; adding t shifts the writing turns, so that
                // the threads do not all write at the same step.
                if ((i + t) % 4 == 0) {
                    guard.WaitForWrite();
                    if (++writers != 1 || readers.load() != 0)
                        ++faults;
                    // Giving up the processor while holding the lock invites other threads to
                    // enter wrongly, which the counters would then show.
                    std::this_thread::yield();
                    --writers;
                } else {
                    guard.WaitForRead();
                    if (++readers > 1)
                        ++sharedReads;
                    if (writers.load() != 0)
                        ++faults;
                    std::this_thread::yield();
                    --readers;
                }
                guard.Done();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(faults.load(), 0);
}

} // namespace
