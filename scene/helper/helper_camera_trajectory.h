#pragma once
// A camera trajectory: timed key frames in increasing time, stored one item
// per key frame ("key000", "key001", ...), and the frame of any moment of
// the flight through them.
//
//     xHelper::xCamera::eTrajectory flight;
//     flight.Items().push_back(new xHelper::xCamera::eKeyFrame);   // at 0 s
//     ...
//     flight.Build();                        // tangents
//     xHelper::xCamera::eKeyFrame frame;
//     float time = 1.5f;
//     if (!flight.CalcFrame(time, &frame, false)) ...   // past the end
//     flight.Show(1.5f);                     // the perspective camera shows it
#include "rix/vector_templates.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/scene_api.h"

namespace xHelper::xCamera {

class SCENE_API eTrajectory : public xRix::eVector<eKeyFrame> {
public:
    // The editor may delete items but not add them, nor show them as levels.
    eTrajectory();
    ~eTrajectory() override;

    // Every key frame's tangents, one-sided at the ends; nothing with fewer
    // than two key frames.
    void Build();
    // The frame at the time into out. False, with the last key frame in out,
    // once the time is past the end (with loop: true and the time set back
    // to 0); false and out untouched for an empty trajectory.
    bool CalcFrame(float& time, eKeyFrame* out, bool loop) const;
    // Puts the frame at the time on the perspective camera.
    void Show(const float& time) const;
    // Multiplies every key frame's time.
    void TimeScale(float scale);
    // The key frame's index; -1 when it is not in the trajectory.
    int FrameNo(const eKeyFrame* frame) const;
    // The key frame at the index takes the current camera, then Build. An
    // index outside the trajectory is the vector's range error.
    void Update(int index);
    // Places a key frame just inserted in time (the mean of its neighbours'
    // times, or a second after the one before it at the end), then Update
    // of its index. A middle key frame already at the mean stays as it is.
    void Update(eItems::iterator at);

    eKeyFrame& Frame(int index) const { return *static_cast<eKeyFrame*>(Item(index)); }

    // "key%03d" with the index.
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    xRix::eServer* Item_New(const string& name) override;
    // "Show", "", "Update": show the key frame's time, or let the key frame
    // take the camera.
    void Item_OnMenu(xRix::eServer* item) override;
};

}  // namespace xHelper::xCamera
