// The base control's input: mouse moves, the wheel, grab panning, edge
// scrolling, the selection frame, the camera step and the cursor.
#include <algorithm>
#include <cstdlib>

#include "app/camera_control.h"
#include "app/internal/app_settings.h"
#include "app/internal/scene_control_clock.h"
#include "app/scene_control.h"
#include "app/scene_view.h"
#include "base/hr_time.h"
#include "render/context/camera.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_state.h"
#include "ui/cursor.h"
#include "ui/desktop.h"
#include "ui/desktop_events.h"
#include "ui/focus.h"
#include "ui/input_event.h"

namespace xSceneControl {

namespace {

// Turns mouse moves, the wheel, grabs and edge pushes into camera motion, and keeps the two
// corners of the selection frame. The frame's phase goes from SP_IDLE to SP_PRESSED in
// BeginSelection, to SP_FRAMING in Scene_MouseMove and back to idle in EndSelection. A grab and a
// frame both capture the view's mouse, so the selection calls do nothing while grabbing_ is set.
// Rotation and edge scrolling pass through moving averages before they reach the current camera
// control. UpdateCamera(bool) turns elapsed time into the step that the camera advances by.
constexpr uint32_t kLeftButton = 0x100;
constexpr uint32_t kMiddleButton = 0x400;
constexpr uint8_t kSpace = 0x39;
// 0.2 degrees a pixel.
constexpr float kRadiansPerPixel = 0.0034906585f;
// A frame shows once its corner is more than this many pixels away.
constexpr int kFrameThreshold = 20;

bool MiddleHeld() { return (xUi::MouseButtons() & kMiddleButton) != 0; }

bool SpaceHeld()
{
    const xUi::eDesktop* desktop = xUi::InputDesktop();
    return desktop != nullptr && desktop->KeyPressed(kSpace);
}

}  // namespace

namespace xInternal {

// Zero means that no step has been timed yet. The reference lets UpdateCamera store the new
// reading in place.
uint64_t& QuantTimer()
{
    static uint64_t timer = 0;
    return timer;
}

}  // namespace xInternal

void eSceneControl::Scene_MouseMove(const ePoint2Generic<int>& point)
{
    if (DisableControl())
        return;
    cursor_.clear();
    ExpandSelectionRegion(point);
    // ExpandSelectionRegion has just stored the pointer as the frame's end, so an idle control
    // must wipe both corners again.
    if (phase_ == SP_IDLE) {
        frameStart_ = frameEnd_ = ePoint2Generic<int>{};
        frameStartWorld_ = frameEndWorld_ = Vec3(ZERO_VALUE);
    } else if (phase_ == SP_PRESSED && (std::abs(frameEnd_.x - frameStart_.x) > kFrameThreshold ||
                                        std::abs(frameEnd_.y - frameStart_.y) > kFrameThreshold)) {
        // Each axis is tested alone: from (100,100), a move to (121,100) starts the frame, while
        // (120,120) does not. Shrinking the frame later does not return it to SP_PRESSED.
        phase_ = SP_FRAMING;
    }
    // The frame is already up to date here. A repeated position must stop now, or zero moves would
    // be fed into the rotation averages.
    if (point.x == lastMouse_.x && point.y == lastMouse_.y)
        return;
    CreateMouseIntegrator();
    const int dx = point.x - lastMouse_.x;
    const int dy = point.y - lastMouse_.y;
    eCameraControl* camera = eCameraControl::Current();
    if (MiddleHeld()) {
        camera->MotionStop();
        // Ten pixels feed about 0.035 radians, which is 2 degrees; Rotate then gets the averages,
        // not the raw move.
        pitch_.Feed(float(dy) * kRadiansPerPixel);
        yaw_.Feed(float(dx) * kRadiansPerPixel);
        camera->Rotate(pitch_.Value(), yaw_.Value());
    } else if (grabbing_) {
        // The grabbed ground point stays under the cursor.
        xRender::eCamera& view = *xRender::cameraPerspective;
        const Vec3 lookAt(view.Position().x, view.Position().y, grabHeight_);
        // The camera is first put at the height it had when the grab began, so that the cursor's
        // ground point is measured from there. It is then shifted by the miss: if x 10 was grabbed
        // and the cursor now meets x 12, the camera's x drops by 2.
        view.Position(lookAt);
        Vec3 under = ScreenToCamera(point);
        view.UnXform(under, grabPoint_.z);
        view.Position(grabPoint_ + lookAt - under);
    }
    lastMouse_ = point;
}

void eSceneControl::OnScroll(int notches)
{
    if (DisableControl() || MiddleHeld())
        return;
    const uint32_t shift = xUi::ShiftState();
    const float sign = eCameraControl::InvertMouseWheel() ? -1.0f : 1.0f;
    // Ctrl wins when both keys are held. Two notches give 5 plain, 1 with Shift and 15 with Ctrl,
    // negated when the wheel is inverted.
    const float step = (shift & xUi::kCtrl) != 0 ? 7.5f : (shift & xUi::kShift) != 0 ? 0.5f : 2.5f;
    eCameraControl* camera = eCameraControl::Current();
    camera->MotionStop();
    camera->Zoom(sign * float(notches) * step);
}

// True tells the view that the press is used up, so a disabled control keeps presses from the
// view's own dialog handling.
bool eSceneControl::Scene_Keydown(const xUi::xInput::eEvent& event)
{
    if (DisableControl())
        return true;
    if (event.code != kLeftButton || !SpaceHeld())
        return false;
    xUi::SetCapture(View());
    grabPoint_ = ScreenToWorld(xUi::MousePosition());
    grabHeight_ = xRender::cameraPerspective->Position().z;
    grabbing_ = true;
    return true;
}

bool eSceneControl::Scene_Keyup(const xUi::xInput::eEvent& event)
{
    if (DisableControl())
        return true;
    // Only the button ends the grab; Space may have been let go earlier.
    if (event.code != kLeftButton || !grabbing_)
        return false;
    xUi::ResetCapture(View());
    grabbing_ = false;
    return true;
}

void eSceneControl::OnEdge(const eEvent& event)
{
    if (DisableControl() || !IsCurrent() || !xApp::xInternal::allowMouseScroll.Value() || grabbing_ ||
        event.Data() == nullptr)
        return;
    eCameraControl* camera = eCameraControl::Current();
    // The middle button rotates the view, so edge scrolling is zeroed and its average restarted,
    // leaving no old push to carry on afterwards.
    if (MiddleHeld()) {
        scroll_.Restart();
        camera->Scroll(Vec2(0.0f, 0.0f));
        return;
    }
    CreateMouseIntegrator();
    const ePoint2Generic<int> push = static_cast<const xUi::eMouseEdge*>(event.Data())->push;
    const ePoint2Generic<int> motion = camera->MapMotion();
    // The two motions are added before averaging, so a push of 1 against a map motion of -1 feeds
    // 0.
    scroll_.Feed(Vec2(float(push.x + motion.x), float(push.y + motion.y)));
    camera->Scroll(scroll_.Value());
}

void eSceneControl::BeginSelection()
{
    if (grabbing_)
        return;
    xUi::SetCapture(View());
    phase_ = SP_PRESSED;
    frameStart_ = frameEnd_ = xUi::MousePosition();
    frameStartWorld_ = frameEndWorld_ = ScreenToWorld(frameStart_);
}

void eSceneControl::ExpandSelectionRegion(const ePoint2Generic<int>& point)
{
    if (!xScene::state.Ready())
        return;
    frameEnd_ = point;
    // The pixel corners serve the threshold test; the world corners are projected afresh by
    // SelectionRect, so the frame's start stays on its ground point when the camera moves.
    frameEndWorld_ = ScreenToWorld(point);
}

void eSceneControl::EndSelection()
{
    if (grabbing_)
        return;
    phase_ = SP_IDLE;
    frameStart_ = frameEnd_ = ePoint2Generic<int>{};
    frameStartWorld_ = frameEndWorld_ = Vec3(ZERO_VALUE);
    xUi::ResetCapture(View());
}

void eSceneControl::UpdateCamera(bool suppress)
{
    if (!xScene::state.SceneExist() || suppress)
        return;
    eCameraControl* camera = eCameraControl::Current();
    // The listener is updated even when control is disabled; only the motion below is skipped.
    camera->UpdateListener();
    if (DisableControl() || xScene::eScene::the == nullptr)
        return;
    uint64_t& last = xInternal::QuantTimer();
    const uint64_t now = eHRTimeImpl::Current();
    // The step counts units of 10 ms: the first call gives 1, 16 ms gives 1.6, and 500 ms or more
    // is held at 50, so a long stall cannot throw the camera far.
    const float dt = last == 0 ? 1.0f : std::min(eHRTimeImpl::ToMs(int64_t(now - last)) * 0.1f, 50.0f);
    last = now;
    UpdateCamera(dt);
    camera->Update(false, dt);
}

bool eSceneControl::UpdateCursor()
{
    if (cursor_.empty())
        return false;
    xUi::xCursor::Set(cursor_.c_str());
    return true;
}

}  // namespace xSceneControl
