// The bone rotator: turning bones, the watch circling and walking waypoints,
// the function "Watch", the debug lines and the load that resolves nothing.
#include "features/bone_rotator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/set.h"
#include "chassis_fixture.h"
#include "loombase/quant.h"
#include "render/device/render_device.h"
#include "rix/service.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"
#include "support/drawn_lines.h"

namespace {

using xEntity::eBoneRotatorExtender;
using xEntity::eFunctionWatch;

// SetupActor is lifted to public here so that a test can turn its entity into an actor, one half
// of the condition under which the rotator holds its bones still.
class eRotatorEntity : public xEntity::eEntity {
public:
    using eEntity::SetupActor;
};

// The skeleton has two revolute joints, "radar" on the root and "head" behind the plain bone
// "neck", and a plain "hull" that can be named but cannot turn. Every bone sits at the origin with
// no offset, so the angles expected below follow from the target's position alone.
class RotatorFixture : public ::testing::Test {
protected:
    RotatorFixture()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        auto* skeleton = new eSkeleton;
        radar = Joint("radar", skeleton);
        auto* neck = new xBone::eBone;
        neck->Name(eTag("neck"));
        neck->LinkTo(skeleton);
        head = Joint("head", neck);
        head->IK_Speed(1e6f);  // at its solution in one step
        auto* hull = new xBone::eBone;
        hull->Name(eTag("hull"));
        hull->LinkTo(skeleton);
        entity.Skeleton(skeleton, xEntity::xRaw::eId());
        rotator = static_cast<eBoneRotatorExtender*>(entity.ExtenderCreate("bone_rotator"));
        // The quant length is a process-wide value. At 0.04 s a speed of 10 degrees per second
        // gives 0.4 degrees a quant, and the destructor has to put a value back for the tests that
        // run later.
        eQuantImpl::delta = 0.04f;
    }
    ~RotatorFixture() override
    {
        eQuantImpl::delta = 0.001f;
        scene.Destroy();
    }

    static xBone::eRevoluteBone* Joint(const char* name, xBone::eBone* parent)
    {
        auto* joint = new xBone::eRevoluteBone;
        joint->Name(eTag(name));
        joint->LinkTo(parent);
        return joint;
    }
    void Load(const char* text)
    {
        xTest::eTextReader in(text);
        xRix::xService::Load(rotator, in.reader);
    }
    void Quant() { xEntity::NC_Quant().Send(&entity); }
    // Goes through the reflected call as a script would, instead of setting the watch's fields.
    // The radius matters to the circle mode and the waypoint to the waypoint mode, so callers pass
    // 0 or leave out the one that does not apply.
    void Watch(int32_t mode, float radius, const char* waypoint = "")
    {
        eFunctionWatch watch;
        watch.mode = mode;
        watch.radius = radius;
        watch.waypoint = xHelper::eRemapableId(waypoint);
        watch.RIX_Call(rotator);
    }
    // The link to the next waypoint is kept as an id, so "a" may name "b" before "b" is inserted.
    // An empty "to" adds no transition, which makes the waypoint the end of its chain.
    xHelper::xWaypoint::eWaypoint* AddWaypoint(const char* id, const Vec3& at, const char* to)
    {
        auto* waypoint = new xHelper::xWaypoint::eWaypoint;
        waypoint->Id(xHelper::eRemapableId(id));
        waypoint->Position(at);
        if (*to)
            waypoint->Transitions().emplace_back(xHelper::eRemapableId(to));
        xHelper::xWaypoint::eWaypoints::Get()->Insert(waypoint);
        return waypoint;
    }

    // Declared first, so it is constructed before the scene and the entity and outlives both.
    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    eRotatorEntity entity;
    xBone::eRevoluteBone* radar = nullptr;
    xBone::eRevoluteBone* head = nullptr;
    eBoneRotatorExtender* rotator = nullptr;
};

