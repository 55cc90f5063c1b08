// The vehicle chassis: its locomotion block and gear lists, its speeds, the
// stored gear state and what an instance takes from its prototype.
#include <gtest/gtest.h>

#include <cmath>

#include "chassis_fixture.h"
#include "features/chassis_vehicle.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using xFeaturesTest::ChassisFixture;

// The text reader lives only for the length of this call, so the vehicle must take all it needs
// while Load runs. A test that expects a good load sets the throwing guard first.
void Load(eChassisVehicle& vehicle, const char* text)
{
    xTest::eTextReader in(text);
    vehicle.Load(in.reader);
}

TEST(ChassisVehicle, GearListsAreAtMostFiveAscendingRatios)
{
    // Six ratios break the limit of five. In the second text 0.2 comes after 0.3, and in the third
    // 0.5 comes twice, so ascending means strictly ascending: an equal neighbour is refused as
    // well.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{locomotion {gears 0.1 0.2 0.3 0.4 0.5 0.6}}", "Too many gears specified"},
        {"{locomotion {reargears 0.1 0.3 0.2}}", "Gear ratios must have ascending order"},
        {"{locomotion {gears 0.5 0.5}}", "Gear ratios must have ascending order"},
    };
    for (const auto& c : cases) {
        eChassisVehicle vehicle;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with the expected text. What follows it is left open. The
        // vehicle is new for each text, so a load that failed halfway can't colour the next one.
        EXPECT_EQ(xTest::ErrorTextOf([&] { Load(vehicle, c.text); }).rfind(c.error, 0), 0u) << c.text;
    }
    xTest::eThrowingHandlerGuard errors;
    eChassisVehicle vehicle;
    // Two forward ratios make the gears 0 and 1, so the stored 7 comes down to 1. An empty reverse
    // list is accepted without an error.
    Load(vehicle, "{locomotion {gears 0.25 1} {reargears}} {currentgear 7}");
    // A gear beyond the set is its top gear.
    EXPECT_EQ(vehicle.CurrentGear(), 1);
    EXPECT_TRUE(vehicle.IsGearTop());
    EXPECT_FLOAT_EQ(vehicle.GearRatio(0), 0.25f);
    // Without an argument the ratio is that of the current gear, here the top one.
    EXPECT_FLOAT_EQ(vehicle.GearRatio(), 1);
}

TEST(ChassisVehicle, TheMaximumSpeedAloneSetsEveryRateAndTheModeSpeeds)
{
    xTest::eThrowingHandlerGuard errors;
    eChassisVehicle vehicle;
    // Before anything is loaded the vehicle already has speeds: 25 km/h is 6.944445 m/s, and the
    // normal mode gives 10 km/h, where 0.2777778 is one km/h in m/s.
    EXPECT_NEAR(vehicle.MaxSpeed(), 6.944445f, 1e-5f);
    EXPECT_NEAR(vehicle.GetMovementSpeed(MM_Normal, MT_Normal), 10 * 0.2777778f, 1e-5f);
    Load(vehicle, "{locomotion {maxspeed 36}}");
    // The key is in km/h, so 36 gives 10 m/s. Both decelerations equal that speed and the starting
    // acceleration is twice it; the turn speed is 2π. The last three are 0.45, 0.67 and 0.92 of
    // the maximum. The order must match that of the values read below, as they are compared by
    // index.
    const float expected[] = {10, 10, 10, 20, 6.2831853f, 4.5f, 6.7f, 9.2f};
    const float got[] = {vehicle.MaxSpeed(),
                         vehicle.StopDeceleration(),
                         vehicle.BrakeDeceleration(),
                         vehicle.AccStarting(),
                         vehicle.MaxTurnSpeed(),
                         vehicle.GetMovementSpeed(MM_Slow, MT_Normal),
                         vehicle.GetMovementSpeed(MM_Normal, MT_Normal),
                         vehicle.GetMovementSpeed(MM_Fast, MT_Normal)};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-4f) << i;
    // The lookup by mode knows no walking speed and gives 0, although setting the walk mode on a
    // vehicle turns it into the slow one.
    EXPECT_EQ(vehicle.GetMovementSpeed(MM_Walk, MT_Normal), 0);
    // A later speed block overrides the locomotion's speeds.
    Load(vehicle, "{locomotion {maxspeed 36} {maxslope 10}} {speed {fast 72}}");
    // 72 km/h is 20 m/s, so the speed block may put a mode above the locomotion's own maximum of
    // 10.
    EXPECT_NEAR(vehicle.GetMovementSpeed(MM_Fast, MT_Normal), 20, 1e-4f);
    // The slope is loaded in degrees and kept in radians: 10 degrees are 0.1745.
    EXPECT_NEAR(vehicle.MaxSlope(), 0.17453292f, 1e-6f);
}

