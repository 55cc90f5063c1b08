// The weapon editor window and its command.
#include "game/inventoryitems/inventoryitems_weapon_editor.h"

#include "game/inventoryitems/inventoryitems_weapon_collection.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "ui/pages.h"

namespace Game {
namespace {

class ToggleWeaponEditor : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xUi::WindowToggle(WeaponEditor::kWindow);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

WeaponEditor::WeaponEditor(xUi::eDialog* parent) : InventoryItemsEditor(WeaponCollection::SE_Find(), parent)
{
    Title(kWindow);
}

xUi::eDialog* WeaponEditor::Make(xUi::eDialog* parent)
{
    auto* editor = new WeaponEditor(parent);
    editor->Create();
    return editor;
}

xScript::eAtom* MakeWeaponEditorCommand() { return new ToggleWeaponEditor; }

}  // namespace Game
