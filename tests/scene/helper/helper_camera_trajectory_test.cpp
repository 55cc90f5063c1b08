/*
 * Checks a trajectory as an ordered list of key frames: the tangents Build derives, the frame
 * CalcFrame finds for a time, the place Update gives an edited key frame, and storing and copying.
 * Build has to run after the key frames are added and before CalcFrame, because the curve between
 * two frames uses their tangents. CalcFrame takes the time by reference and may set it back when
 * looping. Only the Update test needs the camera, so only it uses the fixture.
 */
#include "scene/helper/helper_camera_trajectory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "render/context/camera.h"
#include "rix/service.h"
#include "support/sdl_text.h"

namespace {

using xHelper::xCamera::eKeyFrame;
using xHelper::xCamera::eTrajectory;

// Position, look-at point and field of view all follow from x, the last at a hundredth of its
// scale, so one expected tangent serves for all three.
eKeyFrame* Add(eTrajectory& trajectory, float time, float x)
{
    auto* frame = new eKeyFrame;
    frame->time = time;
    frame->position = Vec3(x, 0, 10);
    frame->look_at = Vec3(x, 5, 0);
    frame->fov = 1 + x / 100;
    trajectory.Items().push_back(frame);
    return frame;
}

// The perspective camera at a known place, given back at the end.
class CameraTrajectoryTest : public testing::Test {
protected:
    CameraTrajectoryTest() : saved_(*xRender::cameraPerspective)
    {
        xRender::eCamera& camera = *xRender::cameraPerspective;
        // The fields are set with updates off and applied by one Update. Position is the point
        // looked at, so a key frame taken from this camera has its look_at at (100, 100, 0).
        camera.DisableUpdate(true);
        camera.Position(Vec3(100, 100, 0));
        camera.Distance(50);
        camera.ViewAngle(1.0f);
        camera.YawAngle(0.5f);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
    }
    ~CameraTrajectoryTest() override { *xRender::cameraPerspective = saved_; }

private:
    xRender::eCamera saved_;
};

// An end frame takes the difference to its one neighbour, 10 - 0 and 30 - 10. The middle one takes
// half the difference of both neighbours over its tension: (30 - 0) / 2 = 15, then 7.5 for 2, 150
// for 0 and -3.75 for -4. The key times 0, 1 and 5 are uneven on purpose of showing that they do
// not count.
TEST(CameraTrajectoryBuildTest, TangentsComeFromTheNeighboursOverTheTension)
{
    const struct {
        float middleTension;
        float first, middle, last;
    } cases[] = {
        {1.0f, 10, 15, 20},
        {2.0f, 10, 7.5f, 20},
        {0.0f, 10, 150, 20},     // a tension of 0 counts as 0.1
        {-4.0f, 10, -3.75f, 20},
    };
    for (const auto& c : cases) {
        eTrajectory trajectory;
        Add(trajectory, 0, 0);
        Add(trajectory, 1, 10)->tension = c.middleTension;
        Add(trajectory, 5, 30);
        trajectory.Build();
        EXPECT_FLOAT_EQ(trajectory.Frame(0).position_tangent.x, c.first) << c.middleTension;
        EXPECT_FLOAT_EQ(trajectory.Frame(1).position_tangent.x, c.middle) << c.middleTension;
        EXPECT_FLOAT_EQ(trajectory.Frame(2).position_tangent.x, c.last) << c.middleTension;
        // Look-at points and fields of view alike; times play no part.
        EXPECT_FLOAT_EQ(trajectory.Frame(0).look_at_tangent.x, c.first) << c.middleTension;
        EXPECT_FLOAT_EQ(trajectory.Frame(1).fov_tangent, c.middle / 100) << c.middleTension;
    }
    eTrajectory single;
    Add(single, 0, 7)->position_tangent = Vec3(1, 2, 3);
    // A lone key frame has no neighbours to derive from, so Build leaves its tangents as they
    // were.
    single.Build();
    EXPECT_EQ(single.Frame(0).position_tangent, Vec3(1, 2, 3));
    EXPECT_EQ(single.Frame(0).fov_tangent, 1.0f);
}

TEST(CameraTrajectoryFrameTest, CalcFrameFollowsTheSegmentOfTheTime)
{
    eTrajectory trajectory;
    Add(trajectory, 0, 0);
    Add(trajectory, 2, 20);
    trajectory.Build();
    eKeyFrame expected;
    // Time 1 is halfway between the key times 0 and 2, hence the parameter 0.5.
    expected.Calculate(trajectory.Frame(0), trajectory.Frame(1), 0.5f);

    eKeyFrame out;
    float time = 1;
    EXPECT_TRUE(trajectory.CalcFrame(time, &out, false));
    EXPECT_EQ(out.position, expected.position);
    EXPECT_EQ(out.fov, expected.fov);
    EXPECT_EQ(time, 1);

    const struct {
        bool loop;
        bool ok;
        float timeAfter;
    } ends[] = {{false, false, 3}, {true, true, 0}};
    // Past the last key time both cases give out the last key frame itself. Without looping the
    // answer is false and the time stays 3; with it the answer is true and the time goes back to
    // 0.
    for (const auto& c : ends) {
        time = 3;
        eKeyFrame last;
        EXPECT_EQ(trajectory.CalcFrame(time, &last, c.loop), c.ok);
        EXPECT_EQ(last.position, Vec3(20, 0, 10));
        EXPECT_EQ(last.time, 2);
        EXPECT_EQ(time, c.timeAfter);
    }
    // At a key frame's own time the segment arriving at it ends there.
    time = 2;
    // The end counts as reached only beyond the last key time; exactly at 2 the answer is still
    // true.
    EXPECT_TRUE(trajectory.CalcFrame(time, &out, false));
    EXPECT_NEAR(out.position.x, 20, 1e-5f);
}

TEST(CameraTrajectoryFrameTest, ShortAndEmptyTrajectories)
{
    eTrajectory empty;
    eKeyFrame out;
    // The 9 is a mark: it must still be there afterwards, as an empty trajectory writes nothing to
    // the output and answers false even when looping.
    out.time = 9;
    float time = 0;
    EXPECT_FALSE(empty.CalcFrame(time, &out, true));
    EXPECT_EQ(out.time, 9);

    eTrajectory single;
    Add(single, 1, 5);
    // A single key frame is given out for any time, before, at or after its own, with the answer
    // false because there is no segment to fly.
    for (float at : {-1.0f, 0.0f, 1.0f, 4.0f}) {
        time = at;
        EXPECT_FALSE(single.CalcFrame(time, &out, false)) << at;
        EXPECT_EQ(out.position, Vec3(5, 0, 10)) << at;
    }

    // Key frames at the same time: the later one, without dividing by 0.
    eTrajectory jump;
    Add(jump, 1, 0);
    Add(jump, 1, 50);
    Add(jump, 2, 60);
    jump.Build();
    time = 0.5f;
    // The first segment runs from 1 to 1, so its parameter would be (0.5 - 1) / 0; the later key
    // frame is given out instead.
    EXPECT_TRUE(jump.CalcFrame(time, &out, false));
    EXPECT_EQ(out.position, Vec3(50, 0, 10));

    // Before a first key frame later than 0 s the first segment goes on
    // backwards, with finite values even when easing.
    eTrajectory late;
    Add(late, 1, 0);
    Add(late, 3, 20)->ease_to = 0.5f;
    late.Build();
    time = 0;
    // The parameter is (0 - 1) / (3 - 1) = -0.5, which easing with a share of 0.5 at the end turns
    // into about -0.667, so x lies near -13.
    EXPECT_TRUE(late.CalcFrame(time, &out, false));
    EXPECT_TRUE(std::isfinite(out.position.x));
    EXPECT_LT(out.position.x, 0);
}

// A key frame between two others moves to the mean of their times, (0 + 2) / 2 = 1 here. If it is
// there already, it counts as placed and keeps its own view; in the other cases listed it takes
// the camera's.
TEST_F(CameraTrajectoryTest, UpdatePlacesAnInsertedKeyFrameAndTakesTheCamera)
{
    eKeyFrame fromCamera;
    fromCamera.FromCamera();
    const struct {
        std::vector<float> times;
        int at;
        float time;
        bool takesCamera;
    } cases[] = {
        {{0, 1, 2}, 1, 1, false},    // already at the mean of its neighbours
        {{0, 5, 2}, 1, 1, true},
        {{0, 1, 7}, 2, 2, true},     // the last: a second after the one before
        {{4, 1, 2}, 0, 4, true},     // the first keeps its time
        {{3}, 0, 3, true},
    };
    for (const auto& c : cases) {
        eTrajectory trajectory;
        for (float t : c.times)
            Add(trajectory, t, 0);
        trajectory.Update(trajectory.Items().begin() + c.at);
        const eKeyFrame& frame = trajectory.Frame(c.at);
        EXPECT_EQ(frame.time, c.time) << c.at;
        EXPECT_EQ(frame.position == fromCamera.position, c.takesCamera) << c.at;
        EXPECT_EQ(frame.look_at == Vec3(100, 100, 0), c.takesCamera) << c.at;
    }
    eTrajectory trajectory;
    Add(trajectory, 0, 0);
    // The overload taking an index checks it: with one key frame, both 1 and -1 are out of range.
    EXPECT_THROW(trajectory.Update(1), std::out_of_range);
    EXPECT_THROW(trajectory.Update(-1), std::out_of_range);
}

TEST(CameraTrajectoryStoreTest, KeyFramesAreStoredByIndexAndCopiedInOrder)
{
    eTrajectory trajectory;
    EXPECT_EQ(trajectory.VectorInfo().first, 0x10);
    Add(trajectory, 0, 0);
    Add(trajectory, 1.5f, 10);
    Add(trajectory, 4, 30);
    string name;
    // The name is made from the index, padded to three digits, so the order of names is the order
    // of key frames.
    trajectory.Item_GetName(name, &trajectory.Frame(2));
    EXPECT_EQ(name, "key002");
    EXPECT_EQ(trajectory.FrameNo(&trajectory.Frame(1)), 1);
    eKeyFrame stranger;
    // Frames are told apart by address; one that is not in the list answers -1.
    EXPECT_EQ(trajectory.FrameNo(&stranger), -1);

    const string text = xTest::Written([&](auto& w) { xRix::xService::Store(&trajectory, w); });
    EXPECT_LT(text.find("key000"), text.find("key001")) << text;
    EXPECT_LT(text.find("key001"), text.find("key002")) << text;
    eTrajectory copy;
    xRix::xService::CopyFrom(&copy, &trajectory);
    ASSERT_EQ(copy.Size(), 3);
    EXPECT_EQ(copy.Frame(1).time, 1.5f);
    EXPECT_EQ(copy.Frame(2).position, Vec3(30, 0, 10));

    // Every key time is multiplied, 1.5 to 3 and 4 to 8.
    copy.TimeScale(2);
    EXPECT_EQ(copy.Frame(1).time, 3);
    EXPECT_EQ(copy.Frame(2).time, 8);
}

}  // namespace
