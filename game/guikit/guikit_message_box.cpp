// The GUI's message box, recorded and opened.
#include "game/guikit/guikit_message_box.h"

#include <optional>

#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_window_registrator.h"

namespace GUI {
namespace {

std::optional<MessageBoxRecord> last;

}  // namespace

void ShowLocalizedMessageBox(const string& text, const string& titleKey, uint32_t flags)
{
    last = MessageBoxRecord{text, titleKey, flags};
    if (MessageBoxDialog* dialog = LogicWindowRegistrator<MessageBoxDialog>::Get())
        dialog->Open(kMessageBoxLayer, StackEntry::kExclusive);
}

const MessageBoxRecord* LastMessageBox() { return last ? &*last : nullptr; }

void ForgetMessageBoxes() { last.reset(); }

}  // namespace GUI
