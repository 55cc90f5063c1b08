#pragma once
// The application library's console variables, defined (in their order)
// with the library's other registrations.
#include "app/app_api.h"
#include "base/set.h"
#include "io/name.h"

namespace xApp::xInternal {

extern APP_LOCAL xSet::eSet<bool> hotKeysOnDesktopOnly;   // r_sk
extern APP_LOCAL xSet::eSet<bool> allowMouseScroll;       // r_allowMouseScroll
extern APP_LOCAL xSet::eSet<float> freeflyMoveSpeed;      // g_freeflyMoveSpeed
extern APP_LOCAL xSet::eSet<float> freeflyZoomSpeed;      // g_freeflyZoomSpeed
extern APP_LOCAL xSet::eSet<bool> cameraClip;             // cam_clip
extern APP_LOCAL xSet::eSet<int> cameraLiftAuto;          // cam_liftAuto
extern APP_LOCAL xSet::eSet<float> cameraLiftSteadyUp;    // cam_liftSteadyUp
extern APP_LOCAL xSet::eSet<float> cameraLiftSteadyDown;  // cam_liftSteadyDown
extern APP_LOCAL xSet::eSet<float> cameraLiftSpeed;       // cam_liftSpeed
extern APP_LOCAL xSet::eSet<float> cameraLiftAcceleration;  // cam_liftAcceleration
extern APP_LOCAL xSet::eSet<float> cameraLiftRadius;      // cam_liftRadius
extern APP_LOCAL xSet::eSet<int> cameraAutoLiftingVolume;  // v_camAutoLiftingVolume
extern APP_LOCAL xSet::eSet<float> cameraViewAngleMin;    // cam_viewAngleMin
extern APP_LOCAL xSet::eSet<float> cameraViewAngleMax;    // cam_viewAngleMax
extern APP_LOCAL xSet::eSet<float> cameraDistanceMin;     // cam_distanceMin
extern APP_LOCAL xSet::eSet<float> cameraDistanceMax;     // cam_distanceMax
extern APP_LOCAL xSet::eSet<int> cameraShake;             // cam_shake
extern APP_LOCAL xSet::eSet<string> splashName;           // g_splash_name
extern APP_LOCAL xSet::eSet<bool> workInBackground;       // s_workInBackground
extern APP_LOCAL xSet::eSet<int> sleepRender;             // pro_sleepRender
extern APP_LOCAL xSet::eSet<bool> waitForRenderDone;      // r_waitForRenderDone
extern APP_LOCAL xSet::eSet<bool> shotTga;                // s_shotTga
extern APP_LOCAL xSet::eSet<bool> shotJpg;                // s_shotJpg

// The music of the loading dialog.
extern APP_LOCAL const xIo::eResourceName loadingTheme;

}  // namespace xApp::xInternal
