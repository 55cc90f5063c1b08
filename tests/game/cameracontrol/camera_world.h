#pragma once
// What the camera-control tests stand in: a scene with a location, the
// camera looking down (given back at the end), a screen of 200 x 100, the
// game window on top, a desktop that answers the mouse and game-pad, and a
// keyboard whose keys a test holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "../support/extender_scene.h"
#include "app/hid_devices.h"
#include "app/hid_keyboard.h"
#include "base/global_module.h"
#include "game/gui/gui_window_stack.h"
#include "render/device/screen.h"
#include "support/camera_look_down.h"
#include "support/recording_desktop.h"
#include "support/setting_guard.h"

class HeldKeyboard : public xHid::eKeyboard {
public:
    void Hold(std::initializer_list<uint8_t> codes)
    {
        keys_.fill(0);
        for (const uint8_t code : codes)
            keys_[code] = 0x80;
    }
    bool Update(bool) override { return false; }
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "held"; }
};

class CameraWorld : public testing::Test {
protected:
    CameraWorld() : look_(Vec3(0, 0, 0)), savedSize_(xRender::screen.Size())
    {
        scene_.scene.Location(xScene::eLocation("map:mission"));
        xRender::screen.Size({200, 100});
        Game::Ui::SetTopWindow("Game_Window");
    }
    ~CameraWorld() override
    {
        // The device list goes with its module group.
        GlobalDestroy("app");
        Game::Ui::SetTopWindow("");
        xRender::screen.Size(savedSize_);
    }

    // A keyboard among the devices, owned by the list.
    HeldKeyboard* Keyboard()
    {
        auto* keyboard = new HeldKeyboard;
        xHid::Add(keyboard);
        return keyboard;
    }
    static xRender::eCamera& Camera() { return *xRender::cameraPerspective; }

    ExtenderScene scene_;
    xTest::eRecordingDesktop desktop;
    // Every reset of a control switches it off.
    xTest::eSetting<bool> mouseScroll_{"r_allowMouseScroll", true};

private:
    xTest::eLookDown look_;
    ePoint2Generic<int> savedSize_;
};
