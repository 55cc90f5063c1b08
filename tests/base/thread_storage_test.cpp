/*
 * Checks that a thread storage hands each thread its own object, keeps those objects until the
 * storage itself goes, and reports an error once the slots run out. The first test compares
 * pointers and values across four threads. The other two make storages until creation fails, once
 * with the check-point stack already in place and once in a fresh process where nothing has asked
 * for it.
 */
#include "base/thread_storage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "base/check_point.h"
#include "tests/support/throwing_handler.h"

namespace {

struct eCounted {
    eCounted() { ++alive; }
    ~eCounted() { --alive; }
    int value = 0;
    static inline int alive = 0;
};

TEST(ThreadStorage, EveryThreadGetsItsOwnObjectFreedWithTheStorage)
{
    {
        eThreadStorage<eCounted> storage;
        eCounted* mine = storage.Get();
        EXPECT_EQ(mine, storage.Get());
        mine->value = 1;

        std::vector<eCounted*> theirs(3);
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t)
            threads.emplace_back([&, t] {
                // Each thread writes only its own element of a vector sized beforehand, so the
                // threads share no element, and join() makes the results visible to the checks
                // below.
                theirs[t] = storage.Get();
                theirs[t]->value = 10 + t;
                EXPECT_EQ(storage.Get(), theirs[t]);
            });
        for (std::thread& thread : threads)
            thread.join();

        EXPECT_EQ(mine->value, 1);
        for (int t = 0; t < 3; ++t) {
            EXPECT_NE(theirs[t], mine);
            EXPECT_EQ(theirs[t]->value, 10 + t);
        }
        // The objects of ended threads live until the storage goes.
        EXPECT_EQ(eCounted::alive, 4);
    }
    EXPECT_EQ(eCounted::alive, 0);
}

TEST(ThreadStorage, RunningOutOfSlotsIsAnError)
{
    xDebug::xCheckPoint::eStack::Get(); // the error report's own storage exists
    std::vector<std::unique_ptr<eThreadStorage<int>>> storages;
    string text = xTest::ErrorTextOf([&] {
        // The count is only an upper bound: the error ends the loop long before it, and the
        // storages made so far stay in the vector and keep their slots.
        for (int i = 0; i < 100000; ++i)
            storages.push_back(std::make_unique<eThreadStorage<int>>());
    });
    EXPECT_EQ(text, "Thread Storage Overflow : 11 (thread_storage, 20)\n");
    EXPECT_FALSE(storages.empty());
}

// Takes every slot on a new thread, in a process where nothing has asked for
// a check-point stack yet, and prints what the error report said.
void RunOutOfSlotsFirstThing()
{
    string text;
    std::thread([&] {
        std::vector<std::unique_ptr<eThreadStorage<int>>> storages;
        text = xTest::ErrorTextOf([&] {
            for (int i = 0; i < 100000; ++i)
                storages.push_back(std::make_unique<eThreadStorage<int>>());
        });
    }).join();
    // The brackets let the expected pattern anchor both ends, so extra text inside the report
    // would fail the match.
    std::fprintf(stderr, "[%s]", text.c_str());
    std::exit(0);
}

TEST(ThreadStorage, RunningOutOfSlotsIsAnErrorBeforeAnyCheckPoint)
{
    // In this style the child runs the test binary anew, so it inherits no slots or check-point
    // stack from tests that ran earlier.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process
    EXPECT_EXIT(RunOutOfSlotsFirstThing(), ::testing::ExitedWithCode(0),
                "^\\[Thread Storage Overflow : 11 \\(thread_storage, 20\\)\n\\]$");
}

} // namespace
