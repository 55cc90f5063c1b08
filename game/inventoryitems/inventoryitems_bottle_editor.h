#pragma once
// The window "Bottle editor": the item list editor on the scene's bottle
// catalogue (an empty tree without one); the console command
// "vhBottleEditor" opens it, or closes it when open.
//
//     xUi::WindowToggle(Game::BottleEditor::kWindow);
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_items_editor.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API BottleEditor : public InventoryItemsEditor {
public:
    static constexpr const char* kWindow = "Bottle editor";

    // On the current scene's "bottles_collection", null when it has none.
    explicit BottleEditor(xUi::eDialog* parent = nullptr);
    // A new editor, created, in the parent: the window's maker.
    static xUi::eDialog* Make(xUi::eDialog* parent);
};

// The command toggling the window.
GAME_API xScript::eAtom* MakeBottleEditorCommand();

}  // namespace Game
