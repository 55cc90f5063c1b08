// The game's standard camera control: construction, events, the shuffle,
// the default view and the view-angle band.
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"

#include <cmath>
#include <sstream>

#include "app/scene_control.h"
#include "base/console.h"
#include "base/event_value.h"
#include "game/buildings/buildings_door_point.h"
#include "game/cameracontrol/cameracontrol_current.h"
#include "game/cameracontrol/cameracontrol_settings.h"
#include "game/cameracontrol/internal/cameracontrol_engine_settings.h"
#include "game/cameracontrol/internal/cameracontrol_where.h"
#include "game/gui/gui_main_page.h"
#include "game/gui/gui_scene_counter.h"
#include "game/gui/gui_window_stack.h"
#include "game/stdlib/stdlib_int_rect.h"
#include "render/context/camera.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_events.h"
#include "ui/desktop.h"
#include "ui/desktop_events.h"
#include "ui/input_event.h"

namespace Game {
namespace {

// Turns the game's events into camera motion and keeps the view angle in a band that depends on
// the distance. HandleEvent mostly stores state or starts a glide; the quant tick then steps the
// glide and spends the stored pad values. LimitViewAngle compares each view with lastDistance_ and
// lastViewAngle_ to tell which of the two changed, so code that sets the camera's distance or
// angle itself also records them there.
constexpr float kEpsilon = 0.00001f;
// The settings give degrees and the camera's angles are in radians: 85 degrees become about
// 1.4835.
constexpr float kDegree = 0.017453292f;
constexpr float kHalfDegree = 0.008726646f;

// The game-pad codes of event 12049.
constexpr uint32_t kRightStick = 4104;
constexpr uint32_t kLeftTrigger = 4121;
constexpr uint32_t kRightTrigger = 4122;

// The events the control registers, in this order; all but the last go
// again with the control.
constexpr uint32_t kEvents[] = {
    VhCameraControl::EVENT_QUANT_TICK,
    xUi::xInput::kEventGamepadAxis,
    VhCameraControl::EVENT_SHUFFLE_TO,
    xEntity::EVENT_DELETING,
    VhCameraControl::EVENT_ENTITY_GONE,
    18,
    xSceneControl::EVENT_MOUSE_INSIDE,
    xSceneControl::EVENT_MOUSE_AT_EDGE,
    7000098,
    VhCameraControl::EVENT_LOOK_AT,
    xScene::EVENT_LOAD_PLACES,
    xScene::EVENT_READY,
    VhCameraControl::EVENT_SPEED_CHANGED,
    xScene::EVENT_CREATED,
    VhCameraControl::EVENT_KEEP_VIEW,
};

xRender::eCamera& Camera() { return *xRender::cameraPerspective; }

// Zero below the dead zone.
float Dead(float value) { return std::fabs(value) < 0.01f ? 0.0f : value; }

void Warn(const char* text) { xDebug::Warning(0, CameraWhere::kVh, text); }

}  // namespace

void VhCameraControl::Shuffle::Start(const Vec3& start, const Vec3& end)
{
    from = start;
    to = end;
    elapsed = 0;
    duration = (end - start).Norm() * 0.01f * CameraSettings::mapShuffleTime;
    // Set before the check below, because Reset clears it. Set after it, it would revive a record
    // with duration 0, by which Step would divide.
    active = true;
    // A NaN or endless time from the console would never end the glide,
    // and the player would keep no camera: it goes as one of no time.
    if (!(std::fabs(duration) >= kEpsilon) || !std::isfinite(duration))
        Reset();
}

// To be called only while the glide is active, since a reset record has duration 0. With duration
// 2 and elapsed 0.5 the fraction is 0.25, a quarter of the way from start to goal.
Vec3 VhCameraControl::Shuffle::Step(float step)
{
    elapsed += step;
    const float fraction = std::min(elapsed / duration, 1.0f);
    // The last step lands exactly on the goal.
    Vec3 at = to;
    if (fraction < 1.0f) {
        at -= from;
        at *= fraction;
        at += from;
    }
    // A step that lands exactly on the duration returns the goal but leaves the glide active for
    // one more step. The point was copied before, as Reset clears the goal too.
    if (elapsed > duration)
        Reset();
    return at;
}

VhCameraControl::VhCameraControl()
{
    for (const uint32_t id : kEvents)
        SetHandler(id);
    // The perspective camera must exist by now, because the reset sets its distance and angle.
    ResetControl();
    xConsole::eWriter(1) << "VhCameraControl has been created" << xConsole::endl;
}

VhCameraControl::~VhCameraControl()
{
    for (const uint32_t id : kEvents)
        if (id != EVENT_KEEP_VIEW)
            SetHandler(id, false);
}

// The base handles each event first, so the cases below see the state it leaves. The static casts
// rely on the event's number alone, so a sender must attach the payload type named beside that
// number in the header. Where the cast is dynamic, a payload of another type gives null and the
// event is ignored.
void VhCameraControl::HandleEvent(eEvent& event)
{
    eCameraControl::HandleEvent(event);
    const uint32_t id = uint32_t(event);
    switch (id) {
    case EVENT_QUANT_TICK:
        if (const auto* step = static_cast<const eEventValue<float>*>(event.Data()); step && step->value)
            OnQuantTick(*step->value);
        break;
    case xUi::xInput::kEventGamepadAxis:
        if (const auto* pad = static_cast<const xUi::xInput::eGamepadAxisData*>(event.Data()))
            OnGamepad(pad->code, pad->pad);
        break;
    case EVENT_SHUFFLE_TO:
        if (const auto* to = static_cast<const eEventValue<Vec3>*>(event.Data()); to && to->value) {
            // The glide needs the camera to itself, so following and any running move end first;
            // Update keeps both stopped while the shuffle is active.
            Follow(nullptr, FM_OFFSET);
            move_.Clear();
            shuffle_.Start(Camera().Origin(), *to->value);
        }
        break;
    case xEntity::EVENT_DELETING:
    case EVENT_ENTITY_GONE:
        // The null test on the entity matters: Follow() is null when nothing is followed, and a
        // null entity would then match it.
        if (const auto* gone = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
            gone && gone->entity && gone->entity == Follow())
            move_.Clear();
        break;
    case 18:
        ResetMouseScroll();
        Scroll(Vec2(0, 0));
        break;
    case xSceneControl::EVENT_MOUSE_INSIDE:
        ResetMouseScroll();
        // The motion is announced as ended only if there was one.
        if (mapMotion_.x != 0 || mapMotion_.y != 0) {
            mapMotion_ = {0, 0};
            OnMapMotion();
        }
        break;
    case xSceneControl::EVENT_MOUSE_AT_EDGE:
        if (const auto* edge = static_cast<const xUi::eMouseEdge*>(event.Data()))
            OnMouseMotion(edge->push.x, edge->push.y);
        break;
    case EVENT_LOOK_AT:
        if (const auto* look = dynamic_cast<const LookAtData*>(event.Data())) {
            // A null entity only stops the move. One that is already followed is left alone, so
            // repeating the request does not move the camera again.
            if (!look->entity) {
                move_.Clear();
            } else if (look->entity != Follow()) {
                const Vec3& at = look->entity->Position();
                Move(Vec2(at.x, at.y));
                if (look->follow)
                    eCameraControl::Follow(look->entity, FM_OFFSET);
            }
        }
        break;
    case EVENT_KEEP_VIEW:
        // One mark with two takers: SetDefaultCameraPosition, or LimitViewAngle on its first pass
        // with the limits on. Whichever comes first clears it.
        keepView_ = true;
        break;
    case xScene::EVENT_LOAD_PLACES:
        // Only the stage with the value 1 resets the control.
        if (const auto* stage = static_cast<const eEventValue<int>*>(event.Data());
            stage && stage->value && *stage->value == 1)
            ResetControl();
        break;
    case xScene::EVENT_READY:
        ResetControl();
        break;
    case EVENT_SPEED_CHANGED:
        move_.Clear();
        break;
    default:
        break;
    }
}

void VhCameraControl::OnQuantTick(float step)
{
    // While the editor page is shown the player keeps the camera.
    const bool lock = !guiMainPage::IsEditorShown() && (GuiSceneCounter::Get() != 0 || !Ui::IsGameWindowOnTop());
    // Set at each tick in both directions, so the player gets the camera back without a further
    // event once the counter is 0 and the game window is on top.
    xSceneControl::DisableControl(lock);
    StepShuffle(step);
    // padZoomIn_ wins while both triggers are held. The values are rates: a trigger at 0.5 is
    // stored as 50, and a step of 0.1 zooms by 5.
    if (padZoomIn_ != 0)
        Zoom(padZoomIn_ * step);
    else if (padZoomOut_ != 0)
        Zoom(padZoomOut_ * step);
    // The turn is a fixed amount for each tick, not scaled by the step as the zoom is.
    if (padRotateX_ != 0 || padRotateY_ != 0)
        Rotate(padRotateY_, padRotateX_);
}

// Only stores the pad's state. OnQuantTick spends it at each tick, so a stick held still goes on
// turning the camera until an event brings it back into the dead zone.
void VhCameraControl::OnGamepad(uint32_t code, int pad)
{
    if (code == kRightStick) {
        const Vec2 stick = xUi::GamepadRightStickPosition(pad);
        // The dead zone applies after the scaling: a stick at 0.09 gives 0.009 and counts as
        // still, while a trigger, scaled by 100, does so only below 0.0001.
        padRotateX_ = Dead(stick.x * 0.1f);
        padRotateY_ = Dead(stick.y * 0.1f);
    } else if (code == kLeftTrigger) {
        padZoomIn_ = Dead(xUi::GamepadTriggerValues(pad).x * 100.0f);
    } else if (code == kRightTrigger) {
        padZoomOut_ = Dead(xUi::GamepadTriggerValues(pad).y * -100.0f);
    }
}

void VhCameraControl::StepShuffle(float step)
{
    if (!shuffle_.active)
        return;
    const Vec3 at = shuffle_.Step(step);
    DisableUpdate(true);
    Camera().Position(at);
    DisableUpdate(false);
    LiftToVolumes();
    // Step has just ended the glide. Recording the view it ends with lets the next LimitViewAngle
    // find nothing changed and leave the angle as it is.
    if (!shuffle_.active) {
        lastViewAngle_ = Camera().ViewAngle();
        lastDistance_ = Camera().Distance();
    }
}

// Flags with neither bit change nothing, and with both bits the press wins, so 3 counts as
// pressed. The value stays until the next event for that axis; UpdateKeyboardScroll reads it each
// frame.
void VhCameraControl::OnKeyAxis(int code, uint8_t flags)
{
    if ((flags & 0x3) == 0)
        return;
    const bool pressed = (flags & 0x1) != 0;
    switch (code) {
    case 4097: keyAxisY_ = pressed ? -1.0f : 0.0f; break;
    case 4098: keyAxisY_ = pressed ? 1.0f : 0.0f; break;
    case 4099: keyAxisX_ = pressed ? -1.0f : 0.0f; break;
    case 4100: keyAxisX_ = pressed ? 1.0f : 0.0f; break;
    default: break;
    }
}

float VhCameraControl::ApplyDefaultView()
{
    const float minA = CameraSettings::ViewAngleMinA() * kDegree;
    const float minB = CameraSettings::ViewAngleMinB() * kDegree;
    const float maxA = CameraSettings::viewAngleMaxA * kDegree;
    const float maxB = CameraSettings::viewAngleMaxB * kDegree;
    bandPosition_ = 0.5f;
    const float low = minA + (minB - minA) * 0.5f;
    const float high = maxA + (maxB - maxA) * 0.5f;
    // The middle of the band at 80 % of the range, just what LimitViewAngle gets for that distance
    // and a band position of 0.5. With lower bounds of 30 and 50 degrees and upper ones of 85, low
    // is 40 and the angle 40 + 45 * 0.8 = 76; the band there runs from 74 to 78.
    const float angle = low + (high - low) * 0.8f;
    const float near = CameraEngine::DistanceMin();
    const float distance = near + (CameraEngine::DistanceMax() - near) * 0.8f;
    // Recorded as the last view, so the next LimitViewAngle does not take the default for a
    // change.
    lastViewAngle_ = angle;
    lastDistance_ = distance;
    Camera().Distance(distance);
    Camera().ViewAngle(angle);
    return angle;
}

// Finds the band for the distance, then acts on what changed since the last call. A new distance
// alone carries the angle to the same relative place in the new band; a new angle alone is clamped
// and its place remembered in bandPosition_. An unchanged view returns at once.
float VhCameraControl::LimitViewAngle(float angle, float distance)
{
    // Without clipping any angle passes. Dropping limitsValid_ makes the first call with clipping
    // on again start from the default or the kept view.
    if (!ClipMotion()) {
        limitsValid_ = false;
        return angle;
    }
    if (!limitsValid_) {
        limitsValid_ = true;
        // The mark is looked up on the control in use, which need not be this object.
        if (VhCameraControl* current = GetVhCameraControl(); current && current->keepView_) {
            current->keepView_ = false;
            return Camera().ViewAngle();
        }
        ApplyDefaultView();
        return Camera().ViewAngle();
    }
    if (std::fabs(lastDistance_ - distance) <= kEpsilon && std::fabs(lastViewAngle_ - angle) <= kEpsilon)
        return angle;
    const float near = CameraEngine::DistanceMin();
    const float far = CameraEngine::DistanceMax();
    const float range = far - near;
    // An empty range would divide by zero, and a NaN passes both bounds:
    // both count as out of range.
    float s = range > kEpsilon ? (distance - near) / range : -1.0f;
    if (!(s >= 0.0f && s <= 1.0f)) {
        Warn("vh camera: lerp coeff s is bad");
        // With a range of 10 to 60, a distance of 70 gives s = 1.2 and is brought to 10 + 0.8 * 50
        // = 50.
        distance = near + 0.8f * range;
        // Makes the corrected distance count as unchanged, so the angle is clamped below instead
        // of being carried over from the old distance.
        lastDistance_ = distance;
        s = 0.8f;
        DisableUpdate(true);
        Camera().Distance(distance);
        DisableUpdate(false);
    }
    const float minA = CameraSettings::ViewAngleMinA() * kDegree;
    const float minB = CameraSettings::ViewAngleMinB() * kDegree;
    const float maxA = CameraSettings::viewAngleMaxA * kDegree;
    const float maxB = CameraSettings::viewAngleMaxB * kDegree;
    // At s = 0 the band runs from minA to minB, at s = 1 from maxA to maxB. With both upper bounds
    // at 85 it narrows to a single angle at the far end.
    float viewA = minA + (maxA - minA) * s;
    float viewB = minB + (maxB - minB) * s;
    if (viewA > viewB) {
        Warn("vh camera: viewA > viewB");
        viewA = viewB;
    }
    if (viewA < CameraEngine::ViewAngleMin()) {
        Warn("vh camera: viewA < viewMin");
        viewA = CameraEngine::ViewAngleMin();
    }
    if (viewB > CameraEngine::ViewAngleMax()) {
        Warn("vh camera: viewB > viewMax");
        viewB = CameraEngine::ViewAngleMax();
    }
    // A band without width has no relative place, and the division below would be by zero. The
    // place becomes 0, so when the band widens again the angle starts from its lower edge.
    if (std::fabs(viewA - viewB) <= kEpsilon) {
        bandPosition_ = 0;
        lastDistance_ = distance;
        lastViewAngle_ = viewA;
        return viewA;
    }
    if (std::fabs(lastDistance_ - distance) > kEpsilon) {
        // Place 0.5 in a band of 74 to 78 gives 76. If the angle changed as well, it passes as it
        // is and lastDistance_ stays old, so the next call still sees a new distance and can then
        // fit the angle in.
        if (std::fabs(lastViewAngle_ - angle) <= kEpsilon) {
            lastDistance_ = std::min(std::max(distance, near), far);
            angle = viewA + (viewB - viewA) * bandPosition_;
        }
        lastViewAngle_ = angle;
        return angle;
    }
    if (angle <= viewA)
        angle = viewA;
    else if (angle >= viewB)
        angle = viewB;
    // After the clamping, so the place lies between 0 and 1: an angle of 77 in a band of 74 to 78
    // is at 0.75.
    bandPosition_ = (angle - viewA) / (viewB - viewA);
    // Written as a negated range so that a NaN fails it too; it ends as 0.
    if (!(bandPosition_ >= 0.0f && bandPosition_ <= 1.0f)) {
        Warn("vh camera: lerp coeff alpha is bad");
        bandPosition_ = bandPosition_ >= 0.0f ? 1.0f : 0.0f;
    }
    lastViewAngle_ = angle;
    return angle;
}

void VhCameraControl::LiftToVolumes()
{
    if (!CameraEngine::Clip() || CameraEngine::LiftAuto() != 0)
        return;
    const Vec3& eye = Camera().Origin();
    // The depth is looked up at the eye but replaces the z of Position; x and y stay.
    const float depth = liftingVolume_.Depth(eye, CameraEngine::LiftRadius());
    const Vec3 at = Camera().Position();
    Camera().Position(Vec3(at.x, at.y, depth));
}

void VhCameraControl::SetDefaultCameraPosition(xEntity::eEntity* target)
{
    // The kept view uses up the mark and returns before the target is looked at, so the camera is
    // not moved to it.
    if (keepView_) {
        keepView_ = false;
        DisableUpdate(false);
        ViewAngle(ViewAngle() + kHalfDegree);
        return;
    }
    {
        std::ostringstream line;
        line << "VhCameraControl: SetDefaultCameraPosition, target=";
        StdLib::PointerText(line, target);
        xConsole::eWriter(1) << line.str() << xConsole::endl;
    }
    DisableUpdate(true);
    Follow(nullptr, FM_OFFSET);
    move_.Clear();
    ApplyDefaultView();
    if (target) {
        if (const xBone::eBone* door = GetDoorPoint(target)) {
            const Vec3 at = door->Position();
            const Vec3 offset = target->Position() - at;
            Camera().Position(at);
            // A target standing on its door point has no direction to face.
            const float d = offset.Norm();
            // For an offset of (3, 4, 0) d is 5 and the yaw acos(0.8), about 0.64 radians.
            if (d > kEpsilon)
                Camera().YawAngle(std::acos(std::fabs(offset.y) / d));
        } else {
            Camera().Position(target->Position());
        }
    }
    DisableUpdate(false);
    Rotate(0.001f, 0.001f);
}

void VhCameraControl::ResetControl()
{
    CameraEngine::ForbidMouseScroll();
    mouseScrollSpeed_ = 0;
    mouseScrollDelay_ = 0;
    mouseScrollDirection_ = Vec2(0, 0);
    mouseScrollActive_ = false;
    keyScrollSpeed_ = 0;
    keyScrollDelay_ = 0;
    // With clipping on, the default view set next already fits the band, so LimitViewAngle need
    // not start over. With clipping off it will, once clipping returns.
    limitsValid_ = ClipMotion();
    // keepView_ is not cleared above, so a reset after EVENT_KEEP_VIEW keeps the view.
    SetDefaultCameraPosition(nullptr);
}

}  // namespace Game
