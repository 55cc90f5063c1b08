#pragma once
// The GUI's system message box, the window "SYSTEM_MSG". Showing a box
// records it, so that callers and tests can see what it shows, and opens
// the dialog above every menu.
//
//     GUI::ShowLocalizedMessageBox("#errNoServer", "#uiTitleError", GUI::MB_OK);
//     const GUI::MessageBoxRecord* last = GUI::LastMessageBox();
//     if (GUI::LogicWindowRegistrator<GUI::MessageBoxDialog>::Get()->IsTopWindow()) ...
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_logic_window.h"

namespace GUI {

constexpr uint32_t MB_OK = 0;

// The message box opens exclusively on layer 1, in front of the menus'
// layer 2: the windows behind it take no input and are not updated.
constexpr int32_t kMessageBoxLayer = 1;

class GAME_API MessageBoxDialog : public LogicWindow {
public:
    static constexpr const char* kWindowName = "SYSTEM_MSG";
    MessageBoxDialog() : LogicWindow(kWindowName) {}
};

struct MessageBoxRecord {
    string text;
    string titleKey;
    uint32_t flags = 0;
};

// Shows the text (a localisation key allowed) under the title's key: the
// record, and the dialog opened in front of every menu (reported when it
// does not exist).
GAME_API void ShowLocalizedMessageBox(const string& text, const string& titleKey, uint32_t flags);
// The last box shown, null before the first; Forget clears it.
GAME_API const MessageBoxRecord* LastMessageBox();
GAME_API void ForgetMessageBoxes();

}  // namespace GUI
