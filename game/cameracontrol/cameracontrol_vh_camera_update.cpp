// The game's standard camera control, once a frame: the scrolling by mouse,
// keys and map grab, the view-angle band, the base's step and the lift.
#include <cmath>

#include "app/hid_keyboard.h"
#include "app/hid_mouse.h"
#include "game/cameracontrol/cameracontrol_camera_math.h"
#include "game/cameracontrol/cameracontrol_current.h"
#include "game/cameracontrol/cameracontrol_settings.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/gui/gui_game_workspace.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_main_page.h"
#include "game/gui/gui_mouse_device.h"
#include "game/gui/gui_window_stack.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "render/device/screen.h"
#include "scene/scene/scene.h"
#include "ui/desktop.h"
#include "ui/focus.h"
#include "ui/ui_frame.h"

namespace Game {
namespace {

// The keys by their key codes.
enum : uint8_t {
    kUp = 200, kDown = 208, kLeft = 203, kRight = 205,
    kW = 17, kS = 31, kA = 30, kD = 32,
};

// The map grab, one for the program: whichever control runs grabs.
struct Grab {
    // Lasts from frame to frame: it tells UpdateMapGrab whether held buttons begin a grab or
    // continue one.
    bool active = false;
    // The ground point picked when the grab began; it stays fixed while the map is dragged.
    Vec3 point{0, 0, 0};
    float height = 0;
};
Grab grab;

xRender::eCamera& Camera() { return *xRender::cameraPerspective; }

Vec3 Scaled(Vec3 v, float k)
{
    v *= k;
    return v;
}

}  // namespace

void VhCameraControl::Update(bool useOwnTime, float step)
{
    // Handed on at each frame, so a change on the console works at once.
    InvertMouseWheel(CameraSettings::invertMouseWheel);
    // Following and moves are stopped again at each such frame, and the scrolling, the base's step
    // and the angle limit are all skipped. A glide goes on regardless, since the quant tick steps
    // it.
    if (!IsInputAllowed() || shuffle_.active) {
        Follow(nullptr, FM_OFFSET);
        move_.Clear();
        return;
    }
    if (mapMotion_.x != 0 || mapMotion_.y != 0) {
        Follow(nullptr, FM_OFFSET);
        move_.Clear();
    }
    UpdateMouseScroll(useOwnTime, step);
    const Ui::MainGameWindow* window = Ui::MainGameWindow::Get();
    const bool typing = window && (window->ChatTyping() || window->WaitingPlayersShown());
    // Typing blocks only the keys; the mouse still scrolls and grabs. With the editor page shown
    // the keys work even then.
    if (!typing || guiMainPage::IsEditorShown())
        UpdateKeyboardScroll(FindKeyboardDevice(), step);
    if (const xHid::eMouse* mouse = FindMouseDevice())
        UpdateMapGrab(*mouse);
    // Taken before the base's step and set after the lift, so the limited angle is the one that
    // stands at the end of the frame.
    const float angle = LimitViewAngle(Camera().ViewAngle(), Camera().Distance());
    eCameraControl::Update(useOwnTime, step);
    LiftToVolumes();
    Camera().ViewAngle(angle);
}

// The tests run from the widest to the narrowest: an open console or a missing location bars input
// outright, and only then do the workspace and the dialog under the mouse count.
bool VhCameraControl::IsInputAllowed() const
{
    if (const xUi::eDialog* desktop = xUi::GetDesktop()) {
        const xUi::eDialog* console = desktop->GetDialog("console");
        if (console && console->IsVisible())
            return false;
    }
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || scene->Location().Empty())
        return false;
    const GameWorkspace* workspace = GameWorkspace::Instance();
    // Without a workspace, or with one that is closing, neither the mouse focus nor the top window
    // is asked.
    if (!workspace || workspace->Closing())
        return true;
    const xUi::eDialog* focus = xUi::MouseFocus();
    // No focus, the workspace, the desktop and the scene view all count as the game's own view;
    // any other dialog keeps the input for itself.
    if (!focus || focus == workspace || focus->Name() == "desktop" || focus->Name() == "scene_view")
        return Ui::IsGameWindowOnTop();
    return false;
}

