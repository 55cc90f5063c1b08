// The linked camera player: the camera placed from the entity and the key
// frame's offsets (coinciding, level and vertical), the pause rule, and the
// cut scene it plays in, ended by the path or by the match.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "game/css/css_linked_camera_player.h"
#include "game/css/css_manager.h"
#include "game/gamestates/gamestates_events.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/helper/helper_camera_trajectory.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_quant_control.h"
#include "support/camera_look_down.h"

namespace {

using Game::CSSManager;
using Game::LinkedCameraPlayer;
using xHelper::xCamera::eKeyFrame;
using xHelper::xCamera::eTrajectory;

// The expected view and yaw angles below are written as an angle less a quarter turn, which keeps
// the angle of each case readable before the shift.
constexpr float kHalfPi = 1.5707964f;

int finishes = 0;

// The observer is a plain function, so the count has to live in a variable outside the fixture. It
// counts lines that contain the atom, whatever else stands in the same line.
void CountFinishes(const string& line)
{
    if (line.find("{vhSendCSSFinishEvent}") != string::npos)
        ++finishes;
}

// Two key frames of the same eye and target offsets, ten seconds apart.
void Hold(eTrajectory& flight, const Vec3& eye, const Vec3& target, float length = 10.0f)
{
    // Both frames hold the same offsets, so the expected camera doesn't depend on how far the
    // flight has got. Only the times differ: the path runs from 0 to length.
    for (const float time : {0.0f, length}) {
        auto* frame = new eKeyFrame;
        frame->time = time;
        frame->position = eye;
        frame->look_at = target;
        flight.Items().push_back(frame);
    }
    flight.Build();
}

class LinkedCameraPlayerTest : public testing::Test {
protected:
    // The count is zeroed before the observer is set, because it outlives each test and would
    // carry over finishes from the one before.
    LinkedCameraPlayerTest()
    {
        world.scene.GameMode(true);
        finishes = 0;
        CSSManager::xInternal::SetExecObserver(&CountFinishes);
    }
    // The observer is static, so without this reset it would go on counting for whatever runs
    // after the fixture.
    ~LinkedCameraPlayerTest() override { CSSManager::xInternal::SetExecObserver(nullptr); }
    LinkedCameraPlayer& Player() { return *LinkedCameraPlayer::Get(); }
    // The event carries no time of its own, so delta must be set before the event is sent.
    static void Quant(float seconds = 0.1f)
    {
        eQuantImpl::delta = seconds;
        eEvent(xScene::EVENT_BEFORE_QUANT).Send();
    }
    static const xRender::eCamera& Camera() { return *xRender::cameraPerspective; }

