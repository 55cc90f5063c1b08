// "camera.trajectory": a camera flight as a mission action.
#include "scene/helper/helper_script_command_camera.h"

#include <cmath>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "rix/menu.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_camera_player.h"

namespace xHelper {
namespace {

constexpr xDebug::eWhere kBadTimeScale{"helper_script_command_camera", __LINE__};
// What the input box shows; written back unchanged it is no error.
const char* const kTimeScale = "timescale";
// The limit itself is refused, as are zero and negative scales: zero would put every key frame at
// the same time, and a negative one would reverse their order.
constexpr float kMinTimeScale = 0.00001f;

}  // namespace

// Registers the address of the member itself. The trajectory is declared before the number, so the
// number is destroyed first and clears its entry while the trajectory still exists.
eSC_CameraTrajectory::eSC_CameraTrajectory() : number(&trajectory) {}

eSC_CameraTrajectory::~eSC_CameraTrajectory() = default;

const char* eSC_CameraTrajectory::IR_Id() const { return "camera.trajectory"; }

void eSC_CameraTrajectory::RIX_Handle()
{
    xRix::eValueInfo info(xRix::eValueInfo::eStored, false);
    info.editKind = xRix::eValueInfo::eEditInput;
    info.mask |= xRix::eValueInfo::eMaskEditor;
    string entered = kTimeScale;
    xRix::Param(kTimeScale, entered, &info);
    // The word still in place means nothing was entered. A scale of 2 turns key frames at 1 and 4
    // into 2 and 8.
    if (entered != kTimeScale) {
        float scale = 0;
        _FromString(&scale, entered.c_str());
        // An infinite scale would put times that are no numbers on the camera.
        if (std::isfinite(scale) && scale > kMinTimeScale)
            trajectory.TimeScale(scale);
        else
            xDebug::Warning(0, kBadTimeScale, format("%1%: invalid value for eTrajectory timescale") % entered);
    }
    trajectory.RIX_Handle();
}

void eSC_CameraTrajectory::Store(eCompiler& compiler) const
{
    if (Disabled())
        return;
    compiler << "{" << CommandName() << " " << ToString(number.Get()) << "}";
    // The test also keeps Size() - 1 from going below zero.
    if (trajectory.Size() > 0)
        compiler << "{delay " << ToString(trajectory.Frame(trajectory.Size() - 1).time) << "}";
}

void eSC_CameraTrajectory::OnMenu()
{
    // Only the top level of the menu is handled here.
    if (!xRix::xMenu::Path().Empty())
        return;
    switch (xRix::eContext::TakeRequestKind()) {
    case 1:
        xRix::xMenu::AddItem("Preview", "");
        xRix::xMenu::AddItem("", "");
        xRix::xMenu::AddItem("Add key frame", "");
        break;
    case 2:
        // The index counts the entries in the order added above, the empty one included: 0 is
        // "Preview", 2 is "Add key frame". Reordering them means changing these numbers.
        if (xRix::xMenu::CommandIndex() == 0) {
            if (xCamera::ePlayer* player = xCamera::ePlayer::Get())
                player->Start(&trajectory, 0);
        } else if (xRix::xMenu::CommandIndex() == 2) {
            trajectory.Items().push_back(new xCamera::eKeyFrame);
            // end() is asked for after the push, so the iterator points at the new frame.
            trajectory.Update(trajectory.Items().end() - 1);
            xRix::xMenu::SetRefresh();
        }
        break;
    default:
        break;
    }
}

}  // namespace xHelper
