#pragma once
// What the scene's item lists filled from the unit decoration data share:
// the extender that loads (fills) its list when the scene sets it up, whose
// reflected object is the list; no items are made from the editor.
#include "base/string.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_items_collection.h"
#include "rix/value_info.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API SceneItemsCollection : public xScene::eExtender, public InventoryItemsCollection {
public:
    // Of the list's options only item levels are kept.
    SceneItemsCollection() { VectorInfo().Assign(uint16_t((VectorInfo().Bits() & 42) | 1)); }

    // The list's loading and storing beside the resource's own.
    using InventoryItemsCollection::Load;
    using InventoryItemsCollection::Store;
    using xScene::eExtender::Load;
    using xScene::eExtender::Store;

    xRix::eServer* RIX_Server() override { return this; }
    // Loads (fills) the list.
    void Init() override
    {
        xScene::eExtender::Init();
        InventoryItemsCollection::Load();
    }
    xRix::eServer* Item_New(const string&) override { return nullptr; }

    // The items' editor names, appended in order.
    void AppendNames(xRix::eBrowseItems& items) const
    {
        for (int i = 0; i < Size(); ++i)
            items.items.push_back(At(i)->GetEditorName().str());
    }
};

}  // namespace Game
