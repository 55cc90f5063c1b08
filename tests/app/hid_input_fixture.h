#pragma once
// A hidden window with the input focus that the input devices follow, a
// desktop that records what reaches it (its shift state is the keyboard's),
// and the stamp pushed input gets.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/hid_devices.h"
#include "app/hid_keyboard.h"
#include "app/internal/hid_window.h"
#include "base/global_module.h"
#include "platform/input.h"
#include "platform/input_push.h"
#include "platform/window.h"
#include "support/gl_required.h"
#include "support/recording_desktop.h"

namespace xTest {

struct eInputDesktop : eRecordingDesktop {
    uint32_t ShiftState() const override
    {
        const xHid::eKeyboard* keyboard = xHid::FindDevice<xHid::eKeyboard>();
        return keyboard != nullptr ? keyboard->ShiftState() : 0;
    }
};

class eInputFixture : public ::testing::Test {
protected:
    static uint32_t Stamp() { return stamp; }

    void SetUp() override
    {
        window = xPlatform::eWindow::Create("input", 200, 100, xPlatform::eWindow::kHidden);
        REQUIRE_GL(window != nullptr);
        xHid::xInternal::InputWindow(window.get());
        xPlatform::xInputPush::Clock(&Stamp);
    }
    void TearDown() override
    {
        GlobalDestroy("app");
        xHid::xInternal::InputWindow(nullptr);
        xPlatform::xInputPush::Clock(nullptr);
        xPlatform::xInputPush::AcquireAnswer(xPlatform::xInput::kOk);
        xPlatform::eWindow::PumpEvents();
    }
    // The device added to the list, the window focused for it, and the
    // device acquired by a reset poll (as at the end of start-up).
    template <class T>
    T* Added()
    {
        auto* device = new T;
        xHid::Add(device);
        xPlatform::xInputPush::Focus(window.get(), true);
        device->Update(true);
        return device;
    }
    void KeyAt(uint32_t ms, uint16_t usage, bool down)
    {
        stamp = ms;
        xPlatform::xInputPush::Key(usage, down);
    }
    void ButtonAt(uint32_t ms, uint8_t button, bool down, int x, int y)
    {
        stamp = ms;
        xPlatform::xInputPush::Button(window.get(), button, down, x, y);
    }

    static inline uint32_t stamp = 0;
    std::unique_ptr<xPlatform::eWindow> window;
    eInputDesktop desktop;
};

}  // namespace xTest
