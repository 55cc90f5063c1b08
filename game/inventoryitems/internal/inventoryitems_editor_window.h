#pragma once
// What the item editors' windows share: their maker and the console
// command that toggles a window by name.
#include "game/game_api.h"
#include "ui/dialog.h"

namespace xScript {
class eAtom;
}

namespace Game {

// A new editor of the class, created, in the parent.
template <class T>
xUi::eDialog* MakeEditorWindow(xUi::eDialog* parent)
{
    auto* editor = new T(parent);
    editor->Create();
    return editor;
}

// A command opening the window of the name, or closing it when open.
GAME_API xScript::eAtom* MakeToggleWindowCommand(const char* window);

}  // namespace Game
