#pragma once
// Frames of 20 ms as the game's own frame runs them: the window's events,
// the ui, the input devices, then the game's quant (which ends with the
// current scene control's camera step), so that input pushed through the
// platform's input layer is taken as the program takes it.
//
//     xTest::eManualClock clock;
//     xPlatform::xInputPush::Key(82, true);
//     DemoInputFrames(clock, 100);
#include "app/hid_devices.h"
#include "game/gamestates/gamestates_application.h"
#include "platform/window.h"
#include "support/manual_clock.h"
#include "ui/ui_frame.h"

inline void DemoInputFrames(xTest::eManualClock& clock, int count)
{
    for (int i = 0; i < count; ++i) {
        clock.AdvanceMs(20);
        xPlatform::eWindow::PumpEvents();
        xUi::Update();
        xHid::Update();
        Game::Application::Instance().Quant(20);
    }
}
