// The move orders driving a chassis of the tests: starts, the smooth move's
// legs, movement changes, waits, and two vehicles crossing.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "base/set.h"
#include "chassis_fixture.h"
#include "driving_chassis.h"
#include "features/collision_resolver.h"
#include "features/order_move.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_clippers.h"

using namespace xEntity;
using namespace xEntity::xOrder;
using xFeaturesTest::eDrivingChassis;

namespace {

// A planned path between two points, destination first.
xPather::ePath Straight(const Vec2& from, const Vec2& to)
{
    xPather::ePath path;
    path.Add({to, 1});
    path.Add({from, 0});
    // In both paths built by these tests the number passed here is the count of points less one: 1
    // for two points, 0 for one.
    path.Setup(xPather::eHandle(), 1);
    return path;
}

void Place(eEntity& entity, const Vec2& at)
{
    Matrix34 placement = Matrix34::ID;
    placement.Position() = Vec3(at.x, at.y, 0);
    entity.SetPlacementMatrix(placement, nullptr);
}

class MoveOrders : public ::testing::Test {
protected:
    // A driven entity: its chassis, and the log of what it is told.
    struct eVehicle {
        // The actor id matters when two vehicles meet: the lower one gives way. The log belongs to
        // the caller and must outlive the vehicle.
        explicit eVehicle(unsigned short actor, std::string* log)
        {
            entity.ActorId(eActorId(actor));
            chassis = new eDrivingChassis;
            entity.ExtenderAdd(chassis);
            entity.ExtenderAdd(new xFeaturesTest::eMotionLog(log));
        }
        xFeaturesTest::eOpenEntity entity;
        eDrivingChassis* chassis;
    };

    // The quant clock is shared by the whole program, so each test sets it anew and starts at 1000
    // ms with a step of 0.1 s.
    MoveOrders()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        xFeaturesTest::MapAboutTheOrigin();
        eQuantImpl::current = 1000;
        eQuantImpl::delta = 0.1f;
    }

