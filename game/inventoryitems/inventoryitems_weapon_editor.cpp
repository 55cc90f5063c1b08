// The weapon editor window and its command.
#include "game/inventoryitems/inventoryitems_weapon_editor.h"

#include "game/inventoryitems/internal/inventoryitems_editor_window.h"
#include "game/inventoryitems/inventoryitems_weapon_collection.h"

namespace Game {

// Opens the item list editor on the weapon collection found in the scene at construction, and
// supplies the window maker and the toggle command.
WeaponEditor::WeaponEditor(xUi::eDialog* parent) : InventoryItemsEditor(WeaponCollection::SE_Find(), parent)
{
    Title(kWindow);
}

xUi::eDialog* WeaponEditor::Make(xUi::eDialog* parent) { return MakeEditorWindow<WeaponEditor>(parent); }

// Takes the same constant as the constructor's title, so the two texts can't drift apart.
xScript::eAtom* MakeWeaponEditorCommand() { return MakeToggleWindowCommand(WeaponEditor::kWindow); }

}  // namespace Game
