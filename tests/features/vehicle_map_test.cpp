// Vehicles on a flat headless map: a wheeled car drives a three-point move
// leaving track marks, a tracked tower tows its trailer round a corner, and
// where their ways cross one waits for the other.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chassis_fixture.h"
#include "features/chassis_track.h"
#include "features/chassis_wheel.h"
#include "features/order_move.h"
#include "features/tracks.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_linking.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_path.h"
#include "scene/scene/scene_clippers.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

using namespace xEntity;
using namespace xEntity::xOrder;

namespace {

// A planned path through the points, the destination listed first.
xPather::ePath Through(std::initializer_list<Vec2> points)
{
    xPather::ePath path;
    // Callers list the points in driving order, and the path wants them from the destination back,
    // so they are added in reverse.
    for (auto it = std::rbegin(points); it != std::rend(points); ++it)
        path.Add({*it, 0});
    path.Setup(xPather::eHandle(), 1);
    return path;
}

// Drives whole orders to their end. In each round a test executes the order, sends NC_Quant to the
// entities so that their chassis act on it, and then moves the clock on with Quant.
class VehicleMap : public ::testing::Test {
protected:
    VehicleMap()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        xFeaturesTest::MapAboutTheOrigin();
        eQuantImpl::current = 1000;
        // 0.1 s has to match the 100 ms that Quant adds to the clock; change one and the other
        // must follow.
        eQuantImpl::delta = 0.1f;
    }
    // The delta is global and outlives the fixture, so it is set back for the tests that run
    // later.
    ~VehicleMap() override { eQuantImpl::delta = 0.001f; }

    // A vehicle of the kind at the point, facing +X, with a skeleton.
    template <class T>
    T* Vehicle(xFeaturesTest::eOpenEntity& entity, const Vec2& at, const char* block, unsigned short actor)
    {
        entity.ActorId(eActorId(actor));
        entity.CreateSkeleton();
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(at.x, at.y, 0);
        entity.SetPlacementMatrix(m, nullptr);
        entity.Flag(xFlags::auto_operatable, true);
        entity.UpdateOperatable();
        auto* chassis = new T;
        xTest::eTextReader in(block);
        // The block is loaded before the chassis joins the entity, while the movement mode is
        // chosen after it, when the chassis has an owner.
        chassis->Load(in.reader);
        entity.ExtenderAdd(chassis);
        chassis->SetMovementMode(MM_Normal);
        return chassis;
    }

    // Hangs a bone on the skeleton's root, unrotated. It is handed back so that a caller can
    // replace its matrix, as the tower's hitch does.
    static xBone::eBone* Bone(eEntity& entity, const char* name, const Vec3& at)
    {
        auto* bone = new xBone::eBone;
        bone->Name(eTag(name));
        Matrix34 m = Matrix34::ID;
        m.Position() = at;
        bone->MatrixBase(m);
        bone->LinkTo(entity.Skeleton());
        return bone;
    }

    static void Quant()
    {
        eQuantImpl::current += 100;
    }

    xTest::eThrowingHandlerGuard errors;
    xTest::eConsoleCapture capture;
    xScene::eScene scene;
};

TEST_F(VehicleMap, ACarDrivesAThreePointMoveLeavingMarks)
{
    xFeaturesTest::eOpenEntity car;
    auto* wheel = Vehicle<eChassisWheel>(
        car, Vec2(0, 0), "{locomotion {maxspeed 36} {turnradius 4}} {track \"l\" {tracer {bone \"trace\"} {view \"mark\"}}}", 1);
    Bone(car, "trace", Vec3(-1, 0, 0));
    // The trace bone was added after the chassis had been attached, so the chassis is told to look
    // at the skeleton again.
    wheel->OnSkeletonChanged();
    std::unique_ptr<eOrder> order(Move(Through({Vec2(0, 0), Vec2(20, 0), Vec2(30, 15)}), 0));
    order->Owner(&car);
    eReport report = eR_Running;
    int quants = 0;
    // 600 quants are 60 s of driving. The way is 20 + 18 or about 38 long, some 4 s at 10 m/s, so
    // running into the cap means that the car is stuck.
    for (; report == eR_Running && quants < 600; ++quants, Quant()) {
        report = order->Execute();
        NC_Quant().Send(&car);
    }
    EXPECT_EQ(report, eR_Done) << quants;
    EXPECT_LT((Vec2(car.Position().x, car.Position().y) - Vec2(30, 15)).Norm(), 1.0f);
    const eTrack& tracer = *wheel->Tracks()->Tracks()[0];
    EXPECT_TRUE(tracer.tracing);
    // The last mark lies on the way, behind the car.
    EXPECT_GT(tracer.lastMark.x, 20);
    EXPECT_EQ(wheel->PatherState(), PS_Idle);
}

