#pragma once
// The application's windows: kinds created by name, the list of live
// windows, and the base every window derives from (its active and minimised
// flags). The render screen keeps the main window's handle; the main loop
// finds the window again from it every frame.
//
//     xApp::xMsw::HWND main = xApp::xMsw::Create("std");
//     if (xApp::xMsw::eWindow* window = xApp::xMsw::Find(main)) window->Active();
#include <vector>

#include "app/app_api.h"

namespace xPlatform {
class eWindow;
struct eWindowEvent;
}

namespace xApp::xMsw {

// A window's handle: the desktop window it draws into.
using HWND = xPlatform::eWindow*;

class APP_API eWindow {
public:
    eWindow() = default;
    eWindow(const eWindow&) = delete;
    eWindow& operator=(const eWindow&) = delete;

    // Set the flag; the hook runs only when the value changes.
    void Active(bool active);
    void Minimized(bool minimized);
    bool Active() const { return active_; }
    bool Minimized() const { return minimized_; }
    operator HWND() const { return handle_; }

    // Hooks: the flag changed.
    virtual void OnActive() {}
    virtual void OnMinimized() {}
    // Ends the window and deletes the object.
    virtual void Destroy() = 0;
    // Makes the desktop window; no handle afterwards is a failure.
    virtual void OnCreate() = 0;
    // Brings the window forward; nothing by default.
    virtual void Activate() {}
    // The kind's name.
    virtual const char* Name() const = 0;
    // Leaves the window list.
    virtual ~eWindow();
    // One event of its desktop window: focus sets Active; hidden or
    // minimised sets Minimized, shown, restored or maximised clears it.
    // 0 or more when handled, negative when not.
    virtual int Proc(const xPlatform::eWindowEvent& event);

protected:
    HWND handle_ = nullptr;

private:
    bool minimized_ = false;
    bool active_ = false;
};

// A kind of window creatable by name, entered at load in registration order.
struct APP_API eKind {
    using eFactory = eWindow* (*)();
    eKind(const char* name, eFactory factory);
    ~eKind();
    eKind(const eKind&) = delete;
    eKind& operator=(const eKind&) = delete;

    const char* name;
    eFactory factory;
    eKind* next = nullptr;
};

// The kind's window (the name compared ignoring case), added to All and
// created; its handle. An unknown kind, or a window that made no handle, is
// an error and gives null.
APP_API HWND Create(const char* kind);
// The live windows, in creation order.
APP_API const std::vector<eWindow*>& All();
// The window of that handle; null when none.
APP_API eWindow* Find(HWND handle);
// Destroy, or Activate, the window of that handle; nothing when unknown.
APP_API void Destroy(HWND handle);
APP_API void Activate(HWND handle);

}  // namespace xApp::xMsw
