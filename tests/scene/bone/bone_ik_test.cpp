// The IK joints and chains: the joint table of revolute, prismatic and
// socket bones, locks, the apply modes, a turret that aims over quants, and
// the joints' keys.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/matrix33.h"
#include "loombase/quant.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value.h"
#include "scene/bone/bone_ik.h"
#include "scene/bone/bone_prizmatic.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/bone_socket.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using xBone::eBone;
using xBone::xIk::eGoal;
namespace xIk = xBone::xIk;

namespace {

constexpr float kRad = 0.017453292f;

float Rad(float degrees) { return degrees * kRad; }

// The text is what stands inside a bone's block, without the enclosing "bone" item.
void LoadText(eBone& bone, const char* text)
{
    xTest::eTextReader in(text);
    bone.Load(in.reader);
}

// Makes a joint or bone of type T and hangs it below parent. The tree owns it from then on, so the
// tests delete none of them.
template <class T>
T* Linked(eBone* parent, const char* name = "")
{
    auto* bone = new T;
    bone->Name(eTag(name));
    bone->LinkTo(parent);
    return bone;
}

// A unit vector in the XY plane, counted from +X towards +Y: 90 gives (0, 1, 0). A revolute joint
// with an identity frame points this way when its value is the same angle.
Vec3 Heading(float degrees) { return Vec3(std::cos(Rad(degrees)), std::sin(Rad(degrees)), 0); }

// The quant's length for the life of a scope.
struct eQuantLength {
    // The quant's length is a global, so the destructor puts it back even when a failed ASSERT
    // leaves the test early.
    explicit eQuantLength(float seconds) : saved(eQuantImpl::delta) { eQuantImpl::delta = seconds; }
    ~eQuantLength() { eQuantImpl::delta = saved; }
    float saved;
};

// One quant of the smooth aiming pattern.
void AimStep(eBone* end, const eGoal& goal, xIk::eApplyMode mode)
{
    // The solve writes its result straight into the joints' values. Storing before and retrieving
    // after puts the old pose back and leaves the solution as the motion target, which the apply
    // then approaches at the joints' speed. Without the store the joints would jump to the goal in
    // one quant.
    xIk::ChainStore(end);
    xIk::ChainCalc(end, goal, 0, 0);
    xIk::ChainRetrieve(end);
    xIk::ChainApply(end, mode);
}

TEST(IkJoints, RevoluteSolvesThenClampsToItsLimits)
{
    const struct {
        float start, goal;
        bool limited;
        float value;  // degrees after the solve
    } cases[] = {
        {0, 90, false, 90},
        {170, -170, false, -170},
        {0, 180, true, -30},  // both limits are 150 degrees away: min wins
        {0, 100, true, 30},
        {0, -100, true, -30},
        {0, 20, true, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.goal << (c.limited ? " limited" : ""));
        eSkeleton root;
        auto* joint = Linked<xBone::eRevoluteBone>(&root);
        // Limits are in degrees while values are in radians. The pair is given larger first and
        // still works as -30 to 30: a goal of 20 stays 20.
        if (c.limited)
            joint->IK_SetLimits({30, -30});
        joint->Value(Rad(c.start));
        const eGoal goal{Heading(c.goal), eGoal::GK_DIRECTION};
        // The solve returns true when the joint was already where it ends up. No row starts at its
        // result, so the first call gives false and the repeated one below true.
        EXPECT_EQ(xIk::ChainCalc(joint, goal, 0, 0), c.start == c.value);
        EXPECT_NEAR(joint->Value(), Rad(c.value), 1e-5f);
        EXPECT_TRUE(xIk::ChainCalc(joint, goal, 0, 0));  // there now
    }
}

TEST(IkJoints, RevoluteTurnsTheShortWayThroughHalfATurn)
{
    const eQuantLength quant(0.1f);  // 3 degrees a step at 30 degrees per second
    eSkeleton root;
    auto* joint = Linked<xBone::eRevoluteBone>(&root);
    joint->Value(Rad(170));
    joint->IK_Stop();
    const eGoal goal{Heading(-170), eGoal::GK_DIRECTION};
    AimStep(joint, goal, xIk::AM_STEP);
    // From 170 to -170 is 20 degrees through 180, not 340 back through 0. One step of 3 degrees
    // leaves 17, which take 17/30 of a second.
    EXPECT_NEAR(joint->Value(), Rad(173), 1e-5f);
    EXPECT_NEAR(joint->IK_Time(), 17.0f / 30, 1e-4f);
    int steps = 1;
    // The count starts at 1 for the step above; 20 only stops a joint that never arrives.
    for (; xIk::ChainTime(joint) > 0 && steps < 20; ++steps) {
        AimStep(joint, goal, xIk::AM_STEP);
        // Past 180 the value is kept within one turn; the time left shrinks.
        EXPECT_LE(xIk::ChainTime(joint), (20.0f - 3 * (steps + 1) + 3) / 30 + 1e-4f);
    }
    // Six steps of 3 degrees cover 18 of the 20, and the seventh takes the last 2 without
    // overshooting.
    EXPECT_EQ(steps, 7);
    EXPECT_NEAR(joint->Value(), Rad(-170), 1e-5f);
    EXPECT_EQ(xIk::ChainTime(joint), 0);
}

TEST(IkJoints, PrismaticSlidesToAPointAndIgnoresDirections)
{
    eSkeleton root;
    auto* slide = Linked<xBone::ePrizmaticBone>(&root);
    slide->Value(0.5f);
    // Sliding can't change where a joint points, so direction and aim goals count as reached and
    // leave the value alone.
    EXPECT_TRUE(xIk::ChainCalc(slide, {Vec3(1, 0, 0), eGoal::GK_DIRECTION}, 0, 0));
    EXPECT_TRUE(xIk::ChainCalc(slide, {Vec3(1, 0, 0), eGoal::GK_AIM}, 0, 0));
    EXPECT_EQ(slide->Value(), 0.5f);
    // Only the part of the point along the slide's Z axis counts: (3, 0, 2.5) gives 2.5, and the 3
    // along X can't be reached.
    EXPECT_FALSE(xIk::ChainCalc(slide, {Vec3(3, 0, 2.5f), eGoal::GK_POINT}, 0, 0));
    EXPECT_NEAR(slide->Value(), 2.5f, 1e-6f);
    EXPECT_TRUE(slide->Position().IsEqual(Vec3(0, 0, 2.5f), 1e-6f));
    slide->IK_SetLimits({0, 1});
    xIk::ChainCalc(slide, {Vec3(3, 0, 2.5f), eGoal::GK_POINT}, 0, 0);
    EXPECT_EQ(slide->Value(), 1.0f);
}

TEST(IkJoints, SocketKeepsToItsCone)
{
    eSkeleton root;
    auto* socket = Linked<xBone::eSocketBone>(&root);
    // The chain is solved from its end upwards, so the socket needs a bone below it. At distance 1
    // along Z, the tip's position equals the socket's value, a unit vector.
    auto* tip = Linked<eBone>(socket);
    Matrix34 along = Matrix34::ID;
    along.Position() = Vec3(0, 0, 1);
    tip->MatrixBase(along);
    // Without limits the cone has half-angle 0: the joint stays put.
    EXPECT_TRUE(xIk::ChainCalc(tip, {Vec3(5, 5, 0), eGoal::GK_POINT}, 0, 0));
    EXPECT_TRUE(Vec3(socket->Value()).IsEqual(Vec3(0, 0, 1), 0));

    socket->IK_SetLimits(30);
    const float c = std::cos(Rad(30)), s = std::sin(Rad(30));
    // The asked vectors needn't have length 1. A vector outside the cone keeps its heading around
    // Z and is brought to the rim: (1, 1, -0.5) becomes about (0.354, 0.354, 0.866), 30 degrees
    // from Z.
    const struct {
        Vec3 asked, clamped;
    } cases[] = {
        {Vec3(0, 0, 2), Vec3(0, 0, 1)},
        {Vec3(1, 1, -0.5f), Vec3(s * 0.70710678f, s * 0.70710678f, c)},  // heading kept
        {Vec3(0, -3, 0), Vec3(0, -s, c)},
        {Vec3(0, 0, -1), Vec3(s, 0, c)},  // no heading: along +X
        {Vec3(0, 0, 0), Vec3(0, 0, 1)},
    };
    for (const auto& k : cases) {
        xBone::eSocketValue v(k.asked);
        socket->IK_Clamp(v);
        EXPECT_TRUE(Vec3(v).IsEqual(k.clamped, 1e-5f)) << k.asked.x << " " << k.asked.y << " " << k.asked.z;
    }
    // A point inside the cone is reached.
    const Vec3 goal(0.3f, 0.2f, 2);
    for (int i = 0; i < 3; ++i)
        xIk::ChainCalc(tip, {goal, eGoal::GK_POINT}, 0, 0);
    Vec3 unit = goal;
    unit.Unify(1);
    EXPECT_TRUE(tip->Position().IsEqual(unit, 1e-4f));
}

TEST(IkJoints, PlanarSocketAimingAlongZStillAims)
{
    eSkeleton root;
    auto* socket = Linked<xBone::ePlanarSocketBone>(&root);
    socket->IK_SetLimits(90);
    // The barrel sits up the joint's Z axis and points along it.
    auto* barrel = Linked<eBone>(socket);
    Matrix34 up = Matrix34::ID;
    // X is the axis that aims. Turned onto the joint's Z, it runs through the joint's centre, so
    // the barrel's position and its direction swing together.
    up.AxisX() = Vec3(0, 0, 1);
    up.AxisZ() = Vec3(-1, 0, 0);
    up.Position() = Vec3(0, 0, 1);
    barrel->MatrixBase(up);
    const eGoal goal{Vec3(5, 0, 5), eGoal::GK_AIM};
    EXPECT_FALSE(xIk::ChainCalc(barrel, goal, 0, 0));
    // The goal lies 45 degrees from Z towards X, so x should come near 0.707 from a start of 0.
    EXPECT_GT(socket->Value().x, 0.6f);
    EXPECT_LT(xIk::Error(barrel, goal), 0.02f);
}

TEST(IkJoints, AJointWithAFlatFrameKeepsItsValue)
{
    eSkeleton root;
    auto* joint = Linked<xBone::eRevoluteBone>(&root);
    Matrix34 flat = Matrix34::ID;
    // With a zero Z axis the joint has nothing to turn about. The solve has to report it as there,
    // without touching the value or marking it pending.
    flat.AxisZ() = Vec3(0, 0, 0);
    joint->MatrixBase(flat);
    joint->Value(0.25f);
    EXPECT_TRUE(xIk::ChainCalc(joint, {Heading(90), eGoal::GK_DIRECTION}, 0, 0));
    EXPECT_EQ(joint->Value(), 0.25f);
    EXPECT_FALSE(joint->IK_State() & xBone::eIkBone::IS_PENDING);
}

TEST(IkJoints, SpeedZeroSetByCodeKeepsTimesFinite)
{
    xBone::ePrizmaticBone slide;
    slide.IK_Speed(0);
    // A speed of 0 is raised to 1e-5, so a distance of 1 takes 1e5 seconds instead of dividing by
    // zero.
    EXPECT_EQ(slide.IK_Speed(), 1e-5f);
    slide.MotionTarget(1);
    EXPECT_FLOAT_EQ(slide.IK_Time(), 1e5f);
    xBone::eRevoluteBone joint;
    // A NaN compares false with everything, so a plain "less than the minimum" test would let it
    // through.
    joint.IK_Speed(std::nanf(""));
    joint.MotionTarget(1);
    EXPECT_TRUE(std::isfinite(joint.IK_Time()));
}

TEST(IkJoints, AnUnknownGoalKindIsAnErrorAndTheJointKeepsItsValue)
{
    eSkeleton root;
    auto* joint = Linked<xBone::eRevoluteBone>(&root);
    joint->Value(0.5f);
    // 7 is no goal kind. The error has to come before the joint is changed, as the checks below
    // show.
    const string text = xTest::ErrorTextOf([&] { xIk::ChainCalc(joint, {Vec3(1, 0, 0), 7}, 0, 0); });
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "undefined IK mode (ik_revolute, 131)\n") << text;
    EXPECT_EQ(joint->Value(), 0.5f);
    EXPECT_FALSE(joint->IK_State() & xBone::eIkBone::IS_PENDING);
}

