// The GUI's system message box: filled, opened and remembered answers.
#include "game/guikit/guikit_message_box.h"

#include <optional>

#include "game/guikit/controls/guikit_message_sending.h"
#include "game/guikit/guikit_driver_interfaces.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_stack_window.h"

namespace GUI {
namespace {

// Fills and opens the system message box and keeps two pieces of shared state: the last box asked
// for and the action names of its buttons. Each public Show function records its request first,
// then passes it to Show with a style that sets the buttons. Show sends all the property changes
// as one message, opens the window and stores the actions. The localized variants translate copies
// of the texts in between.
std::optional<MessageBoxRecord> last;
SystemMessageActions answers;

// Building a string straight from a null pointer is undefined, so null becomes an empty string
// here.
string Text(const char* text) { return text ? string(text) : string(); }

// Runs before the window is looked up, so a request is recorded even when no box can be shown.
void Record(const char* text, const char* title) { last = MessageBoxRecord{Text(text), Text(title)}; }

void Show(const char* text, const char* title, ILogicDialogBox& style, const char* ok, const char* yes,
          const char* no)
{
    // Looked up each time: the windows may be released and made again.
    LogicWindow* window = LogicWindow::Find(MessageBoxDialog::kWindowName);
    // Without a bound window nothing is opened, and the actions of the previous box stay as they
    // were.
    if (!window || !window->IsVisualWindow())
        return;
    BeginChangePropertiesForWindow(window->GetName());
    ChangeProperty("win_text", Text(text));
    ChangeProperty("win_title_text", Text(title));
    // Tests the pointer and not the text: null hides the title, "" shows an empty one.
    ChangeProperty("win_title_visible", title != nullptr);
    // Empties the hints so that those of an earlier box don't linger; a style may set its own
    // afterwards.
    for (const char* hint : {"but_yes_hint", "but_ok_hint", "but_not_hint"})
        ChangeProperty(hint, "");
    // Must run before the change is ended, as the style adds its properties to the open message.
    style.Apply();
    EndChangeProperties();
    window->Open(kMessageBoxLayer, StackEntry::kExclusive);
    // Replaces all three names at once. A dialog box given "LeaveBattle" and "" stores an empty
    // OK, "LeaveBattle" for yes and an empty no.
    SetSystemMessageActions(ok, yes, no);
}

// Copies of the title and the text localised in place, the title first.
void ShowLocalized(const char* textKey, const char* titleKey, ILogicDialogBox& style, const char* ok,
                   const char* yes, const char* no)
{
    // The record holds the keys, such as "#errNoServer", and not their translations.
    Record(textKey, titleKey);
    string title = Text(titleKey);
    string text = Text(textKey);
    LocalizerInterface& localizer = DriversRegistry::Instance().GetLocalizer();
    localizer.Localize(title);
    localizer.Localize(text);
    // The title pointer is never null here, which is why a localized box always shows its title.
    Show(text.c_str(), title.c_str(), style, ok, yes, no);
}

// The built-in styles hold no data, so one object of each serves every box.
LogicMessageBox messageStyle;
LogicDialogBox dialogStyle;

}  // namespace

void LogicMessageBox::Apply()
{
    ChangeProperty("but_ok_visible", true);
    ChangeProperty("but_yes_visible", false);
    ChangeProperty("but_not_visible", false);
    ChangeProperty("but_ok", "text", "#uiStdOk");
}

void LogicDialogBox::Apply()
{
    ChangeProperty("but_ok_visible", false);
    ChangeProperty("but_yes_visible", true);
    ChangeProperty("but_not_visible", true);
    ChangeProperty("but_not", "text", "#uiStdNo");
    ChangeProperty("but_yes", "text", "#uiStdYes");
}

void ShowMessageBox(const char* text, const char* title, const char* okActionName)
{
    Record(text, title);
    Show(text, title, messageStyle, okActionName, nullptr, nullptr);
}

void ShowDialogBox(const char* text, const char* title, const char* yesActionName, const char* noActionName)
{
    Record(text, title);
    Show(text, title, dialogStyle, nullptr, yesActionName, noActionName);
}

void ShowCustomMessageBox(const char* text, const char* title, ILogicDialogBox& style, const char* okActionName,
                          const char* yesActionName, const char* noActionName)
{
    Record(text, title);
    Show(text, title, style, okActionName, yesActionName, noActionName);
}

void ShowLocalizedMessageBox(const char* textKey, const char* titleKey, const char* okActionName)
{
    ShowLocalized(textKey, titleKey, messageStyle, okActionName, nullptr, nullptr);
}

void ShowLocalizedDialogBox(const char* textKey, const char* titleKey, const char* yesActionName,
                            const char* noActionName)
{
    ShowLocalized(textKey, titleKey, dialogStyle, nullptr, yesActionName, noActionName);
}

void SetSystemMessageActions(const char* ok, const char* yes, const char* no)
{
    answers.ok = Text(ok);
    answers.yes = Text(yes);
    answers.no = Text(no);
}

const SystemMessageActions& GetSystemMessageActions() { return answers; }

// Leaves the window open or closed as it is, and touches neither the stored actions nor the
// record.
void ResetSystemMessageBox(const string& windowName)
{
    BeginChangePropertiesForWindow(windowName);
    for (const char* property : {"win_text", "win_title_text", "but_yes_hint", "but_ok_hint", "but_not_hint"})
        ChangeProperty(property, "");
    for (const char* button : {"but_not", "but_yes", "but_ok"})
        ChangeProperty(button, "text", "");
    for (const char* property : {"but_ok_visible", "but_yes_visible", "but_not_visible"})
        ChangeProperty(property, false);
    EndChangeProperties();
}

// Points into the stored record: the next box overwrites what it shows and ForgetMessageBoxes ends
// it, so copy what must last.
const MessageBoxRecord* LastMessageBox() { return last ? &*last : nullptr; }

void ForgetMessageBoxes() { last.reset(); }

}  // namespace GUI
