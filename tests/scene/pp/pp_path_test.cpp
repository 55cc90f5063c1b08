/*
 * Checks how a handle binds a profile and how a path carries that handle through Setup, Add and
 * Clear. Handles look up their default in the process-wide profile table, so the table's content
 * decides what a handle or path made without a profile refers to. The fixture fills the table
 * before a test and destroys it afterwards, while the empty-table test works without the fixture.
 * Profiles have to be in the table before a handle is made from it.
 */
#include "scene/pp/pp_path.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/global_module.h"

#include "scene/pp/pp_profiles.h"

namespace {

using xPather::eHandle;
using xPather::ePath;
using xPather::eProfile;
using xPather::eProfiles;

// The process-wide profile table holds these two for one test and is
// deleted after it.
class PatherHandleTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A table left over from another test would shift the indices that Foot() and Boat() rely
        // on, so setup stops here.
        ASSERT_TRUE(eProfiles::Get().Profiles().empty());
        eProfiles::Get().Add(std::make_unique<eProfile>("foot"));
        auto boat = std::make_unique<eProfile>("boat");
        boat->NetworkSlot(2);
        eProfiles::Get().Add(std::move(boat));
    }
    void TearDown() override { GlobalDestroy("scene"); }
    static const eProfile* Foot() { return eProfiles::Get().Profiles()[0].get(); }
    static const eProfile* Boat() { return eProfiles::Get().Profiles()[1].get(); }
};

TEST_F(PatherHandleTest, BindsTheProfileOrTheDefaultOne)
{
    EXPECT_EQ(eProfiles::GM_Find(), &eProfiles::Get());
    EXPECT_EQ(eProfiles::Get().Default(), Foot());
    // Adding null is answered with null and must not disturb the two profiles that the cases below
    // use.
    EXPECT_EQ(eProfiles::Get().Add(nullptr), nullptr);
    const struct {
        const eProfile* given;
        const eProfile* bound;
        int slot;
        bool network;
    } cases[] = {
        {nullptr, Foot(), -1, false},
        {Foot(), Foot(), -1, false},
        {Boat(), Boat(), 2, true},
    };
    // Null binds the first profile in the table. Only the boat has a slot, so only its handle uses
    // the network; the other fields must start out neutral in all three cases.
    for (const auto& c : cases) {
        const eHandle handle(c.given);
        EXPECT_EQ(handle.Profile(), c.bound);
        EXPECT_EQ(handle.NetworkSlot(), c.slot);
        EXPECT_EQ(handle.UsingNetwork(), c.network);
        EXPECT_EQ(handle.Entity(), nullptr);
        EXPECT_FALSE(handle.BlockersImpassable());
        EXPECT_FALSE(handle.NetworkObstacles());
        EXPECT_EQ(handle.IgnoredObstacles().Bits(), 0);
    }
    // A slot of 0 is a network slot too.
    eProfile first("first");
    first.NetworkSlot(0);
    EXPECT_TRUE(eHandle(&first).UsingNetwork());
}

TEST(PatherEmptyTableTest, HandleWithoutAnyProfileUsesNoNetwork)
{
    ASSERT_TRUE(eProfiles::Get().Profiles().empty());
    const eHandle handle;
    EXPECT_EQ(handle.Profile(), nullptr);
    EXPECT_EQ(handle.NetworkSlot(), -1);
    EXPECT_FALSE(handle.UsingNetwork());
    // The call to Get() above created the table, and without the fixture nothing else here removes
    // it.
    GlobalDestroy("scene");
}

TEST_F(PatherHandleTest, PathIsValidOnlySetUpWithTwoPoints)
{
    // Setup and point count vary separately: neither two points without Setup nor Setup with one
    // point is enough.
    const struct {
        bool setup;
        int points;
        bool valid;
    } cases[] = {{false, 0, false}, {false, 2, false}, {true, 0, false}, {true, 1, false}, {true, 2, true}, {true, 5, true}};
    for (const auto& c : cases) {
        ePath path;
        if (c.setup)
            path.Setup(eHandle(Boat()), 12.5f);
        for (int i = 0; i < c.points; ++i)
            path.Add({Vec2(float(i), 0), float(i)});
        EXPECT_EQ(path.IsValid(), c.valid) << c.setup << " " << c.points;
    }
}

TEST_F(PatherHandleTest, SetupCopiesTheHandleAndClearForgetsEverything)
{
    ePath path;
    EXPECT_FALSE(path.IsValid());
    EXPECT_EQ(path.Handle().Profile(), Foot());
    path.Setup(eHandle(Boat()), 12.5f);
    path.Add({Vec2(4, 2), 12.5f});
    path.Add({Vec2(0, 0), 0});
    EXPECT_TRUE(path.IsValid());
    EXPECT_EQ(path.Cost(), 12.5f);
    EXPECT_EQ(path.Handle().Profile(), Boat());
    EXPECT_TRUE(path.Handle().UsingNetwork());

    path.Clear();
    EXPECT_FALSE(path.IsValid());
    EXPECT_TRUE(path.Points().empty());
    EXPECT_EQ(path.Cost(), 0.0f);
    // Clear returns the handle to the default profile as well, so the boat's network slot does not
    // linger.
    EXPECT_EQ(path.Handle().Profile(), Foot());
    EXPECT_FALSE(path.Handle().UsingNetwork());
    // Set up again, the path holds no points until it is given some.
    path.Setup(eHandle(Boat()), 1);
    EXPECT_FALSE(path.IsValid());
}

}  // namespace
