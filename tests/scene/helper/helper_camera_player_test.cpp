/*
 * Plays trajectories through the scene's camera player in fixed 50 ms frames and checks where the
 * eye is, how far the flight has come and when it ends. The player flies its own copy of the
 * trajectory but stays tied to the source, whose destruction stops it. The fixture therefore needs
 * a created scene, since the player, the quant control and the registered objects are reached
 * through it. The remaining tests cover the numbers under which a scene registers objects, and
 * what is answered when there is no scene.
 */
#include "scene/helper/helper_camera_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "loombase/quant.h"
#include "render/context/camera.h"
#include "scene/helper/helper_registered_objects.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/quant_frames.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"

namespace {

using xHelper::xCamera::eKeyFrame;
using xHelper::xCamera::ePlayer;
using xHelper::xCamera::eTrajectory;

// The look-at point keeps a constant offset from the eye, so the view direction stays the same
// along a flight and the eye alone tells its progress. The distance to it is about 14.1, which the
// tests can tell from the 70 they set by hand.
eKeyFrame* Add(eTrajectory& trajectory, float time, const Vec3& position)
{
    auto* frame = new eKeyFrame;
    frame->time = time;
    frame->position = position;
    frame->look_at = position + Vec3(0, 10, -10);
    trajectory.Items().push_back(frame);
    return frame;
}

// A scene with its quant control, frames of the main loop and the
// perspective camera looking down at the origin from 100 above.
class CameraPlayerTest : public testing::Test {
protected:
    CameraPlayerTest() : look_(Vec3(0, 0, 0))
    {
        scene = std::make_unique<xScene::eScene>();
        scene->Create();
    }
    // This body runs before the members are destroyed, so the scene is taken down while the frames
    // and the look-down camera still exist.
    ~CameraPlayerTest() override
    {
        scene->Destroy();
        scene.reset();
    }

    // Ten frames at the default length are half a second of flight.
    void Frames(int count, unsigned milliseconds = 50)
    {
        for (int i = 0; i < count; ++i)
            frames.Quant(milliseconds);
    }
    ePlayer& Player() { return *ePlayer::Get(); }
    const Vec3& Eye() const { return xRender::cameraPerspective->Origin(); }

