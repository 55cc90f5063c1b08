// Bind orders: done at once at the place, failures of a missing bone or
// volume, the tight place and its reach, and the volume's places.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chassis_fixture.h"
#include "driving_chassis.h"
#include "pather_ground.h"
#include "features/order_bind.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"
#include "geometry/primitives.h"
#include "traceable/box.h"
#include "scene/scene/scene_clippers.h"
#include "support/sdl_text.h"

using namespace xEntity;
using namespace xEntity::xOrder;

namespace {

class OrderBind : public ::testing::Test {
protected:
    OrderBind()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        xFeaturesTest::MapAboutTheOrigin();
        Place(owner, Vec3(0, 0, 0));
        Place(target, Vec3(3, 0, 0));
    }

    static void Place(eEntity& entity, const Vec3& at)
    {
        Matrix34 m = Matrix34::ID;
        m.Position() = at;
        entity.SetPlacementMatrix(m, nullptr);
    }

    const std::vector<Vec2>& Places(eOrder& order)
    {
        const std::vector<Vec2>* places = nullptr;
        eRequest request(RequestBindPlaces(), &places);
        EXPECT_TRUE(order.Request(request));
        return *places;
    }

    // A wall 1 wide across x = 5 from y = -6 to 6, of the class given,
    // filed in the path storage (made for the test first) while it lives.
    struct eWall {
        explicit eWall(int32_t id)
        {
            xSpatial::eSpatialExtender::Get()->Path().Create({Vec2(-100, -100), Vec2(100, 100)}, 2000);
            shape.center = Vec2(5, 0);
            shape.axis = Vec2(1, 0);
            shape.extent = Vec2(0.5f, 6);
            area.Construct(xSpatial::PathStorage(), &shape, 0x40, 0);
            area.Setup(nullptr, 0);
            area.ObstacleId(id);
            area.Insert(-1);
        }
        ~eWall() { area.Remove(); }
        xGeometry::eBoundingTemplate<xGeometry::eObb2> shape;
        xSpatial::eArea area;
    };

    // The target at (10, 0) with a "post" obstacle of radius 1, spawned.
    void PostTarget()
    {
        xTest::eTextReader zones("{obstacleid \"post\"} {obstacle {circle2 {radius 1}}}");
        auto* extender = static_cast<eZones*>(target.ExtenderCreate("zones"));
        for (auto it = zones.reader.begin(); it != zones.reader.end(); ++it)
            extender->LoadLocal(it);
        Place(target, Vec3(10, 0, 0));
        target.Spawn();
    }

    // A tight bind of the owner, driven by a test chassis, to the target,
    // started with quants of 0.1 s: not tight, and on its local way.
    std::unique_ptr<eOrder> StartLocalTightBind(xFeaturesTest::eDrivingChassis*& driver, eReport& report)
    {
        driver = new xFeaturesTest::eDrivingChassis;
        owner.ExtenderAdd(driver);
        std::unique_ptr<eOrder> order(BindTight(&target, false, 0));
        order->Owner(&owner);
        eQuantImpl::delta = 0.1f;
        report = order->Execute();
        EXPECT_FALSE(static_cast<eBindTight*>(order.get())->Tight());
        EXPECT_EQ(static_cast<eBind*>(order.get())->State(), eBind::S_Local);
        return order;
    }

