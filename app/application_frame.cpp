// One frame of the main loop: window events, the updates, timers, the quant
// and the screen.
#include <algorithm>

#include "app/application.h"
#include "app/hid_devices.h"
#include "app/internal/elapsed_ms.h"
#include "app/msw_window.h"
#include "app/scene_control.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "base/scheduler.h"
#include "loombase/console_script.h"
#include "platform/quit_request.h"
#include "platform/window.h"
#include "render/device/screen.h"
#include "scene/scene/scene_quant_control.h"
#include "ui/ui_frame.h"

namespace xApp {

namespace {

constexpr uint32_t kEventQuit = 16;
constexpr uint32_t kEventBeforeSceneQuant = 13065;
constexpr uint32_t kEventApplicationQuant = 10018;
constexpr uint32_t kFramePauseMs = 3;
constexpr int kQuantMin = 1;
constexpr int kQuantMax = 100;
constexpr float kKickSeconds = 10.0f;

}  // namespace

bool eApplication::Working()
{
    xMsw::eWindow* window = xMsw::Find(xRender::screen.HWnd());
    const bool active = window != nullptr && window->Active();
    KickScreenSaver(active);
    // Without a main window nothing could end the inactive wait.
    ProcessMessages(active || window == nullptr);
    if (frameSleep_ != nullptr)
        frameSleep_(kFramePauseMs);
    xUi::Update();
    xHid::Update();
    xConsole::Update();

    Quant(FrameTime());

    if (active || (xRender::screen.Flags() & xRender::eScreen::FullScreenFlag) == 0)
        RenderScreen();
    return !quit_;
}

int eApplication::FrameTime()
{
    const uint64_t now = eHRTimeImpl::Current();
    if (!frameStarted_) {
        frameStamp_ = now;
        frameStarted_ = true;
    }
    const int64_t elapsed = static_cast<int64_t>(now - frameStamp_);
    if (eScheduler* scheduler = eScheduler::Get())
        scheduler->CheckUp(eHRTimeImpl::TickToTime(elapsed));
    // What follows the reading (the quant, the rendering) counts toward the
    // next frame.
    frameStamp_ = now;
    return std::clamp(xInternal::ElapsedMs(elapsed), kQuantMin, kQuantMax);
}

void eApplication::Quant(int milliseconds)
{
    xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    if (control != nullptr)
        control->DeltaQuants(milliseconds);
    xUi::Update();
    if (control != nullptr)
        control->InsideQuantPush(true);
    unsigned value = static_cast<unsigned>(milliseconds);
    eEventValue<unsigned> payload(&value);
    eEvent(kEventBeforeSceneQuant, &payload).Send();
    eEvent(kEventApplicationQuant, &payload).Send();
    // The events may have ended the scene: looked up again.
    control = xScene::eQuantControl::SE_Find();
    if (control != nullptr) {
        if (!control->Paused())
            control->NextQuant();
        control->InsideQuantPop();
    }
    if (xSceneControl::eSceneControl* sceneControl = xSceneControl::Current())
        sceneControl->UpdateCamera(false);
}

void eApplication::ProcessMessages(bool active)
{
    // The main window's wake-up timer (s_workInBackground) ends the wait.
    const bool taken = active ? xPlatform::eWindow::PumpEvents(1) != 0 : xPlatform::eWindow::WaitEvent(-1);
    // The devices' buffers fill as events are queued: each event taken is a
    // moment to read them.
    if (taken)
        xHid::Update();
    // The system asked the program to end: as the quit command does.
    if (xPlatform::TakeQuitRequest())
        eEvent(kEventQuit).Send();
}

void eApplication::KickScreenSaver(bool active)
{
    if (!active)
        return;
    const uint64_t now = eHRTimeImpl::Current();
    if (kicked_ && static_cast<int64_t>(now - kickStamp_) <= eHRTimeImpl::FromSecond(kKickSeconds))
        return;
    xPlatform::eWindow::KeepScreenAwake();
    kicked_ = true;
    kickStamp_ = now;
}

}  // namespace xApp
