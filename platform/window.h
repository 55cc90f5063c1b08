#pragma once
// A window of the desktop: its size, full-screen state and focus, the
// events it receives (pumped to its handler), its gamma ramp, and the
// handle a render device presents into.
//
//     auto window = xPlatform::eWindow::Create("Varnholt", 1024, 768, xPlatform::eWindow::kResizable);
//     window->SetHandler([](const xPlatform::eWindowEvent& e) { ... });
//     xPlatform::eWindow::PumpEvents();   // every pending event, to its window's handler
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

// One event of a window.
struct eWindowEvent {
    enum class eKind : uint8_t {
        close,        // the user asked to close it
        resized,      // x, y: the new size
        moved,        // x, y: the new position
        focusGained,  // it became the foreground window
        focusLost,
        shown,
        hidden,
        minimized,
        maximized,
        restored,
        exposed,        // its picture must be drawn again
        keymapChanged,  // text: the keyboard layout's name (KeyboardLayoutName)
        titleSet,       // text: the new title; code 1: none given (the title cleared)
        timer,          // code: the timer that came due (StartTimer)
        keyDown,      // code: the key, modifiers: the modifier keys
        keyUp,
        text,         // text: what was typed, in UTF-8
        mouseMove,    // x, y: the position in the window
        mouseDown,    // code: the button (1 left, 2 middle, 3 right)
        mouseUp,
        mouseWheel,   // y: the steps turned (positive away from the user)
    };
    eKind kind = eKind::close;
    int32_t x = 0;
    int32_t y = 0;
    uint32_t code = 0;
    uint32_t modifiers = 0;
    std::string text;
};

class PLATFORM_API eWindow {
public:
    static constexpr uint32_t kHidden = 0x1;
    static constexpr uint32_t kResizable = 0x2;
    static constexpr uint32_t kFullScreen = 0x4;
    // Shows the pixels given to ShowPixels; no render device draws on it.
    static constexpr uint32_t kPixels = 0x8;
    // Without a frame, above the other windows, apart from the task bar.
    static constexpr uint32_t kPopup = 0x10;
    // A window drawn by a render device; null (with the reason in Error())
    // when the desktop cannot make one.
    static std::unique_ptr<eWindow> Create(const std::string& title, int32_t width, int32_t height,
                                           uint32_t flags = 0);
    // Why the last Create failed.
    static std::string Error();
    // Sends every pending event (at most limit of them; 0: all) to its
    // window's handler, then the timers that came due; returns the number
    // sent.
    static size_t PumpEvents(size_t limit = 0);
    // Waits for one event, at most timeoutMs milliseconds (negative: without
    // limit) and never past the first timer's due time, and sends it (or
    // that timer) to its window's handler; false when none came. A quit
    // request (a termination signal) ends the wait with false.
    static bool WaitEvent(int32_t timeoutMs);
    // Queues an event that only wakes a waiting WaitEvent.
    static void Wake();
    // Holds the screen saver off; the pointer stays where it is.
    static void KeepScreenAwake();
    // The keyboard layout's name as 8 hexadecimal digits; empty where the
    // desktop names none (SDL tells no layout's name).
    static std::string KeyboardLayoutName();

    ~eWindow();
    eWindow(const eWindow&) = delete;
    eWindow& operator=(const eWindow&) = delete;

    using eHandler = std::function<void(const eWindowEvent&)>;
    void SetHandler(eHandler handler) { handler_ = std::move(handler); }
    // Each set is told to the handler (titleSet); a null title clears it.
    void SetTitle(const std::string& title);
    void SetTitle(const char* title);
    // The client area's size.
    void SetSize(int32_t width, int32_t height);
    void GetSize(int32_t* width, int32_t* height) const;
    // The least client size the user can drag it to.
    void SetMinimumSize(int32_t width, int32_t height);
    void GetMinimumSize(int32_t* width, int32_t* height) const;
    // True when the change was made.
    bool SetFullScreen(bool fullScreen);
    bool FullScreen() const;
    void Show();
    void Hide();
    void Minimize();
    void Maximize();
    // Neither minimised nor maximised.
    void Restore();
    // In the middle of its display.
    void Center();
    // The size of the display it is on.
    void GetDisplaySize(int32_t* width, int32_t* height) const;
    // Shows width x height pixels 0xAARRGGBB, top row first, in a kPixels
    // window; false when it cannot.
    bool ShowPixels(const uint32_t* pixels, int32_t width, int32_t height);
    // A timer of this window: from now on a timer event every periodMs
    // milliseconds (at least 1, of the time-stamp counter), sent by the
    // pump when no other event waits; starting it again restarts it.
    void StartTimer(uint32_t id, uint32_t periodMs);
    void StopTimer(uint32_t id);
    // Queues the event as the desktop would send it to this window (the
    // kinds from close to keymapChanged); for tests.
    void Post(const eWindowEvent& event);
    // Brings it to the front and gives it the input focus.
    void Raise();
    // True while it is the foreground window (it has the input focus).
    bool HasFocus() const;
    // The gamma ramp of its display: 256 entries a channel; false when the
    // display has none to set or read.
    bool SetGammaRamp(const uint16_t* red, const uint16_t* green, const uint16_t* blue);
    bool GetGammaRamp(uint16_t* red, uint16_t* green, uint16_t* blue) const;

    struct eNative;
    // The desktop's own window, for the back ends.
    eNative& Native() const { return *native_; }

private:
    explicit eWindow(std::unique_ptr<eNative> native);
    void Deliver(const eWindowEvent& event) const;
    // The pump: the events and the timers of every window.
    friend struct ePump;

    std::unique_ptr<eNative> native_;
    eHandler handler_;
};

}  // namespace xPlatform
