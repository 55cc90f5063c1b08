// Playing a trajectory on the scene's camera player.
#include "base/debug.h"
#include "game/css/css_trajectories.h"
#include "scene/helper/helper_camera_player.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kPlay{"CSS/CameraTrajectories", 0};

}  // namespace

// Null and empty are treated alike, and the return comes before the player is touched. Without a
// player the call does nothing and gives no warning.
void StartCameraTrajectory(const xHelper::xCamera::eTrajectory* trajectory, uint32_t options)
{
    if (!trajectory || trajectory->Items().empty()) {
        xDebug::Warning(0, kPlay, "Start camera trajectory: trajectory is empty! Not starting.");
        return;
    }
    if (xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get())
        player->Start(trajectory, options);
}

// The player is looked up anew at each call, so no pointer to it is kept between scenes.
void StopCameraTrajectoryPlayer()
{
    if (xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get())
        player->Stop();
}

}  // namespace Game