void VhCameraControl::ResetMouseScroll()
{
    mouseScrollSpeed_ = 0;
    mouseScrollDelay_ = 0;
    mouseScrollDirection_ = Vec2(0, 0);
    mouseScrollActive_ = false;
}

void VhCameraControl::OnMouseMotion(int dx, int dy)
{
    if ((xUi::MouseButtons() & 0x400) != 0)
        return;
    const ePoint2Generic<int> at = xUi::MousePosition();
    const ePoint2Generic<int>& size = xRender::screen.Size();
    const int z = CameraSettings::wndOutScrollZone;
    // The zone widens the screen on all sides: with 5 pixels and a width of 1920, x counts from -5
    // to 1924.
    if (at.x >= -z && at.x < size.x + z && at.y >= -z && at.y < size.y + z) {
        mouseScrollActive_ = true;
        // An event without a push keeps the direction of the last one.
        if (dx != 0 || dy != 0) {
            const ePoint2Generic<int> s = GetCurrentCameraControl()->MapMotion();
            const Vec2 v(float(dx + s.x), float(dy + s.y));
            // The length is taken out, so mouseScrollSpeed_ alone sets the pace: a push of (3, 4)
            // without map motion gives (0.6, 0.8). A push that cancels the map motion would divide
            // by zero and gets (1, 0) instead.
            mouseScrollDirection_ = v.Norm2() > 0.00001f ? v / v.Norm() : Vec2(1, 0);
        }
        return;
    }
    ResetMouseScroll();
    if (mapMotion_.x != 0 || mapMotion_.y != 0)
        MapMotion({0, 0});
}

void VhCameraControl::UpdateMouseScroll(bool useOwnTime, float step)
{
    if (!mouseScrollActive_)
        return;
    const float t = useOwnTime ? step : eQuantImpl::delta;
    const float limit = CameraSettings::mouseScrollMaxSpeed * 1000.0f;
    // The speed stays 0 until the delay has passed, then grows by 0.1 * 1000 = 100 per unit of
    // time, so it takes 15 units to reach the limit of 1500.
    if (mouseScrollDelay_ < CameraSettings::mouseScrollDelay)
        mouseScrollDelay_ += t;
    else if (mouseScrollSpeed_ < limit)
        mouseScrollSpeed_ = std::min(mouseScrollSpeed_ + CameraSettings::mouseScrollAcceleration * 1000.0f * t, limit);
    Vec2 motion = mouseScrollDirection_;
    motion *= mouseScrollSpeed_;
    Scroll(motion);
}

