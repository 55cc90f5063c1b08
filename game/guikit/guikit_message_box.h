#pragma once
// The GUI's system message box, the window "SYSTEM_MSG": filled with a
// text, a title and a button style, opened exclusively in front of every
// other window, answered by its buttons or keys, each button running the
// game action remembered for it once the box is closed. Showing a box also
// records it, so that callers and tests can see what was asked for.
//
//     GUI::ShowDialogBox("Leave the battle?", nullptr, "LeaveBattle", "");
//     GUI::ShowLocalizedMessageBox("#errNoServer", "#uiTitleError", nullptr);
//     const GUI::MessageBoxRecord* last = GUI::LastMessageBox();
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_dialog.h"

namespace GUI {

// The message box opens exclusively on layer 1, in front of the menus'
// layer 2: the windows behind it take no input and are not updated.
constexpr int32_t kMessageBoxLayer = 1;

class GAME_API MessageBoxDialog : public Dialog<MessageBoxDialog, StandartDialogHotKeyProcessor> {
public:
    static constexpr const char* kWindowName = "SYSTEM_MSG";
    MessageBoxDialog() : Dialog(kWindowName) {}
};

// A button style: adds the buttons' visibility and texts to the property
// change that is open.
class GAME_API ILogicDialogBox {
public:
    virtual void Apply() = 0;

protected:
    ~ILogicDialogBox() = default;
};

// "but_ok" alone.
class GAME_API LogicMessageBox : public ILogicDialogBox {
public:
    void Apply() override;
};

// "but_yes" and "but_not".
class GAME_API LogicDialogBox : public ILogicDialogBox {
public:
    void Apply() override;
};

// The names of the game actions the OK, yes and no buttons stand for.
struct SystemMessageActions {
    string ok;
    string yes;
    string no;
};

// Null texts show as empty ones; a null title hides the title.
GAME_API void ShowMessageBox(const char* text, const char* title, const char* okActionName);
GAME_API void ShowDialogBox(const char* text, const char* title, const char* yesActionName, const char* noActionName);
GAME_API void ShowCustomMessageBox(const char* text, const char* title, ILogicDialogBox& style,
                                   const char* okActionName, const char* yesActionName, const char* noActionName);
// The title and the text localised, the title shown even when empty.
GAME_API void ShowLocalizedMessageBox(const char* textKey, const char* titleKey, const char* okActionName);
GAME_API void ShowLocalizedDialogBox(const char* textKey, const char* titleKey, const char* yesActionName,
                                     const char* noActionName);
// Null names store empty ones.
GAME_API void SetSystemMessageActions(const char* ok, const char* yes, const char* no);
GAME_API const SystemMessageActions& GetSystemMessageActions();
// Empties the window's texts and hides its three buttons.
GAME_API void ResetSystemMessageBox(const string& windowName);

struct MessageBoxRecord {
    string text;
    string titleKey;
};

// The last box asked for, null before the first; Forget clears it.
GAME_API const MessageBoxRecord* LastMessageBox();
GAME_API void ForgetMessageBoxes();

}  // namespace GUI