// root - yaw - pitch: a turret whose barrel is the pitch joint.
struct eTurret {
    eTurret()
    {
        yaw = Linked<xBone::eRevoluteBone>(&root, "yaw");
        pitch = Linked<xBone::eRevoluteBone>(yaw, "pitch");
        // The frame's Y is the parent's Z, so a positive pitch lifts the barrel: it points along
        // (cos, 0, sin) of the angle before the yaw turns it.
        Matrix34 side = Matrix34::ID;  // turns about the yaw joint's Y axis
        side.AxisY() = Vec3(0, 0, 1);
        side.AxisZ() = Vec3(0, -1, 0);
        side.Position() = Vec3(0, 0, 1);
        pitch->MatrixBase(side);
    }
    eSkeleton root;
    xBone::eRevoluteBone* yaw;
    xBone::eRevoluteBone* pitch;
};

TEST(IkChains, ATurretAimedEachQuantComesToRest)
{
    const eQuantLength quant(0.04f);
    eTurret t;
    // One pose that meets this direction is a yaw of about 117 degrees with a pitch of about 34,
    // so neither joint can do it alone.
    const eGoal goal{Vec3(-1, 2, 1.5f), eGoal::GK_DIRECTION};
    int quants = 0;
    do {
        // The goal is solved anew from the present pose in each quant, so the target may shift on
        // the way. The test is that this settles, within 1000 quants, and doesn't circle the goal.
        AimStep(t.pitch, goal, xIk::AM_STEP);
    } while (xIk::ChainTime(t.pitch) > 0 && ++quants < 1000);
    EXPECT_LT(quants, 1000);
    EXPECT_EQ(xIk::ChainTime(t.pitch), 0);
    EXPECT_LT(xIk::Error(t.pitch, goal), 1e-3f);
    EXPECT_GT(t.pitch->Value(), 0.1f);  // both joints took part
    EXPECT_GT(std::fabs(t.yaw->Value()), 0.1f);
}

