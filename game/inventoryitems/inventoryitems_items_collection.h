#pragma once
// A named list of inventory items that the reflection editors show, edit,
// load and store: items are clones it owns, known by their editor names.
// A list with a resource reads it and writes it; one without fills itself
// from the game's data.
//
//     class Swords : public Game::InventoryItemsCollection {
//         void Fill() override { Append(MakeSword(), "blades/sword"); }
//     };
//     swords.Load();                                  // Fill, no resource
//     Game::InventoryItem* sword = swords.FindItem("blades/sword");
#include <memory>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "rix/vector_templates.h"

namespace Game {

class GAME_API InventoryItemsCollection : public xRix::eTemplatedVector<InventoryItem> {
public:
    static constexpr uint16_t kOptions = 0xD5;
    static constexpr xDebug::eWhere kMissingWhere{"InventoryItems/InventoryItemsCollection", 107};

    // A list on the resource (empty: filled from the game's data).
    explicit InventoryItemsCollection(string resourceName = {});

    // The item's editor name.
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // Sets the item's editor name to the lower-case text; true.
    bool Item_Name(xRix::eServer* item, const string& name) const override;

    // The item of the name, or null.
    InventoryItem* FindItem(const string& name) const { return Find(name); }
    // Without a resource, Fill; otherwise the resource read into the emptied
    // list (a missing one warned of). Failures are console lines.
    virtual void Load();
    // Writes the list to its resource; nothing without one.
    virtual void Store();
    // Fills the list from the game's data.
    virtual void Fill() = 0;

    // The item under the name, appended.
    void Append(std::unique_ptr<InventoryItem> item, const string& name);
    InventoryItem* At(int index) const { return static_cast<InventoryItem*>(Item(index)); }
    const string& ResourceName() const { return resourceName_; }

private:
    string resourceName_;
};

}  // namespace Game