void VhCameraControl::UpdateKeyboardScroll(const xHid::eKeyboard* keyboard, float step)
{
    const Vec3 right = CameraWorldMatrix().AxisX();
    Vec3 forward;
    // The cross product with the vertical has no z, so the keys scroll level however steeply the
    // camera looks down.
    forward.SetCross(right, Vec3(0, 0, 1));
    const float length2 = forward.Norm2();
    // Scaled to length 1, so a tilt does not slow the scrolling. If right is itself vertical, the
    // fallback has neither x nor y, and moveBy, which uses only those, does not shift the camera.
    forward = length2 > 1e-10f ? forward / std::sqrt(length2) : Vec3(0, 0, 1);
    const bool wasd = CameraSettings::enableWASD && Ui::IsGameWindowOnTop();
    const bool arrows = CameraSettings::enableArrows;
    // Without a keyboard device no key counts as held, but the axes set by OnKeyAxis still scroll.
    const auto held = [keyboard](bool on, uint8_t code) -> bool {
        return on && keyboard && keyboard->Pressed(code);
    };
    // Uses the speed left by the frame before, so k is 0 from the first press until the delay has
    // run out.
    const float k = keyScrollSpeed_ * step;
    const auto moveBy = [this](const Vec3& delta) -> void {
        const Vec3 at = Position() + delta;
        SetCameraPosition(Vec2(at.x, at.y));
        Follow(nullptr, FM_OFFSET);
        move_.Clear();
    };
    DisableUpdate(true);
    bool acted = false;
    // Forward wins over back, left over right.
    if (held(arrows, kUp) || held(wasd, kW) || keyAxisY_ < 0) {
        moveBy(Scaled(forward, k));
        acted = true;
    } else if (held(arrows, kDown) || held(wasd, kS) || keyAxisY_ > 0) {
        moveBy(Scaled(forward, -k));
        acted = true;
    }
    if (held(arrows, kLeft) || held(wasd, kA) || keyAxisX_ < 0) {
        moveBy(Scaled(right, -k));
        acted = true;
    } else if (held(arrows, kRight) || held(wasd, kD) || keyAxisX_ > 0) {
        moveBy(Scaled(right, k));
        acted = true;
    }
    // One event per frame, even with both axes held, and also during the delay while k is still 0.
    if (acted) {
        eEvent(EVENT_KEY_SCROLLED).Send();
        ApplyAutolifting();
    }
    DisableUpdate(false);
    // Releasing all the keys starts the delay and the speed afresh; changing from one key to
    // another without a gap keeps both.
    if (!acted) {
        keyScrollSpeed_ = 0;
        keyScrollDelay_ = 0;
    } else if (keyScrollDelay_ < CameraSettings::KeybScrollDelay()) {
        keyScrollDelay_ += step;
    } else if (keyScrollSpeed_ < CameraSettings::keybScrollMaxSpeed) {
        keyScrollSpeed_ =
            std::min(keyScrollSpeed_ + CameraSettings::keybScrollAcceleration * step, CameraSettings::keybScrollMaxSpeed);
    }
}

void VhCameraControl::UpdateMapGrab(const xHid::eMouse& mouse)
{
    // The land's heights start at 0 here.
    grab.height = 0;
    // Both button bits must be set, so releasing either one ends the grab.
    if ((mouse.ButtonsState() & 0x300) == 0x300) {
        if (grab.active) {
            DragMap();
            return;
        }
        // With no ground under the cursor the grab does not begin, and is tried again next frame
        // while the buttons are held.
        if (!PickCursorGroundPoint(grab.point, grab.height))
            return;
        grab.active = true;
        Follow(nullptr, FM_OFFSET);
        move_.Clear();
        // Ends the mouse and key scrolling, which would otherwise go on with their old speed
        // beside the drag.
        ResetMouseScroll();
        keyScrollSpeed_ = 0;
        keyScrollDelay_ = 0;
        eEvent(EVENT_GRAB_STARTED).Send();
        return;
    }
    if (grab.active) {
        // One last drag before the end takes in the cursor's motion since the frame before.
        DragMap();
        grab.active = false;
        eEvent(EVENT_GRAB_ENDED).Send();
    }
    grab.point = Vec3(0, 0, 0);
}

void VhCameraControl::DragMap()
{
    Vec3 picked;
    if (!PickCursorGroundPoint(picked, grab.height))
        return;
    // The camera moves by what separates the grabbed point from the one now under the cursor:
    // grabbed at x 100 and now over 98, it goes by +2, which brings 100 back under the cursor.
    const float dx = grab.point.x - picked.x;
    const float dy = grab.point.y - picked.y;
    if (std::fabs(dx) <= 0.00001f && std::fabs(dy) <= 0.00001f)
        return;
    DisableUpdate(true);
    const Vec3& at = Position();
    SetCameraPosition(Vec2(at.x + dx, at.y + dy));
    DisableUpdate(false);
    ApplyAutolifting();
}

}  // namespace Game