    // One quant: the order's step, then the entity's quant.
    static eReport Step(eOrder& order, eEntity& entity)
    {
        // The order goes first, so its commands to the chassis are in place when the entity's
        // quant goes out. The position it sees is therefore the one the quant before left.
        const eReport report = order.Execute();
        NC_Quant().Send(&entity);
        return report;
    }
    static void NextQuant(float seconds = 0.1f)
    {
        eQuantImpl::delta = seconds;
        // The half rounds to the nearest millisecond, where a plain cast would cut a product just
        // under a whole number down by one: 0.1 s adds 100, 0.25 s adds 250.
        eQuantImpl::current += uint32_t(seconds * 1000 + 0.5f);
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    std::string log;
    // Declared after the log it writes to, so it is destroyed first and its pointer to the log
    // stays good.
    eVehicle car{1, &log};
};

TEST_F(MoveOrders, AOnePointPathFailsAtOnceAndAMoveStartsOnlyOnce)
{
    xPather::ePath one;
    one.Add({Vec2(3, 0), 0});
    one.Setup(xPather::eHandle(), 0);
    std::unique_ptr<eOrder> order(Move(one, 0));
    order->Owner(&car.entity);
    // A path needs two points to be driven. The failure comes before the chassis is told anything,
    // so the log stays empty.
    EXPECT_EQ(order->Execute(), eR_Failed);
    EXPECT_EQ(log, "");

    // Made as an eMove rather than through Move, so that the test can give it the start and stop
    // commands itself.
    auto move = std::make_unique<eMove>(Straight(Vec2(0, 0), Vec2(5, 0)), 0);
    move->Owner(&car.entity);
    EXPECT_EQ(move->Exec(eC_Start), eR_Running);
    EXPECT_EQ(log, "move:0 ");
    EXPECT_EQ(car.chassis->PatherState(), PS_Moving);
    // The refused second start does not end the running move: the stop after it is still done and
    // idles the chassis.
    EXPECT_EQ(move->Exec(eC_Start), eR_Failed);
    EXPECT_EQ(move->Exec(eC_Stop), eR_Done);
    EXPECT_EQ(car.chassis->PatherState(), PS_Idle);
    EXPECT_EQ(car.chassis->commands.back(), CC_Stop);
}

TEST_F(MoveOrders, AMoveDrivesToItsEnd)
{
    std::unique_ptr<eOrder> order(Move(Straight(Vec2(0, 0), Vec2(3, 0)), 0));
    order->Owner(&car.entity);
    eReport report = eR_Running;
    int quants = 0;
    // The next quant comes after each step, the last one included, so the count takes in the step
    // that reported the end. The limit of 10 ends the loop if the move never does.
    for (; report == eR_Running && quants < 10; ++quants, NextQuant()) {
        report = Step(*order, car.entity);
        // Its track is kept while it moves, and taken back at its end.
        EXPECT_EQ(xPather::xCollision::eResolver::Get()->GetTrack(&car.entity) != nullptr, report == eR_Running);
    }
    EXPECT_EQ(report, eR_Done);
    // The first two steps report running and the third reports done.
    EXPECT_EQ(quants, 3);
    EXPECT_FLOAT_EQ(car.entity.Position().x, 3.0f);
    EXPECT_EQ(car.chassis->PatherState(), PS_Idle);
}

TEST_F(MoveOrders, AMoveAnswersForItsPathAndIsCounted)
{
    eMove move(Straight(Vec2(0, 0), Vec2(3, 0)), 0);
    eMovePathAnswer answer;
    eRequest path(RequestMovePath(), &answer);
    EXPECT_TRUE(move.Request(path));
    // The answer points into the move's own data and holds no copy, so it is good only while the
    // move lives.
    EXPECT_EQ(answer.path, &move.Data().path);
    EXPECT_EQ(answer.controller, &move.Data().controller);
    // A count goes on down the tree.
    int moves = 0;
    eRequest count(RequestMoveCount(), &moves);
    // Counted, yet answered with false, unlike the path request above, so whoever asks can pass
    // the same request on to further orders and add up their moves.
    EXPECT_FALSE(move.Request(count));
    EXPECT_EQ(moves, 1);
    EXPECT_NE(RequestMovePath(), RequestMoveCount());
}

TEST_F(MoveOrders, ASmoothMoveIsDoneOnItsSecondLeg)
{
    // The first leg runs along x to (2, 0), the second along y toward (2, 5). The order ends on
    // the second, so (6, 5) is never driven to.
    std::unique_ptr<eOrder> order(MoveSmooth(Vec2(2, 0), Vec2(2, 5), Vec2(6, 5)));
    order->Owner(&car.entity);
    eReport report = eR_Running;
    for (int quant = 0; report == eR_Running && quant < 20; ++quant, NextQuant())
        report = Step(*order, car.entity);
    EXPECT_EQ(report, eR_Done);
    // At a or past it, not yet at b: on the second leg.
    EXPECT_FLOAT_EQ(car.entity.Position().x, 2.0f);
    EXPECT_GE(car.entity.Position().y, 0.0f);
    EXPECT_LT(car.entity.Position().y, 5.0f);
    // A plain move leaves its chassis idle at the end; this one hands it over still moving.
    EXPECT_TRUE(car.chassis->IsMoving());
}

TEST_F(MoveOrders, MovementChangesAndWaits)
{
    std::unique_ptr<eOrder> change(MovementChange(MT_None, MM_Fast, true));
    change->Owner(&car.entity);
    EXPECT_EQ(change->Execute(), eR_Done);
    // MT_None asks for no movement type, and only the mode reaches the chassis.
    EXPECT_EQ(car.chassis->modes, std::vector<eMovementMode>{MM_Fast});

    // An entity without a chassis is done as well.
    xFeaturesTest::eOpenEntity bare;
    std::unique_ptr<eOrder> nothing(MovementChange(MT_Crawl, MM_Fast, true));
    nothing->Owner(&bare);
    EXPECT_EQ(nothing->Execute(), eR_Done);

    std::unique_ptr<eOrder> wait(Wait(0.5f));
    wait->Owner(&car.entity);
    // Time passes before the first Execute and counts toward the wait. A quarter second is exact
    // both as a float and as 250 ms, so two quants make exactly 0.5 s with no rounding to tip the
    // result.
    NextQuant(0.25f);
    EXPECT_EQ(wait->Execute(), eR_Running);
    NextQuant(0.25f);
    EXPECT_EQ(wait->Execute(), eR_Done);
}

class Crossing : public MoveOrders {
protected:
    // Both drive through the origin from 10 away, at the same speed; the
    // states each passed through.
    void Drive()
    {
        // Equal distances at equal speeds would bring both to the origin in the same quant, so one
        // has to yield.
        Place(car.entity, Vec2(-10, 0));
        Place(truck.entity, Vec2(0, -10));
        std::unique_ptr<eOrder> a(Move(Straight(Vec2(-10, 0), Vec2(10, 0)), 0));
        std::unique_ptr<eOrder> b(Move(Straight(Vec2(0, -10), Vec2(0, 10)), 0));
        a->Owner(&car.entity);
        b->Owner(&truck.entity);
        for (int quant = 0; quant < 100 && (ra == eR_Running || rb == eR_Running); ++quant, NextQuant()) {
            // A finished order is not stepped again, and its entity gets no more quants, so it
            // stays where it arrived while the other drives on.
            if (ra == eR_Running)
                ra = Step(*a, car.entity);
            if (rb == eR_Running)
                rb = Step(*b, truck.entity);
            // A stopped move leaves its chassis idle.
            carStates.insert(car.chassis->PatherState());
            truckStates.insert(truck.chassis->PatherState());
        }
    }