TEST(ChassisVehicle, ModesMapToTheThreeSpeedsWithinTheLimitAndSpeedsPickTheirMode)
{
    xTest::eThrowingHandlerGuard errors;
    eChassisVehicle vehicle;
    Load(vehicle, "{locomotion {maxspeed 36}}");
    const struct {
        eMovementMode limit, asked, mode;
        float speed;
    } modes[] = {
        {MM_Fast, MM_Walk, MM_Slow, 4.5f},   {MM_Fast, MM_Assault, MM_Fast, 9.2f},
        {MM_Normal, MM_Bow, MM_Normal, 6.7f}, {MM_Slow, MM_Fast, MM_Slow, 4.5f},
    };
    for (const auto& m : modes) {
        // The limit is set before the mode, so that each row is cut by its own limit and not by
        // the one the row before left behind.
        vehicle.SetMovementModeLimit(m.limit);
        vehicle.SetMovementMode(m.asked);
        EXPECT_EQ(vehicle.GetMovementMode(), m.mode) << m.asked;
        EXPECT_NEAR(vehicle.eChassis::GetMovementSpeed(), m.speed, 1e-4f) << m.asked;
    }
    // A speed asked is cut to what the limit allows: 30 becomes 10 under fast, which is the
    // maximum speed and not the fast mode's 9.2, and 6.7 under normal. The mode then follows the
    // speed: 5 lies between slow's 4.5 and normal's 6.7, so it needs normal. A negative speed and
    // one that is not a number both end as 0 in the slow mode.
    const struct {
        eMovementMode limit;
        float asked, speed;
        eMovementMode mode;
    } speeds[] = {
        {MM_Fast, 30, 10, MM_Fast},  {MM_Normal, 30, 6.7f, MM_Normal}, {MM_Fast, -1, 0, MM_Slow},
        {MM_Fast, 5, 5, MM_Normal},  {MM_Fast, std::nanf(""), 0, MM_Slow},
    };
    for (const auto& s : speeds) {
        vehicle.SetMovementModeLimit(s.limit);
        vehicle.SetMovementSpeed(s.asked);
        EXPECT_NEAR(vehicle.eChassis::GetMovementSpeed(), s.speed, 1e-4f) << s.asked;
        EXPECT_EQ(vehicle.GetMovementMode(), s.mode) << s.asked;
    }
}

TEST_F(ChassisFixture, AVehicleStoresItsGearStateAndItsInstanceTakesTheBlock)
{
    eChassisVehicle prototype;
    Load(prototype,
         "{locomotion {maxspeed 36}} {fuelbag {fuel \"diesel\"} {volume 9} {remain 3}} {dontuseslope}"
         " {crashdriverkickass 1} {movementmode 2}");
    eChassisVehicle vehicle;
    vehicle.MakeInstance(&prototype, 0);
    EXPECT_NEAR(vehicle.MaxSpeed(), 10, 1e-4f);
    // The bag's contents come from the prototype, but its owner must be the instance; a pointer
    // copied along would still lead to the prototype.
    EXPECT_EQ(vehicle.FuelBag().Owner(), &vehicle);
    EXPECT_FLOAT_EQ(vehicle.FuelBag().Remain(), 3);
    EXPECT_EQ(vehicle.VehicleFlags(), eChassisVehicle::VF_DontUseSlope);
    EXPECT_EQ(vehicle.CrashFlags(), eChassisVehicle::kCrashKickAss);
    // The instance's mode is its own (normal) and sets its movement speed.
    EXPECT_NEAR(vehicle.eChassis::GetMovementSpeed(), 6.7f, 1e-4f);

    // The text is written against the prototype anew at each call, so a failure message shows the
    // vehicle as it is at that moment.
    const auto stored = [&] { return xTest::Written([&](auto& w) { vehicle.Store(w, &prototype); }); };
    xScene::eStoreFlags flags;
    flags.Flag(xScene::ESF_STATE, true);
    // The store flags are global, so they are saved here and put back below, before later tests
    // can store with the state flag on.
    const uint32_t saved = xScene::state.storeFlags;
    xScene::state.storeFlags = flags.Bits();
    EXPECT_EQ(stored().find("currentgeardir"), std::string::npos) << stored();
    Load(vehicle, "{currentgeardir 1} {currentspeed 2}");
    EXPECT_EQ(vehicle.GearDirection(), eChassisVehicle::GD_Backward);
    EXPECT_EQ(vehicle.DirectionSign(), -1);
    // The current speed is kept without a sign; the gear direction supplies it, giving 2 times -1.
    // The stored text therefore says 2 and carries the direction in a key of its own.
    EXPECT_FLOAT_EQ(vehicle.TrueSpeed(), -2);
    EXPECT_NE(stored().find("currentgeardir 1"), std::string::npos) << stored();
    EXPECT_NE(stored().find("currentspeed 2"), std::string::npos) << stored();
    xScene::state.storeFlags = saved;
    Load(vehicle, "{currentgeardir 0}");
    EXPECT_EQ(vehicle.DirectionSign(), 1);
}

}  // namespace

namespace {

using xFeaturesTest::ChassisFixture;

TEST_F(ChassisFixture, TheWheeledAndTrackedKindsAreVehicles)
{
    for (const char* name : {"chassis.wheel", "chassis.track"}) {
        eEntity own;
        auto* vehicle = dynamic_cast<eChassisVehicle*>(own.ExtenderCreate(name));
        // The cast gives null for a chassis of another kind, and the lines below use the pointer,
        // so the test must stop here rather than go on.
        ASSERT_NE(vehicle, nullptr) << name;
        EXPECT_STREQ(vehicle->FullName(), name);
        Load(*vehicle, "{locomotion {maxspeed 36}} {fuelbag {fuel \"diesel\"}}");
        EXPECT_NEAR(vehicle->MaxSpeed(), 10, 1e-4f) << name;
        EXPECT_TRUE(vehicle->FuelBag().Using()) << name;
    }
}

}  // namespace
