// The library's registrations at load, in the order they must run: its
// console variables, the library itself, the dialog classes, the loading
// music's name, the script object, the global modules, the scene controls,
// the user properties and the process's camera, shaker and options objects
// among them, the input devices, the window kinds, the core-info line, then
// the console commands. Kept in one file because the order across files is
// unspecified; the exit undoes them in reverse.
#include "app/app_info.h"
#include "app/app_wrapper.h"
#include "app/camera_control.h"
#include "app/desktop_app.h"
#include "app/free_fly.h"
#include "app/hid_devices.h"
#include "app/hid_dx_keyboard.h"
#include "app/hid_dx_mouse.h"
#include "app/hid_gamepad.h"
#include "app/internal/app_atoms.h"
#include "app/internal/app_settings.h"
#include "app/msw_window_splash.h"
#include "app/msw_window_std.h"
#include "app/options_all.h"
#include "app/options_dialog.h"
#include "app/scene_control.h"
#include "app/scene_io_load_game.h"
#include "app/scene_control_list.h"
#include "app/scene_view_property.h"
#include "app/scene_view_shutter.h"
#include "app/user_property.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/global_module.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "ui/dialog.h"
#include "ui/dialog_class.h"
#include "ui/ui_script.h"

namespace xApp::xInternal {

xSet::eSet<bool> hotKeysOnDesktopOnly("r_sk", false);
xSet::eSet<bool> allowMouseScroll("r_allowMouseScroll", true);
xSet::eSet<float> freeflyMoveSpeed("g_freeflyMoveSpeed", 1.0f);
xSet::eSet<float> freeflyZoomSpeed("g_freeflyZoomSpeed", 1.0f);
xSet::eSet<bool> cameraClip("cam_clip", true);
xSet::eSet<int> cameraLiftAuto("cam_liftAuto", 1);
xSet::eSet<float> cameraLiftSteadyUp("cam_liftSteadyUp", 2.5f);
xSet::eSet<float> cameraLiftSteadyDown("cam_liftSteadyDown", 2.5f);
xSet::eSet<float> cameraLiftSpeed("cam_liftSpeed", 1.0f);
xSet::eSet<float> cameraLiftAcceleration("cam_liftAcceleration", 0.015f);
xSet::eSet<float> cameraLiftRadius("cam_liftRadius", 0.075f);
// Registered for the settings files that name it; nothing reads it.
xSet::eSet<int> cameraAutoLiftingVolume("v_camAutoLiftingVolume", 0);
xSet::eSet<float> cameraViewAngleMin("cam_viewAngleMin", 0.08726646f);  // 5 degrees
xSet::eSet<float> cameraViewAngleMax("cam_viewAngleMax", 1.4835298f);   // 85 degrees
xSet::eSet<float> cameraDistanceMin("cam_distanceMin", 2.5f);
xSet::eSet<float> cameraDistanceMax("cam_distanceMax", 50.0f);
xSet::eSet<int> cameraShake("cam_shake", 1);
xSet::eSet<string> splashName("g_splash_name", string("splash.bmp"));
xSet::eSet<bool> workInBackground("s_workInBackground", false);
xSet::eSet<int> sleepRender("pro_sleepRender", 0);
xSet::eSet<bool> waitForRenderDone("r_waitForRenderDone", false);
xSet::eSet<bool> shotTga("s_shotTga", true);
xSet::eSet<bool> shotJpg("s_shotJpg", true);

}  // namespace xApp::xInternal

namespace {


const xDebug::eRegisterLib registration("loom", "app");

const xUi::eDialogClass desktopDialog("desktop", []() -> xUi::eDialog* { return new xUi::eAppDesktop; });
const xUi::eDialogClass sceneLoadDialog("scene_load_game", []() -> xUi::eDialog* { return new xUi::eSceneLoadGame; });

}  // namespace

// The loading dialog's music.
const xIo::eResourceName xApp::xInternal::loadingTheme("/music/loading_theme");

namespace {

const struct eScriptObjects {
    eScriptObjects() { xUi::StaticBase().ObjectRegister("app", &xUi::eAppWrapper::Make); }
} scriptObjects;

const eGlobalModule::eRegistrator sceneControls(
    "app", &xSceneControl::eControls::id, []() -> eGlobalModule* { return new xSceneControl::eControls; }, {1, 0});

}  // namespace

xSceneControl::eSceneControlKind xSceneControl::eSceneControlFreeFly::ir_info(
    "free_fly", []() -> xSceneControl::eSceneControl* { return new xSceneControl::eSceneControlFreeFly; });

namespace {

// Stored with the map, the mission and the state.
xSceneControl::ePropertyC_297 shutter;
const xUi::eDialogClass shutterDialog("shutter_dialog", []() -> xUi::eDialog* { return new xSceneControl::eShutter; });

}  // namespace

xSceneControl::eCameraControl xSceneControl::eCameraControl::default_cc;
xSceneControl::eCameraControl& xSceneControl::cameraControl = xSceneControl::eCameraControl::default_cc;
xSceneControl::eCameraShaker xSceneControl::cameraShaker;
xApp::eOptionsAll xApp::optionsAll;

namespace {

const xUi::eDialogClass optionsDialog("options", []() -> xUi::eDialog* { return new xApp::eOptions; });
const eGlobalModule::eRegistrator userProperties(
    "app.start", &xUserProperty::eUserProperties::id,
    []() -> eGlobalModule* { return new xUserProperty::eUserProperties; }, {0, 0});

// The input devices' list, created with the group "app" or on first use.
const eGlobalModule::eRegistrator inputDevices("app", &xHid::eDevicesX::id, &xHid::eDevicesX::Make, {0, 1});

}  // namespace

// The input device kinds, in their order.
xHid::eDeviceInfo xHid::eDxKeyboard::ir_info("dx_keyboard", []() -> xHid::eDevice* { return new xHid::eDxKeyboard; });
xHid::eDeviceInfo xHid::eDxMouse::ir_info("dx_mouse", []() -> xHid::eDevice* { return new xHid::eDxMouse; });
xHid::eDeviceInfo xHid::eGamepad::ir_info("gamepad", []() -> xHid::eDevice* { return new xHid::eGamepad; });

namespace {

// The window kinds.
const xApp::xMsw::eKind splashWindow(xApp::xMsw::eWindowSplash::name,
                                     []() -> xApp::xMsw::eWindow* { return new xApp::xMsw::eWindowSplash; });
const xApp::xMsw::eKind stdWindow(xApp::xMsw::eWindowStd::name,
                                  []() -> xApp::xMsw::eWindow* { return new xApp::xMsw::eWindowStd; });

// "Core info: Loom 3.114s.0" among the start-up messages.
const struct eCoreInfo {
    eCoreInfo() { eAddDebugMessage(format("Core info: %1% %2%") % xApp::Signature() % xApp::Version()); }
} coreInfo;

// The console's commands in their order.
const struct eConsoleCommands {
    eConsoleCommands()
    {
        xConsole::StaticBase().AtomRegister("q", &xApp::xInternal::MakeQuit);
        xConsole::StaticBase().AtomRegister("s_version", &xApp::xInternal::MakeVersion);
        xConsole::StaticBase().AtomRegister("dbg_checkMemory", &xApp::xInternal::MakeCheckMemory);
    }
} consoleCommands;

}  // namespace
