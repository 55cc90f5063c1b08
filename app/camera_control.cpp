// The camera control: the class data, its life, the camera's quantities
// and the motions started by the player.
#include "app/camera_control.h"

#include <algorithm>

#include "app/internal/app_settings.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_camera_trajectory.h"

namespace xSceneControl {

// Steers the shared perspective camera, which holds position, angles, distance and field of view,
// while the control keeps only the state of motions. A changed scroll direction goes through
// MapMotion to OnMapMotion, which ends the linear move and stops the flight player; MotionStart
// also ends both before it begins a new one. Following works from an offset between look-at point
// and entity, so code that moves either of them on purpose calls Follow again to measure it anew.
eCameraControl* eCameraControl::current_cc = nullptr;
float eCameraControl::scroll_speed = 0.1f;
bool eCameraControl::invert_mouse_wheel = false;

namespace {

// The render camera must exist before any quantity is read or set, as the pointer is not tested.
xRender::eCamera& Camera() { return *xRender::cameraPerspective; }

}  // namespace

eCameraControl::eCameraControl() = default;

// The base is copied here because the assignment below handles only this class's own members. A
// copy does not become the current control.
eCameraControl::eCameraControl(const eCameraControl& other) : eEventable(other) { *this = other; }

eCameraControl& eCameraControl::operator=(const eCameraControl& other)
{
    follow_ = other.follow_;
    followMode_ = other.followMode_;
    mapMotion_ = other.mapMotion_;
    followOffset_ = other.followOffset_;
    altitude_ = other.altitude_;
    liftingVolume_ = other.liftingVolume_;
    move_ = other.move_;
    listenerStamp_ = other.listenerStamp_;
    // Both controls now share one trajectory, which lives until the last of them lets go of it.
    flight_ = other.flight_;
    return *this;
}

eCameraControl::~eCameraControl()
{
    // Tested first, so that destroying some other control leaves the current one in place.
    // Afterwards Current answers with default_cc.
    if (current_cc == this)
        current_cc = nullptr;
}

void eCameraControl::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != EVENT_ENTITY_MOVED)
        return;
    const auto* moved = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    xEntity::eEntity* followed = follow_.Get();
    // Only the offset is measured again; the camera stays where it is instead of jumping after the
    // entity.
    if (moved && followed && moved->entity == followed)
        Follow(followed, FM_OFFSET);
}

void eCameraControl::OnMapMotion()
{
    move_.Clear();
    StopPlayer();
}

void eCameraControl::Follow(xEntity::eEntity* entity, eFollowMode mode)
{
    followMode_ = mode;
    follow_ = entity;
    // A look-at point at (10, 5, 0) and an entity at (8, 5, 0) give the offset (2, 0, 0).
    if (entity)
        followOffset_ = Position() - entity->Position();
}

xEntity::eEntity* eCameraControl::Follow() const { return follow_.Get(); }

void eCameraControl::RestoreUserView() {}

eCameraControl* eCameraControl::Current() { return current_cc ? current_cc : &default_cc; }

void eCameraControl::Current(eCameraControl* control) { current_cc = control; }

bool eCameraControl::ClipMotion() { return xApp::xInternal::cameraClip.Value(); }

void eCameraControl::ClipMotion(bool clip)
{
    // Value() is written through a reference, which is why OnChanged is called by hand, and only
    // for a real change.
    if (xApp::xInternal::cameraClip.Value() == clip)
        return;
    xApp::xInternal::cameraClip.Value() = clip;
    xApp::xInternal::cameraClip.OnChanged();
}

const Vec3& eCameraControl::Position() const { return Camera().Position(); }
void eCameraControl::Position(const Vec3& lookAt) const { Camera().Position(lookAt); }
float eCameraControl::ViewAngle() const { return Camera().ViewAngle(); }
void eCameraControl::ViewAngle(float radians) const { Camera().ViewAngle(radians); }
float eCameraControl::YawAngle() const { return Camera().YawAngle(); }
void eCameraControl::YawAngle(float radians) const { Camera().YawAngle(radians); }
float eCameraControl::Distance() const { return Camera().Distance(); }
void eCameraControl::Distance(float distance) const { Camera().Distance(distance); }
float eCameraControl::FOV() const { return Camera().FOV(); }

void eCameraControl::FOV(float radians) const
{
    Camera().FOV(radians);
    Camera().Update(nullptr);
}

void eCameraControl::DisableUpdate(bool disable) const { Camera().DisableUpdate(disable); }
void eCameraControl::Update(const char* reason) const { Camera().Update(reason); }

