#pragma once
// The singleton logic windows by class: a window class names its window in
// kWindowName, and Get finds the one registered under that name. A window
// that does not exist is reported on the game's report channel
// ("LogicWindow 'MENU_MAIN' does not exist!") and Get answers null.
//
//     class MainMenuWindow : public GUI::LogicWindow {
//     public:
//         static constexpr const char* kWindowName = "MENU_MAIN";
//     };
//     if (auto* menu = GUI::LogicWindowRegistrator<MainMenuWindow>::Get()) menu->Open(2, 0);
#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_logic_window.h"

namespace GUI {

// The window registered under the name, else the report and null.
GAME_API LogicWindow* GetRegisteredWindow(const char* name);

template <class T>
class LogicWindowRegistrator {
public:
    // The window of class T, or null after the report.
    static T* Get() { return static_cast<T*>(GetRegisteredWindow(T::kWindowName)); }
};

}  // namespace GUI
