#pragma once
// The window "Weapon editor": the item list editor on the scene's weapon
// list (an empty tree without one); the console command "vhWeaponEditor"
// opens it, or closes it when open.
//
//     xUi::WindowToggle(Game::WeaponEditor::kWindow);
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_items_editor.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API WeaponEditor : public InventoryItemsEditor {
public:
    static constexpr const char* kWindow = "Weapon editor";

    // On the current scene's "weapon_collection", null when it has none.
    explicit WeaponEditor(xUi::eDialog* parent = nullptr);
    // A new editor, created, in the parent: the window's maker.
    static xUi::eDialog* Make(xUi::eDialog* parent);
};

// The command toggling the window.
GAME_API xScript::eAtom* MakeWeaponEditorCommand();

}  // namespace Game
