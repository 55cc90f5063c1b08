#pragma once
// The camera control: one object for the whole process, defined with the
// library's registrations. It holds nothing yet.
//
//     xSceneControl::cameraControl;
#include "app/app_api.h"
#include "app/camera_shaker.h"

namespace xSceneControl {

class APP_API eCameraControl {};

APP_API extern eCameraControl cameraControl;

}  // namespace xSceneControl
