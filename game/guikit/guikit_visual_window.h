#pragma once
// The window that the loaded-windows table binds to a window's root
// component. Here only what the component tree reads of it: its name.
//
//     GUI::VisualWindow window("MENU_MAIN");
//     root.SetWindow(&window);
//     root.FindChildByHash(hash)->FindWindowLink()->GetName();   // "MENU_MAIN"
#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

class GAME_API VisualWindow {
public:
    explicit VisualWindow(const string& name) : name_(name) {}

    // The window's name.
    const string& GetName() const { return name_; }

private:
    string name_;
};

}  // namespace GUI