TEST_F(VehicleMap, ATowerTowsItsTrailerRoundACorner)
{
    xFeaturesTest::eOpenEntity tower, trailer;
    auto* tank = Vehicle<eChassisTrack>(tower, Vec2(0, 0), "{locomotion {maxspeed 18} {turnradius 5}}", 2);
    // A half turn about Z, so that the hitch's X axis points backward, toward the trailer.
    Matrix33 back = Matrix33::ID;
    back.AxisX() = Vec3(-1, 0, 0);
    back.AxisY() = Vec3(0, -1, 0);
    // Bone has already set an unrotated matrix; this one replaces it and must repeat the position
    // to keep it.
    Bone(tower, "link2", Vec3(-2, 0, 0))->MatrixBase(Matrix34(back, Vec3(-2, 0, 0)));
    auto* towed = Vehicle<eChassisTrack>(trailer, Vec2(-5, 0), "{locomotion {maxspeed 18}}", 3);
    Bone(trailer, "link1", Vec3(-3, 0, 0));
    // The hitch lies at x = -2 and the trailer's centre at -5, so they are linked at a distance of
    // 3. Both link bones have to exist by now.
    ASSERT_TRUE(LinkTrailer(&tower, &trailer, false));
    std::unique_ptr<eOrder> order(Move(Through({Vec2(0, 0), Vec2(15, 0), Vec2(15, 15)}), 0));
    order->Owner(&tower);
    eReport report = eR_Running;
    int quants = 0;
    float farthest = 0;
    // Only the tower has an order. The trailer is merely sent its quants and must follow through
    // the link.
    for (; report == eR_Running && quants < 900; ++quants, Quant()) {
        report = order->Execute();
        NC_Quant().Send(&tower);
        NC_Quant().Send(&trailer);
        const Vec3 hitch = tower.Skeleton()->Find(eTag("link2"))->Position();
        // The largest distance over the whole drive is kept, so a stretch in mid-corner counts
        // even if it closes up again. The limit of 3.5 leaves 0.5 over the starting 3.
        farthest = std::max(farthest, (trailer.Position() - hitch).Norm());
    }
    EXPECT_EQ(report, eR_Done) << quants;
    EXPECT_LT((Vec2(tower.Position().x, tower.Position().y) - Vec2(15, 15)).Norm(), 1.0f);
    EXPECT_TRUE(Linked(&trailer));
    // Round the corner the trailer came along behind the hitch, at its length.
    EXPECT_GT(trailer.Position().y, 5);
    EXPECT_LT(farthest, 3.5f);
    EXPECT_EQ(tank->PatherState(), PS_Idle);
    EXPECT_EQ(towed->PatherState(), PS_Idle);
}

TEST_F(VehicleMap, WhereTheirWaysCrossOneVehicleWaitsForTheOther)
{
    xFeaturesTest::eOpenEntity a, b;
    auto* first = Vehicle<eChassisWheel>(a, Vec2(0, 0), "{locomotion {maxspeed 36}}", 4);
    auto* second = Vehicle<eChassisTrack>(b, Vec2(10, -10), "{locomotion {maxspeed 36}}", 5);
    Matrix34 north = Matrix34::ID;
    north.AxisX() = Vec3(0, 1, 0);
    north.AxisY() = Vec3(-1, 0, 0);
    north.Position() = Vec3(10, -10, 0);
    // Vehicle placed b facing +X; it is turned here to face +Y, along its way, so that it needn't
    // turn first.
    b.SetPlacementMatrix(north, nullptr);
    // The ways cross at (10, 0), 10 from either start, and both vehicles may do 36 km/h. Without
    // giving way they would get there at about the same time.
    std::unique_ptr<eOrder> east(Move(Through({Vec2(0, 0), Vec2(20, 0)}), 0));
    std::unique_ptr<eOrder> up(Move(Through({Vec2(10, -10), Vec2(10, 10)}), 0));
    east->Owner(&a);
    up->Owner(&b);
    eReport ra = eR_Running, rb = eR_Running;
    bool waited = false;
    float closest = 1e9f;
    for (int quant = 0; (ra == eR_Running || rb == eR_Running) && quant < 900; ++quant, Quant()) {
        // A finished order isn't executed again while the other still runs, yet both entities go
        // on getting their quants, so the one that has arrived stays live on the map.
        if (ra == eR_Running)
            ra = east->Execute();
        if (rb == eR_Running)
            rb = up->Execute();
        NC_Quant().Send(&a);
        NC_Quant().Send(&b);
        // The two chassis differ in type and are cast to their common base to share the loop. Once
        // set, the flag stays set, so a short spell of braking is enough.
        for (const eChassis* chassis : {static_cast<eChassis*>(first), static_cast<eChassis*>(second)})
            waited |= chassis->PatherState() == PS_Braking || chassis->PatherState() == PS_Waiting;
        // The distance is between centres and is taken after both have moved in this quant.
        closest = std::min(closest, (Vec2(a.Position().x, a.Position().y) - Vec2(b.Position().x, b.Position().y)).Norm());
    }
    EXPECT_EQ(ra, eR_Done);
    EXPECT_EQ(rb, eR_Done);
    EXPECT_TRUE(waited);
    // They never drove into each other.
    EXPECT_GT(closest, 1.0f);
}

}  // namespace
