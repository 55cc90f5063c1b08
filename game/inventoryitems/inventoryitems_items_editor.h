#pragma once
// The item list editor: a box with the items of a list as a tree on the
// left and the properties of the chosen item on the right. Ok stores the
// list, cancel loads it again (dropping the edits); either ends the box.
//
//     auto* editor = new Game::InventoryItemsEditor(Game::WeaponCollection::Get(), xUi::Desktop());
//     editor->Create();                     // 640 x 480, the list bound
//     editor->itemsTree->TreeSelect(editor->itemsTree->TreeFind("blades/sword"));
//     editor->selected;                     // the sword, its properties shown
#include <cstdint>

#include "base/event_relay.h"
#include "game/game_api.h"
#include "ui/box.h"

namespace xRix {
class eServer;
}

namespace xUi {
class eGroup;
class eRIXEditor;
}  // namespace xUi

namespace Game {

class InventoryItemsCollection;

class GAME_API InventoryItemsEditor : public xUi::eBox {
public:
    // Ok, cancel, and the items tree's notifications.
    enum : int { kOk = 260, kCancel = 261, kSelection = 265 };
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // A framed box on the list (not owned; may be null), nothing chosen.
    explicit InventoryItemsEditor(InventoryItemsCollection* collection, xUi::eDialog* parent = nullptr);

    // The box, its two groups with their trees, the list bound.
    void Create() override;
    // Shown: the items tree refreshed (bound the first time), the choice
    // shown again.
    void OnVisible() override;
    // kOk stores the list, kCancel loads it again, each then ending the
    // box; kSelection shows the choice; others to the box.
    void OnNotify(xUi::eNotifyInfo& info) override;
    // The item chosen in the items tree (none for a group) bound to the
    // properties tree.
    void SelectionChanged();
    // The code the box ended with; 0 while it has not.
    int EndCode() const { return endCode_; }

    xUi::eRIXEditor* itemsTree = nullptr;
    xUi::eRIXEditor* propertiesTree = nullptr;
    xUi::eGroup* itemsGroup = nullptr;
    xUi::eGroup* propertiesGroup = nullptr;
    InventoryItemsCollection* collection;
    xRix::eServer* selected = nullptr;

private:
    // 13062 (the scene ready) binds the list again, 13046 (a rename) shows
    // the choice again.
    GAME_LOCAL void Relayed(eEvent& event);

    // Hidden, with the code.
    GAME_LOCAL void End(int code);

    int endCode_ = 0;
    eEventRelay relay_{{13062, 13046}, [this](eEvent& event) { Relayed(event); }};
};

}  // namespace Game
