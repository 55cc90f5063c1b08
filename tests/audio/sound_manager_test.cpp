#include <gtest/gtest.h>

#include "audio/audibility.h"
#include "audio/sound_manager.h"
#include "audio/sound_root.h"

namespace {

using namespace xAudio::xSound;

// The manager with its record allocation open to the tests.
class eTestManager : public eManager {
public:
    using eManager::AllocateSample;
};

TEST(eHandle, SlotInLowHalfSerialInHighHalf)
{
    const eHandle h(uint16_t(3), uint16_t(7));
    EXPECT_EQ(h.value, 0x00070003u);
    EXPECT_EQ(h.Slot(), 3);
    EXPECT_EQ(h.Serial(), 7);
    EXPECT_FALSE(eHandle().IsValid());
    EXPECT_EQ(eHandle().value, 0xFFFFFFFFu);
}

TEST(eManager, HandlesFindTheirRecords)
{
    eTestManager manager;
    const eHandle a = manager.AllocateSample();
    const eHandle b = manager.AllocateSample();
    EXPECT_EQ(a, eHandle(uint16_t(0), uint16_t(0)));
    EXPECT_EQ(b, eHandle(uint16_t(1), uint16_t(1)));
    ASSERT_NE(manager.Sample(a), nullptr);
    EXPECT_TRUE(manager.Sample(a)->Allocated());
    EXPECT_EQ(manager.Sample(b)->handle, b);
    EXPECT_EQ(manager.Sample(eHandle()), nullptr);
    EXPECT_EQ(manager.Sample(eHandle(uint16_t(5), uint16_t(0))), nullptr);  // no such slot
}

TEST(eManager, StaleHandleOfReusedSlotFindsNothing)
{
    eTestManager manager;
    const eHandle first = manager.AllocateSample();
    manager.Free(first);
    EXPECT_EQ(manager.Sample(first), nullptr);
    const eHandle reused = manager.AllocateSample();
    EXPECT_EQ(reused.Slot(), first.Slot());
    EXPECT_NE(reused, first);
    EXPECT_EQ(manager.SampleCount(), 1u);
    // Free and Stop through the stale handle leave the new sound alone.
    manager.Sample(reused)->state |= eSample::SF_STARTED;
    manager.Stop(first);
    manager.Free(first);
    ASSERT_NE(manager.Sample(reused), nullptr);
    EXPECT_TRUE(manager.Sample(reused)->Started());
}

TEST(eManager, FreedSlotsAreReusedFirstInFirstOut)
{
    eTestManager manager;
    eHandle h[4];
    for (eHandle& handle : h)
        handle = manager.AllocateSample();
    manager.Free(h[2]);
    manager.Free(h[0]);
    manager.Free(h[3]);
    EXPECT_EQ(manager.AllocateSample().Slot(), 2);
    EXPECT_EQ(manager.AllocateSample().Slot(), 0);
    EXPECT_EQ(manager.AllocateSample().Slot(), 3);
    EXPECT_EQ(manager.AllocateSample().Slot(), 4);  // none free: a new record
}

// Stop clears the wish to play; the slot stays taken until it is freed.
TEST(eManager, StopClearsPlayingAndStartedButKeepsTheSlot)
{
    eTestManager manager;
    const eHandle h = manager.AllocateSample();
    eSample& s = *manager.Sample(h);
    s.state |= eSample::SF_STARTED | eSample::SF_LOOPED | eSample::SF_PENDING;
    s.playing = true;
    s.requestedVolume = 0.8f;
    manager.Stop(h);
    ASSERT_EQ(manager.Sample(h), &s);
    EXPECT_FALSE(s.playing);
    EXPECT_EQ(s.state, eSample::SF_ALLOCATED);
    EXPECT_EQ(s.requestedVolume, 0.f);
}

TEST(eManager, SerialWrapsAfter65536Allocations)
{
    eTestManager manager;
    const eHandle first = manager.AllocateSample();
    manager.Free(first);
    eHandle last;
    for (int i = 0; i < 65535; ++i) {
        last = manager.AllocateSample();
        manager.Free(last);
    }
    EXPECT_EQ(last.Serial(), uint16_t(0xFFFF));
    const eHandle again = manager.AllocateSample();  // the 65536th after first
    EXPECT_EQ(again, first);  // same slot and serial: the handles alias
    EXPECT_NE(manager.Sample(first), nullptr);
}

// Slots are 16 bits: past the last one nothing is allocated, so no handle
// names another record's slot and none equals the invalid handle.
TEST(eManager, NoRecordPastTheLastSlot)
{
    eTestManager manager;
    eHandle last;
    for (size_t i = 0; i < eManager::maxRecords; ++i)
        last = manager.AllocateSample();
    EXPECT_EQ(last.Slot(), 0xFFFE);
    EXPECT_FALSE(manager.AllocateSample().IsValid());
    EXPECT_EQ(manager.SampleCount(), eManager::maxRecords);
    manager.Free(eHandle(uint16_t(7), uint16_t(7)));
    EXPECT_EQ(manager.AllocateSample().Slot(), 7);  // a freed slot is still taken
}

// The scene library, which the frame driver's application brings, installs
// its own handler at load.
TEST(Audibility, HandlerInstalledAndRemoved)
{
    const eAudibilityHandler loaded = GetAudibilityHandler();
    EXPECT_NE(loaded, nullptr);
    const eAudibilityHandler half = [](const Vec3&, float, float) { return 0.5f; };
    SetAudibilityHandler(half);
    EXPECT_EQ(GetAudibilityHandler(), half);
    EXPECT_EQ(GetAudibilityHandler()(Vec3(ZERO_VALUE), 1, 100), 0.5f);
    SetAudibilityHandler(nullptr);
    EXPECT_EQ(GetAudibilityHandler(), nullptr);
    SetAudibilityHandler(loaded);
    EXPECT_STREQ(xAudio::sound_root, "/sound/");
}

}  // namespace