TEST(IkChains, SequentialApplyMovesTheTopJointFirst)
{
    const eQuantLength quant(0.04f);
    eTurret t;
    const eGoal goal{Vec3(-1, 2, 1.5f), eGoal::GK_DIRECTION};
    int quants = 0;
    while (quants < 1000) {
        AimStep(t.pitch, goal, xIk::AM_SEQUENTIAL);
        ++quants;
        // Leaving before the check below is deliberate: the pitch is held to exactly 0 only for
        // quants that end with the yaw still on its way.
        if (t.yaw->IK_Time() == 0)
            break;
        ASSERT_EQ(t.pitch->Value(), 0) << "quant " << quants;
    }
    EXPECT_GT(quants, 10);
    AimStep(t.pitch, goal, xIk::AM_SEQUENTIAL);
    EXPECT_NE(t.pitch->Value(), 0);

    const string text = xTest::ErrorTextOf([&] { xIk::ChainApply(t.pitch, xIk::eApplyMode(3)); });
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "<eBone::IK_ChainApply> unknown mode (ik_bone, 240)\n");
}

TEST(IkChains, LocksGoByPriorityAndKeepOtherOwnersOut)
{
    eTurret t;
    // Locking from the chain's end reaches the joints above it as well, so the yaw is held too.
    // The arguments are the owner, then the priority, where a smaller value is stronger.
    xIk::ChainLock(t.pitch, 1, 5);
    EXPECT_EQ(t.yaw->LockOwner(), 1u);
    xIk::ChainLock(t.pitch, 2, 7);  // a larger value: the lock stays
    EXPECT_EQ(t.yaw->LockOwner(), 1u);
    xIk::ChainLock(t.pitch, 2, 5);  // an equal one takes it over
    EXPECT_EQ(t.yaw->LockOwner(), 2u);
    EXPECT_EQ(t.pitch->LockOwner(), 2u);

    // Owner 1 solves nothing that 2 holds; owner 0 solves everything.
    const eGoal goal{Vec3(-1, 2, 1.5f), eGoal::GK_DIRECTION};
    // Joints held by another owner are passed over and count as there, so the call returns true
    // with nothing moved.
    EXPECT_TRUE(xIk::ChainCalc(t.pitch, goal, 1, 0));
    EXPECT_EQ(t.yaw->Value(), 0);
    EXPECT_FALSE(xIk::ChainCalc(t.pitch, goal, 0, 0));
    EXPECT_NE(t.yaw->Value(), 0);

    // An unlock frees only what its own owner holds; 2 took the chain over, so 1 changes nothing.
    xIk::ChainUnlock(t.pitch, 1);
    EXPECT_EQ(t.yaw->LockOwner(), 2u);
    // Priority 1 beats the 5 in force, so owner 3 gets the chain. FK_UnlockAll then frees it
    // without asking for an owner.
    xIk::ChainLock(t.pitch, 3, 1);
    t.root.FK_UnlockAll();
    EXPECT_EQ(t.yaw->LockOwner(), 0u);
    EXPECT_EQ(t.pitch->LockPriority(), xBone::eIkBone::kUnlocked);
}

