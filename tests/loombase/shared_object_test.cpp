/*
 * Checks the list of reservers in an eSharedObject: Capture with true adds an entry or renews its
 * stamp, with false it removes the entry. Stamps come from eQuantImpl::current, which the tests
 * set by hand to play the clock. An object that goes while still reserved prints a warning.
 */
#include "loombase/shared_object.h"

#include <gtest/gtest.h>

#include "loombase/quant.h"
#include "support/console_capture.h"

// Outside the anonymous namespace, so that messages name them plainly.
struct eGuard {};
struct eWorker {};

namespace {

class SharedObject : public testing::Test {
protected:
    // The clock is static and outlives the test, so it is put back.
    void TearDown() override { eQuantImpl::current = 0; }

    eGuard guard;
    eWorker worker;
    eSharedObject::eReserver byGuard{&guard};
    eSharedObject::eReserver byWorker{&worker};
};

TEST_F(SharedObject, CaptureTwiceKeepsOneEntryWithTheLaterStamp)
{
    eSharedObject door;
    eQuantImpl::current = 100;
    door.Capture(byGuard, true);
    eQuantImpl::current = 250;
    door.Capture(byWorker, true);
    // The guard keeps its place at the front; only its stamp moves from 100 to 250.
    door.Capture(byGuard, true);
    ASSERT_EQ(door.Reservers().size(), 2u);
    EXPECT_EQ(door.Reservers()[0].object, &guard);
    EXPECT_EQ(door.Reservers()[0].stamp, 250u);
    EXPECT_TRUE(door.Captured(&worker));
    door.ReleaseAll();
}

TEST_F(SharedObject, LongestIsTheOldestStampTheFirstOfEqualOnes)
{
    eSharedObject door;
    EXPECT_EQ(door.Longest(), nullptr);
    eQuantImpl::current = 500;
    door.Capture(byGuard, true);
    door.Capture(byWorker, true);
    EXPECT_EQ(door.Longest()->object, &guard);
    eQuantImpl::current = 900;
    // The renewed stamp of 900 leaves the worker, still at 500, as the oldest.
    door.Capture(byGuard, true);
    EXPECT_EQ(door.Longest()->object, &worker);
    door.ReleaseAll();
    EXPECT_FALSE(door.Captured());
}

TEST_F(SharedObject, ReleaseRemovesTheEntryAndAnUnknownReserverIsWarned)
{
    xTest::eConsoleCapture capture;
    eSharedObject door;
    door.Capture(byGuard, true);
    door.Capture(byWorker, true);
    door.Capture(byGuard, false);
    ASSERT_EQ(door.Reservers().size(), 1u);
    EXPECT_EQ(door.Reservers()[0].object, &worker);
    EXPECT_EQ(std::string(capture.Text()), "");
    // The guard's entry is already gone, so this warns and leaves the list as it was.
    door.Capture(byGuard, false);
    EXPECT_EQ(door.Reservers().size(), 1u);
    EXPECT_EQ(std::string(capture.Text()), "Unreserve failed: object not reserved by eGuard (shared_object, 54)\n");
    door.ReleaseAll();
}

TEST_F(SharedObject, DestroyingAReservedObjectIsWarned)
{
    xTest::eConsoleCapture capture;
    {
        eSharedObject door;
        door.Capture(byWorker, true);
        door.Capture(byGuard, true);
        // The copy takes over both entries, so two objects warn at the end of the block, each
        // naming only the worker, which was captured first.
        const eSharedObject copy(door);
        EXPECT_EQ(copy.Reservers().size(), 2u);
    }
    EXPECT_EQ(std::string(capture.Text()), "Shared object still reserved by eWorker (shared_object, 13)\n"
                              "Shared object still reserved by eWorker (shared_object, 13)\n");
}

}  // namespace