    // Its id of 2 is above the car's 1, which makes the car the one to give way.
    eVehicle truck{2, &log};
    eReport ra = eR_Running, rb = eR_Running;
    std::set<ePatherState> carStates, truckStates;
};

TEST_F(Crossing, TheLowerActorIdGivesWayAndBothArrive)
{
    Drive();
    EXPECT_EQ(ra, eR_Done);
    EXPECT_EQ(rb, eR_Done);
    // A set keeps no order or count: this says that the car braked and waited at some time, and
    // the next check that the truck did neither.
    EXPECT_EQ(carStates, (std::set<ePatherState>{PS_Idle, PS_Moving, PS_Braking, PS_Waiting}));
    EXPECT_EQ(truckStates, (std::set<ePatherState>{PS_Idle, PS_Moving}));
    EXPECT_FLOAT_EQ(car.entity.Position().x, 10.0f);
    EXPECT_FLOAT_EQ(truck.entity.Position().y, 10.0f);
}

TEST_F(Crossing, WithoutCollisionTracksNobodyGivesWay)
{
    // The type is part of the lookup, which is what makes the cast to a bool setting valid.
    auto* setting = static_cast<xSet::eSet<bool>*>(xSet::Find("g_enable_collision_track", &typeid(bool)));
    ASSERT_NE(setting, nullptr);
    *setting = false;
    // The setting holds for the whole program, so it is switched off just for the drive and back
    // on before the results are checked.
    Drive();
    *setting = true;
    EXPECT_EQ(ra, eR_Done);
    EXPECT_EQ(rb, eR_Done);
    EXPECT_EQ(carStates, (std::set<ePatherState>{PS_Idle, PS_Moving}));
    // With the setting on, a move keeps a track while it runs; here none is left behind.
    EXPECT_TRUE(xPather::xCollision::eResolver::Get()->Tracks().empty());
}

}  // namespace