TEST(IkChains, AccessTerminatorAndStoreDecideWhatTakesPart)
{
    eTurret t;
    const eGoal goal{Vec3(-1, 2, 1.5f), eGoal::GK_DIRECTION};
    // A terminator ends the chain: only the pitch joint solves.
    t.pitch->IK_Terminator(true);
    xIk::ChainCalc(t.pitch, goal, 0, 0);
    EXPECT_EQ(t.yaw->Value(), 0);
    // Root gives the topmost joint of the chain: the pitch while it is a terminator, then the yaw,
    // not the skeleton above it.
    EXPECT_EQ(xIk::Root(t.pitch), t.pitch);
    t.pitch->IK_Terminator(false);
    EXPECT_EQ(xIk::Root(t.pitch), t.yaw);
    // Access 1 takes part from level 1 on.
    t.yaw->IK_Access(xIk::AC_SOLVE);
    xIk::ChainCalc(t.pitch, goal, 0, 0);
    EXPECT_EQ(t.yaw->Value(), 0);
    xIk::ChainCalc(t.pitch, goal, 0, 1);
    EXPECT_NE(t.yaw->Value(), 0);
    // Two stores keep the first value; a retrieve without a store does nothing.
    t.yaw->Value(0.1f);
    t.yaw->IK_Store();
    t.yaw->Value(0.2f);
    t.yaw->IK_Store();
    // The first retrieve gives back 0.1 and uses the store up, so the second one below leaves 0.3
    // alone.
    t.yaw->IK_Retrieve();
    EXPECT_EQ(t.yaw->Value(), 0.1f);
    t.yaw->Value(0.3f);
    t.yaw->IK_Retrieve();
    EXPECT_EQ(t.yaw->Value(), 0.3f);
    // A disabled joint counts as there and keeps its value.
    t.yaw->Enabled(false);
    // Access is opened again so that being disabled is the one thing that can keep the joint out.
    t.yaw->IK_Access(xIk::AC_FREE);
    EXPECT_TRUE(t.yaw->IK_Calc(Matrix34::ID, goal));
    EXPECT_EQ(t.yaw->Value(), 0.3f);
    // The reset reaches the yaw although it is still disabled.
    xIk::Reset(&t.root, true);
    EXPECT_EQ(t.yaw->Value(), 0);
}

