#pragma once
// The main window (kind "std"): the desktop window the render screen draws
// into. Made, it asks for the least client size (event 11024), opens at
// least 800 x 600 and announces itself (event 21), so that the screen makes
// its device on it. Its activation is told with event 18; closing it asks
// first (event 20, whose flag a handler sets to keep it), then leaves the
// decision to the ui desktop (notification 1) or, without one, quits (16).
// Its size reaches the screen through its timers: 1 after a change of its
// size or size mode, 2 after the screen asked for a size (11018). Timer 0
// wakes the main loop's wait while it is in the back (s_workInBackground).
// In front, it switches the desktop's accessibility keys off; in the back,
// it gives the user's settings back.
//
//     xApp::xMsw::HWND main = xApp::xMsw::Create("std");
#include <memory>

#include "app/msw_window.h"
#include "base/event.h"
#include "base/point2.h"
#include "base/string.h"
#include "platform/access_keys.h"

namespace xApp::xMsw {

class APP_API eWindowStd : public eWindow, public eEventable {
public:
    enum eSizeMode { SIZE_MINIMIZED = 0, SIZE_NORMAL = 1, SIZE_MAXIMIZED = 2 };
    // Its timers: the background wake-up, the size to apply, the size to
    // apply when it changed.
    enum eTimer : uint32_t { TIMER_WAKE = 0, TIMER_SIZE = 1, TIMER_SIZE_IF_CHANGED = 2 };
    static const char* const name;
    // The style words of the window's two forms: a frame that can be sized,
    // minimised and maximised; a bare one over the whole screen.
    static constexpr uint32_t kOverlappedWindowStyle = 0x00CF0000u;
    static constexpr uint32_t kPopupStyle = 0x80000000u;

    eWindowStd();
    ~eWindowStd() override;

    // Tells the activity (18); in front it stops the wake-up timer and
    // switches the accessibility keys off, in the back it starts the timer
    // (s_workInBackground) and gives their settings back.
    void OnActive() override;
    void Destroy() override;
    void OnCreate() override;
    // To the front, and the screen options' changes applied.
    void Activate() override;
    const char* Name() const override { return name; }
    int Proc(const xPlatform::eWindowEvent& event) override;
    // 24: destroys itself; 11016: full screen takes the screen's size;
    // 11018: the size the screen asks for, within the display.
    void HandleEvent(eEvent& event) override;

    // The wake-up timer: on only with s_workInBackground.
    void EnableTimer(bool on);
    // A new size mode starts timer 1.
    void UpdateSize(eSizeMode mode);

    // The size event 11024 answered at creation.
    ePoint2Generic<int> MinimumClientSize() const { return minimum_; }
    eSizeMode SizeMode() const { return sizeMode_; }
    // The style word of its windowed form; kOverlappedWindowStyle until a
    // caller sets another.
    uint32_t WindowedStyle() const { return windowedStyle_; }
    void WindowedStyle(uint32_t style) { windowedStyle_ = style; }
    uint32_t FullScreenStyle() const { return fullScreenStyle_; }

protected:
    // Shown maximised or normally as the size mode says, then the screen's
    // mode at the client size (at least the minimum); with onlyIfChanged,
    // only when that differs from the screen's size.
    void UpdateSize(bool onlyIfChanged);

private:
    // The request to close: asked, then decided.
    void Close();
    // A timer came due.
    void OnTimer(uint32_t id);
    // A change of the size: applied once the changes stop.
    void OnResized(int width, int height);
    // The layout's sound, when the registry names one.
    void OnKeymapChanged(const string& layout);
    bool FullScreen() const;

    std::unique_ptr<xPlatform::eWindow> window_;
    uint32_t windowedStyle_ = kOverlappedWindowStyle;
    uint32_t fullScreenStyle_ = kPopupStyle;
    xPlatform::eAccessKeys savedKeys_;
    eSizeMode sizeMode_ = SIZE_MINIMIZED;
    // The size last applied or seen, against which a change is told.
    ePoint2Generic<int> trackedSize_;
    ePoint2Generic<int> minimum_;
};

}  // namespace xApp::xMsw
