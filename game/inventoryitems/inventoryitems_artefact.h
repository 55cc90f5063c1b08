#pragma once
// The artefact item ("Artefact"): known by its name tag.
#include "game/inventoryitems/inventoryitems_item.h"

namespace Game {

class GAME_API Artefact : public InventoryItem {
public:
    const char* ClassName() const override { return "Artefact"; }
    std::unique_ptr<InventoryItem> Clone() const override
    {
        auto copy = std::make_unique<Artefact>();
        copy->CopyBase(*this);
        return copy;
    }
};

}  // namespace Game