TEST(IkKeys, LimitsAndSpeedAreReadInDegreesAndChecked)
{
    xBone::eRevoluteBone joint;
    LoadText(joint, "{limits 40 -40} {speed 90}");
    EXPECT_NEAR(joint.IK_GetLimits().min, -40, 1e-4f);
    EXPECT_NEAR(joint.IK_GetLimits().max, 40, 1e-4f);
    EXPECT_NEAR(joint.IK_Speed(), 90, 1e-4f);
    EXPECT_EQ(joint.IK_State() & 0x1C, 0x1C);
    // "limits" without numbers takes the limits away again.
    LoadText(joint, "{limits}");
    EXPECT_FALSE(joint.LimitsSet());

    xBone::eSocketBone socket;
    LoadText(socket, "{limits 45}");
    EXPECT_NEAR(socket.IK_GetLimits(), 45, 1e-4f);
    EXPECT_TRUE(socket.LimitsSet());

    // 1e39 is above the largest float, about 3.4e38, and would become infinity. The socket reads
    // the negative text and the revolute joint the other two.
    for (const char* text : {"{speed 1e39}", "{limits 1e39 0}", "{\n limits -1e39}"}) {
        xBone::eRevoluteBone bad;
        xBone::eSocketBone badSocket;
        const string error = xTest::ErrorTextOf([&] {
            if (string(text).find("-1e39") != string::npos)
                LoadText(badSocket, text);
            else
                LoadText(bad, text);
        });
        EXPECT_NE(error.find("holds a number out of range"), string::npos) << error;
    }
    const string error = xTest::ErrorTextOf([&] {
        xBone::eSocketBone s;
        // Two line breaks put "limits" on the third line, which the error has to name.
        LoadText(s, "{\n\nlimits -1e39}");
    });
    EXPECT_NE(error.find("(3): \"limits\""), string::npos) << error;
}

