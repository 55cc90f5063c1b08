// The free-fly control: its input into the rates and its activation.
#include "app/free_fly.h"

#include <cmath>

#include "app/scene_view.h"
#include "render/context/camera.h"
#include "ui/desktop.h"
#include "ui/dialog.h"
#include "ui/input_event.h"

namespace xSceneControl {

namespace {

constexpr uint32_t kMiddleButton = 0x400;
constexpr float kKeyStep = 0.1f;
constexpr float kRest = 0.00001f;

Vec2 Times(const Vec2& v, float k) { return Vec2(v.x * k, v.y * k); }

bool Moved(const Vec2& v) { return std::abs(v.x) > kRest || std::abs(v.y) > kRest; }

float WheelSign() { return eCameraControl::InvertMouseWheel() ? -1.0f : 1.0f; }

}  // namespace

eSceneControlFreeFly::eSceneControlFreeFly() : camera_(new eCameraControlFreeFly) {}

eSceneControlFreeFly::~eSceneControlFreeFly()
{
    // Checked first, so another control's camera stays current; and done before the delete, so
    // Current is not left pointing at a freed object.
    if (eCameraControl::Current() == camera_)
        eCameraControl::Current(nullptr);
    delete camera_;
}

void eSceneControlFreeFly::Activate(bool on)
{
    eSceneControl::Activate(on);
    eCameraControl::Current(on ? camera_ : nullptr);
    if (!on)
        return;
    // Speed left over from an earlier flight must not carry the camera off on return.
    camera_->rates = eCameraControlFreeFly::eRates{};
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // Held off so that the new distance and look-at point take effect together in the one Update
    // below. An eye at (0, 0, 10) facing along +x gets the look-at point (1, 0, 10).
    camera.DisableUpdate(true);
    camera.Distance(1.0f);
    Vec3 ahead = camera.Parameters().Direction;
    ahead *= camera.Distance();
    camera.Position(camera.Origin() + ahead);
    camera.DisableUpdate(false);
    camera.Update("free_fly");
}

// Adds to the rates at every call without regard to the time passed; the camera's own Update
// clamps them, moves the camera and lets them decay.
void eSceneControlFreeFly::UpdateCamera(float)
{
    const xUi::eDialog* view = View();
    const xUi::eDesktop* desktop = xUi::InputDesktop();
    if (view == nullptr || !view->IsKeyboardFocused() || desktop == nullptr)
        return;
    eCameraControlFreeFly::eRates& r = camera_->rates;
    // Keyboard scan codes in the order W, S, D, A, Space, C. Opposite keys held together cancel
    // out.
    const struct {
        uint8_t code;
        float* rate;
        float sign;
    } keys[] = {{0x11, &r.forward, 1},  {0x1F, &r.forward, -1}, {0x20, &r.strafe, 1},
                {0x1E, &r.strafe, -1}, {0x39, &r.lift, 1},     {0x2E, &r.lift, -1}};
    for (const auto& key : keys)
        if (desktop->KeyPressed(key.code))
            *key.rate += key.sign * kKeyStep;
    const Vec2 left = Times(xUi::GamepadLeftStickPosition(0), 0.1f);
    if (Moved(left)) {
        r.strafe += left.x;
        r.glide += left.y;
    }
    const Vec2 right = Times(xUi::GamepadRightStickPosition(0), 0.3f);
    if (Moved(right)) {
        r.yaw += right.x;
        r.pitch += right.y;
    }
    const Vec2 triggers = Times(xUi::GamepadTriggerValues(0), 0.2f);
    // The two triggers work against each other: values (0.5, 1) scale to (0.1, 0.2) and add 0.1
    // forward.
    if (Moved(triggers))
        r.forward += triggers.y - triggers.x;
}

void eSceneControlFreeFly::OnMouse(const xUi::xInput::eEvent& event)
{
    if (DisableControl() || !event.Mouse() || (xUi::MouseButtons() & kMiddleButton) == 0)
        return;
    // Sets the rates where keys and sticks add to them, so each event replaces the last. A first
    // value of 10 gives yaw 2; 50 reaches the camera's limit of 10.
    camera_->rates.yaw = float(event.first) * 0.2f;
    // The wheel's inversion setting turns the vertical look around too.
    camera_->rates.pitch = WheelSign() * float(event.second) * 0.2f;
}

void eSceneControlFreeFly::OnScroll(int notches)
{
    if (DisableControl() || (xUi::MouseButtons() & kMiddleButton) != 0)
        return;
    const uint32_t shift = xUi::ShiftState();
    // Ctrl is tested first and wins over Shift. Two plain notches add 2 x 0.5 = 1, the full
    // forward rate.
    const float step = (shift & xUi::kCtrl) != 0 ? 1.0f : (shift & xUi::kShift) != 0 ? 0.1f : 0.5f;
    camera_->rates.forward += WheelSign() * float(notches) * step;
}

}  // namespace xSceneControl
