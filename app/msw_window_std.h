#pragma once
// The main window (kind "std"): the desktop window the render screen draws
// into. Made, it asks for the least client size (event 11024), opens at
// least 800 x 600 and announces itself (event 21), so that the screen makes
// its device on it. Its activation is told with event 18; closing it asks
// first (event 20, whose flag a handler sets to keep it), then leaves the
// decision to the ui desktop (notification 1) or, without one, quits (16).
//
//     xApp::xMsw::HWND main = xApp::xMsw::Create("std");
#include <memory>

#include "app/msw_window.h"
#include "base/event.h"
#include "base/point2.h"

namespace xApp::xMsw {

class APP_API eWindowStd : public eWindow, public eEventable {
public:
    enum eSizeMode { SIZE_MINIMIZED = 0, SIZE_NORMAL = 1, SIZE_MAXIMIZED = 2 };
    static const char* const name;

    eWindowStd();
    ~eWindowStd() override;

    void OnActive() override;
    void Destroy() override;
    void OnCreate() override;
    const char* Name() const override { return name; }
    int Proc(const xPlatform::eWindowEvent& event) override;
    // 24: destroys itself; 11018: the size the screen asks for.
    void HandleEvent(eEvent& event) override;

    // The size event 11024 answered at creation.
    ePoint2Generic<int> MinimumClientSize() const { return minimum_; }
    eSizeMode SizeMode() const { return sizeMode_; }

private:
    // The screen's mode at the client size (at least the minimum); with
    // onlyIfChanged, only when that differs from the screen's size.
    void UpdateSize(bool onlyIfChanged);
    // The request to close: asked, then decided.
    void Close();

    std::unique_ptr<xPlatform::eWindow> window_;
    eSizeMode sizeMode_ = SIZE_MINIMIZED;
    ePoint2Generic<int> minimum_;
};

}  // namespace xApp::xMsw