    // Declared before world, so it is constructed first and destroyed only after the scene is
    // gone.
    xTest::eLookDown look{Vec3(0, 0, 0)};
    ExtenderScene world;
};

TEST_F(LinkedCameraPlayerTest, TheCameraLooksAtTheEntityPlusTheTargetOffsetAlongTheOffsetsDifference)
{
    struct Case {
        const char* label;
        Vec3 eye, target;
        float distance, view, yaw;
    };
    // The view is the angle between straight up and the line from eye to target, less a quarter
    // turn: level gives 0, and looking straight down gives pi less half pi. Coinciding offsets
    // have no direction and count as angle 0. The yaw is minus the heading less a quarter turn, so
    // the sideways line along +y gives minus pi.
    const Case cases[] = {
        {"coinciding", Vec3(3, 4, 5), Vec3(3, 4, 5), 0.0f, 0.0f - kHalfPi, -kHalfPi},
        {"level", Vec3(-10, 0, 2), Vec3(0, 0, 2), 10.0f, 0.0f, -kHalfPi},
        {"level sideways", Vec3(0, -4, 0), Vec3(0, 0, 0), 4.0f, 0.0f, -kHalfPi - kHalfPi},
        {"vertical", Vec3(0, 0, 10), Vec3(0, 0, 0), 10.0f, 2 * kHalfPi - kHalfPi, -kHalfPi},
    };
    xEntity::eEntity* hero = world.Entity({});
    const Vec3 at(100, 200, 5), facing(1, 0, 0);
    // The checks read the position back from the hero instead of using at, so they hold even if
    // the placement moves it.
    hero->SetPlacement(&at, &facing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        eTrajectory flight;
        Hold(flight, c.eye, c.target);
        // The player keeps a pointer to flight, which dies at the end of each pass, so Stop has to
        // come before that.
        Player().Start(&flight, 0, hero);
        Quant();
        EXPECT_EQ(Camera().Position(), hero->Position() + c.target);
        EXPECT_NEAR(Camera().Distance(), c.distance, 1e-4f);
        EXPECT_NEAR(Camera().ViewAngle(), c.view, 1e-4f);
        EXPECT_NEAR(Camera().YawAngle(), c.yaw, 1e-4f);
        Player().Stop();
    }
    // Without an entity the offsets are taken from the origin.
    eTrajectory flight;
    Hold(flight, Vec3(0, 0, 10), Vec3(1, 2, 0));
    Player().Start(&flight, 0, nullptr);
    Quant();
    EXPECT_EQ(Camera().Position(), Vec3(1, 2, 0));
    Player().Stop();
}

TEST_F(LinkedCameraPlayerTest, APausedGameHoldsTheFlightOnlyWithTheHoldFlag)
{
    eTrajectory flight;
    Hold(flight, Vec3(0, 0, 10), Vec3(0, 0, 0));
    xScene::eQuantControl* control = xScene::eQuantControl::Get();
    // One pause spans both runs and is ended with the same owner that began it.
    control->BeginPause(this);
    for (const uint32_t flags : {0u, uint32_t(LinkedCameraPlayer::PO_HOLD_PAUSED)}) {
        Player().Start(&flight, flags, nullptr);
        Quant();
        Quant();
        // Two quants of 0.1 s advance the flight to 0.2 s without the flag, even though the game
        // is paused. With the flag it stays at 0.
        EXPECT_NEAR(Player().Started(), flags ? 0.0f : 0.2f, 1e-6f) << flags;
        Player().Stop();
    }
    control->EndPause(this);
}

TEST_F(LinkedCameraPlayerTest, ItPlaysInCutSceneModeUntilThePathEnds)
{
    eTrajectory flight;
    // With a length of 0.25 s, the quants reach 0.1, 0.2 and 0.3 s: the first two leave the player
    // active and the third passes the end.
    Hold(flight, Vec3(0, 0, 10), Vec3(0, 0, 0), 0.25f);
    Player().Start(&flight, 0, nullptr);
    EXPECT_EQ(Player().Current(), &flight);
    EXPECT_EQ(CSSManager::Get()->State(), CSSManager::kPlaying);
    Quant();
    Quant();
    EXPECT_TRUE(Player().Active());
    Quant();
    EXPECT_FALSE(Player().Active());
    EXPECT_EQ(Player().Current(), nullptr);
    EXPECT_EQ(CSSManager::Get()->State(), CSSManager::kIdle);
    EXPECT_EQ(finishes, 1);
}

TEST_F(LinkedCameraPlayerTest, TheMatchEndingStopsThePlayerAndLeavesTheCutSceneOnce)
{
    eTrajectory flight;
    Hold(flight, Vec3(0, 0, 10), Vec3(0, 0, 0));
    Player().Start(&flight, 0, nullptr);
    Quant();
    eEvent(GameStates::evAftermath).Send();
    EXPECT_FALSE(Player().Active());
    EXPECT_EQ(CSSManager::Get()->State(), CSSManager::kIdle);
    EXPECT_EQ(finishes, 1);
    // No more steps.
    const float distance = Camera().Distance();
    // The camera is pushed 5 away from where the flight held it. A player still stepping would
    // pull it back to the old distance on the next quant.
    xRender::cameraPerspective->Distance(distance + 5);
    Quant();
    EXPECT_EQ(Camera().Distance(), distance + 5);
}

}  // namespace
