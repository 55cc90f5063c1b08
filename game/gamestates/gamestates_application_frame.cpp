// One frame of the game: the shell's frame without its pause, the game time
// as the multiplayer layer grants it, and the render rule of a window in the
// background.
#include <algorithm>

#include "app/hid_devices.h"
#include "app/msw_window.h"
#include "base/event_value.h"
#include "base/hr_time.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_flow_boundary.h"
#include "game/gamestates/gamestates_init_engine.h"
#include "game/gamestates/gamestates_state_errors.h"
#include "game/gui/gui_game_paused.h"
#include "game/gui/gui_render.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/questmanagement/questmanagement_settings.h"
#include "game/stdlib/stdlib_report.h"
#include "io/file_cache.h"
#include "loombase/console_script.h"
#include "platform/window.h"
#include "render/device/screen.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/scene_sound.h"
#include "ui/ui_frame.h"

namespace Game {

namespace {

constexpr uint32_t kEventFocus = 19;
// Background frames of a paused game that are not drawn, one after another.
constexpr int kPausedFramesSkipped = 10;
constexpr xDebug::eWhere kFrameWhere{"Game/Application/Working", 1};

bool LevelLoaded()
{
    const xScene::eScene* scene = xScene::eScene::the;
    return scene != nullptr && !(scene->Location().Map().empty() && scene->Location().Mission().empty());
}

}  // namespace

bool Application::Working()
{
    xApp::xMsw::eWindow* window = xApp::xMsw::Find(xRender::screen.HWnd());
    const bool active = window != nullptr && window->Active();
    KickScreenSaver(active);
    // Without a main window nothing could end the inactive wait.
    ProcessMessages(active || window == nullptr);

    bool focus = window != nullptr && xRender::screen.HWnd()->HasFocus();
    eEventValue<bool> focusData(&focus);
    eEvent(kEventFocus, &focusData).Send();

    // A state the game cannot be in, reached by a console line, a GUI action
    // or a frame event, is reported; the game goes on in the state it has.
    const int frameMs = FrameTime();
    try {
        xUi::Update();
        xHid::Update();
        xConsole::Update();
        Quant(frameMs);
    } catch (const GameStates::EInvalidEvent& error) {
        ReportError(kFrameWhere, error.what());
    } catch (const GameStates::EInvalidTransition& error) {
        ReportError(kFrameWhere, error.what());
    }

    if (window == nullptr || !window->Minimized()) {
        bool render = true;
        if (!active) {
            if (xRender::screen.FullScreen()) {
                render = false;
            } else if (!Ui::g_gamePaused) {
                pausedInactiveFrames_ = 0;
            } else if (++pausedInactiveFrames_ <= kPausedFramesSkipped) {
                render = !(LevelLoaded() || QuestSettings::renderDisableFoneMainMenu);
            }
        }
        // The GUI's frame: its drivers (the mouse and keyboard among them)
        // and windows update, then its quads are batched for the screen's
        // two GUI operations.
        RenderGUI(static_cast<float>(frameMs) * 0.001f);
        if (render) {
            PaintGUI();
            RenderScreen();
        }
    }

    if (g_engineInitialised && cacheThreadStarts_ == 0) {
        ++cacheThreadStarts_;
        xIo::RunCacheThread();
    }
    return !QuitRequested();
}

void Application::Quant(int milliseconds)
{
    int granted = Multiplayer::Update(milliseconds, frameDuration_);
    if (granted <= 0)
        return;
    if (quantStamp_ == 0)
        quantStamp_ = eHRTimeImpl::Current();
    granted = std::min(granted, kMaxQuantMs);
    const xScene::eQuantControl* control = xScene::eQuantControl::SE_Find();
    const bool paused = control != nullptr && control->Paused();
    if (paused && xScene::eScene::the != nullptr)
        if (auto* sound = xScene::xSound::eManager::SE_Find())
            sound->Update(granted);
    eApplication::Quant(granted);
    float seconds = static_cast<float>(granted) * 0.001f;
    eEventValue<float> frame(&seconds);
    eEvent frameEvent(EVENT_GAME_FRAME, &frame);
    // A state's frame work that throws is reported; the game goes on.
    GameStates::SendFlowEvent(frameEvent);
    const uint64_t now = eHRTimeImpl::Current();
    // The quant control is asked again: the quant may have paused or resumed.
    control = xScene::eQuantControl::SE_Find();
    if (control == nullptr || !control->Paused())
        frameDuration_ = eHRTimeImpl::ToSecond(static_cast<int64_t>(now - quantStamp_));
    quantStamp_ = now;
}

}  // namespace Game
