// The keyboard-only camera control.
#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"

#include <cmath>

#include "app/hid_keyboard.h"
#include "app/scene_view.h"
#include "game/cameracontrol/cameracontrol_camera_math.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"
#include "game/campaigns/campaigns_camera_structure.h"
#include "render/context/camera.h"
#include "ui/focus.h"

namespace Game {
namespace {

// Turns held keys into ground steps of the camera's look-at point and keeps the WASD controls at
// one speed. Update runs the base control first, then gives each held key's axis to GroundStep and
// adds the result to Position. SetSpeed stores the speed and sends an event with the sender in it;
// HandleEvent in another WASD control copies the speed from that sender. GetCameraStructure stands
// apart and copies a camera's values into a record.
enum : uint8_t { kW = 17, kS = 31, kA = 30, kD = 32 };

// The ground part of the normalised vector times k; false for a vector too
// short to normalise.
bool GroundStep(const Vec3& v, float k, Vec3& out)
{
    // The length counts z although the result drops it, so a tilted vector gives a ground step
    // shorter than k. For (0, 3, 4) and k = 10 the length is 5, the scale 2 and the step (0, 6,
    // 0).
    const float length2 = v.Norm2();
    // Written as a negated "greater than" so that a NaN length is refused too, before the
    // division.
    if (!(length2 > 1e-10f))
        return false;
    const float scale = k / std::sqrt(length2);
    out = Vec3(v.x * scale, v.y * scale, 0);
    return true;
}

}  // namespace

WASDCameraControl::WASDCameraControl() { SetHandler(VhCameraControl::EVENT_SPEED_CHANGED); }

WASDCameraControl::~WASDCameraControl() { SetHandler(VhCameraControl::EVENT_SPEED_CHANGED, false); }

void WASDCameraControl::HandleEvent(eEvent& event)
{
    eCameraControl::HandleEvent(event);
    if (uint32_t(event) != VhCameraControl::EVENT_SPEED_CHANGED)
        return;
    const auto* changed = dynamic_cast<const CameraSpeedData*>(event.Data());
    if (!changed || changed->control == this)
        return;
    // The event carries the sender and not the number. A sender of another kind fails the cast and
    // leaves the speed alone.
    if (const auto* other = dynamic_cast<const WASDCameraControl*>(changed->control))
        moveSpeed_ = other->moveSpeed_;
}

void WASDCameraControl::SetSpeed(float speed)
{
    // Stored before the event goes out, because the receivers read it back from this control.
    moveSpeed_ = speed;
    CameraSpeedData data(this);
    eEvent(VhCameraControl::EVENT_SPEED_CHANGED, &data).Send();
}

void WASDCameraControl::Update(bool useOwnTime, float step)
{
    eCameraControl::Update(useOwnTime, step);
    const xUi::eDialog* view = xSceneControl::View();
    const xHid::eKeyboard* keyboard = FindKeyboardDevice();
    // The base step has already run here, so losing the focus stops only the keys.
    if (!view || xUi::KeyboardFocus() != view || !keyboard)
        return;
    const float k = moveSpeed_ * step;
    struct Key {
        uint8_t code;
        bool sideways;
        float sign;
    };
    // Every held key acts, in this order, each from the camera as the one
    // before left it.
    constexpr Key kKeys[] = {{kW, false, 1}, {kS, false, -1}, {kA, true, -1}, {kD, true, 1}};
    for (const Key& key : kKeys) {
        if (!keyboard->Pressed(key.code))
            continue;
        const Matrix34 world = CameraWorldMatrix();
        // The two axes stand at right angles, so when one is vertical the other still gives the
        // sum a direction on the ground.
        const Vec3 axis = key.sideways ? world.AxisX() : world.AxisY() + world.AxisZ();
        Vec3 delta;
        if (GroundStep(axis, k * key.sign, delta))
            Position(Position() + delta);
    }
}

void GetCameraStructure(const xRender::eCamera* camera, CameraStructure& out)
{
    if (!camera)
        return;
    out.position = camera->Position();
    out.fov = camera->FOV();
    out.maxHeight = camera->MaxHeight();
    out.minHeight = camera->MinHeight();
    out.distance = camera->Distance();
    out.viewAngle = camera->ViewAngle();
    out.yawAngle = camera->YawAngle();
}

}  // namespace Game
