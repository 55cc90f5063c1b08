// The GUI's message box, recorded until the GUI draws it.
#include "game/guikit/guikit_message_box.h"

#include <optional>

namespace GUI {
namespace {

std::optional<MessageBoxRecord> last;

}  // namespace

void ShowLocalizedMessageBox(const string& text, const string& titleKey, uint32_t flags)
{
    last = MessageBoxRecord{text, titleKey, flags};
}

const MessageBoxRecord* LastMessageBox() { return last ? &*last : nullptr; }

void ForgetMessageBoxes() { last.reset(); }

}  // namespace GUI
