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

// The layer of the message box: above the menus' layer 2.
constexpr int32_t kMessageBoxLayer = 10;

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
// record, and the dialog opened (reported when it does not exist).
GAME_API void ShowLocalizedMessageBox(const string& text, const string& titleKey, uint32_t flags);
// The last box shown, null before the first; Forget clears it.
GAME_API const MessageBoxRecord* LastMessageBox();
GAME_API void ForgetMessageBoxes();

}  // namespace GUI
