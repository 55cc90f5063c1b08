// The camera control's motion of the perspective camera.
#include "app/camera_control.h"

#include <algorithm>

#include "app/internal/app_settings.h"
#include "render/context/camera.h"

namespace xSceneControl {

namespace {

eCameraControl* current = nullptr;
bool invertMouseWheel = false;

}  // namespace

eCameraControl::~eCameraControl()
{
    if (current == this)
        current = nullptr;
}

void eCameraControl::HandleEvent(eEvent& event) { eEventable::HandleEvent(event); }

void eCameraControl::OnMapMotion() {}

void eCameraControl::Update(bool, float) {}

void eCameraControl::Follow(xEntity::eEntity*, eFollowMode) {}

void eCameraControl::RestoreUserView() {}

eCameraControl* eCameraControl::Current() { return current != nullptr ? current : &cameraControl; }

void eCameraControl::Current(eCameraControl* control) { current = control; }

bool eCameraControl::InvertMouseWheel() { return invertMouseWheel; }

void eCameraControl::InvertMouseWheel(bool invert) { invertMouseWheel = invert; }

void eCameraControl::MapMotion(ePoint2Generic<int> motion)
{
    if (motion.x == mapMotion_.x && motion.y == mapMotion_.y)
        return;
    mapMotion_ = motion;
    OnMapMotion();
}

void eCameraControl::Scroll(const Vec2& motion) { MapMotion({int(motion.x), int(motion.y)}); }

void eCameraControl::MotionStop() {}

void eCameraControl::Zoom(float delta) const
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    float distance = camera.Distance() + delta;
    if (xApp::xInternal::cameraClip)
        distance = std::min(std::max(distance, float(xApp::xInternal::cameraDistanceMin)),
                            float(xApp::xInternal::cameraDistanceMax));
    else
        distance = std::max(distance, 0.5f);
    camera.Distance(distance);
}

void eCameraControl::Rotate(float dPitch, float dYaw)
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    const bool clip = xApp::xInternal::cameraClip;
    const float low = clip ? float(xApp::xInternal::cameraViewAngleMin) : 0.01745329f;
    const float high = clip ? float(xApp::xInternal::cameraViewAngleMax) : 1.5707964f;
    const float yaw = camera.YawAngle() - dYaw;
    const float pitch = std::min(std::max(camera.ViewAngle() + dPitch, low), high);
    camera.DisableUpdate(true);
    camera.YawAngle(yaw);
    camera.ViewAngle(pitch);
    camera.DisableUpdate(false);
    camera.Update("camera_control::rotate");
}

void eCameraControl::UpdateListener() {}

}  // namespace xSceneControl
