// The program's component clipboard.
#include "game/guikit/guikit_component_clipboard.h"

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"

namespace GUI {

// Hands out the program's one clipboard, whose content is a private deep copy made through Clone
// when stored and again when taken, so neither the source nor a pasted component shares state with
// it.
ComponentClipboard& Application::GetComponentClipboard()
{
    static ComponentClipboard clipboard;
    return clipboard;
}

ComponentClipboard::ComponentClipboard() = default;

ComponentClipboard::~ComponentClipboard() = default;

// A component whose class cannot be created clones to null, which drops the earlier content and
// leaves the clipboard empty.
void ComponentClipboard::Store(const BaseComponent& component) { content_ = component.Clone(); }

std::unique_ptr<BaseComponent> ComponentClipboard::Take() const { return content_ ? content_->Clone() : nullptr; }

void ComponentClipboard::Clear() { content_.reset(); }

}  // namespace GUI
