// The fuzz target's seeds read as mods and saves carry them: the wheeled
// and tracked blocks whole and without an error, the bind orders stored
// back as they were read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/chassis_airborne.h"
#include "features/chassis_torpedo.h"
#include "features/chassis_track.h"
#include "features/chassis_water.h"
#include "features/chassis_wheel.h"
#include "features/order_bind.h"
#include "features/tracks.h"
#include "support/fuzz_seed.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "test_paths.h"

using namespace xEntity;

namespace {

// The seed's block, before its "%%" line, and its order, after it.
std::pair<std::string, std::string> Seed(const char* name)
{
    // A seed without a separator is all block and has an empty order, so callers that use only the
    // first part work with both kinds.
    const std::string text = xTest::FuzzSeed(VARN_TEST_DATA, "corpus_chassis_block", name);
    const size_t split = text.find("\n%%\n");
    if (split == std::string::npos)
        return {text, std::string()};
    // The separator is four characters long, counting the line breaks on either side, so the block
    // loses its last line break and the order starts right at its first character.
    return {text.substr(0, split), text.substr(split + 4)};
}

// The guard turns a reported error into an exception, so a block that is only partly understood
// fails the test even if the values checked below happen to be right.
TEST(ChassisSeeds, TheVehicleBlocksLoadWhole)
{
    xTest::eThrowingHandlerGuard errors;
    eChassisWheel wheel;
    {
        xTest::eTextReader in(Seed("wheeled.txt").first);
        wheel.Load(in.reader);
    }
    EXPECT_NEAR(wheel.MaxSpeed(), 10, 1e-4f);
    EXPECT_TRUE(wheel.FuelBag().Using());
    // The seed gives angles in degrees and the chassis keeps them in radians, hence the factor of
    // π/180.
    EXPECT_NEAR(wheel.SteerOn(), 60 * 0.017453292f, 1e-5f);
    EXPECT_EQ(wheel.DirectionSign(), -1);

    eChassisTrack track;
    const auto [block, order] = Seed("tracked.txt");
    {
        xTest::eTextReader in(block);
        track.Load(in.reader);
    }
    ASSERT_NE(track.Tracks(), nullptr);
    ASSERT_EQ(track.Tracks()->Tracks().size(), 2u);
    EXPECT_FLOAT_EQ(track.Tracks()->Tracks()[1]->step, 0.6f);
    // A full turn in 5 s is a rate of about 1.257 rad/s; reaching it within 0.8 s takes about
    // 1.571 rad/s².
    EXPECT_NEAR(track.TurnAcceleration(), 6.2831853f / 5 / 0.8f, 1e-5f);
    EXPECT_TRUE(track.VehicleFlags() & eChassisVehicle::VF_Tracked);
    EXPECT_FALSE(order.empty());
}

// Each reader lives in a block of its own and is gone before the values are checked, so the
// chassis must hold its own copy of what it needs.
TEST(ChassisSeeds, TheAircraftShipAndTorpedoBlocksLoadWhole)
{
    xTest::eThrowingHandlerGuard errors;
    eChassisAirborne plane;
    {
        xTest::eTextReader in(Seed("airborne.txt").first);
        plane.Load(in.reader);
    }
    EXPECT_EQ(plane.Mode(), eChassisAirborne::InFlight);
    EXPECT_FLOAT_EQ(plane.Altitude(), 25);
    EXPECT_NEAR(plane.MaxBank(), 30 * 0.017453292f, 1e-6f);
    EXPECT_FLOAT_EQ(plane.Bank(), 0.2f);
    EXPECT_TRUE(plane.FuelBag().Using());

    const std::string ship = Seed("ship.txt").first;
    eChassisWater water;
    {
        xTest::eTextReader in(ship);
        water.Load(in.reader);
    }
    EXPECT_FLOAT_EQ(water.Waterline(), 1.5f);
    EXPECT_FLOAT_EQ(water.CurrentWaterline(), 0.5f);
    EXPECT_FLOAT_EQ(water.SinkSpeed(), 0.25f);
    eChassisTorpedo torpedo;
    {
        xTest::eTextReader in(Seed("torpedo.txt").first);
        torpedo.Load(in.reader);
    }
    EXPECT_FLOAT_EQ(torpedo.MaxSpeed(), 15);
    EXPECT_FLOAT_EQ(torpedo.Depth(), 2);
}

// The text after the separator is the order's class name, a space and then its block. The name
// creates the order, and the stored block must match the one read character for character, spacing
// included.
TEST(ChassisSeeds, TheBindOrdersStoreWhatTheyRead)
{
    xTest::eThrowingHandlerGuard errors;
    for (const char* name : {"tracked.txt", "bind_position.txt", "bind_bone.txt"}) {
        std::string text = Seed(name).second;
        // Line breaks at the end of the seed are not part of the block and would spoil the exact
        // comparison below.
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        const size_t blank = text.find(' ');
        ASSERT_NE(blank, std::string::npos) << name;
        std::unique_ptr<xOrder::eOrder> order(xOrder::eOrder::IR_Create(text.substr(0, blank).c_str()));
        // The cast yields null both for an unknown name and for an order of another kind, so one
        // check covers both before the order is used.
        ASSERT_NE(dynamic_cast<xOrder::eBind*>(order.get()), nullptr) << name;
        xTest::eTextReader in(text.substr(blank + 1));
        order->Load(in.reader);
        EXPECT_EQ(xTest::Written([&](auto& w) { order->Store(w); }), text.substr(blank + 1)) << name;
    }
}

}  // namespace