void eCameraControl::MapMotion(ePoint2Generic<int> motion)
{
    // Repeating the same direction must not reach OnMapMotion, or it would end a move or flight
    // started in the meantime.
    if (motion.x == mapMotion_.x && motion.y == mapMotion_.y)
        return;
    mapMotion_ = motion;
    OnMapMotion();
}

// Components between -1 and 1 become 0, so (0.9, -0.9) means no scrolling.
void eCameraControl::Scroll(const Vec2& motion) { MapMotion({int(motion.x), int(motion.y)}); }

// A player that is not there plays no flight: none is made to be stopped.
void eCameraControl::StopPlayer()
{
    if (xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::SE_Find())
        player->Stop();
}

void eCameraControl::MotionStart(const Vec2& goal, bool direct)
{
    move_.Clear();
    StopPlayer();
    if (direct) {
        // The duration lies above the integrator's rest limit of 0.00001, so the move counts as
        // active, and one Integrate step of at least 0.01 yields the goal.
        move_.Start(goal, 0.01f);
        return;
    }
    StopPlayer();
    xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get();
    if (!player)
        return;
    auto* frame = new xHelper::xCamera::eKeyFrame;
    frame->FromCamera();
    frame->time = 2.0f;
    const Vec3& lookAt = Position();
    // Eye and look-at point get the same shift, which keeps the viewing direction and distance,
    // and the look-at point lands at height 0. From (10, 20, 3) to the goal (15, 20) the shift is
    // (5, 0, -3).
    const Vec3 shift(goal.x - lookAt.x, goal.y - lookAt.y, -lookAt.z);
    frame->position += shift;
    frame->look_at += shift;
    // The player receives a bare pointer, so the member keeps the trajectory alive. The player was
    // stopped above, before this assignment can release the previous flight.
    flight_ = std::make_shared<xHelper::xCamera::eTrajectory>();
    flight_->Items().push_back(frame);
    player->Start(flight_.get(), xHelper::xCamera::ePlayer::PO_FROM_CAMERA);
}

void eCameraControl::MotionStop()
{
    move_.Clear();
    StopPlayer();
}

void eCameraControl::Move(const Vec2& p)
{
    if (mapMotion_.x != 0 || mapMotion_.y != 0) {
        mapMotion_ = {0, 0};
        OnMapMotion();
    }
    SetCameraPosition(p);
    // Takes the offset from the new place; with the old one, following would still aim at the
    // former position.
    if (xEntity::eEntity* entity = follow_.Get())
        Follow(entity, followMode_);
}

void eCameraControl::MoveScreenSpace(const ePoint2Generic<int>& delta)
{
    if (mapMotion_.x != 0 || mapMotion_.y != 0) {
        mapMotion_ = {0, 0};
        OnMapMotion();
    }
    // The 7 takes the place of dt, giving one fixed step; the height is left alone.
    const Vec2 step = CalculateScroll(delta, 7.0f);
    Position(Position() + Vec3(step.x, step.y, 0));
}

void eCameraControl::Zoom(float delta) const
{
    // Without clipping only the lower bound holds: distance 2 with delta -3 gives -1, which
    // becomes 0.5. With clipping the maximum is applied last.
    float distance = Distance() + delta;
    if (ClipMotion())
        distance = std::min(std::max(distance, xApp::xInternal::cameraDistanceMin.Value()),
                            xApp::xInternal::cameraDistanceMax.Value());
    else
        distance = std::max(distance, 0.5f);
    Distance(distance);
}

void eCameraControl::Rotate(float dPitch, float dYaw)
{
    const bool clip = ClipMotion();
    const float low = clip ? xApp::xInternal::cameraViewAngleMin.Value() : 0.01745329f;   // 1 degree
    const float high = clip ? xApp::xInternal::cameraViewAngleMax.Value() : 1.5707964f;  // 90 degrees
    const float yaw = YawAngle() - dYaw;
    const float pitch = std::min(std::max(ViewAngle() + dPitch, low), high);
    // Holds back the camera's updates while both angles are set, so the single Update below sees
    // the new pair together.
    DisableUpdate(true);
    YawAngle(yaw);
    ViewAngle(pitch);
    DisableUpdate(false);
    Update("camera_control::rotate");
}

void eCameraControl::Reset()
{
    move_.Clear();
    altitude_.velocity = 0;
    // With current and target equal, the next Integrate finds no gap and the height stays put.
    altitude_.current = altitude_.target = Position().z;
}

}  // namespace xSceneControl