void ExpectNear(const Vec3& a, const Vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(RotatorFixture, ALoadedItemTurnsAtItsSpeedFromTheSpawnOnAndWrapsPastPi)
{
    Load("{watchBone \"Head\"}{Radar {on}{speed 10}}{hull {on}}{missing {on}}");
    // The item for "missing" is kept although the skeleton has no such bone. "Radar" and "Head"
    // are then found in lower case, so the case written in the block does not matter.
    ASSERT_EQ(rotator->items.Size(), 3);
    auto* item = rotator->items.Find("radar");
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->speed, 10 * 0.017453292f);
    EXPECT_EQ(rotator->watch.bone, eTag("head"));
    // The load resolves nothing: the quant turns no bone.
    EXPECT_EQ(item->resolved, nullptr);
    Quant();
    EXPECT_EQ(radar->Value(), 0.0f);
    // The spawn matches the names to bones. Until then the item's pointer is null and a quant
    // passes it over.
    xEntity::NC_Spawn().Send(&entity);
    EXPECT_EQ(item->resolved, radar);
    EXPECT_EQ(rotator->watch.resolved, head);
    Quant();
    EXPECT_FLOAT_EQ(radar->Value(), 0.17453292f * 0.04f);
    radar->Value(3.14f);
    Quant();
    // 3.14 + 0.00698 = 3.14698 lies past pi, so a full turn is taken off and the joint continues
    // from about -3.1362.
    EXPECT_NEAR(radar->Value(), 3.14f + 0.17453292f * 0.04f - 2 * 3.14159265f, 1e-5f);
    // Stored in degrees per second, under the bone's name.
    const std::string stored = xTest::Written([&](auto& w) { xRix::xService::Store(rotator, w); });
    // The first 52 characters cover the watch bone and the radar item. What is stored for the
    // other two items is not compared.
    EXPECT_EQ(stored.substr(0, 52), "{watchBone head}\r\n{\"radar\"\r\n\t {on}\r\n\t{speed 10}\r\n}\r\n");
}

TEST_F(RotatorFixture, OnlyAnActorThatIsNotOperatableKeepsItsBonesStill)
{
    Load("{radar {on}}");
    xEntity::NC_Spawn().Send(&entity);
    struct eCase {
        bool actor;
        bool operatable;
        bool turns;
    };
    // The rows are: no actor and not operatable, which turns; an operatable actor, which turns; an
    // actor that is not operatable, which stays still. The first row shows that the flag alone
    // stops nothing.
    for (const eCase c : {eCase{false, false, true}, eCase{true, true, true}, eCase{true, false, false}}) {
        eRotatorEntity other;
        other.Skeleton(new eSkeleton, xEntity::xRaw::eId());
        auto* joint = Joint("radar", other.Skeleton());
        if (c.actor)
            other.SetupActor();
        other.Flag(xEntity::xFlags::auto_operatable, c.operatable);
        other.UpdateOperatable();
        auto* copy = static_cast<eBoneRotatorExtender*>(other.ExtenderCreate("bone_rotator"));
        // The copy takes its items from the fixture's rotator instead of a load, and its own spawn
        // below then finds the joint in the other entity's skeleton.
        copy->MakeInstance(rotator, 0);
        xEntity::NC_Spawn().Send(&other);
        xEntity::NC_Quant().Send(&other);
        EXPECT_EQ(joint->Value() != 0.0f, c.turns) << c.actor << c.operatable;
    }
}

TEST_F(RotatorFixture, TheCircleHasThirtyTwoPositionsAboutTheSkeletonsFoot)
{
    Load("{watchBone \"head\"}");
    // No spawn was sent in this test, so the call itself has to find the head bone by name. The
    // failing case with "hull" at the end relies on the same lookup.
    Watch(eFunctionWatch::eWM_Radius, 5);
    auto& watch = rotator->watch;
    ASSERT_TRUE(watch.on);
    EXPECT_EQ(watch.phase, 0);
    const Vec3 first = watch.target;
    ExpectNear(first, Vec3(5, 0, 0));
    ASSERT_TRUE(watch.AdvanceTarget());
    // One step is 2 pi / 32 = 0.19634955 radians, counter-clockwise from the x axis.
    ExpectNear(watch.target, Vec3(5 * std::cos(0.19634955f), 5 * std::sin(0.19634955f), 0));
    // Thirty more steps after the one above bring the phase from 1 to 31, the last position before
    // the wrap.
    for (int i = 2; i < 32; ++i)
        watch.AdvanceTarget();
    EXPECT_EQ(watch.phase, 31);
    watch.AdvanceTarget();  // the 33rd position is the first
    EXPECT_EQ(watch.phase, 0);
    ExpectNear(watch.target, first);
    // A radius of almost nothing is no circle, and without its bone no
    // circle is drawn about anything.
    Watch(eFunctionWatch::eWM_Radius, 1e-6f);
    EXPECT_FALSE(watch.on);
    watch.bone = eTag("hull");  // not revolute
    Watch(eFunctionWatch::eWM_Radius, 5);
    EXPECT_FALSE(watch.on);
}