TEST(IkKeys, InstancesCopyTheJoint)
{
    eSkeleton prototype;
    LoadText(prototype, "{bone revolute \"Turret\" {limits -10 10} {speed 45} {bone socket \"eye\" {limits 20}}}");
    auto* turret = static_cast<xBone::eRevoluteBone*>(prototype.Find(eTag("turret")));
    // Set by code and not by the text, so the copy below has to take the joint's present value as
    // well as its keys.
    turret->Value(0.1f);
    std::unique_ptr<eResource> made(prototype.GetInstance(0));
    auto* instance = static_cast<eSkeleton*>(made.get());
    // The dynamic cast checks that the instance holds a joint of the same type and not a plain
    // bone of that name.
    auto* copy = dynamic_cast<xBone::eRevoluteBone*>(instance->Find(eTag("turret")));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Value(), 0.1f);
    EXPECT_NEAR(copy->IK_Speed(), 45, 1e-4f);
    EXPECT_NEAR(copy->IK_GetLimits().max, 10, 1e-4f);
    auto* eye = dynamic_cast<xBone::eSocketBone*>(instance->Find(eTag("eye")));
    ASSERT_NE(eye, nullptr);
    EXPECT_NEAR(eye->IK_GetLimits(), 20, 1e-4f);
}

TEST(IkKeys, DumpsShowAccessAndValuesWhileAsked)
{
    xBone::eRevoluteBone joint;
    joint.Name(eTag("gun"));
    EXPECT_EQ(joint.GetDump(), "gun");
    xTest::eSetting<bool> on("v_bonesIk", true);
    joint.IK_SetLimits({-30, 30});
    joint.IK_Access(xIk::AC_HOLD);
    // Only the start is compared. The sign before the brace differs with the access: "=" here, "+"
    // for the untouched socket below, whose empty name leaves the leading space.
    EXPECT_EQ(joint.GetDump().substr(0, 7), "gun ={0");
    xBone::eSocketBone socket;
    EXPECT_EQ(socket.GetDump(), " +{0 - 0}");
}

// Sets a reflected value of a bone.
template <class T>
void SetReflected(eBone& bone, const char* path, const T& v)
{
    xRix::eValue value;
    xRix::Pack(v, &value);
    // The type sent is T itself, so callers cast: M_PI / 2 would otherwise go out as a double. The
    // request has to be alive while RIX_Handle serves it.
    xRix::xRequest::eSet set(path, &value, &typeid(T));
    bone.RIX_Handle();
}

TEST(IkKeys, ReflectedValuesMoveTheJointAndTheTree)
{
    eSkeleton root;
    auto* joint = Linked<xBone::eRevoluteBone>(&root);
    auto* tip = Linked<eBone>(joint);
    Matrix34 out = Matrix34::ID;
    out.Position() = Vec3(1, 0, 0);
    tip->MatrixBase(out);
    joint->ExternalParams().Flag(eBone::EP_STATE, true);
    // A target away from the value, so that the check below can tell that a reflected write moves
    // the target along and the joint doesn't drift off afterwards.
    joint->MotionTarget(2);
    SetReflected(*joint, "value", float(M_PI / 2));
    EXPECT_EQ(joint->MotionTarget(), joint->Value());  // stopped
    EXPECT_TRUE(tip->Position().IsEqual(Vec3(0, 1, 0), 1e-5f));
    // A reflected position reaches the world matrices below.
    SetReflected(*joint, "position", Vec3(0, 0, 3));
    EXPECT_TRUE(tip->Position().IsEqual(Vec3(0, 1, 3), 1e-5f));
    // So does a reflected orientation, the position kept: a quarter turn
    // about Z before the joint's own.
    Matrix33 quarter = Matrix33::ID;
    quarter.SetRotateZ(float(M_PI / 2));
    SetReflected(*joint, "orientation", quarter);
    // The reflected quarter turn and the joint's own add up to a half turn: the tip's (1, 0, 0)
    // goes to (-1, 0, 0), and the position adds 3 along Z.
    EXPECT_TRUE(tip->Position().IsEqual(Vec3(-1, 0, 3), 1e-5f));

    xBone::eSocketBone socket;
    socket.ExternalParams().Flag(eBone::EP_STATE, true);
    socket.MotionTarget(xBone::eSocketValue(1, 0, 0));
    // Only x and y are sent, and z follows from the length of 1. For (1, 1) the squares add up to
    // 2, no z fits, and both value and target go to (0, 0, 1).
    SetReflected(socket, "value", Vec2(1, 1));  // outside the unit disc
    EXPECT_TRUE(Vec3(socket.Value()).IsEqual(Vec3(0, 0, 1), 0));
    EXPECT_TRUE(Vec3(socket.MotionTarget()).IsEqual(Vec3(0, 0, 1), 0));
    // Inside the disc: z is the root of 1 - 0.36, which is 0.8.
    SetReflected(socket, "value", Vec2(0.6f, 0));
    EXPECT_TRUE(Vec3(socket.Value()).IsEqual(Vec3(0.6f, 0, 0.8f), 1e-6f));
}

}  // namespace
