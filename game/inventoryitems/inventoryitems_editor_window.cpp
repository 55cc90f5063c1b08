// The command toggling an item editor's window.
#include "game/inventoryitems/internal/inventoryitems_editor_window.h"

#include "rix/value_pack.h"
#include "script/atom.h"
#include "ui/pages.h"

namespace Game {
namespace {

// Toggles one UI window from a script command: the factory stores the window's name in the atom,
// and Eval toggles that window at every call.
class ToggleWindow : public xScript::eStandaloneAtom {
public:
    explicit ToggleWindow(const char* window) : window_(window) {}
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xUi::WindowToggle(window_);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }

private:
    // Only the pointer is kept, so the text must outlive the command; a string literal does.
    const char* window_;
};

}  // namespace

xScript::eAtom* MakeToggleWindowCommand(const char* window) { return new ToggleWindow(window); }

}  // namespace Game
