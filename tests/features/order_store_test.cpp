// The move orders' stored forms, dumps and warnings, and a move task that
// cannot leave a blocked place.
#include <gtest/gtest.h>

#include <memory>

#include "chassis_fixture.h"
#include "driving_chassis.h"
#include "features/order_move.h"
#include "geometry/bounding_object.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "scene/scene/scene_clippers.h"

using namespace xEntity;
using namespace xEntity::xOrder;

namespace {

// Gives the text an order's Store writes, so a test can compare it with a literal or hand it back
// to Loaded for a round trip.
template <class T>
std::string Stored(const T& order)
{
    return xTest::Written([&](auto& w) { order.Store(w); });
}

// Makes an order through the registry by its name and fills it from text. The name must create a
// T: the cast result is used without a check, so another type would mean a call on null.
template <class T>
std::unique_ptr<T> Loaded(const char* name, const char* text)
{
    std::unique_ptr<T> order(dynamic_cast<T*>(eOrder::IR_Create(name)));
    xTest::eTextReader in(text);
    order->Load(in.reader);
    return order;
}

// Each kind of order is checked the same way: read it from text, store it and expect the same
// text. The orders that cannot run without what was left out of their text must then fail rather
// than run on undefined fields.
TEST(MoveOrderForms, StoredFormsReadBackAndLoadedOrdersHaveDefinedFields)
{
    xFeaturesTest::StartModulesOnce();
    xTest::eThrowingHandlerGuard errors;
    xTest::eConsoleCapture capture;
    std::unique_ptr<eOrder> task(MoveTask(Vec2(12.5f, -3)));
    EXPECT_TRUE(task->CanStore());
    EXPECT_EQ(Stored(*task), "12.5 -3");
    // A zero target is accepted but reported on the console, so the capture has to exist before
    // this order is made.
    std::unique_ptr<eOrder> zero(MoveTask(Vec2(0, 0)));
    EXPECT_NE(capture.Text().find("Moving to zero bug!"), string::npos) << capture.Text();
    // Loading zeros has a message of its own, which lets one capture tell the two cases apart. The
    // order still keeps its zeros and stores them again.
    auto loaded = Loaded<eMoveTask>("eMoveTask", "0 0");
    EXPECT_NE(capture.Text().find("loaded zero movetask"), string::npos) << capture.Text();
    EXPECT_EQ(Stored(*loaded), "0 0");
    // A move into an area is not stored.
    std::unique_ptr<xGeometry::eBoundingObject> area(xGeometry::eBoundingObject::Create("box2"));
    std::unique_ptr<eOrder> inside(MoveTask(area.get()));
    EXPECT_FALSE(inside->CanStore());

    // A loaded wait runs for the time that was left.
    auto wait = Loaded<eWait>("eWait", "0.3");
    EXPECT_EQ(Stored(*wait), "0.3");
    string dump;
    wait->GetLocalDump(dump);
    EXPECT_EQ(dump, "0.3 [0.3]");
    eEntity owner;
    wait->Owner(&owner);
    // Sets the time one step takes. With 0.3 left, the first Execute still has 0.05 to go and
    // keeps running; the second would bring the total to 0.5 and so ends the wait.
    eQuantImpl::delta = 0.25f;
    EXPECT_EQ(wait->Execute(), eR_Running);
    EXPECT_EQ(wait->Execute(), eR_Done);

    auto change = Loaded<eMovementChange>("eMovementChange", "2 5");
    EXPECT_EQ(Stored(*change), "2 5");
    std::unique_ptr<eRotate> rotate(static_cast<eRotate*>(Rotate(eTarget(Vec3(1, 2, 0)), 0.5f)));
    auto turned = Loaded<eRotate>("eRotate", Stored(*rotate).c_str());
    // Text is compared with text here, which alone would also pass if both sides lost the same
    // field. The two checks on Data() below rule that out for the angle and the target.
    EXPECT_EQ(Stored(*turned), Stored(*rotate));
    EXPECT_EQ(turned->Data().angle, 0.5f);
    EXPECT_EQ(turned->Data().target.Position().y, 2.0f);

    // A loaded smooth move knows no points, and a loaded move no path.
    auto smooth = Loaded<eMoveSmooth>("eMoveSmooth", "");
    smooth->Owner(&owner);
    EXPECT_EQ(smooth->Execute(), eR_Failed);
    // This order is created by name without a Load, so it has the fields its constructor gave it:
    // no path to follow, and a dump of zeros.
    std::unique_ptr<eMove> move(dynamic_cast<eMove*>(eOrder::IR_Create("eMove")));
    move->Owner(&owner);
    EXPECT_EQ(move->Execute(), eR_Failed);
    // Emptied first, so the comparison holds whether GetLocalDump appends or replaces.
    dump.clear();
    move->GetLocalDump(dump);
    EXPECT_EQ(dump, "(0, 0)");
}

TEST(MoveOrderForms, AMoveReachingAnEntityWithoutAChassisFailsWithoutEndingTheGame)
{
    xTest::eThrowingHandlerGuard errors;
    xTest::eConsoleCapture capture;
    xPather::ePath path;
    path.Add({Vec2(5, 0), 1});
    path.Add({Vec2(0, 0), 0});
    path.Setup(xPather::eHandle(), 1);
    // A bare entity: no chassis extender is added, so both orders below meet the generic chassis,
    // which refuses them with a message and a failed result.
    eEntity owner;
    std::unique_ptr<eOrder> move(Move(path, 0));
    move->Owner(&owner);
    EXPECT_EQ(move->Execute(), eR_Failed);
    EXPECT_NE(capture.Text().find("eChassis::CreateLocomotionPath() - unsupported"), string::npos) << capture.Text();
    // The dummy refuses a move as it refuses a rotation.
    std::unique_ptr<eOrder> rotate(Rotate(eTarget(Vec3(1, 1, 0)), 0.5f));
    rotate->Owner(&owner);
    EXPECT_EQ(rotate->Execute(), eR_Failed);
    EXPECT_NE(capture.Text().find("Generic chassis doesn't support ROTATE"), string::npos) << capture.Text();
}

TEST(MoveOrderForms, AMoveTaskFromABlockedPlaceTries21EscapesThenFails)
{
    xTest::eThrowingHandlerGuard errors;
    xFeaturesTest::StartModulesOnce();
    xScene::eScene scene;
    scene.Create();
    // A map of 10 by 10, and the entity far outside it, where every point
    // is blocked.
    auto* clippers = xScene::eClipperManager::Get();
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Init(Vec2(10, 10));
    clippers->Update();
    // Declared before the entity, so it outlives the motion log extender that is given its
    // address.
    std::string log;
    xFeaturesTest::eOpenEntity entity;
    Matrix34 placement = Matrix34::ID;
    placement.Position() = Vec3(50, 50, 0);
    entity.SetPlacementMatrix(placement, nullptr);
    entity.ExtenderAdd(new xFeaturesTest::eDrivingChassis);
    entity.ExtenderAdd(new xFeaturesTest::eMotionLog(&log));
    std::unique_ptr<eOrder> task(MoveTask(Vec2(50, 0)));
    task->Owner(&entity);
    // Counts calls of Execute, starting at one because the loop body is skipped for the call that
    // ends the task. With 21 escapes that is 21 running results and a last one, 22 in all. The
    // limit of 40 stops a task that would run forever.
    int steps = 1;
    while (task->Execute() == eR_Running && steps < 40)
        ++steps;
    EXPECT_EQ(steps, eMoveTask::kEscapes + 1);
    EXPECT_EQ(static_cast<eMoveTask&>(*task).Attempts(), eMoveTask::kEscapes);
    // A single entry for all 22 calls: the failed escapes add no further motion to the log.
    EXPECT_EQ(log, "move:1 ");
}

}  // namespace
