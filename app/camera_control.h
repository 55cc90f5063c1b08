#pragma once
// The camera control and the camera shaker: one object each for the whole
// process, defined with the library's registrations. They hold nothing yet.
//
//     xSceneControl::cameraControl;
//     xSceneControl::cameraShaker;
#include "app/app_api.h"

namespace xSceneControl {

class APP_API eCameraControl {};
class APP_API eCameraShaker {};

APP_API extern eCameraControl cameraControl;
APP_API extern eCameraShaker cameraShaker;

}  // namespace xSceneControl