    // How far beside the wall the owner went while crossing its line, and
    // the quants it spent inside it.
    struct eCrossing {
        float past = 0;
        int inside = 0;
    };
    // Quants the order at 2 m/s until only its last turn is left (or it
    // ends, or 300 quants pass).
    eCrossing DriveToTheLastTurn(eOrder& order, xFeaturesTest::eDrivingChassis& driver, eReport report)
    {
        driver.speed = 2;
        eCrossing crossing;
        for (int quant = 0; report == eR_Running && quant < 300; ++quant) {
            if (static_cast<eBind&>(order).State() == eBind::S_Finishing)
                break;
            eQuantImpl::current += 100;
            report = order.Execute();
            NC_Quant().Send(&owner);
            const Vec3& at = owner.Position();
            if (std::fabs(at.x - 5) < 0.5f) {
                crossing.past = std::max(crossing.past, std::fabs(at.y));
                crossing.inside += std::fabs(at.y) < 6;
            }
        }
        return crossing;
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    xFeaturesTest::eOpenEntity owner;
    xFeaturesTest::eOpenEntity target;
};

TEST_F(OrderBind, APositionUnderTheOwnerIsDoneAtTheStart)
{
    std::unique_ptr<eOrder> near(BindPosition(Vec3(0.04f, 0, 0)));
    near->Owner(&owner);
    EXPECT_EQ(near->Execute(), eR_Done);
    ASSERT_EQ(Places(*near).size(), 1u);
    EXPECT_TRUE(Places(*near)[0].IsEqual(Vec2(0.04f, 0), 1e-6f));
    // A little farther is a local move, which a chassis that cannot drive
    // refuses.
    std::unique_ptr<eOrder> far(BindPosition(Vec3(0.06f, 0, 0)));
    far->Owner(&owner);
    EXPECT_NE(far->Execute(), eR_Done);
}

TEST_F(OrderBind, ABoneBindWithoutAMatchingBoneFailsNearTheTarget)
{
    target.CreateSkeleton();
    auto* bone = new xBone::eBone;
    bone->Name(eTag("Seat_1"));
    bone->LinkTo(target.Skeleton());
    std::unique_ptr<eOrder> none(BindBone(&target, eTag("door")));
    none->Owner(&owner);
    EXPECT_EQ(none->Execute(), eR_Failed);
    std::unique_ptr<eOrder> seat(BindBone(&target, eTag("seat")));
    seat->Owner(&owner);
    seat->Execute();
    EXPECT_EQ(Places(*seat).size(), 1u);
}

TEST_F(OrderBind, AVolumeBindWithoutTheVolumeFailsAtTheStart)
{
    std::unique_ptr<eOrder> order(BindVolume(&target, eTag("hull")));
    order->Owner(&owner);
    EXPECT_EQ(order->Execute(), eR_Failed);
    EXPECT_TRUE(Places(*order).empty());
}

TEST_F(OrderBind, ATightBindTakesTheStraightWaysEndAndReachesItNearby)
{
    // Without an outline the straight way ends at the target itself; a
    // target that is not standing still counts as reached from 1.5 away.
    const struct {
        float x;
        bool done;
    } cases[] = {{0, false}, {1.6f, true}, {1.2f, false}};
    for (const auto& c : cases) {
        Place(owner, Vec3(c.x, 0, 0));
        std::unique_ptr<eOrder> order(BindTight(&target, false, 0));
        order->Owner(&owner);
        EXPECT_EQ(order->Execute() == eR_Done, c.done) << c.x;
        EXPECT_TRUE(static_cast<eBindTight*>(order.get())->Tight()) << c.x;
        ASSERT_EQ(Places(*order).size(), 1u);
        EXPECT_TRUE(Places(*order)[0].IsEqual(Vec2(3, 0), 1e-5f)) << c.x;
    }
    // Kept apart by the distance, the place stops short of the target.
    Place(owner, Vec3(0, 0, 0));
    std::unique_ptr<eOrder> apart(BindTight(&target, false, 1));
    apart->Owner(&owner);
    apart->Execute();
    EXPECT_TRUE(Places(*apart)[0].IsEqual(Vec2(2, 0), 1e-5f));
}

TEST_F(OrderBind, ATightBindWithoutAStraightWayGoesRoundToTheTargetsObstacle)
{
    // A wall across the straight way to a target whose obstacle is filed in
    // the path storage: not tight, the owner goes round the wall to within
    // reach of the obstacle.
    if (!xPather::ObstacleId("post").IsValid())
        xPather::eObstacleDescriptors::Get().Descriptors().push_back({"post", {}});
    const eWall wall(0);
    PostTarget();
    int filed = 0;
    for (const eZone* zone : *Zones(&target))
        filed += zone->Obstacle() && zone->area.Id() >= 0 && zone->Placed();
    ASSERT_EQ(filed, 1);

    xFeaturesTest::eDrivingChassis* driver = nullptr;
    eReport report = eR_Failed;
    std::unique_ptr<eOrder> order = StartLocalTightBind(driver, report);
    // Driven until only the last turn toward the target is left: past the
    // wall beyond its end, never through it.
    const eCrossing crossing = DriveToTheLastTurn(*order, *driver, report);
    eQuantImpl::delta = 0.001f;
    EXPECT_EQ(static_cast<eBind*>(order.get())->State(), eBind::S_Finishing);
    EXPECT_GT(crossing.past, 6.0f);
    EXPECT_EQ(crossing.inside, 0);
    // Within reach of the obstacle: its radius and the owner's.
    const float reach = 1 + Radius(&owner);
    EXPECT_LT((Vec2(owner.Position().x, owner.Position().y) - Vec2(10, 0)).Norm(), reach + 0.01f);
}

TEST_F(OrderBind, ATightBindSearchesRoundAWallToTouchTheTargetsObstacle)
{
    // A movement profile to which the wall is impassable and the target's
    // post free to touch: the straight way is blocked, and the grid search
    // finds the way round the wall's end to the first place that touches the
    // post; the owner drives it and never crosses the wall.
    const xFeaturesTest::ePatherGround ground(0.5f, 0);
    const eWall wall(ground.wall);
    PostTarget();

    xFeaturesTest::eDrivingChassis* driver = nullptr;
    eReport report = eR_Failed;
    std::unique_ptr<eOrder> order = StartLocalTightBind(driver, report);
    // The searched way: a plain move (a move task would end on the target's
    // centre) to the cell before the first whose mover touches the post:
    // clear of the post, and no more than one diagonal cell from touching.
    const xPather::ePath* planned = nullptr;
    {
        eMovePathAnswer answer;
        eRequest request(RequestMovePath(), &answer);
        ASSERT_TRUE(order->Request(request));
        planned = answer.path;
    }
    ASSERT_TRUE(planned && planned->IsValid());
    const Vec2 end = planned->Points().front().position;
    const float touch = (end - Vec2(10, 0)).Norm();
    EXPECT_GT(touch, 1 + 0.5f);
    EXPECT_LT(touch, 1 + 0.5f + 1.6f * std::sqrt(2.0f));
    for (const auto& point : planned->Points())
        EXPECT_FALSE(std::fabs(point.position.x - 5) < 1 && std::fabs(point.position.y) < 6.5f)
            << point.position.x << " " << point.position.y;

    const eCrossing crossing = DriveToTheLastTurn(*order, *driver, report);
    eQuantImpl::delta = 0.001f;
    EXPECT_EQ(static_cast<eBind*>(order.get())->State(), eBind::S_Finishing);
    EXPECT_GT(crossing.past, 6.0f);
    EXPECT_EQ(crossing.inside, 0);
    EXPECT_LT((Vec2(owner.Position().x, owner.Position().y) - end).Norm(), 0.5f);
    order.reset();
}

TEST_F(OrderBind, AVolumesPlacesLieAlongItsSidesAndWithoutSpacingAtItsCorners)
{
    eVolume* hull = VolumeAdd(&target, eTag("hull"));
    xTraceable::eObject* box = new xTraceable::eBox(Vec3(4, 2, 1));
    hull->Box(box);
    ReleaseReference(box);
    // Places a metre apart for an owner of half a metre; an owner whose
    // zones know no radius yet spaces nothing.
    const struct {
        bool zones;
        size_t places;
    } cases[] = {{false, 16}, {true, 4}};
    for (const auto& c : cases) {
        if (c.zones)
            owner.ExtenderCreate("zones");
        std::unique_ptr<eOrder> order(BindVolume(&target, eTag("hull")));
        order->Owner(&owner);
        order->Execute();
        EXPECT_EQ(Places(*order).size(), c.places) << Radius(&owner);
        for (const Vec2& p : Places(*order))
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST_F(OrderBind, ATargetThatMovesAwayIsFollowed)
{
    auto* driver = new xFeaturesTest::eDrivingChassis;
    owner.ExtenderAdd(driver);
    Place(target, Vec3(60, 0, 0));
    std::unique_ptr<eOrder> order(BindTight(&target, false, 0));
    order->Owner(&owner);
    eQuantImpl::delta = 0.1f;
    eReport report = order->Execute();
    ASSERT_EQ(report, eR_Running);
    EXPECT_EQ(static_cast<eBind*>(order.get())->State(), eBind::S_Approaching);
    bool moved = false;
    for (int quant = 0; report == eR_Running && quant < 300; ++quant) {
        eQuantImpl::current += 100;
        // Half way there the target goes off the other way.
        if (!moved && owner.Position().x > 20) {
            Place(target, Vec3(0, -60, 0));
            moved = true;
        }
        report = order->Execute();
        NC_Quant().Send(&owner);
    }
    eQuantImpl::delta = 0.001f;
    EXPECT_TRUE(moved);
    EXPECT_EQ(report, eR_Done);
    EXPECT_LT((Vec2(owner.Position().x, owner.Position().y) - Vec2(0, -60)).Norm(), 1.6f);
}

TEST_F(OrderBind, TheStoredFormsKeepTheTargetAndTheKindsFields)
{
    target.Id(eEntityId(0x12));
    std::unique_ptr<eOrder> tight(BindTight(&target, true, 0.5f));
    const std::string text = xTest::Written([&](auto& w) { tight->Store(w); });
    EXPECT_NE(text.find("1 0.5"), std::string::npos) << text;
}

}  // namespace
