// What a player can make each kind of chassis do by hand: a vehicle on
// wheels, tracks or water goes both ways and turns both ways, an aircraft
// never backs, and a chassis that cannot move (the base, a torpedo) adds
// nothing to what the caller already holds.
#include <gtest/gtest.h>

#include <memory>

#include "chassis_fixture.h"
#include "features/chassis_airborne.h"
#include "features/chassis_torpedo.h"
#include "features/chassis_track.h"
#include "features/chassis_water.h"
#include "features/chassis_wheel.h"

using namespace xEntity;

namespace {

using Abilities = eEnumFlags<unsigned char, xManual::eAbility>;

unsigned Of(const eChassis& chassis, Abilities held = {})
{
    chassis.ManualAbilities(held);
    return held.Bits();
}

TEST(ChassisManualAbilities, EachKindAddsWhatItsDriverCanDo)
{
    xFeaturesTest::StartModulesOnce();
    const struct {
        const char* kind;
        std::unique_ptr<eChassis> chassis;
        unsigned bits;
    } cases[] = {
        {"wheel", std::make_unique<eChassisWheel>(), 0b1111},
        {"track", std::make_unique<eChassisTrack>(), 0b1111},
        {"water", std::make_unique<eChassisWater>(), 0b1111},
        {"airborne", std::make_unique<eChassisAirborne>(), 0b1101},
        {"torpedo", std::make_unique<eChassisTorpedo>(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Of(*c.chassis), c.bits) << c.kind;
    // What the caller held stays: the aircraft clears no bit.
    Abilities held;
    held.Set(xManual::MA_Backward);
    EXPECT_EQ(Of(*cases[3].chassis, held), 0b1111u);
}

}  // namespace
