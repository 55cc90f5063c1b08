// The ship's chassis: the waterline's steps, its keys and stored form,
// water under the hull, a step onto land refused, and its path costs.
#include <gtest/gtest.h>

#include <string>

#include "features/chassis_water.h"
#include "features/order_move.h"
#include "loombase/quant.h"
#include "support/sdl_text.h"
#include "support/shore_land.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

// A ship on a lake west of x = 0, 10 deep, its surface at height 1; outside
// a scene, so that the land queries ask the stand-in.
class Ship : public ::testing::Test {
protected:
    // The position is set before the switch, at z = 1, level with the lake's surface and 5 west of
    // the shore. The fixture doesn't delete the ship, which is handed to the entity.
    Ship()
    {
        xFeaturesTest::StartModulesOnce();
        ship = new eChassisWater;
        entity.ExtenderAdd(ship);
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(-5, 0, 1);
        entity.SetPlacementMatrix(m, nullptr);
        ship->OnSwitch(nullptr);
    }
    // The quant's length is global, and the tests of this fixture may change it, so the value
    // found at construction is put back.
    ~Ship() override { eQuantImpl::delta = savedDelta; }

    void Load(const char* text)
    {
        xTest::eTextReader in(text);
        ship->Load(in.reader);
    }

    // Members are built in this order and destroyed in reverse, so the lake and the error guard
    // are there before the entity and outlast it. The depth of 10 is the surface at 1 less the bed
    // at -9.
    const xTest::eShoreLand lake{0, -9, 1};
    xTest::eThrowingHandlerGuard errors;
    xFeaturesTest::eOpenEntity entity;
    eChassisWater* ship = nullptr;
    float savedDelta = eQuantImpl::delta;
};

TEST_F(Ship, TheWaterlineIsReachedInStepsOfTheSinkSpeedWhateverTheQuantsLength)
{
    // A step is 0.5 for each quant, not for each second: quants of 1 ms and of 1 s sink the hull
    // equally far, and 3 is reached in six of them.
    for (const float delta : {0.001f, 0.1f, 1.0f}) {
        eQuantImpl::delta = delta;
        // The current waterline goes back to 0 for each length, as the round before left it at 3.
        Load("{curwaterline 0} {waterline 3}");
        for (int quant = 1; quant <= 6; ++quant) {
            ship->OnQuant();
            EXPECT_FLOAT_EQ(ship->CurrentWaterline(), 0.5f * float(quant)) << delta;
        }
        // A seventh quant must not sink it further. The entity's height is the surface less the
        // waterline, 1 - 3 = -2.
        ship->OnQuant();
        EXPECT_FLOAT_EQ(ship->CurrentWaterline(), 3) << delta;
        EXPECT_FLOAT_EQ(entity.Position().z, 1 - 3) << delta;
    }
}

TEST_F(Ship, TheKeysAreReadWhateverTheirCaseAndOnlyChangesAreStored)
{
    const std::string fresh = xTest::Written([&](auto& w) { ship->Store(w, nullptr); });
    EXPECT_EQ(fresh.find("waterline"), std::string::npos) << fresh;
    EXPECT_EQ(fresh.find("sinkspeed"), std::string::npos) << fresh;
    Load("{waterLine 2} {SinkSpeed 0.25}");
    EXPECT_FLOAT_EQ(ship->Waterline(), 2);
    EXPECT_FLOAT_EQ(ship->SinkSpeed(), 0.25f);
    const std::string changed = xTest::Written([&](auto& w) { ship->Store(w, nullptr); });
    EXPECT_NE(changed.find("waterline 2"), std::string::npos) << changed;
    EXPECT_NE(changed.find("sinkspeed 0.25"), std::string::npos) << changed;
    // Loading a waterline doesn't sink the ship at once: the current one is still 0, and it is
    // stored because the ship has yet to reach 2.
    EXPECT_NE(changed.find("curwaterline 0"), std::string::npos) << changed;

    eChassisWater instance;
    instance.MakeInstance(ship, 0);
    // An instance starts at its prototype's full waterline instead of sinking from 0.
    EXPECT_FLOAT_EQ(instance.CurrentWaterline(), 2);
    const std::string same = xTest::Written([&](auto& w) { instance.Store(w, ship); });
    // This search would also find the key of the current waterline, so it shows that neither is
    // written.
    EXPECT_EQ(same.find("waterline"), std::string::npos) << same;
}

TEST_F(Ship, ItFloatsOnDeepEnoughWaterAndAStepOntoLandFailsTheNextMoveStepOnce)
{
    EXPECT_TRUE(ship->Floating());
    const struct {
        Vec3 at;
        float waterline;
        // The water is 10 deep, so a waterline of 10 is already too much: the depth must exceed
        // it. On land even a waterline of 0 is refused.
        bool valid;
    } cases[] = {{Vec3(-5, 0, 0), 2, true}, {Vec3(-5, 0, 0), 10, false}, {Vec3(5, 0, 0), 0, false}};
    for (const auto& c : cases) {
        ship->Waterline(c.waterline);
        EXPECT_EQ(ship->IsPositionValid(c.at), c.valid) << &c - cases;
    }
    // Eight units from x = -5 lead to x = 3, past the shore at 0, so the ship stays where it was
    // and only the block is noted.
    ship->Travel(Vec2(3, 0), Vec2(1, 0), 8);
    EXPECT_TRUE(ship->Blocked());
    EXPECT_FLOAT_EQ(entity.Position().x, -5);
    eChassisMove move;
    // The move step reports the refused travel by stopping and clears the block in doing so, which
    // lets the ship move again.
    EXPECT_EQ(ship->PerformMove(move, CC_Continue), CC_Stopped);
    EXPECT_FALSE(ship->Blocked());
    ship->Travel(Vec2(-3, 0), Vec2(1, 0), 2);
    EXPECT_FLOAT_EQ(entity.Position().x, -3);
    EXPECT_FLOAT_EQ(entity.Position().z, 1);
    // The last travel holds the point reached, -3, not the distance of 2.
    EXPECT_FLOAT_EQ(ship->LastTravel().x, -3);
}

TEST_F(Ship, APathWithACornerCannotBeSailedAndBackingCostsMore)
{
    xFeaturesTest::eCostPaths().Expect(*ship, 1.5f, 1.4f, -1);
}

}  // namespace