    std::unique_ptr<xScene::eScene> scene;
    xTest::eQuantFrames frames;

private:
    xTest::eLookDown look_;
};

// Twenty frames of 50 ms reach 1.00 s, short of 1.01, and the 21st passes it. That last frame
// still moves the camera, onto the final key frame, and sends its event, hence 21 events in all.
TEST_F(CameraPlayerTest, AFlightPlaysFrameByFrameAndStopsAtItsEnd)
{
    // Ends between two frames, whatever the rounding of their sum.
    eTrajectory flight;
    Add(flight, 0, Vec3(0, 0, 50));
    Add(flight, 1.01f, Vec3(40, 0, 50));
    xTest::eSceneEvents moved({ePlayer::EVENT_CAMERA_MOVED});
    Player().Start(&flight, 0);
    ASSERT_TRUE(Player().Active());
    EXPECT_EQ(Player().Source(), &flight);
    EXPECT_NE(Player().Copy(), &flight);
    Frames(10);
    // Started answers the seconds flown so far, not a flag, and goes back to 0 when the flight
    // ends.
    EXPECT_NEAR(Player().Started(), 0.5f, 1e-4f);
    EXPECT_NEAR(Eye().x, 20, 1.0f);
    Frames(11);
    EXPECT_FALSE(Player().Active());
    EXPECT_EQ(Player().Started(), 0);
    EXPECT_EQ(Player().Copy(), nullptr);
    EXPECT_NEAR(Eye().x, 40, 1e-3f);
    EXPECT_NEAR(Eye().z, 50, 1e-3f);
    EXPECT_EQ(moved.ids.size(), 21u);
    // Idle, the player moves nothing.
    xRender::cameraPerspective->Distance(70);
    // The distance set by hand must survive these frames; a player still writing its last key
    // frame would overwrite it.
    Frames(3);
    EXPECT_EQ(moved.ids.size(), 21u);
    EXPECT_EQ(xRender::cameraPerspective->Distance(), 70);
}

// The 21st frame shows the last key frame and sets the time to 0, dropping the 0.04 s flown past
// the end. Four more frames then give 0.2 s, about x = 8 of 40.
TEST_F(CameraPlayerTest, ALoopingFlightShowsItsLastKeyFrameAndStartsAgain)
{
    eTrajectory flight;
    Add(flight, 0, Vec3(0, 0, 50));
    Add(flight, 1.01f, Vec3(40, 0, 50));
    Player().Start(&flight, ePlayer::PO_LOOP);
    Frames(20);
    EXPECT_NEAR(Player().Started(), 1.0f, 1e-4f);
    EXPECT_LT(Eye().x, 40);
    Frames(1);
    EXPECT_TRUE(Player().Active());
    EXPECT_EQ(Player().Started(), 0);
    EXPECT_NEAR(Eye().x, 40, 1e-3f);
    Frames(4);
    EXPECT_NEAR(Player().Started(), 0.2f, 1e-4f);
    EXPECT_GT(Eye().x, 0);
    EXPECT_LT(Eye().x, 20);
}

TEST_F(CameraPlayerTest, StartingFromTheCameraGlidesAtFifteenMillisecondsAUnit)
{
    // The eye is at (0, 0, 100); the first key frame 100 units off.
    eTrajectory flight;
    Add(flight, 0, Vec3(100, 0, 100));
    Add(flight, 2, Vec3(100, 50, 100));
    Player().Start(&flight, ePlayer::PO_FROM_CAMERA);
    // Copy answers null once a flight has stopped, so the copy is examined while the flight is
    // active.
    const eTrajectory& copy = *Player().Copy();
    ASSERT_EQ(copy.Size(), 3);
    EXPECT_EQ(copy.Frame(0).time, 0);
    EXPECT_EQ(copy.Frame(0).ease_from, 2.0f);
    EXPECT_NEAR(copy.Frame(0).position.z, 100, 1e-3f);
    // The glide takes 100 units * 15 ms = 1.5 s. The camera's own place becomes frame 0, and the
    // source's times 0 and 2 move to 1.5 and 3.5.
    EXPECT_NEAR(copy.Frame(1).time, 1.5f, 1e-5f);
    EXPECT_NEAR(copy.Frame(2).time, 3.5f, 1e-5f);
    // The source keeps its times.
    EXPECT_EQ(flight.Frame(0).time, 0);
    EXPECT_EQ(flight.Size(), 2);
    // Fifteen frames are 0.75 s, the middle of the glide; fifteen more arrive at the first key
    // frame of the source, with 2 s of flight left.
    Frames(15);
    EXPECT_GT(Eye().x, 1);
    EXPECT_LT(Eye().x, 99);
    Frames(15);
    EXPECT_NEAR(Eye().x, 100, 1e-2f);
    EXPECT_NEAR(Eye().y, 0, 1e-2f);
    EXPECT_TRUE(Player().Active());

    // An empty trajectory takes no glide; it stops on the first frame.
    eTrajectory empty;
    xTest::eConsoleCapture capture;
    // The glide flight is still active, so this Start also stops it and reports that, which is why
    // the console is captured.
    Player().Start(&empty, ePlayer::PO_FROM_CAMERA);
    EXPECT_EQ(Player().Copy()->Size(), 0);
    Frames(1);
    EXPECT_FALSE(Player().Active());
}

// With PO_HOLD_PAUSED five paused frames leave the time at 0 and the distance at 70; without it
// they fly 0.25 s and move the camera. After the pause one frame adds 0.05 s in both cases.
TEST_F(CameraPlayerTest, HoldingWhilePausedIsAnOption)
{
    const struct {
        uint32_t options;
        float time;
    } cases[] = {{ePlayer::PO_HOLD_PAUSED, 0}, {0, 0.25f}};
    for (const auto& c : cases) {
        eTrajectory flight;
        Add(flight, 0, Vec3(0, 0, 50));
        Add(flight, 1, Vec3(40, 0, 50));
        xScene::eQuantControl* control = xScene::eQuantControl::Get();
        // The fixture's address names the holder of the pause, and EndPause is given the same one.
        control->BeginPause(this);
        xRender::cameraPerspective->Distance(70);
        Player().Start(&flight, c.options);
        Frames(5);
        EXPECT_NEAR(Player().Started(), c.time, 1e-4f) << c.options;
        EXPECT_EQ(xRender::cameraPerspective->Distance() == 70, c.options == ePlayer::PO_HOLD_PAUSED) << c.options;
        control->EndPause(this);
        Frames(1);
        EXPECT_NEAR(Player().Started(), c.time + 0.05f, 1e-4f) << c.options;
        // The flight is stopped before its trajectory and the next round's pause come into play.
        Player().Stop();
    }
}

// The first trajectory outlives the inner block, so the stop after it can come only from the
// destruction of the second, the one being played.
TEST_F(CameraPlayerTest, ANewStartStopsTheFlightBeforeAndAGoneSourceStopsIt)
{
    eTrajectory first;
    Add(first, 0, Vec3(0, 0, 50));
    Add(first, 1, Vec3(40, 0, 50));
    Player().Start(&first, 0);
    Frames(4);
    xTest::eConsoleCapture capture;
    {
        eTrajectory second;
        Add(second, 0, Vec3(0, 0, 80));
        Player().Start(&second, 0);
        EXPECT_NE(capture.Text().find("ePlayer::Start: previous camera yet not finished and was stopped"),
                  string::npos)
            << capture.Text();
        EXPECT_EQ(Player().Source(), &second);
        EXPECT_EQ(Player().Started(), 0);
    }
    // The trajectory it played has gone: the player has stopped.
    EXPECT_FALSE(Player().Active());
    Frames(2);
    EXPECT_FALSE(Player().Active());
}

// Numbers index a table that starts with 256 places and doubles when full. The same object may be
// registered repeatedly and gets a new number each time, which is how the loop fills the table up
// to 255; the next number, 256, makes it grow to 512.
TEST_F(CameraPlayerTest, RegisteredNumbersCountFromZeroAndAreNeverReused)
{
    int a = 0, b = 0;
    EXPECT_EQ(xHelper::RegisterObject(&a), 0);
    EXPECT_EQ(xHelper::RegisterObject(&b), 1);
    EXPECT_EQ(xHelper::RegisteredObject(0), &a);
    EXPECT_EQ(xHelper::RegisteredObject(1), &b);
    auto* collector = xHelper::eRegisteredObjectCollector::SE_Find();
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(collector->Capacity(), 256u);
    for (int i = 2; i < 256; ++i)
        xHelper::RegisterObject(&a);
    EXPECT_EQ(collector->Capacity(), 256u);
    EXPECT_EQ(xHelper::RegisterObject(&b), 256);
    EXPECT_EQ(collector->Capacity(), 512u);
    // 257 and 511 lie inside the table but were not given out yet; -1, 512 and 100000 lie outside
    // it.
    for (int number : {-1, 257, 511, 512, 100000})
        EXPECT_EQ(xHelper::RegisteredObject(number), nullptr) << number;

    // A number whose object goes answers null; the next number is new.
    xHelper::UnregisterObject(1, &b);
    EXPECT_EQ(xHelper::RegisteredObject(1), nullptr);
    // A number is released only together with the object it stands for, so a wrong pointer leaves
    // number 0 in place.
    xHelper::UnregisterObject(0, &b);
    EXPECT_EQ(xHelper::RegisteredObject(0), &a);
    EXPECT_EQ(xHelper::RegisterObject(&b), 257);

    // Asked with a type, a number answers only an object registered with it.
    {
        eTrajectory flight;
        // Declared after the flight, the number is destroyed before it and takes its registration
        // along, so 258 does not go on naming a destroyed trajectory.
        const xHelper::eRegisteredNumber number(&flight);
        EXPECT_EQ(number.Get(), 258);
        EXPECT_EQ(xHelper::RegisteredObject(258, &typeid(eTrajectory)), &flight);
        EXPECT_EQ(xHelper::RegisteredObject(258, &typeid(int)), nullptr);
        // Number 0 was registered without a type, so a question that names one gets null.
        EXPECT_EQ(xHelper::RegisteredObject(0, &typeid(eTrajectory)), nullptr);
    }
    EXPECT_EQ(xHelper::RegisteredObject(258), nullptr);
}

// A plain test without the fixture, as no scene may exist. Registration then answers -1, and
// looking up -1 or 0 answers null.
TEST(RegisteredObjectsTest, OutsideASceneNothingIsRegistered)
{
    ASSERT_EQ(xScene::eScene::the, nullptr);
    int a = 0;
    EXPECT_EQ(xHelper::RegisterObject(&a), -1);
    EXPECT_EQ(xHelper::RegisteredObject(-1), nullptr);
    EXPECT_EQ(xHelper::RegisteredObject(0), nullptr);
    const xHelper::eRegisteredNumber number(&a);
    EXPECT_EQ(number.Get(), -1);
}

}  // namespace
