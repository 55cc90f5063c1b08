/*
 * Checks the worker thread, which takes a function with a few bytes of data from a queue and runs
 * the tasks one after another. Gates hold the worker inside a task, so the tests can look at a
 * busy worker without relying on timing, and a journal records what ran. Whatever a task points to
 * has to outlive the worker, or at least the task's last use of it.
 */
#include <sched.h>

#include <atomic>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "qx_test_application.h"
#include "qx_theora/qx/qx_thread.h"

namespace {

using qxTest::RecordingTracer;
using qxTest::TestApplication;

// What the tasks of one test write, guarded.
struct Journal {
    std::mutex lock;
    std::vector<int> order;
};

// Passed to a task as raw bytes, so it must stay trivially copyable; the journal is only pointed
// to.
struct Entry {
    Journal* journal;
    int value;
};

void note(void* data)
{
    Entry entry;
    // The data comes out of a byte queue, so it is copied instead of being read through a cast
    // that would need alignment.
    std::memcpy(&entry, data, sizeof entry);
    std::lock_guard<std::mutex> guard(entry.journal->lock);
    entry.journal->order.push_back(entry.value);
}

// A task that waits until its gate opens, then says it is through.
struct Gate {
    std::promise<void> open;
    // Its initialiser uses open, so open has to stay declared before it.
    std::shared_future<void> opened = open.get_future().share();
    // Written by the worker and polled by the test, hence atomic.
    std::atomic<bool> through{false};
};

void wait(void* data)
{
    // The data is the pointer itself, not the gate, since a promise cannot be copied as bytes.
    Gate* gate;
    std::memcpy(&gate, data, sizeof gate);
    gate->opened.wait();
    gate->through = true;
}

TEST(QxThread, CapacityAndQueueSize)
{
    TestApplication application;
    // Without a positive capacity 64 is used: 64 * 12 + 8 = 776 bytes.
    for (int32_t capacity : {0, -5}) {
        qx::Thread thread(capacity);
        EXPECT_EQ(thread.capacity(), 64);
        EXPECT_EQ(thread.queueBufferSize(), 64 * 12 + 8);
    }
    qx::Thread small(3);
    EXPECT_EQ(small.queueBufferSize(), 3 * 12 + 8);
    unsigned char tooMuch[qx::Thread::maxTaskData + 4] = {};
    EXPECT_FALSE(small.queueTask(note, tooMuch, sizeof tooMuch));
    EXPECT_EQ(application.messages(), (std::vector<std::string>{"Wrong arguments"}));
}

TEST(QxThread, TasksRunInOrderAndDestructionRunsTheQueuedOnes)
{
    TestApplication application;
    // Journal and gate are declared outside the block, so they still exist while the worker's
    // destructor runs the queued tasks.
    Journal journal;
    Gate gate;
    {
        qx::Thread worker(64);
        Gate* pointer = &gate;
        ASSERT_TRUE(worker.queueTask(wait, &pointer, sizeof pointer));
        for (int i = 1; i <= 10; ++i) {
            // The entry ends with each pass, while its task runs later: the queue must have copied
            // the bytes.
            Entry entry{&journal, i};
            ASSERT_TRUE(worker.queueTask(note, &entry, sizeof entry));
        }
        // A queue of 64 tasks holds 27 of these records. The worker holds the
        // first task: the others still wait.
        EXPECT_TRUE(worker.isBusy(0));
        // Opened before the block ends, or the destructor would wait on a task that cannot finish.
        gate.open.set_value();
    }
    EXPECT_TRUE(gate.through);
    EXPECT_EQ(journal.order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(QxThread, AnIdleWorkerIsNotBusyAndTasksWithoutDataGetNull)
{
    TestApplication application;
    // Static because a lambda used as a plain function pointer cannot capture; it is reset for
    // repeated runs in one process.
    static std::atomic<int> nulls{0};
    nulls = 0;
    // A record of our function pointer and 16 bytes of data: 7 fit in the
    // queue of 16 tasks.
    qx::Thread worker(16);
    EXPECT_TRUE(worker.queueTask([](void* data) { nulls += data == nullptr ? 1 : 0; }, nullptr, 0));
    EXPECT_FALSE(worker.isBusy(60000));
    Journal journal;
    Entry entry{&journal, 7};
    EXPECT_TRUE(worker.queueTask(note, &entry, sizeof entry));
    EXPECT_FALSE(worker.isBusy(60000));
    // The worker is still alive here, so the journal is read under its lock.
    std::lock_guard<std::mutex> guard(journal.lock);
    EXPECT_EQ(journal.order, (std::vector<int>{7}));
    EXPECT_EQ(nulls, 1);
}

TEST(QxThread, AWorkerStuckInATaskIsLeftWithinTheStopWait)
{
    TestApplication application;
    RecordingTracer tracer;
    auto gate = std::make_shared<Gate>();
    {
        // The second argument limits the wait in the destructor, which gives up on the closed gate
        // and logs it.
        qx::Thread worker(4, 20);
        Gate* pointer = gate.get();
        ASSERT_TRUE(worker.queueTask(wait, &pointer, sizeof pointer));
    }
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].text, "Can't terminate thread");
    EXPECT_EQ(tracer.records[0].tag, "Qx");
    EXPECT_FALSE(gate->through);
    gate->open.set_value();
    // The abandoned worker still uses the gate, so the test may not drop it before the task is
    // through.
    while (!gate->through)
        std::this_thread::yield();
}

TEST(QxThread, BindingToAProcessor)
{
    TestApplication application;
    RecordingTracer tracer;
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int usable = 0;
    while (usable < 32 && !CPU_ISSET(usable, &allowed))
        ++usable;
    qx::Thread worker(4);
    if (usable < 32) {
        // A number 32 above a usable processor has to be accepted as well.
        EXPECT_TRUE(qx::Thread::_setThreadProcessor(&worker, usable + 32));
    }
    EXPECT_TRUE(application.reports.empty());
    // Looks from 31 downwards for a processor this process may not use; asking for it must fail
    // with 22, EINVAL on Linux.
    int missing = 31;
    while (missing >= 0 && CPU_ISSET(missing, &allowed))
        --missing;
    if (missing < 0)
        GTEST_SKIP() << "every one of the first 32 processors is usable";
    EXPECT_FALSE(qx::Thread::_setThreadProcessor(&worker, missing));
    ASSERT_EQ(application.reports.size(), 1u);
    EXPECT_EQ(application.reports[0].message, "Can't set thread to processor, error code: 22");
    ASSERT_EQ(tracer.records.size(), 1u);
    EXPECT_EQ(tracer.records[0].level, 2);
}

} // namespace
