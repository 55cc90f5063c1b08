#pragma once
// The GUI's message box with localised texts. Until the GUI's windows exist
// the box is only recorded, so that callers and tests can see what it
// would show.
//
//     GUI::ShowLocalizedMessageBox("#errNoServer", "#uiTitleError", GUI::MB_OK);
//     const GUI::MessageBoxRecord* last = GUI::LastMessageBox();
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

constexpr uint32_t MB_OK = 0;

struct MessageBoxRecord {
    string text;
    string titleKey;
    uint32_t flags = 0;
};

// Shows the text (a localisation key allowed) under the title's key.
GAME_API void ShowLocalizedMessageBox(const string& text, const string& titleKey, uint32_t flags);
// The last box shown, null before the first; Forget clears it.
GAME_API const MessageBoxRecord* LastMessageBox();
GAME_API void ForgetMessageBoxes();

}  // namespace GUI
