#pragma once
// The one window of a logic window class T, named by T::kWindowName: made by
// WR_Initialize and released by WR_Release, which the logic window manager
// calls, and reached by Get (which also finds a window of T made by hand,
// as tests make theirs).
//
//     class MainMenuWindow : public GUI::LogicWindow {
//     public:
//         static constexpr const char* kWindowName = "MENU_MAIN";
//     };
//     if (auto* menu = GUI::LogicWindowRegistrator<MainMenuWindow>::Get()) menu->Open(2, 0);
#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

// Reports "LogicWindow '<name>' does not exist!" on the game's report channel.
GAME_API void ReportMissingWindow(const char* name);

template <class T>
class LogicWindowRegistrator {
public:
    // The window, or null before WR_Initialize and after WR_Release.
    static inline T* WR_singlet = nullptr;

    // Makes the window; a second one is asserted and not made.
    static void WR_Initialize()
    {
        Assert(!WR_singlet);
        if (!WR_singlet)
            WR_singlet = new T;
    }
    // Deletes the window when there is one.
    static void WR_Release()
    {
        delete WR_singlet;
        WR_singlet = nullptr;
    }
    // The window; else a window of class T made by hand under the name;
    // else null after the report (the game's states may ask before the GUI
    // is set up, or after it is gone).
    static LogicWindow* WR_Get() { return Get(); }
    static T* Get()
    {
        if (WR_singlet)
            return WR_singlet;
        T* made = dynamic_cast<T*>(LogicWindow::Find(T::kWindowName));
        if (!made)
            ReportMissingWindow(T::kWindowName);
        return made;
    }
};

}  // namespace GUI
