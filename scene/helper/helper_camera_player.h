#pragma once
// The player of camera trajectories: the scene extender
// "helper/camera_player", made on first use and never stored. It flies the
// perspective camera along its own copy of a trajectory, one step per frame
// (event 13065), and tells of each step with event 13043. One trajectory
// plays at a time:
//
//     xHelper::xCamera::ePlayer::Get()->Start(&flight, xHelper::xCamera::ePlayer::PO_LOOP);
//     ...
//     if (!player->Active()) ...            // the flight has ended
#include <cstdint>
#include <memory>

#include "scene/helper/helper_camera_trajectory.h"
#include "scene/scene/scene_extender.h"

namespace xHelper::xCamera {

class SCENE_API ePlayer : public xScene::eExtender {
public:
    // Options of Start.
    enum eOption : uint32_t {
        PO_LOOP = 1,           // past the end the flight starts again
        PO_HOLD_PAUSED = 2,    // nothing moves while the scene's quant is paused
        PO_FROM_CAMERA = 4,    // glide from the camera to the first key frame
    };
    // The event sent after each step.
    static constexpr uint32_t EVENT_CAMERA_MOVED = 13043;

    ~ePlayer() override;

    // Plays a copy of the trajectory from time 0, stopping (with a warning)
    // a flight that still plays. With PO_FROM_CAMERA a key frame from the
    // camera (ease_from 2) goes first, and the others start later by 0.015 s
    // per unit of distance to the first.
    void Start(const eTrajectory* trajectory, uint32_t options);
    // Back to idle: the copy goes, and time is 0.
    void Stop();
    bool Active() const { return source_ != nullptr; }
    // The seconds played.
    float& Started() { return time_; }
    // The trajectory given to Start while it plays; null when idle.
    const eTrajectory* Source() const { return source_; }
    // The trajectory that actually plays; null when idle.
    const eTrajectory* Copy() const { return copy_.get(); }
    uint32_t Options() const { return options_; }

    // 13065: one step of the flight.
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(ePlayer);

private:
    const eTrajectory* source_ = nullptr;
    std::unique_ptr<eTrajectory> copy_;
    uint32_t options_ = 0;
    float time_ = 0;
};

}  // namespace xHelper::xCamera
