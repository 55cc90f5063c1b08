// The item list editor's layout, buttons and choice.
#include "game/inventoryitems/inventoryitems_items_editor.h"

#include "game/inventoryitems/inventoryitems_items_collection.h"
#include "ui/group.h"
#include "ui/rix_editor.h"

namespace Game {
namespace {

// Shows a list of items in one tree and the chosen item's properties in another. Tree
// notifications, renames and showing the box all end in SelectionChanged, which looks the item up
// again by name and binds it on the right. The selected pointer is borrowed from the collection,
// so it must be dropped before the collection reloads. The trees exist only after Create, hence
// the null checks in the handlers.
constexpr uint32_t kSceneReady = 13062;
constexpr uint32_t kRenamed = 13046;
constexpr int kGroupTop = 35;
constexpr int kGroupHeight = 408;
constexpr uint8_t kTreeBits = 2 | 8 | 128;

// A group of the caption and size at (left, kGroupTop), filled by a tree
// editor of the description, centred in it.
xUi::eRIXEditor* FilledGroup(xUi::eDialog* box, const char* caption, int left, int width,
                             xRix::xEditor::eInfo info, xUi::eGroup** group)
{
    *group = xUi::Group(box, caption);
    (*group)->Location(left, kGroupTop);
    (*group)->Size(width, kGroupHeight);
    // Added to the caller's flags, not put in their place; info is a copy, so the caller's own
    // stays as it was.
    info.flags2 |= kTreeBits;
    auto* tree = new xUi::eRIXEditor(*group, info);
    tree->Create();
    tree->Size(width, kGroupHeight);
    tree->Location(xUi::eDialog::kCentred, 0);
    tree->TreeTurnOnRight(true);
    return tree;
}

}  // namespace

void InventoryItemsEditor::Relayed(eEvent& event)
{
    // The relay is a member and may deliver events before Create has made the trees.
    if (itemsTree == nullptr)
        return;
    // A ready scene binds the list first and then falls to the second test, so the choice is read
    // from the new tree.
    if (event == kSceneReady)
        itemsTree->Setup(collection);
    if (event == kSceneReady || event == kRenamed)
        SelectionChanged();
}

InventoryItemsEditor::InventoryItemsEditor(InventoryItemsCollection* collection, xUi::eDialog* parent)
    : xUi::eBox(parent), collection(collection)
{
}

void InventoryItemsEditor::Create()
{
    xUi::eBox::Create();
    Size(kWidth, kHeight);
    xRix::xEditor::eInfo items;
    items.viewFlags = 13;
    items.widths[2] = 90;
    itemsTree = FilledGroup(this, " Items ", 25, 223, items, &itemsGroup);
    itemsTree->TreeMode(true);
    itemsTree->TreeSortMode(3);
    // Its rebuilding, its edits and a new choice.
    for (const int command :
         {xUi::eRIXEditor::kTreeChanged, xUi::eRIXEditor::kChanged, xUi::eRIXEditor::kCurrentChanged})
        Notify(itemsTree, this, kSelection, command);
    // With the items group 223 wide this starts at 273, leaving 25 after the left group's edge at
    // 248, and ends at 626 inside the 640 box.
    propertiesTree = FilledGroup(this, " Properties ", itemsGroup->Width() + 50, 353, {}, &propertiesGroup);
    itemsTree->Setup(collection);
    SelectionChanged();
}

void InventoryItemsEditor::OnVisible()
{
    xUi::eBox::OnVisible();
    // End hides the box as well, and a hidden box has nothing to refresh.
    if (!IsVisible() || itemsTree == nullptr)
        return;
    if (itemsTree->Server() != nullptr)
        itemsTree->Refresh(true);
    else
        itemsTree->Setup(collection);
    SelectionChanged();
}

void InventoryItemsEditor::OnNotify(xUi::eNotifyInfo& info)
{
    switch (info.code) {
    case kOk:
        if (collection)
            collection->Store();
        End(kOk);
        return;
    case kCancel:
        // The items shown go with the loading.
        selected = nullptr;
        // Unbound while the item still exists, since a list with a resource is cleared by the Load
        // that follows.
        if (propertiesTree)
            propertiesTree->Setup(nullptr);
        if (collection)
            collection->Load();
        if (itemsTree && itemsTree->Server())
            itemsTree->Refresh(false);
        End(kCancel);
        return;
    case kSelection:
        SelectionChanged();
        return;
    default:
        xUi::eBox::OnNotify(info);
    }
}

void InventoryItemsEditor::SelectionChanged()
{
    selected = nullptr;
    const xUi::eRIXEditor::eTreeEntry* chosen = itemsTree ? itemsTree->Selection() : nullptr;
    // A group entry has no item behind it, so choosing one leaves selected null and the properties
    // tree is bound to nothing.
    if (chosen && !chosen->group && collection)
        selected = collection->FindItem(chosen->name);
    if (propertiesTree)
        propertiesTree->Setup(selected);
}

void InventoryItemsEditor::End(int code)
{
    // Set before hiding, so whatever the hiding sets off can already read the code.
    endCode_ = code;
    Active(false);
}

}  // namespace Game