TEST_F(RotatorFixture, AWaypointTargetMovesATenthAQuantSnapsEveryTenAndStopsAtTheEnd)
{
    Load("{watchBone \"head\"}");
    xEntity::NC_Spawn().Send(&entity);
    AddWaypoint("a", Vec3(0, 10, 0), "b");
    AddWaypoint("b", Vec3(10, 10, 0), "c");
    AddWaypoint("c", Vec3(10, 30, 0), "");
    Watch(eFunctionWatch::eWM_Waypoint, 0, "a");
    auto& watch = rotator->watch;
    ASSERT_TRUE(watch.on);
    // The target starts on "a" itself, while the stored waypoint is already the one it heads for.
    ExpectNear(watch.target, Vec3(0, 10, 0));
    EXPECT_EQ(watch.waypoint, xHelper::eRemapableId("b"));
    Quant();
    ExpectNear(watch.target, Vec3(1, 10, 0));
    // The target at (1, 10) gives atan2(10, 1), about 1.471 radians. The fixture's huge IK speed
    // is what lets the joint get there within this one quant.
    EXPECT_NEAR(head->Value(), std::atan2(10.0f, 1.0f), 1e-3f);  // the chain aims at it
    for (int i = 2; i <= 9; ++i)
        Quant();
    ExpectNear(watch.target, Vec3(9, 10, 0));
    Quant();  // the tenth snaps onto "b" and heads for "c"
    // The tenth quant does two things: it puts the target on (10, 10) and takes the first tenth of
    // the 20 units to "c", hence y = 12. Nine more steps of 2 reach 30.
    ExpectNear(watch.target, Vec3(10, 12, 0));
    EXPECT_EQ(watch.waypoint, xHelper::eRemapableId("c"));
    for (int i = 0; i < 9; ++i)
        Quant();
    EXPECT_TRUE(watch.on);
    ExpectNear(watch.target, Vec3(10, 30, 0));
    // Arriving does not end the watch. It stays on with the target on "c" until this next quant
    // finds no transition to follow.
    Quant();  // at "c" the chain ends
    EXPECT_FALSE(watch.on);
    EXPECT_TRUE(watch.waypoint.empty());
    EXPECT_EQ(watch.phase, -1);
    // A waypoint that does not exist leaves the watch off.
    Watch(eFunctionWatch::eWM_Waypoint, 0, "nowhere");
    EXPECT_FALSE(watch.on);
}

TEST_F(RotatorFixture, StopClearsTheWatchAndNothingIsDrawnWithTheSettingOff)
{
    Load("{watchBone \"head\"}");
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    // The setting is shared by the whole process and is switched back at the end. The checks after
    // it is turned on are non-fatal ones, so a failure among them still reaches that reset.
    auto* setting = static_cast<xSet::eSet<bool>*>(xSet::Search("v_watcher", &typeid(bool)));
    ASSERT_NE(setting, nullptr);
    Watch(eFunctionWatch::eWM_Radius, 5);
    xEntity::NC_Paint().Send(&entity);
    EXPECT_TRUE(drawn().empty());
    *setting = true;
    xEntity::NC_Paint().Send(&entity);
    EXPECT_EQ(drawn().size(), 4u);
    Watch(eFunctionWatch::eWM_Stop, 0);
    const auto& watch = rotator->watch;
    EXPECT_FALSE(watch.on);
    EXPECT_EQ(watch.radius, 0.0f);
    ExpectNear(watch.target, Vec3(0, 0, 0));
    xEntity::NC_Paint().Send(&entity);
    // The setting is still on here, so it is the stopped watch that leaves nothing to draw.
    EXPECT_TRUE(drawn().empty());
    *setting = false;
}

}  // namespace
