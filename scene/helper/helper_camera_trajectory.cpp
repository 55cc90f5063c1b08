/*
 * Computes the camera's frame at a moment of a flight and lets the editor show or retake key
 * frames. Build derives tangents from neighbouring key frames; CalcFrame finds the segment around
 * a time and blends its two ends with them. The tangents are kept in the key frames, so Build must
 * run again after a change of position, look-at point, field of view, tension or order, as Update
 * does itself.
 */
#include "scene/helper/helper_camera_trajectory.h"

#include <cmath>

#include "base/format.h"
#include "rix/menu.h"
#include "scene/helper/helper_camera_player.h"

namespace xHelper::xCamera {
namespace {

// The tangent that one neighbour difference gives, divided by the tension.
void Tangents(eKeyFrame& k, const eKeyFrame& before, const eKeyFrame& after, float share)
{
    // Dividing by a tension near 0 would blow up the tangent, so 0.1 is used, ten times the
    // tangent of tension 1.
    const float tension = std::fabs(k.tension) < 1e-5f ? 0.1f : k.tension;
    const float s = share / tension;
    k.position_tangent = after.position - before.position;
    k.position_tangent *= s;
    k.look_at_tangent = after.look_at - before.look_at;
    k.look_at_tangent *= s;
    k.fov_tangent = (after.fov - before.fov) * s;
}

}  // namespace

eTrajectory::eTrajectory()
{
    xRix::eVectorInfo& info = VectorInfo();
    info.first = uint8_t((info.first & ~(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eAdd)) |
                         xRix::eVectorInfo::eDelete);
}

eTrajectory::~eTrajectory()
{
    // The player holds the trajectory it plays without owning it.
    if (ePlayer* player = ePlayer::SE_Find(); player && player->Source() == this)
        player->Stop();
}

void eTrajectory::Build()
{
    const int n = Size();
    if (n < 2)
        return;
    // Inner key frames take half the difference between their neighbours, the ends the whole
    // difference to their one neighbour: positions 0, 10, 30 at tension 1 give tangents 10, 15,
    // 20.
    for (int i = 0; i < n; ++i) {
        eKeyFrame& k = Frame(i);
        if (i == 0)
            Tangents(k, k, Frame(1), 1.0f);
        else if (i == n - 1)
            Tangents(k, Frame(i - 1), k, 1.0f);
        else
            Tangents(k, Frame(i - 1), Frame(i + 1), 0.5f);
    }
}

bool eTrajectory::CalcFrame(float& time, eKeyFrame* out, bool loop) const
{
    const int n = Size();
    if (n == 0)
        return false;
    // The segment starts one before the first key frame that is not earlier than the time. With
    // key times 0, 2, 4, a time of 3 gives next 2, start 1 and parameter 0.5; only a time past 4
    // makes start the last index. A lone key frame counts as the end at any time.
    int next = 0;
    while (next < n && Frame(next).time < time)
        ++next;
    const int start = next == 0 ? 0 : next - 1;
    const eKeyFrame& k0 = Frame(start);
    if (start == n - 1) {
        *out = k0;
        if (!loop)
            return false;
        // The overshoot is dropped, and this step still shows the last key frame.
        time = 0;
        return true;
    }
    const eKeyFrame& k1 = Frame(start + 1);
    const float dt = k1.time - k0.time;
    if (std::fabs(dt) >= 1e-5f)
        out->Calculate(k0, k1, (time - k0.time) / dt);
    else
        *out = k1;
    return true;
}

void eTrajectory::Show(const float& time) const
{
    eKeyFrame frame;
    float at = time;
    CalcFrame(at, &frame, false);
    PutOnCamera(frame);
}

void eTrajectory::TimeScale(float scale)
{
    // Tangents do not depend on times, so no Build is needed. The scale must be above 0 to keep
    // the times increasing.
    for (int i = 0; i < Size(); ++i)
        Frame(i).time *= scale;
}

int eTrajectory::FrameNo(const eKeyFrame* frame) const
{
    for (int i = 0; i < Size(); ++i)
        if (Item(i) == frame)
            return i;
    return -1;
}

void eTrajectory::Update(int index)
{
    Frame(index).FromCamera();
    Build();
}

void eTrajectory::Update(eItems::iterator at)
{
    const int index = int(at - Items().begin());
    if (index == 0) {
        Update(0);
        return;
    }
    eKeyFrame& k = Frame(index);
    if (index + 1 < Size()) {
        const float mean = (Frame(index - 1).time + Frame(index + 1).time) / 2;
        if (k.time == mean)
            return;
        k.time = mean;
    } else {
        k.time = Frame(index - 1).time + 1.0f;
    }
    Update(index);
}

void eTrajectory::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = format("key%03d") % FrameNo(static_cast<const eKeyFrame*>(item));
}

xRix::eServer* eTrajectory::Item_New(const string&) { return new eKeyFrame; }

void eTrajectory::Item_OnMenu(xRix::eServer* item)
{
    if (!xRix::xMenu::Path().Empty())
        return;
    auto* frame = static_cast<eKeyFrame*>(item);
    switch (xRix::eContext::TakeRequestKind()) {
    case 1:
        xRix::xMenu::AddItem("Show", "");
        xRix::xMenu::AddItem("", "");
        xRix::xMenu::AddItem("Update", "");
        break;
    case 2:
        // The index counts the empty item too, so Show is 0 and Update is 2.
        if (xRix::xMenu::CommandIndex() == 0) {
            Show(frame->time);
        } else if (xRix::xMenu::CommandIndex() == 2) {
            Update(FrameNo(frame));
            xRix::xMenu::SetRefresh();
        }
        break;
    default:
        break;
    }
}

}  // namespace xHelper::xCamera
