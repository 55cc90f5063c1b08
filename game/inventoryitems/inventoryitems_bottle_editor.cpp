// The bottle editor window and its command.
#include "game/inventoryitems/inventoryitems_bottle_editor.h"

#include "game/inventoryitems/internal/inventoryitems_editor_window.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"

namespace Game {

// Binds the shared item list editor to the bottle catalogue found at construction. The title is
// kWindow, the same string the toggle command is built with, so both use one name.
BottleEditor::BottleEditor(xUi::eDialog* parent) : InventoryItemsEditor(BottlesCollection::SE_Find(), parent)
{
    Title(kWindow);
}

xUi::eDialog* BottleEditor::Make(xUi::eDialog* parent) { return MakeEditorWindow<BottleEditor>(parent); }

xScript::eAtom* MakeBottleEditorCommand() { return MakeToggleWindowCommand(BottleEditor::kWindow); }

}  // namespace Game
